#pragma once
// The one error type of the computation core: a run-time error with a Spanish
// message that names the error and the file or value at fault.
#include <stdexcept>
#include <string>

namespace autoclave {

class ErrorEjecucion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the operator cancels an input box: the operation is abandoned
// silently, leaving everything as it was before it started.
struct OperacionCancelada {};

}  // namespace autoclave
