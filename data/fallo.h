#pragma once
// The operator's text for a failure of any kind that reached an event
// handler or the command line's top level.
#include <exception>
#include <string>

namespace autoclave {

// An ErrorEjecucion's own message; for anything else, what kind of
// unexpected failure it was and the library's description.
std::string describeFallo(std::exception_ptr fallo);

}  // namespace autoclave
