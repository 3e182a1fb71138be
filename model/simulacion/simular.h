#pragma once
// The simulation run started by "Simular": reads the inputs, insists on a
// valid recorder temperature and valid ambient conditions, computes the
// venting, cooking and cooling stages and writes every result box.
#include "data/tablascorrida.h"
#include "model/operador/operador.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// What the run reads from the main window.
struct EntradaSim {
    std::string textoTemperatura;  // the recorder temperature as typed
    int unidadTemperatura = 2;     // its unit: 0 "C", 1 "K", 2 "F"
    std::string textoAmbiente;     // the ambient temperature as typed
    int unidadAmbiente = 0;        // its unit: 0 "C", 1 "K", 2 "F"
    std::string textoPresion;      // the barometer reading as typed
    int unidadPresion = 0;         // its unit: 0 "mmHg", 1 "Psi", 2 "KPa"
    bool aspersoresAbiertos = true;
};

EntradaSim leeEntradas(Operador& op);

// Runs one simulation on the tables `tablas`. The run works on a copy of `est` and on buffered box
// writes and list selections; only when it completes are both committed, so
// a run-time error (thrown as ErrorEjecucion) or a cancelled input box leaves
// `est`, every box and every list as they were. Returns false when the
// operator cancelled a dialog.
bool simular(EstadoSim& est, Operador& op, const TablasCorrida& tablas);

// The same, reading and checking the four tables once when the run starts
// (before anything is asked): a table that fails changes nothing.
bool simular(EstadoSim& est, Operador& op);

}  // namespace autoclave
