#pragma once
// The action of "Corregir Presion": corrects the barometer reading of the
// ambient boxes on its own and shows it in Text15.
#include "model/operador/operador.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// Same all-or-nothing rule as the run: returns false when cancelled, throws
// ErrorEjecucion on a run-time error, and changes nothing in either case.
bool corregirPresion(EstadoSim& est, Operador& op);

}  // namespace autoclave
