#include "data/tablas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "data/archivo.h"
#include "data/carpeta.h"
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

// End of the decimal number that starts at p: optional sign, digits with at
// most one ".", optional exponent; p itself when there is none. No second
// sign, no "inf" or "nan", no hexadecimal.
const char* finDeNumero(const char* p, const char* fin) {
    const char* q = p;
    if (q < fin && (*q == '+' || *q == '-')) ++q;
    const char* digitos = q;
    while (q < fin && esDigito(*q)) ++q;
    bool alguno = q > digitos;
    if (q < fin && *q == '.') {
        const char* decimales = ++q;
        while (q < fin && esDigito(*q)) ++q;
        alguno = alguno || q > decimales;
    }
    if (!alguno) return p;
    if (q < fin && (*q == 'e' || *q == 'E')) {
        const char* e = q++;
        if (q < fin && (*q == '+' || *q == '-')) ++q;
        const char* exponente = q;
        while (q < fin && esDigito(*q)) ++q;
        if (q == exponente) return e;  // "2e": what follows the digits is no number
    }
    return q;
}

// A field as the message quotes it: a control character (a stray CR, a
// Ctrl-Z) would be invisible or move the cursor, so it is shown by its code.
std::string visible(const char* p, const char* fin) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string r;
    for (; p < fin; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) {
            r += "<0x";
            r += kHex[c >> 4];
            r += kHex[c & 0xF];
            r += '>';
        } else {
            r += *p;
        }
    }
    return r;
}

std::string donde(const Tabla& t, int linea) {
    return "en el archivo \"" + t.archivo + "\", línea " + std::to_string(linea);
}

// Fields of a row: one more than its separators, each a comma (blanks may
// stand around it) or a run of blanks alone.
long cuentaCampos(const char* p, const char* fin) {
    while (p < fin && esBlanco(*p)) ++p;
    while (fin > p && esBlanco(fin[-1])) --fin;
    long separadores = 0;
    while (p < fin) {
        if (*p != ',' && !esBlanco(*p)) {
            ++p;
            continue;
        }
        long comas = 0;
        for (; p < fin && (*p == ',' || esBlanco(*p)); ++p) comas += *p == ',';
        separadores += comas > 0 ? comas : 1;
    }
    return separadores + 1;
}

[[noreturn]] void cuentaMal(const Tabla& t, int linea, long campos) {
    throw ErrorEjecucion("Tabla dañada " + donde(t, linea) + ": la fila tiene " + std::to_string(campos) +
                         " números y debe tener " + std::to_string(t.columnas));
}

// One line of the file [p, fin), without its line end: a blank line or a
// row. A number ends at a comma (blanks may stand around it) or at blanks
// alone. One pass: each field is checked as it is read.
void leeFila(Tabla& t, const char* p, const char* fin, int linea) {
    const char* a = p;
    while (a < fin && esBlanco(*a)) ++a;
    if (a == fin) return;
    if (static_cast<int>(t.lineas.size()) == t.filas)
        throw ErrorEjecucion("Tabla dañada " + donde(t, linea) + ": sobra esta fila; la tabla tiene " +
                             std::to_string(t.filas) + " filas");
    t.lineas.push_back(linea);
    const char* fila = p;
    for (int c = 0;; ++c) {
        if (c == t.columnas) cuentaMal(t, linea, cuentaCampos(fila, fin));
        const char* inicio = p;
        while (inicio < fin && esBlanco(*inicio)) ++inicio;
        const char* numero = finDeNumero(inicio, fin);
        const char* final = numero;
        while (final < fin && esBlanco(*final)) ++final;
        // Blanks alone between two numbers separate them as a comma does.
        const bool porBlancos = final < fin && *final != ',' && final > numero && numero > inicio;
        if (final < fin && *final != ',' && !porBlancos) {
            // Not a number: the whole field, without its blanks, for the message.
            const char* corte = numero > inicio ? final : inicio;
            while (corte < fin && *corte != ',' && !esBlanco(*corte)) ++corte;
            throw ErrorEjecucion("Número no válido \"" + visible(inicio, corte) + "\" " + donde(t, linea));
        }
        if (numero == inicio) throw ErrorEjecucion("Campo vacío entre dos comas " + donde(t, linea));
        float v{};
        auto r = std::from_chars(*inicio == '+' ? inicio + 1 : inicio, numero, v);
        if (r.ec == std::errc::result_out_of_range || !std::isfinite(v))
            throw ErrorEjecucion("Número fuera del intervalo de precisión simple \"" + visible(inicio, numero) +
                                 "\" " + donde(t, linea));
        if (r.ec != std::errc() || r.ptr != numero)
            throw ErrorEjecucion("Número no válido \"" + visible(inicio, numero) + "\" " + donde(t, linea));
        t.datos.push_back(v);
        if (final == fin) {
            if (c + 1 < t.columnas) cuentaMal(t, linea, c + 1);
            return;
        }
        p = porBlancos ? final : final + 1;
    }
}

constexpr char kMarcaBom[] = "\xEF\xBB\xBF";  // UTF-8 byte-order mark
constexpr char kFinDos = '\x1A';              // Ctrl-Z, the DOS end-of-file mark

}  // namespace

std::string rutaDatos(const std::string& nombre) {
    return (carpetaDatos(carpetaDeTrabajo(nombre)) / nombre).string();
}

Tabla leeTablaDeTexto(const std::string& texto, const std::string& archivo, int filas, int columnas) {
    Tabla t{archivo, filas, columnas, {}, {}};
    t.datos.reserve(static_cast<size_t>(filas) * static_cast<size_t>(columnas));
    t.lineas.reserve(static_cast<size_t>(filas));

    const char* p = texto.data();
    const char* fin = p + texto.size();
    if (texto.compare(0, sizeof kMarcaBom - 1, kMarcaBom) == 0) p += sizeof kMarcaBom - 1;
    while (fin > p && fin[-1] == kFinDos) --fin;
    for (int linea = 1; p < fin; ++linea) {
        // A line ends at LF, CR LF or a lone CR (old Mac files).
        const char* finLinea = p;
        while (finLinea < fin && *finLinea != '\n' && *finLinea != '\r') ++finLinea;
        leeFila(t, p, finLinea, linea);
        p = finLinea;
        if (p < fin && *p == '\r') ++p;
        if (p < fin && *p == '\n' && (p == finLinea || p[-1] == '\r')) ++p;
    }
    if (static_cast<int>(t.lineas.size()) < filas)
        throw ErrorEjecucion("Se intentó leer más allá del final del archivo \"" + t.archivo + "\": tiene " +
                             std::to_string(t.lineas.size()) + " filas de las " + std::to_string(filas) +
                             " que se leen");
    return t;
}

Tabla leeTabla(const std::string& nombre, int filas, int columnas) {
    const std::string ruta = rutaDatos(nombre);
    return leeTablaDeTexto(leeArchivo(ruta), ruta, filas, columnas);
}

Tabla leeTabla(const TablaPedida& pedida) {
    Tabla t = leeTabla(pedida.nombre, pedida.filas, pedida.columnas);
    if (pedida.comprueba) pedida.comprueba(t);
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
