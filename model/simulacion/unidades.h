#pragma once
// The conversions of the twelve result unit lists: each re-displays a stored
// result, held in its base unit, in the unit of the selected entry.
#include <optional>
#include <string>

#include "model/catalogo/resultados.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// The text that selecting entry `indice` of a result's unit list writes in
// its box; std::nullopt for an index with no entry (-1 included).
std::optional<std::string> conversion(const EstadoSim& est, Resultado r, int indice);

}  // namespace autoclave
