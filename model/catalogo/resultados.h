#pragma once
// The catalogue of the run's results: for each one, the units it can be
// shown in and the one it is held in, how the run writes it, and its names:
// its box's and list's in the main window, in the report document, the
// study's CSV and window, the command line's JSON and for screen readers.
// The core speaks of a result by its Resultado; only the window and the JSON
// use the control names (see controles.h).
// Every part of the program that lists results reads this one table.
#include <array>
#include <string>
#include <vector>

#include "data/numeros.h"

namespace autoclave {

// In the order of the report document's rows, stage by stage.
enum class Resultado {
    TiempoVenteo,
    TemperaturaInterna,
    PresionInterna,
    TiempoEstabilizacion,
    CalorAmbiente,
    CalorAprovechable,
    FlujoCondensado,
    TemperaturaCondensado,
    TiempoEnfriamiento,
    NivelFinal,
    TemperaturaFinal,
    PresionCorregida,
};
inline constexpr std::size_t kNumResultados = 12;

// The entries of a unit list, by what it measures.
enum class Magnitud { Temperatura, Presion, Tiempo, Calor, Flujo, Nivel };

struct FichaResultado {
    Resultado id;
    const char* caja;            // the window's name of its box ("Text7")
    const char* lista;           // and of its unit list ("Combo7")
    Magnitud magnitud;           // what that list offers
    int base;                    // entry of the unit the state holds it in
    Formato formato;             // how the run writes it in the base unit
    const char* etiqueta;        // row of the report document
    const char* columnaCsv;      // column of the study's CSV
    const char* tituloEstudio;   // heading of that column in the study window
    const char* unidadEstudio;   // its unit there
    const char* claveJson;       // key of the state in the command line's JSON
    const char* articulo;        // "el" or "la", for spoken names
    const char* nombreAccesible; // what a screen reader calls its box
};

// Every result, indexed by Resultado.
const std::array<FichaResultado, kNumResultados>& resultados();
const FichaResultado& ficha(Resultado r);

// Entries of the lists of each magnitude, in index order ("C", "K", "F", ...).
const std::vector<std::string>& entradas(Magnitud m);

// The three inputs of a run.
enum class Entrada { TemperaturaRegistrador, TemperaturaAmbiente, PresionAmbiente };
inline constexpr std::size_t kNumEntradas = 3;
struct FichaEntrada {
    Entrada id;
    const char* caja;      // the window's name of its box ("Text1")
    const char* lista;     // and of its unit list ("Combo5")
    Magnitud magnitud;     // what that list offers
    const char* nombre;    // what the messages call it: "temperatura del registrador"
};
// Every input, indexed by Entrada.
const std::array<FichaEntrada, kNumEntradas>& entradas();
const FichaEntrada& ficha(Entrada e);

}  // namespace autoclave
