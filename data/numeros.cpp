/*
 * Numbers are written through std::to_chars, so no text depends on the locale, and read by
 * checking and normalising the text before std::from_chars parses it. Every reader goes through
 * lee, which sorts a text into read, not a number or overflow. The optional readers fold the last
 * two into nullopt, and leeONombra turns them into named errors. The detalle functions build the
 * messages for the header's inline checks.
 */
#include "data/numeros.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "data/error.h"

namespace autoclave {

namespace {

// A zero that rounds from a tiny negative value is written without its sign.
std::string sinMenosCero(std::string s) {
    // A leading minus with no digit 1–9 after it means the value rounded to zero: "-0.00" becomes
    // "0.00"; a text with an exponent keeps its sign.
    if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) {
        bool exponente = s.find('E') != std::string::npos;
        if (!exponente) s.erase(0, 1);
    }
    return s;
}

std::string textoGeneral(double x, int digitos) {
    // Covers -0.0 too, which compares equal to zero, so it is never written "-0".
    if (x == 0) return "0";
    char buf[64];
    // General format with `digitos` significant digits drops trailing zeros: the float 0.1f,
    // promoted to 0.10000000149011612, gives "0.1" with 7 digits.
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digitos);
    std::string s(buf, r.ptr);
    // Exponent written as "E+07", the way the rest of the program shows it.
    auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return sinMenosCero(s);
}

// Checks the grammar of a number text: optional sign, digits with at most
// one decimal separator ("." or ","), optional exponent. Returns the text
// ready for from_chars (no "+", "." as separator), or nothing.
std::optional<std::string> normaliza(const std::string& texto) {
    // Blanks and tabs around the number are ignored.
    size_t i = 0, n = texto.size();
    while (i < n && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    while (n > i && (texto[n - 1] == ' ' || texto[n - 1] == '\t')) --n;
    std::string s;
    // A "+" is dropped, since std::from_chars does not accept one.
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-') s += '-';
        ++i;
    }
    int digitos = 0;
    bool separador = false;
    for (; i < n; ++i) {
        char c = texto[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            s += c;
            ++digitos;
        } else if ((c == '.' || c == ',') && !separador) {
            s += '.';
            separador = true;
        } else {
            break;
        }
    }
    // The mantissa needs a digit: "-", "." and "" are rejected.
    if (digitos == 0) return std::nullopt;
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (texto[i] == '+' || texto[i] == '-')) {
            if (texto[i] == '-') s += '-';
            ++i;
        }
        int expDigitos = 0;
        for (; i < n && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
            s += texto[i];
            ++expDigitos;
        }
        // An exponent mark needs digits: "1e" and "1e+" fail.
        if (expDigitos == 0) return std::nullopt;
    }
    // Any trailing text rejects the whole: "12 °C" is not a number.
    if (i != n) return std::nullopt;
    return s;
}

enum class Lectura { Bien, NoNumero, Desborda };

template <typename T>
Lectura lee(const std::string& texto, T& valor) {
    auto s = normaliza(texto);
    if (!s) return Lectura::NoNumero;
    auto r = std::from_chars(s->data(), s->data() + s->size(), valor);
    // from_chars reports underflow and overflow alike, so the exponent's sign tells them apart: as
    // a float, "1e-50" reads as 0 and "1e50" is Desborda.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small a magnitude reads as zero; too large does not fit.
        auto e = s->find('e');
        bool pequeno = e != std::string::npos && e + 1 < s->size() && (*s)[e + 1] == '-';
        if (pequeno) {
            valor = 0;
            return Lectura::Bien;
        }
        return Lectura::Desborda;
    }
    if (r.ec != std::errc() || r.ptr != s->data() + s->size()) return Lectura::NoNumero;
    return Lectura::Bien;
}

template <typename T>
T leeONombra(const std::string& texto, const std::string& que) {
    T v{};
    switch (lee(texto, v)) {
        case Lectura::Bien:
            return v;
        case Lectura::Desborda:
            throw ErrorEjecucion("Desbordamiento: el valor \"" + texto + "\" de " + que +
                                 " es demasiado grande");
        case Lectura::NoNumero:
            break;
    }
    throw ErrorEjecucion("No coinciden los tipos: el texto \"" + texto + "\" de " + que +
                         " no es un número");
}

}  // namespace

std::string formatea(double x, Formato formato) {
    // A fixed-point double near 1.8E+308 has 309 integer digits, so this buffer is much larger
    // than textoGeneral's.
    char buf[400];
    switch (formato.estilo) {
        case Formato::Estilo::Cientifico: {
            auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, formato.cifras);
            std::string s(buf, r.ptr);
            auto e = s.find('e');
            if (e != std::string::npos) s[e] = 'E';
            return s;
        }
        case Formato::Estilo::Significativo: {
            auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, formato.cifras);
            // In this style the exponent keeps its lowercase "e", unlike the other exponent forms.
            return std::string(buf, r.ptr);
        }
        case Formato::Estilo::Fijo: break;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, formato.cifras);
    // -0.004 with 2 decimals gives "-0.00", which is written "0.00".
    return sinMenosCero(std::string(buf, r.ptr));
}

std::string textoDefecto(float x) { return textoGeneral(x, 7); }
std::string textoDefecto(double x) { return textoGeneral(x, 15); }

namespace {

template <typename T>
std::string exacto(T x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    std::string s(buf, r.ptr);
    auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

}  // namespace

std::string textoExacto(double x) { return exacto(x); }
std::string textoExacto(float x) { return exacto(x); }

std::string textoDefecto(const Valor& x) {
    if (auto f = std::get_if<float>(&x.v)) return textoDefecto(*f);
    if (auto d = std::get_if<double>(&x.v)) return textoDefecto(*d);
    // Neither float nor double: the stored text as it is.
    return x.textoGuardado();
}

std::optional<float> leeSingle(const std::string& texto) {
    float v{};
    // Overflow and bad text both give nullopt here.
    if (lee(texto, v) != Lectura::Bien) return std::nullopt;
    return v;
}

std::optional<double> leeDouble(const std::string& texto) {
    double v{};
    if (lee(texto, v) != Lectura::Bien) return std::nullopt;
    return v;
}

float leeSingle(const std::string& texto, const std::string& que) { return leeONombra<float>(texto, que); }
double leeDouble(const std::string& texto, const std::string& que) { return leeONombra<double>(texto, que); }

namespace detalle {

void noCabeEnSingle(double x, const char* que) {
    // NaN is an invalid operation; any other value reaching here overflowed the float range.
    if (std::isnan(x)) throw ErrorEjecucion(std::string("Operación no válida al calcular ") + que);
    throw ErrorEjecucion(std::string("Desbordamiento al calcular ") + que + ": " + textoDefecto(x) +
                         " no cabe en un número de precisión simple");
}

void noFinito(double x, const char* que) {
    if (std::isnan(x)) throw ErrorEjecucion(std::string("Operación no válida al calcular ") + que);
    throw ErrorEjecucion(std::string("Desbordamiento al calcular ") + que);
}

void divisionPorCero(double a, const char* que) {
    // 0/0 and NaN/0 are invalid operations; a nonzero numerator is division by zero, so divide(0,
    // 0) and divide(1, 0) raise different messages.
    if (a == 0 || std::isnan(a)) throw ErrorEjecucion(std::string("Operación no válida (0/0) al calcular ") + que);
    throw ErrorEjecucion(std::string("División por cero al calcular ") + que);
}

}  // namespace detalle

float redondea(float x, int decimales) {
    // The float 2.675f is 2.67499995…, so redondea(2.675f, 2) formats "2.67" and reads it back as
    // 2.67f: the text, not the binary value, decides the rounding.
    return leeSingle(formatea(x, fijo(decimales)), "el redondeo");
}

}  // namespace autoclave
