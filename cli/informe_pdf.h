#pragma once
// The printable report of autoclave-cli's run as a PDF file.
#include <string>

#include "model/operador/operador.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

namespace autoclave::cli {

// The bytes of the PDF report of the run `est`, started with `entrada`,
// whose boxes `op` holds, with the cycle of `opciones`. Draws on Qt's
// offscreen platform, so it needs no display. Raises ErrorEjecucion when it
// cannot.
std::string informePdf(const EstadoSim& est, const EntradaSim& entrada, Operador& op, const OpcionesCiclo& opciones);

}  // namespace autoclave::cli
