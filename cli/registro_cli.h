#pragma once
// autoclave-cli --registro: a logger's file read and what the run delivered.
#include <ostream>

#include "cli/argumentos.h"

namespace autoclave::cli {

// Writes the analysis to the standard output (JSON with args.json) through
// the program's one writer and returns the exit status: 0, 1 on a file that
// cannot be read or an output that cannot be written, 2 on a retort column
// out of range.
int ejecutaRegistro(const Argumentos& args, std::ostream& errores);

}  // namespace autoclave::cli
