#pragma once
// The cycle in autoclave-cli's output: the "ciclo" object of the JSON and a
// readable table of the stages after the report.
#include <string>
#include <vector>

#include "model/ciclo/ciclo.h"

namespace autoclave::cli {

// `json` (one object, as comoJson writes it) with the "ciclo" object added.
std::string conCiclo(const std::string& json, const Ciclo& ciclo);

// Lines of the stage table: start and end (s), temperatures at both ends
// (°F) and F0 (min) of each stage, the total, and what the F0 means.
std::vector<std::string> tablaCiclo(const Ciclo& ciclo);

}  // namespace autoclave::cli
