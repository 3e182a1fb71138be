#pragma once
// Output files of autoclave-cli written whole or not at all.
#include <string>

namespace autoclave::cli {

// Replaces the file at `ruta` with `bytes` so that a failed write never
// leaves a half-written file. Raises ErrorEjecucion naming the path and the
// reason; `que` says what was being saved ("el informe", ...).
void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que);

}  // namespace autoclave::cli
