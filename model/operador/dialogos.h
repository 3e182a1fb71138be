#pragma once
#include <string>

#include "model/operador/operador.h"

namespace autoclave {

// While `valor` lies outside [minimo, maximo]: the message box titled
// "ERROR", then the input box with `prompt`; the answer is read as a 32-bit
// float. An answer that is not a number counts as an invalid value, so both
// dialogs come again. Cancel throws OperacionCancelada.
void pideValido(Operador& op, float& valor, float minimo, float maximo, const std::string& mensaje,
                const std::string& prompt);

}  // namespace autoclave
