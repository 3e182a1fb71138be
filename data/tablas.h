#pragma once
// Table files: one record per line of decimal numbers separated by commas,
// read from the current directory, and the row lookup every table shares.
#include <optional>
#include <string>
#include <vector>

namespace autoclave {

inline const std::string kArchivoVapor = "propiedades.txt";
inline const std::string kArchivoAire = "Propiedades del aire.txt";
inline const std::string kArchivoTemperatura = "temperatura.txt";
inline const std::string kArchivoLatitud = "latitud.txt";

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

// Reads the table of `filas` rows by `columnas` numbers from the file
// `nombre` of the current directory. Each row is one line (LF or CR LF; the
// last may lack its line end) holding exactly `columnas` numbers separated
// by commas, with blanks or tabs allowed around each; blank lines are
// skipped. A number is written in decimal with "." as the decimal point, an
// optional sign and an optional exponent, and must fit a 32-bit float.
// Raises ErrorEjecucion naming the file and the line for a missing or
// unreadable file, too few or too many rows, a row with another count of
// numbers, an empty field or a field that is not such a number.
Tabla leeTabla(const std::string& nombre, int filas, int columnas);

// The table asked for, read as above and then checked. Inside a snapshot of
// this thread (data/instantanea.h) that holds it, the copy read and checked
// when the snapshot was made.
Tabla leeTabla(const TablaPedida& pedida);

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
