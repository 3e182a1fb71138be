#pragma once
// The text layer of a logger's file: encoding, rows and cells as in RFC 4180,
// the separator and the numbers of its cells.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoclave {

// UTF-8 without BOM: the bytes themselves when they are valid UTF-8 (a BOM
// removed), otherwise read as Windows-1252.
std::string textoUtf8(const std::string& bytes);

struct FilaTexto {
    int linea = 0;                         // line where the row starts
    std::vector<std::string_view> celdas;  // unquoted; unquoted cells trimmed of blanks
};

// The cells view the text they were read from, or `propias` for the quoted
// ones that had to be rewritten ("" inside): both must outlive the rows.
struct TextoEnFilas {
    std::vector<FilaTexto> filas;
    std::deque<std::string> propias;
};

// The rows of `texto` separated by `separador`; LF, CR LF or CR end a row
// outside quotes. A quote left open raises ErrorEjecucion naming `archivo`
// and the line where it opened, unless `tolerante` (then it closes at the end).
TextoEnFilas filasDelTexto(std::string_view texto, char separador, const std::string& archivo, bool tolerante = false);

// The separator of the first rows of `texto`: tab, semicolon or comma, the
// one that splits most of them into the same number (two or more) of cells;
// std::nullopt when none splits them.
std::optional<char> detectaSeparador(std::string_view texto);

// A cell as a decimal number: sign, digits, "." (or "," when `comaDecimal`)
// and an exponent; std::nullopt for anything else, and for an empty cell.
std::optional<double> numeroDeCelda(std::string_view celda, bool comaDecimal);

// ASCII letters in lower case; other bytes as they are.
std::string enMinusculas(std::string_view s);

}  // namespace autoclave
