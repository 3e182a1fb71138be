#include "data/tablas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "data/archivo.h"
#include "data/error.h"
#include "data/interpola.h"
#include "data/numeros.h"

namespace autoclave {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }
bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Every access to a column of the table requires it to exist.
void compruebaColumna(const Tabla& t, int columna) {
    if (columna < 0 || columna >= t.columnas)
        throw ErrorEjecucion("Subíndice fuera del intervalo: la columna " + std::to_string(columna) +
                             " no existe en \"" + t.archivo + "\"");
}

// The working folder; it may have been removed while the program runs.
std::filesystem::path carpetaDeTrabajo(const std::string& nombre) {
    std::error_code ec;
    std::filesystem::path carpeta = std::filesystem::current_path(ec);
    if (ec)
        throw ErrorEjecucion("No se pudo leer el archivo \"" + nombre +
                             "\": la carpeta de trabajo no está disponible (" + razonDelSistema(ec) + ")");
    return carpeta;
}

// A decimal number: optional sign, digits with at most one ".", optional
// exponent. No second sign, no "inf" or "nan", no hexadecimal.
bool esNumeroDecimal(const char* p, const char* fin) {
    if (p < fin && (*p == '+' || *p == '-')) ++p;
    int digitos = 0;
    for (; p < fin && esDigito(*p); ++p) ++digitos;
    if (p < fin && *p == '.')
        for (++p; p < fin && esDigito(*p); ++p) ++digitos;
    if (digitos == 0) return false;
    if (p < fin && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < fin && (*p == '+' || *p == '-')) ++p;
        int exponente = 0;
        for (; p < fin && esDigito(*p); ++p) ++exponente;
        if (exponente == 0) return false;
    }
    return p == fin;
}

std::string donde(const Tabla& t, int linea) {
    return "en el archivo \"" + t.archivo + "\", línea " + std::to_string(linea);
}

// One line of the file [p, fin), without its line end: a blank line or a row.
void leeFila(Tabla& t, const char* p, const char* fin, int linea) {
    const char* a = p;
    while (a < fin && esBlanco(*a)) ++a;
    if (a == fin) return;
    if (static_cast<int>(t.lineas.size()) == t.filas)
        throw ErrorEjecucion("Tabla dañada " + donde(t, linea) + ": sobra esta fila; la tabla tiene " +
                             std::to_string(t.filas) + " filas");
    const auto campos = std::count(p, fin, ',') + 1;
    if (campos != t.columnas)
        throw ErrorEjecucion("Tabla dañada " + donde(t, linea) + ": la fila tiene " + std::to_string(campos) +
                             " números y debe tener " + std::to_string(t.columnas));
    t.lineas.push_back(linea);
    for (int c = 0; c < t.columnas; ++c) {
        const char* coma = std::find(p, fin, ',');
        const char* inicio = p;
        const char* final = coma;
        while (inicio < final && esBlanco(*inicio)) ++inicio;
        while (final > inicio && esBlanco(final[-1])) --final;
        if (inicio == final) throw ErrorEjecucion("Campo vacío entre dos comas " + donde(t, linea));
        float v{};
        const char* numero = *inicio == '+' ? inicio + 1 : inicio;
        auto r = std::from_chars(numero, final, v);
        if (!esNumeroDecimal(inicio, final) || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) ||
            r.ptr != final)
            throw ErrorEjecucion("Número no válido \"" + std::string(inicio, final) + "\" " + donde(t, linea));
        if (r.ec == std::errc::result_out_of_range || !std::isfinite(v))
            throw ErrorEjecucion("Número fuera del intervalo de precisión simple \"" + std::string(inicio, final) +
                                 "\" " + donde(t, linea));
        t.datos.push_back(v);
        p = coma + (coma < fin ? 1 : 0);
    }
}

}  // namespace

std::string rutaDatos(const std::string& nombre) {
    return (carpetaDeTrabajo(nombre) / nombre).string();
}

Tabla leeTabla(const std::string& nombre, int filas, int columnas) {
    Tabla t{rutaDatos(nombre), filas, columnas, {}, {}};
    const std::string texto = leeArchivo(t.archivo);
    t.datos.reserve(static_cast<size_t>(filas) * static_cast<size_t>(columnas));
    t.lineas.reserve(static_cast<size_t>(filas));

    const char* p = texto.data();
    const char* fin = p + texto.size();
    for (int linea = 1; p < fin; ++linea) {
        const char* finLinea = std::find(p, fin, '\n');
        const char* contenido = finLinea;
        if (contenido > p && contenido[-1] == '\r') --contenido;  // CR LF
        leeFila(t, p, contenido, linea);
        p = finLinea + (finLinea < fin ? 1 : 0);
    }
    if (static_cast<int>(t.lineas.size()) < filas)
        throw ErrorEjecucion("Se intentó leer más allá del final del archivo \"" + t.archivo + "\": tiene " +
                             std::to_string(t.lineas.size()) + " filas de las " + std::to_string(filas) +
                             " que se leen");
    return t;
}

float interpolaEn(const Tabla& t, float x1, float x2, float y1, float y2, float X) {
    try {
        return interpola(x1, x2, y1, y2, X);
    } catch (const ErrorEjecucion& e) {
        throw ErrorEjecucion(std::string(e.what()) + " con los datos de \"" + t.archivo + "\"");
    }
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
    return interpolaEn(t, t(i - 1, clave), t(i, clave), t(i - 1, columna), t(i, columna), valor);
}

}  // namespace autoclave
