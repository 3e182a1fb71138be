#pragma once
// Table files: a stream of decimal numbers read in a fixed count of records
// from the current directory, and the row lookup every table shares.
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

    float operator()(int fila, int columna) const { return datos[static_cast<size_t>(fila * columnas + columna)]; }
};

// Path of a data file in the current directory (or in the installed data
// folder when the current one holds none of the data files: data/carpeta.h).
std::string rutaDatos(const std::string& nombre);

// Reads filas × columnas numbers from the file `nombre` of the current
// directory. A number ends at a comma, blank, tab or line end; blanks and
// line breaks before it are skipped; what follows the last number asked for
// is not read. Raises ErrorEjecucion for a missing file, too few numbers,
// a field that is not a number or an empty field between two commas.
Tabla leeTabla(const std::string& nombre, int filas, int columnas);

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

// Column `columna` at `valor`: the row's own number on an exact key,
// otherwise interpolated with the row before. std::nullopt above the last row.
std::optional<float> buscaValor(const Tabla& t, int clave, int columna, float valor);

}  // namespace autoclave
