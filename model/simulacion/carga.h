#pragma once
// What the main window's load sequence does to the process state.
#include <span>
#include <string>

#include "data/carpeta.h"
#include "model/catalogo/controles.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// ros = 1, ban = 0, direccc = the folder of the help files (dir, or the
// installed data folder when dir holds none of the data files), and both
// help texts read whole from it (Windows-1252 turned into UTF-8). Throws ErrorEjecucion naming the file
// when a help file is missing.
void cargaEstado(EstadoSim& est, const std::string& dir);

// The venting time that every run shows: 92.5 s as a 64-bit float.
void fijaTiempoVenteo(EstadoSim& est);

// What an input box holds when the window opens: 218 (°F), 29 (°C), 700 (mmHg).
const char* textoInicial(Entrada e);

// The unit lists the load sequence fills with their entries, in order; the
// other lists carry theirs from the start.
std::span<const Lista> listasCargadas();

// The selections of the load sequence, in order; each runs its list's conversion.
struct Seleccion {
    Lista lista;
    int indice;
};
std::span<const Seleccion> seleccionesIniciales();

// The result boxes the load sequence then sets to "0", in order.
std::span<const Resultado> cerosIniciales();

}  // namespace autoclave
