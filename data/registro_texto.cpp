/*
 * Turns a logger file's bytes into cells and numbers. textoUtf8 decides between UTF-8 and
 * Windows-1252. filasDelTexto splits text into rows of string_view cells that point either into
 * the caller's text or into the deque of rewritten quoted cells, so both must outlive the rows.
 * detectaSeparador runs filasDelTexto tolerantly on the first rows once per candidate separator
 * and keeps the best, and numeroDeCelda and enMinusculas then read single cells.
 */
#include "data/registro_texto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "data/cp1252.h"
#include "data/error.h"

namespace autoclave {

namespace {

// Each multi-byte sequence is judged by its lead byte: 0xC2–0xDF starts two bytes, 0xE0–0xEF
// three, 0xF0–0xF4 four; 0x80–0xC1 and 0xF5 and above fail at once. The decoded value must not be
// overlong, above U+10FFFF or a surrogate; E0 80 80 decodes to 0, below 0x800, and is rejected.
bool esUtf8Valido(std::string_view s) {
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t largo;
        char32_t c, minimo;
        if (b >= 0xC2 && b <= 0xDF) {
            largo = 2, c = b & 0x1F, minimo = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            largo = 3, c = b & 0x0F, minimo = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            largo = 4, c = b & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text makes the whole text invalid.
        if (i + largo > n) return false;
        for (size_t k = 1; k < largo; ++k) {
            const auto sig = static_cast<unsigned char>(s[i + k]);
            if ((sig & 0xC0) != 0x80) return false;
            c = (c << 6) | (sig & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += largo;
    }
    return true;
}

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string textoUtf8(const std::string& bytes) {
    std::string_view v(bytes);
    if (v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
    if (esUtf8Valido(v)) return std::string(v);
    // The fallback converts the original bytes, so a leading BOM goes through cp1252AUtf8 with the
    // rest.
    return cp1252AUtf8(bytes);
}

TextoEnFilas filasDelTexto(std::string_view texto, char separador, const std::string& archivo, bool tolerante) {
    TextoEnFilas r;
    const size_t n = texto.size();
    size_t i = 0;
    int linea = 1;
    auto recortada = [&](size_t a, size_t b) {
        while (a < b && esBlanco(texto[a])) ++a;
        while (b > a && esBlanco(texto[b - 1])) --b;
        return texto.substr(a, b - a);
    };
    // Each pass builds one row. A text ending in a line end yields no empty last row, since the
    // loop stops at n, but a blank line inside gives a row with one empty cell: "a,b\n\nc" gives
    // [a,b], [""], [c].
    while (i < n) {
        FilaTexto fila;
        fila.linea = linea;
        for (;;) {
            // One cell, from i to the separator or the line end.
            size_t inicio = i;
            while (i < n && esBlanco(texto[i]) && texto[i] != separador) ++i;
            std::string_view celda;
            if (i < n && texto[i] == '"') {
                // A quoted cell: "" stands for one quote; separators and line
                // ends inside are text; text after the closing quote joins it.
                const int abierta = linea;
                const size_t desde = ++i;
                // Stays null while the cell can be a plain view of the text; once a "" or trailing
                // text needs a rewrite, the part read so far is copied and every later byte is
                // appended.
                std::string* propia = nullptr;
                for (;;) {
                    if (i >= n) {
                        if (!tolerante)
                            throw ErrorEjecucion("Registro \"" + archivo + "\", línea " + std::to_string(abierta) +
                                                 ": unas comillas abiertas no se cierran");
                        break;
                    }
                    const char d = texto[i];
                    if (d == '"') {
                        if (i + 1 < n && texto[i + 1] == '"') {
                            // A deque keeps references to earlier strings valid while later ones
                            // are added.
                            if (!propia) propia = &r.propias.emplace_back(texto.substr(desde, i - desde));
                            *propia += '"';
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    // A CR LF inside quotes counts as one line, at its LF; a lone CR counts on its
                    // own.
                    if (d == '\n' || (d == '\r' && (i + 1 >= n || texto[i + 1] != '\n'))) ++linea;
                    if (propia) *propia += d;
                    ++i;
                }
                const size_t hasta = i;
                if (i < n) ++i;  // the closing quote
                const size_t resto = i;
                while (i < n && texto[i] != separador && texto[i] != '\n' && texto[i] != '\r') ++i;
                if (resto < i) {
                    if (!propia) propia = &r.propias.emplace_back(texto.substr(desde, hasta - desde));
                    *propia += texto.substr(resto, i - resto);
                }
                celda = propia ? std::string_view(*propia) : texto.substr(desde, hasta - desde);
            } else {
                while (i < n && texto[i] != separador && texto[i] != '\n' && texto[i] != '\r') ++i;
                celda = recortada(inicio, i);
            }
            fila.celdas.push_back(celda);
            if (i < n && texto[i] == separador) {
                ++i;
                continue;
            }
            if (i < n) {  // a line end
                // CR LF is consumed as one line end so it does not start an empty row.
                i += (texto[i] == '\r' && i + 1 < n && texto[i + 1] == '\n') ? 2 : 1;
                ++linea;
            }
            break;
        }
        r.filas.push_back(std::move(fila));
    }
    return r;
}

// A separator scores the largest number of non-empty rows that share one cell count of two or
// more; only a strictly higher score replaces the best, so earlier candidates win ties. Three rows
// "1,5;2,5" score 3 with ';' (two cells) and 3 with ',' (three cells), and ';' is kept.
std::optional<char> detectaSeparador(std::string_view texto) {
    // The first rows are enough: title lines, the header and some readings.
    constexpr int kFilas = 60;
    size_t corte = 0;
    // With CR LF endings the CR and the LF each use one of the 60 steps.
    for (int k = 0; k < kFilas && corte < texto.size(); ++k) {
        const size_t f = texto.find_first_of("\r\n", corte);
        corte = f == std::string_view::npos ? texto.size() : f + 1;
    }
    const std::string_view muestra = texto.substr(0, corte);
    std::optional<char> mejor;
    size_t mejorCuenta = 0;
    // In order of preference when two split equally well: a decimal comma
    // splits a semicolon-separated row too.
    for (char sep : {'\t', ';', ','}) {
        // Tolerant because the cut may fall inside an open quote.
        const TextoEnFilas filas = filasDelTexto(muestra, sep, "", true);
        std::map<size_t, size_t> veces;
        for (const FilaTexto& f : filas.filas) {
            const bool vacia = std::all_of(f.celdas.begin(), f.celdas.end(), [](std::string_view c) { return c.empty(); });
            if (!vacia && f.celdas.size() >= 2) ++veces[f.celdas.size()];
        }
        size_t cuenta = 0;
        for (const auto& [celdas, v] : veces) cuenta = std::max(cuenta, v);
        if (cuenta > mejorCuenta) {
            mejor = sep;
            mejorCuenta = cuenta;
        }
    }
    return mejor;
}

// The cell is copied into buf with a decimal comma turned into '.' and a '+' dropped, so
// from_chars reads it: "-3,5e2" with comaDecimal becomes "-3.5e2", -350. ".5" and "5." pass, since
// digits on either side count.
std::optional<double> numeroDeCelda(std::string_view celda, bool comaDecimal) {
    size_t a = 0, b = celda.size();
    while (a < b && esBlanco(celda[a])) ++a;
    while (b > a && esBlanco(celda[b - 1])) --b;
    celda = celda.substr(a, b - a);
    // Each accepted character writes at most one byte, so 64 keeps buf within its 72.
    if (celda.empty() || celda.size() > 64) return std::nullopt;
    // sign? digits [sep digits] [e sign? digits], at least one digit before the exponent
    char buf[72];
    size_t k = 0, i = 0;
    const size_t n = celda.size();
    if (celda[i] == '+') {
        ++i;
    } else if (celda[i] == '-') {
        buf[k++] = '-';
        ++i;
    }
    int cifras = 0;
    while (i < n && celda[i] >= '0' && celda[i] <= '9') buf[k++] = celda[i++], ++cifras;
    if (i < n && (celda[i] == '.' || (comaDecimal && celda[i] == ','))) {
        buf[k++] = '.';
        ++i;
        while (i < n && celda[i] >= '0' && celda[i] <= '9') buf[k++] = celda[i++], ++cifras;
    }
    if (cifras == 0) return std::nullopt;
    if (i < n && (celda[i] == 'e' || celda[i] == 'E')) {
        buf[k++] = 'e';
        ++i;
        if (i < n && (celda[i] == '+' || celda[i] == '-')) buf[k++] = celda[i++];
        int exponente = 0;
        while (i < n && celda[i] >= '0' && celda[i] <= '9') buf[k++] = celda[i++], ++exponente;
        if (exponente == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double x = 0;
    const auto r = std::from_chars(buf, buf + k, x);
    // Values beyond double's range, such as 1e400, fail here rather than becoming infinite.
    if (r.ec != std::errc() || r.ptr != buf + k || !std::isfinite(x)) return std::nullopt;
    return x;
}

// Bytes at or above 0x80 are left alone, so multi-byte UTF-8 letters pass unchanged.
std::string enMinusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace autoclave
