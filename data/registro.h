#pragma once
// A data logger's file of measured temperatures, as loggers and spreadsheets
// write it: optional title lines, one header row naming the columns, then one
// row per reading. Comma, semicolon or tab separated (detected), decimal
// point or decimal comma, UTF-8 (with or without BOM) or Windows-1252, fields
// quoted as in RFC 4180. Time in one column or as a date column followed by a
// time column; temperature columns are those whose header names a unit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace autoclave {

// Larger files are not a logger's run.
inline constexpr std::uintmax_t kLimiteRegistro = 20 * 1024 * 1024;

enum class UnidadRegistro { C, F };
enum class OrdenFecha { DiaMes, MesDia };

struct OpcionesLectura {
    // When no header names a unit: every numeric column is a temperature in it.
    std::optional<UnidadRegistro> unidad;
    // Day/month order of "nn/nn/yy" dates where the file leaves it open.
    OrdenFecha fecha = OrdenFecha::DiaMes;
};

enum class PapelColumna { Tiempo, Fecha, Hora, Temperatura, Ignorada };

struct ColumnaLeida {
    std::string nombre;                    // header text
    PapelColumna papel = PapelColumna::Ignorada;
    std::optional<UnidadRegistro> unidad;  // temperature columns only
};

// The readings of one temperature column; a row with an empty cell is not one.
struct SerieTemperatura {
    std::string nombre;     // header text
    int columna = 0;        // 1-based position in the file
    UnidadRegistro unidad = UnidadRegistro::C;
    std::vector<float> t;      // s from the file's first reading
    std::vector<float> valor;  // in `unidad`
    std::vector<int> linea;    // line of the file of each reading
};

struct Registro {
    std::string archivo;
    char separador = ',';
    bool comaDecimal = false;
    std::string formatoTiempo;  // how the time was read: "s", "min", "hh:mm:ss", "fecha y hora", ...
    int lineaEncabezado = 0;
    std::vector<ColumnaLeida> columnas;             // every header cell, in file order
    std::vector<std::vector<std::string>> muestra;  // the first data rows, cell texts
    int filas = 0;                                  // data rows read
    std::vector<SerieTemperatura> series;           // temperature columns, in file order
};

// Rows kept in Registro::muestra.
inline constexpr int kFilasMuestra = 20;

// Reads the file whole and parses it. Raises ErrorEjecucion naming the file
// (and for bad content the line and the column): missing, not a regular file
// (a FIFO or device is refused unread), larger than kLimiteRegistro, or any
// fault analizaRegistro finds. The file is only read.
Registro leeRegistro(const std::string& ruta, const OpcionesLectura& opciones);

// The same on the file's bytes; `archivo` names it in messages.
Registro analizaRegistro(const std::string& bytes, const std::string& archivo, const OpcionesLectura& opciones);

// A reading of `unidad` in °F.
double enFahrenheit(UnidadRegistro unidad, double valor);

}  // namespace autoclave
