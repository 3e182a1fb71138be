#pragma once
// Table files: one record per line of decimal numbers separated by commas,
// read from the current directory, and the row lookup every table shares.
#include <optional>
#include <string>
#include <vector>

#include "data/carpeta.h"

namespace autoclave {

struct Tabla {
    std::string archivo;  // full path, for the messages
    int filas = 0;
    int columnas = 0;
    std::vector<float> datos;
    std::vector<int> lineas;  // line of the file each row was read from, for the messages

    float operator()(int fila, int columna) const { return datos[static_cast<size_t>(fila * columnas + columna)]; }
};

// A table as it is asked for: its file, its rows and columns, and the checks
// it must pass once read (none for a plain table).
struct TablaPedida {
    std::string nombre;
    int filas = 0;
    int columnas = 0;
    void (*comprueba)(const Tabla&) = nullptr;
};

// Path of a data file in the current directory (or in the installed data
// folder when the current one holds none of the data files: data/carpeta.h).
std::string rutaDatos(const std::string& nombre);

// The table of `filas` rows by `columnas` numbers held in `texto`, the
// content of the file `archivo` (named in the messages). Each row is one line
// (ended by LF, CR LF or a lone CR; the last may lack its line end) holding
// exactly `columnas` numbers separated by commas, with blanks or tabs allowed
// around each, or by blanks alone; blank lines are skipped. A UTF-8
// byte-order mark at the start and DOS end-of-file marks (Ctrl-Z) at the end
// are what editors add, not content, and are left out. A number is written in
// decimal with "." as the decimal point, an optional sign and an optional
// exponent, and must fit a 32-bit float. Raises ErrorEjecucion naming the
// file and the line for too few or too many rows, a row with another count
// of numbers, an empty field or a field that is not such a number; a control
// character in a field is shown by its code, never raw.
Tabla leeTablaDeTexto(const std::string& texto, const std::string& archivo, int filas, int columnas);

// The same on the file `nombre` of the data folder (rutaDatos), which is read
// whole once; a missing or unreadable file raises ErrorEjecucion naming it.
Tabla leeTabla(const std::string& nombre, int filas, int columnas);

// The table asked for, read as above and then checked.
Tabla leeTabla(const TablaPedida& pedida);

// The rule for a lookup outside a table, the same for every table:
// - between two keys, straight-line interpolation between their rows; on a
//   key, that row's own number; never an extrapolation;
// - below the first key, an error (subscript out of range) naming the table:
//   there is no row before to interpolate with;
// - above the last key, no value (std::nullopt), and the caller says what
//   that means: the steam-table lookup (propiedad), the air properties and
//   the temperature correction of the barometer take 0, as the program
//   always has (the results of a run at the edge of the tables depend on
//   it); the cycle chart, which has no such legacy, refuses with an error
//   naming the table and the value.
// The row search of every lookup: the first row whose key (column `clave`)
// is not below `valor`. `exacta` tells whether its key equals `valor`.
// std::nullopt when every key is below `valor`. A first row whose key is
// above `valor` has no row before it to interpolate with: that raises the
// subscript-out-of-range error.
struct Fila {
    int indice;
    bool exacta;
};
std::optional<Fila> buscaFila(const Tabla& t, int clave, float valor);

// interpola() on numbers of table `t`: an error in it names the table.
float interpolaEn(const Tabla& t, float x1, float x2, float y1, float y2, float X);

// Column `columna` at `valor`: the row's own number on an exact key,
// otherwise interpolated with the row before. std::nullopt above the last row.
std::optional<float> buscaValor(const Tabla& t, int clave, int columna, float valor);

}  // namespace autoclave
