// The table reader and each table's physical checks on arbitrary file
// contents. The first byte chooses the table; the rest is the file. A file
// is refused with ErrorEjecucion or read into a table whose every row is a
// line of exactly its numbers, each one what strtof reads in that field.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "data/error.h"
#include "data/tablas.h"
#include "data/validacion.h"

using namespace autoclave;

namespace {

namespace fs = std::filesystem;

void exige(bool condicion) {
    if (!condicion) std::abort();
}

// The data tables, each with its rows, columns and checks.
const TablaPedida& (*const kObjetivos[])() = {tablaVapor, tablaAire, tablaTemperatura, tablaLatitud};

// The tables are read from the working folder: one of its own, removed at exit.
struct Carpeta {
    fs::path ruta;
    Carpeta() {
        ruta = fs::temp_directory_path() / ("autoclave-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(ruta);
        fs::current_path(ruta);
    }
    ~Carpeta() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(ruta, ec);
    }
};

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
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < contenido.size()) {
        size_t fin = contenido.find('\n', inicio);
        if (fin == std::string::npos) fin = contenido.size();
        std::string l = contenido.substr(inicio, fin - inicio);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(l);
        inicio = fin + 1;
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
    static Carpeta carpeta;
    if (tamano == 0) return 0;
    const TablaPedida& o = kObjetivos[datos[0] % 4]();
    const std::string contenido(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    // Removed and created afresh: truncating a file in place makes some file
    // systems (ext4) flush it to disk at every run.
    std::error_code ec;
    fs::remove(o.nombre, ec);
    std::ofstream(o.nombre, std::ios::binary) << contenido;
    bool aceptada = false;
    try {
        // Read plain first, so the reader is checked against the file even
        // for tables their own checks then refuse.
        const Tabla t = leeTabla(o.nombre, o.filas, o.columnas);
        compruebaLectura(t, contenido);
        o.comprueba(t);
        aceptada = true;
        // A table that passed its checks serves every lookup between its keys.
        if (o.columnas != 6) {
            for (int i = 1; i < t.filas; ++i) exige(t(i, 0) > t(i - 1, 0));
            const float medio = (t(0, 0) + t(t.filas - 1, 0)) / 2;
            for (int c = 0; c < o.columnas; ++c) exige(std::isfinite(buscaValor(t, 0, c, medio).value()));
        }
    } catch (const ErrorEjecucion&) {
        exige(!aceptada);
    }
    return 0;
}
