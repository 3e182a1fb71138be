#include "data/tablas.h"

#include <cctype>
#include <charconv>
#include <filesystem>

#include "data/archivo.h"
#include "data/carpeta.h"
#include "data/error.h"
#include "data/instantanea.h"
#include "data/interpola.h"
#include "data/numeros.h"

namespace autoclave {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }
bool esFinLinea(char c) { return c == '\n' || c == '\r'; }

// Every access to a column of the table requires it to exist.
void compruebaColumna(const Tabla& t, int columna) {
    if (columna < 0 || columna >= t.columnas)
        throw ErrorEjecucion("Subíndice fuera del intervalo: la columna " + std::to_string(columna) +
                             " no existe en \"" + t.archivo + "\"");
}

}  // namespace

std::string rutaDatos(const std::string& nombre) {
    return (carpetaDatos(std::filesystem::current_path()) / nombre).string();
}

Tabla leeTabla(const std::string& nombre, int filas, int columnas) {
    // Inside a study the copy read when it started serves every run.
    if (const Tabla* copia = tablaInstantanea(nombre, filas, columnas)) return *copia;
    Tabla t{rutaDatos(nombre), filas, columnas, {}};
    const std::string texto = leeArchivo(t.archivo);
    const size_t total = static_cast<size_t>(filas * columnas);
    t.datos.reserve(total);

    const char* p = texto.data();
    const char* fin = p + texto.size();
    int linea = 1;
    auto saltaEspacios = [&] {
        while (p < fin && (esBlanco(*p) || esFinLinea(*p))) {
            if (*p == '\n') ++linea;
            ++p;
        }
    };
    while (t.datos.size() < total) {
        saltaEspacios();
        if (p == fin)
            throw ErrorEjecucion("Se intentó leer más allá del final del archivo \"" + t.archivo +
                                 "\": tiene " + std::to_string(t.datos.size()) + " números de los " +
                                 std::to_string(total) + " que se leen");
        const char* inicio = p;
        while (p < fin && *p != ',' && !esBlanco(*p) && !esFinLinea(*p)) ++p;
        if (p == inicio)
            throw ErrorEjecucion("Campo vacío entre dos comas en el archivo \"" + t.archivo + "\", línea " +
                                 std::to_string(linea));
        // Only a plain decimal number is accepted: "." as the decimal point.
        const char* numero = *inicio == '+' ? inicio + 1 : inicio;
        float v{};
        auto r = std::from_chars(numero, p, v);
        const bool palabra = std::isalpha(static_cast<unsigned char>(*numero));  // "inf", "nan"
        if (palabra || r.ec != std::errc() || r.ptr != p)
            throw ErrorEjecucion("Número no válido \"" + std::string(inicio, p) + "\" en el archivo \"" +
                                 t.archivo + "\", línea " + std::to_string(linea));
        t.datos.push_back(v);
        // The number's end: blanks, then at most one comma.
        while (p < fin && esBlanco(*p)) ++p;
        if (p < fin && *p == ',') ++p;
    }
    return t;
}

std::optional<Fila> buscaFila(const Tabla& t, int clave, float valor) {
    compruebaColumna(t, clave);
    for (int i = 0; i < t.filas; ++i) {
        float k = t(i, clave);
        if (k == valor) return Fila{i, true};
        if (k > valor) {
            if (i == 0)
                throw ErrorEjecucion("Subíndice fuera del intervalo: el valor " + textoDefecto(valor) +
                                     " está por debajo de la primera fila (" + textoDefecto(k) + ") de \"" +
                                     t.archivo + "\"");
            return Fila{i, false};
        }
    }
    return std::nullopt;
}

std::optional<float> buscaValor(const Tabla& t, int clave, int columna, float valor) {
    auto f = buscaFila(t, clave, valor);
    if (!f) return std::nullopt;
    compruebaColumna(t, columna);
    int i = f->indice;
    if (f->exacta) return t(i, columna);
    return interpola(t(i - 1, clave), t(i, clave), t(i - 1, columna), t(i, columna), valor);
}

}  // namespace autoclave
