#pragma once
// autoclave-cli --registro: a logger's file read and what the run delivered.
#include <ostream>

#include "cli/argumentos.h"

namespace autoclave::cli {

// Writes the analysis to `salida` (JSON with args.json) and returns the exit
// status: 0, 1 on a file that cannot be read, 2 on a retort column out of range.
int ejecutaRegistro(const Argumentos& args, std::ostream& salida, std::ostream& errores);

}  // namespace autoclave::cli
