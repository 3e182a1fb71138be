#pragma once
// What a measured run delivered, as autoclave-cli writes it: the "registro"
// JSON object and a readable table.
#include <string>
#include <vector>

#include "model/registro/analisis.h"
#include "model/registro/prediccion.h"

namespace autoclave::cli {

// {"registro": {"filas", "tiempo_subida_min", "temperatura_autoclave_F",
// "columnas": [...], "prediccion"}}, null where a value does not apply.
std::string registroJson(const AnalisisRegistro& a, const std::optional<PrediccionRegistro>& prediccion);

// The lines of the readable table, and of the prediction when there is one.
std::vector<std::string> tablaRegistro(const Registro& r, const AnalisisRegistro& a,
                                       const std::optional<PrediccionRegistro>& prediccion);

}  // namespace autoclave::cli
