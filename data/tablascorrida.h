#pragma once
// The four data tables of one run, read and checked once when it starts and
// passed down to every computation of the run. A run never mixes two versions
// of a file edited while it runs, and the next run reads them afresh, so an
// edit between two runs is seen.
#include "data/tablas.h"

namespace autoclave {

struct TablasCorrida {
    Tabla vapor;        // "propiedades.txt"
    Tabla aire;         // "Propiedades del aire.txt"
    Tabla temperatura;  // "temperatura.txt"
    Tabla latitud;      // "latitud.txt"
};

// Reads and checks the four tables, in this order: the first that cannot be
// read or fails its checks raises its ErrorEjecucion.
TablasCorrida leeTablasCorrida();

}  // namespace autoclave
