#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/simulacion/estadosim.h"

namespace autoclave::cli {

// One JSON object: every numeric field of the state (9 significant digits;
// null while a tagged field is empty) and the text of every box written.
std::string comoJson(const EstadoSim& est, const std::vector<std::pair<std::string, std::string>>& cajas);

}  // namespace autoclave::cli
