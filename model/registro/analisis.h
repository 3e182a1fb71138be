#pragma once
// What a measured run delivered, from a logger's temperature series: F0 of
// every column by the general method (trapezoids of the lethal rate over the
// readings), the retort's hold temperature TRh, come-up time CUT and end of
// heating, and for every product column fh, jh and the verdict against the
// target F0.
#include <optional>
#include <string>
#include <vector>

#include "data/registro.h"
#include "model/registro/penetracion.h"

namespace autoclave {

struct OpcionesAnalisis {
    std::optional<int> columnaAutoclave;  // 0-based among the series; none: the hottest
    float trefF = 250;                    // °F
    float zF = 18;                        // °F
    float f0ObjetivoMin = 3;              // min
};

// Raises ErrorEjecucion naming the option and its valid range: Tref and z as
// for the cycle, the target as for the product through the cycle, the retort
// column among the `series` temperature columns.
void validaOpciones(const OpcionesAnalisis& opciones, size_t series);

struct ResultadoColumna {
    std::string nombre;             // header text
    int columna = 0;                // 1-based in the file
    bool autoclave = false;
    float f0Min = 0;                // general method, min at Tref
    float temperaturaMaximaF = 0;
    float temperaturaInicialF = 0;  // first reading
    std::optional<AjustePenetracion> ajuste;  // product columns only
    std::optional<bool> cumple;               // product columns only: F0 ≥ target
};

struct AnalisisRegistro {
    OpcionesAnalisis opciones;
    int filas = 0;
    size_t autoclave = 0;             // index into columnas
    float trhF = 0;                   // median of the retort readings within 2 °F of its maximum
    float cutMin = 0;                 // first time the retort reaches TRh − 1 °F
    float finCalentamientoMin = 0;    // last reading with the retort at or above TRh − 1 °F
    // Steam on: the last reading before the retort first rises more than 5 °F
    // above its first reading; where a simulated cycle's time 0 falls.
    float inicioVaporMin = 0;
    std::vector<ResultadoColumna> columnas;  // in file order
};

// Raises ErrorEjecucion for options out of range or a lethality that
// overflows.
AnalisisRegistro analizaLecturas(const Registro& registro, const OpcionesAnalisis& opciones);

// F (min) by trapezoids of the lethal rate over readings at times t (s) and
// temperatures T (°F).
double f0Trapecios(const std::vector<double>& tS, const std::vector<double>& tempF, double trefF, double zF);

}  // namespace autoclave
