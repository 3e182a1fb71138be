#pragma once
// The rows of a parametric study as a CSV file (RFC 4180: CR LF line ends),
// in the dialect a spreadsheet reads directly.
#include <string>
#include <vector>

#include "model/estudio/barrido.h"

namespace autoclave {

enum class DialectoCsv {
    Coma,        // "," between fields, "." as the decimal separator
    PuntoYComa,  // ";" between fields, "," as the decimal separator (spreadsheets set to Spanish)
};

// The header row, then one row per run: the temperature, "abiertos" or
// "cerrados", and every result of columnasBarrido() as its shortest text.
std::string csvBarrido(const std::vector<FilaBarrido>& filas, DialectoCsv dialecto);

// A number as the CSV writes it: the shortest text that reads back as the
// same value, as a 32-bit float when it is one.
std::string numeroCsv(double x, DialectoCsv dialecto);

}  // namespace autoclave
