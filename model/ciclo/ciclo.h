#pragma once
// The whole processing cycle of the last completed run as a curve in time:
// venting, stabilization, the process hold and cooling, with the internal
// temperature, absolute pressure and water level, and the lethality the
// autoclave's atmosphere delivers (F value, minutes at Tref).
#include <optional>
#include <string>
#include <vector>

#include "data/tablas.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {

// What the operator chooses for the cycle beyond the run itself.
struct OpcionesCiclo {
    float tiempoProcesoMin = 20;  // hold at the working temperature, 0..600 min
    float trefF = 250;            // reference temperature of the F value, °F
    float zF = 18;                // z value, °F
};

// Valid ranges of the options; values outside raise ErrorEjecucion.
inline constexpr float kTiempoProcesoMax = 600;
inline constexpr float kTrefMin = 150, kTrefMax = 300;  // °F
// z below 5 °F would let 10^((T − Tref)/z) overflow a float at the hottest
// holds the run allows (about 271 °F against Tref 150 °F).
inline constexpr float kZMin = 5, kZMax = 100;  // °F

// Raises ErrorEjecucion naming the option and its valid range.
void validaOpciones(const OpcionesCiclo& opciones);
// The same for the values as typed, before they are stored in 32 bits.
void validaOpciones(double tiempoProcesoMin, double trefF, double zF);

enum class EtapaCiclo { Venteo = 0, Estabilizacion = 1, Proceso = 2, Enfriamiento = 3 };

// "Venteo", "Estabilizacion", "Proceso", "Enfriamiento": the ASCII names of
// the JSON output.
const std::string& nombreEtapa(EtapaCiclo e);
// The same names as the operator reads them: "Estabilización".
const std::string& nombreEtapaLegible(EtapaCiclo e);

struct PuntoCiclo {
    float t;                           // s from steam on
    EtapaCiclo etapa;
    std::optional<float> temperatura;  // °F
    std::optional<float> presion;      // psia
    std::optional<float> nivel;        // cm; only while cooling
    std::optional<float> f0;           // min, accumulated from steam on; none after a stage without data
};

struct TramoCiclo {
    EtapaCiclo etapa;
    float inicio = 0, fin = 0;                        // s from steam on
    std::optional<float> temperaturaInicio, temperaturaFin;  // °F
    std::optional<float> f0;                          // min; none without data
    bool esquematica = false;  // a straight line drawn to show the trend, not a model
};

struct Ciclo {
    OpcionesCiclo opciones;
    bool abiertos = true;               // sprinkler state of the run
    std::vector<TramoCiclo> tramos;     // the four stages in order
    std::vector<PuntoCiclo> puntos;     // every stage boundary, ≤ 5 s apart inside a stage
    std::optional<float> f0;            // min, whole cycle; none when a stage has no data
    bool enfriamientoConDatos = true;   // false outside the cooling fits' band
};

// The cycle of a completed run `est` made with sprinklers `abiertos`, on the
// steam table `vapor` (the run's own). Raises ErrorEjecucion for options out
// of range, a run not completed, or a table that cannot serve the lookups.
Ciclo calculaCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, const Tabla& vapor);
// The same, reading and checking the steam table first.
Ciclo calculaCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones);

// The cycle's F0 alone, for a study of many runs: the same float as
// calculaCiclo(...).f0, summed over the same pieces in the same order but
// without building the points or looking up their pressures (`vapor` gives
// only the boiling point at the barometer). Raises ErrorEjecucion for options
// out of range, a run not completed, or a table without that boiling point.
std::optional<float> f0Ciclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, const Tabla& vapor);

}  // namespace autoclave
