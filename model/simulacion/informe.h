#pragma once
// The 20-line results report.
#include <string>
#include <vector>

#include "model/simulacion/estadosim.h"

namespace autoclave {

// The 20 lines, UTF-8, without line ends.
std::vector<std::string> lineasInforme(const EstadoSim& est);

// The report file's bytes: Windows-1252 ("º" as 0xBA), CR LF after every line.
std::string informeArchivo(const EstadoSim& est);

}  // namespace autoclave
