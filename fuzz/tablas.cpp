// The table reader and each table's physical checks on arbitrary file
// contents, parsed from memory. The first byte chooses the table; the rest is
// the file. A file is refused with ErrorEjecucion or read into a table whose
// every row is a line of exactly its numbers, each one what strtof reads in
// that field.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/error.h"
#include "data/tablas.h"
#include "data/validacion.h"

using namespace autoclave;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

// The data tables, each with its rows, columns and checks.
const TablaPedida& (*const kObjetivos[])() = {tablaVapor, tablaAire, tablaTemperatura, tablaLatitud};

bool esBlanco(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// The fields of a row: a number ends at a comma (blanks may stand around it)
// or at blanks alone.
std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> r;
    size_t p = linea.find_first_not_of(" \t");
    while (p != std::string::npos) {
        const size_t f = linea.find_first_of(", \t", p);
        r.push_back(linea.substr(p, f == std::string::npos ? std::string::npos : f - p));
        if (f == std::string::npos) break;
        p = linea.find_first_not_of(" \t", f);
        if (p != std::string::npos && linea[p] == ',') p = linea.find_first_not_of(" \t", p + 1);
    }
    return r;
}

// The accepted table, checked against the file line by line.
void compruebaLectura(const Tabla& t, const std::string& contenido) {
    exige(t.datos.size() == static_cast<size_t>(t.filas * t.columnas));
    exige(t.lineas.size() == static_cast<size_t>(t.filas));
    // Without a UTF-8 byte-order mark before and Ctrl-Z marks after; lines
    // end at LF, CR LF or CR.
    std::string texto = contenido;
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    while (!texto.empty() && texto.back() == '\x1A') texto.pop_back();
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string::npos) fin = texto.size();
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    size_t fila = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
        const bool esFila = fila < t.lineas.size() && t.lineas[fila] == static_cast<int>(i + 1);
        if (!esFila) {
            exige(esBlanco(lineas[i]));
            continue;
        }
        const std::vector<std::string> numeros = campos(lineas[i]);
        exige(numeros.size() == static_cast<size_t>(t.columnas));
        for (int c = 0; c < t.columnas; ++c) {
            const std::string& campo = numeros[static_cast<size_t>(c)];
            exige(!campo.empty() && campo.find_first_not_of("0123456789+-.eE") == std::string::npos);
            char* finNumero = nullptr;
            const float v = std::strtof(campo.c_str(), &finNumero);
            exige(finNumero == campo.c_str() + campo.size());
            exige(std::isfinite(v) && v == t(static_cast<int>(fila), c));
        }
        ++fila;
    }
    exige(fila == t.lineas.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0) return 0;
    const TablaPedida& o = kObjetivos[datos[0] % 4]();
    const std::string contenido(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    bool aceptada = false;
    try {
        // Read plain first, so the reader is checked against the file even
        // for tables their own checks then refuse.
        const Tabla t = leeTablaDeTexto(contenido, o.nombre, o.filas, o.columnas);
        compruebaLectura(t, contenido);
        o.comprueba(t);
        aceptada = true;
        // A table that passed its checks serves every lookup between its keys.
        if (o.columnas != 6) {
            for (int i = 1; i < t.filas; ++i) exige(t(i, 0) > t(i - 1, 0));
            const float medio = (t(0, 0) + t(t.filas - 1, 0)) / 2;
            for (int c = 0; c < o.columnas; ++c) exige(std::isfinite(buscaValor(t, 0, c, medio).value()));
        }
    } catch (const ErrorEjecucion& e) {
        exige(!aceptada);
        // A message never carries a raw CR or Ctrl-Z from the file.
        exige(std::string(e.what()).find_first_of("\r\x1A") == std::string::npos);
    }
    return 0;
}
