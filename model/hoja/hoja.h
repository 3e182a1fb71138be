#pragma once
// A worksheet as plain data: a name, a header row with the units, and rows
// of cells that are numbers, texts or empty. The spreadsheet writer turns it
// into a file; nothing here knows the file format.
#include <string>
#include <variant>
#include <vector>

namespace autoclave {

// Empty (no data), a number, or a text.
using CeldaHoja = std::variant<std::monostate, double, std::string>;

struct Hoja {
    std::string nombre;                      // the sheet's tab, at most 31 characters
    std::vector<std::string> encabezados;    // "Temperatura interna (°F)", ...
    std::vector<std::vector<CeldaHoja>> filas;
};

}  // namespace autoclave
