#pragma once
// autoclave-cli --barrido: a parametric study written as CSV.
#include <ostream>

#include "cli/argumentos.h"

namespace autoclave::cli {

// Runs the study the arguments describe and writes its CSV to the standard
// output, or to the file of --salida (whole or not at all). Returns the exit status:
// 0 done, 1 a run-time error, 2 a study refused; the reason goes to `errores`
// and no row is written unless the study completed.
int ejecutaBarrido(const Argumentos& a, std::ostream& errores);

}  // namespace autoclave::cli
