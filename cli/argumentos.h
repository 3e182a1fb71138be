#pragma once
// Command-line arguments of autoclave-cli.
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/argumentos_registro.h"
#include "cli/argumentos_producto.h"
#include "model/ciclo/ciclo.h"

namespace autoclave::cli {

struct Argumentos {
    std::string temperatura = "218";
    int unidadTemperatura = 2;  // "C", "K", "F"
    std::string ambiente = "29";
    int unidadAmbiente = 0;     // "C", "K", "F"
    std::string presion = "700";
    int unidadPresion = 0;      // "mmHg", "Psi", "KPa"
    bool aspersoresAbiertos = true;
    bool soloCorrelaciones = false;
    bool json = false;
    std::optional<std::string> salida;
    std::optional<std::string> pdf;  // the printable report
    std::optional<std::string> xlsx;  // the cycle's points, or the study, as an Excel workbook
    bool ayuda = false;
    // The cycle (--ciclo) and its process time, Tref and z.
    bool ciclo = false;
    OpcionesCiclo opcionesCiclo;
    // --barrido DESDE:HASTA:PASO (°F): a parametric study written as CSV.
    std::optional<std::array<double, 3>> barrido;
    bool aspersoresAmbos = false;      // --aspersores ambos: open, then closed
    bool separadorPuntoYComa = false;  // --separador puntoycoma
    bool temperaturaDada = false;      // --temperatura was given
    // --registro: a logger's file of measured temperatures, read instead of a run.
    ArgumentosRegistro registro;
    // --producto and its options: the cold spot through the cycle.
    ArgumentosProducto producto;
    // Every option given ("-h" as "--help"): each once, and only where it has an effect.
    std::set<std::string> dadas;
};

// Raises std::invalid_argument with a Spanish message on a bad argument:
// an unknown option, one given twice, an empty value, a value that is not a
// number or out of its range, or an option without effect where it is given
// (the cycle's options without --ciclo or --pdf, anything a study ignores).
Argumentos leeArgumentos(const std::vector<std::string>& args);

const char* textoAyuda();

}  // namespace autoclave::cli
