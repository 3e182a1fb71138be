#pragma once
// The command line's outputs go through the program's one writer.
#include "data/escritura.h"

namespace autoclave::cli {

using autoclave::escribeAtomico;
using autoclave::LoteEscritura;

}  // namespace autoclave::cli
