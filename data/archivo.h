#pragma once
#include <string>

namespace autoclave {

// The whole content of a file, as bytes. Raises ErrorEjecucion naming the
// path when it is missing or cannot be read.
std::string leeArchivo(const std::string& ruta);

}  // namespace autoclave
