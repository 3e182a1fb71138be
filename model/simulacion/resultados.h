#pragma once
// The catalogue of the run's results: for each one, the box and unit list of
// the main window it is shown in, the units it can be shown in and the one it
// is held in, how the run writes it, and its names in the report document,
// the study's CSV and window, the command line's JSON and for screen readers.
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
    const char* caja;            // the main window's box ("Text7")
    const char* lista;           // its unit list ("Combo7")
    Magnitud magnitud;           // the entries of that list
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

// The result shown with unit list `lista`; nullptr when it shows none.
const FichaResultado* fichaDeLista(const std::string& lista);

// Entries of the lists of each magnitude, in index order ("C", "K", "F", ...).
const std::vector<std::string>& entradas(Magnitud m);

// The three inputs of a run, with their box and unit list.
enum class Entrada { TemperaturaRegistrador, TemperaturaAmbiente, PresionAmbiente };
struct FichaEntrada {
    Entrada id;
    const char* caja;      // "Text1"
    const char* lista;     // "Combo5"
    Magnitud magnitud;     // the entries of that list
    const char* nombre;    // what the messages call it: "temperatura del registrador"
};
const FichaEntrada& ficha(Entrada e);
// The input's box and name, as an error message names it: "Text1 (temperatura del registrador)".
std::string queEs(Entrada e);

// The hidden boxes where a run keeps its intermediate values, in the order
// it writes them (Text17 ... Text24).
inline constexpr std::array<const char*, 8> kCajasIntermedias = {"Text17", "Text18", "Text19", "Text20",
                                                                 "Text21", "Text22", "Text23", "Text24"};

}  // namespace autoclave
