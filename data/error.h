#pragma once
// The one error type of the computation core, a run-time error with a
// Spanish message that names the error and the file or value at fault, and
// the one way an operation ends when the operator cancels it.
#include <exception>
#include <stdexcept>
#include <string>

namespace autoclave {

class ErrorEjecucion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the operator cancels an input box: the operation is abandoned
// silently, leaving everything as it was before it started (todoONada in
// model/operador/transaccion.h catches it). It is no error, so it is not an
// ErrorEjecucion, but it is a standard exception like every other one
// thrown through the core.
class OperacionCancelada : public std::exception {
public:
    const char* what() const noexcept override { return "Operación cancelada por el operador"; }
};

}  // namespace autoclave
