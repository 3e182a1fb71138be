#pragma once
// The conversions of the twelve result unit lists: each re-displays a stored
// result, held in its base unit, in the unit of the selected entry.
#include <optional>
#include <string>
#include <vector>

#include "model/simulacion/estadosim.h"

namespace autoclave {

struct TextoCaja {
    std::string caja;
    std::string texto;
};

// The value box and text that selecting entry `indice` of `lista` writes;
// std::nullopt for an index with no entry (-1 included) or a list that has
// no conversion (Combo3, Combo4, Combo5).
std::optional<TextoCaja> conversion(const EstadoSim& est, const std::string& lista, int indice);

// Entries of each unit list in index order ("C", "K", "F", ...).
const std::vector<std::string>& entradasLista(const std::string& lista);

}  // namespace autoclave
