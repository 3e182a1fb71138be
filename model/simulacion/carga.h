#pragma once
// What the main window's load sequence does to the process state.
#include <string>

#include "data/carpeta.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// ros = 1, ban = 0, direccc = the folder of the help files (dir, or the
// installed data folder when dir holds none of the data files), and both
// help texts read whole from it (Windows-1252 turned into UTF-8). Throws ErrorEjecucion naming the file
// when a help file is missing.
void cargaEstado(EstadoSim& est, const std::string& dir);

// The venting time that every run shows: 92.5 s as a 64-bit float.
void fijaTiempoVenteo(EstadoSim& est);

}  // namespace autoclave
