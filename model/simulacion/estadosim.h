#pragma once
// The process-state record of the main window: the recorder temperature,
// every result of the last run, the help texts, the run counter and the
// heat-result option. Units are those held after a complete run.
#include <cstdint>
#include <string>

#include "data/valor.h"

namespace autoclave {

struct EstadoSim {
    float presion = 0;        // ambient-pressure box as typed
    float temp = 0;           // recorder temperature, °F
    Valor testabiliza;        // stabilization time, s
    Valor tenfria;            // cooling time, s
    Valor tventeo;            // venting time, s (92.5, set at load)
    float pint = 0;           // internal pressure, psi
    Valor tint;               // internal temperature, °F
    float prescorr = 0;       // corrected barometric pressure, mmHg
    Valor flumasi;            // condensate flow, lb/s
    Valor flumasitotal;       // total condensate flow, lb/s
    float temconden = 0;      // condensate temperature, °F
    float tempamb = 0;        // ambient temperature, °F
    Valor calortrampa;        // heat given off by the steam trap, Btu/h
    Valor calorAmbiente;      // heat lost to the surroundings, Btu/s
    float caloraprove = 0;    // usable heat, Btu/s
    Valor nivel;              // final water level, cm
    float tempenfria = 0;     // final internal temperature, °F
    std::string sContenido;   // help text about the autoclave
    Valor sContenido2;        // help text about the program (a string)
    std::string direccc;      // folder of the help files
    int16_t ban = 0;          // runs started since the window loaded
    int16_t ros = 0;          // 1 = "Correlacion-Ecuaciones", 0 = "Solamente Correlaciones"
    float flujo2 = 0;         // condensate flow shown and reported, lb/s
    float pamb = 0;           // ambient barometric pressure, mmHg after a run

    bool operator==(const EstadoSim&) const = default;
};

}  // namespace autoclave
