#pragma once
// Number texts: the display formats, the default text of a number, reading
// texts as numbers and the checked rounding of a formula's result to 32 bits.
// "." is the decimal separator of every text written; on input "," is
// accepted as the decimal separator too.
#include <cmath>
#include <optional>
#include <string>

#include "data/valor.h"

namespace autoclave {

// How a number is written for the operator: fixed point with `cifras`
// decimals and at least one integer digit ("311.49"); scientific with
// `cifras` decimals in the mantissa and a signed exponent of at least two
// digits ("2.57E-02"); or with `cifras` significant digits, fixed or with an
// exponent as printf's %g chooses, without trailing zeros ("0.0003021",
// "1.15e+27"). A zero rounded from a tiny negative value is written without
// its sign in fixed point. Always "." as the decimal point, whatever the locale.
struct Formato {
    enum class Estilo { Fijo, Cientifico, Significativo };
    Estilo estilo = Estilo::Fijo;
    int cifras = 2;
};
inline constexpr Formato fijo(int decimales) { return {Formato::Estilo::Fijo, decimales}; }
inline constexpr Formato cientifico(int decimales) { return {Formato::Estilo::Cientifico, decimales}; }
inline constexpr Formato significativas(int cifras) { return {Formato::Estilo::Significativo, cifras}; }

std::string formatea(double x, Formato formato);

// Shortest text with at most 7 (float) or 15 (double) significant digits,
// no trailing zeros, no decimal point when no decimals remain.
std::string textoDefecto(float x);
std::string textoDefecto(double x);
// The default text of the number or string held; "" when empty.
std::string textoDefecto(const Valor& x);

// The shortest text that reads back as exactly `x`: for messages that
// compare a value with a bound, which must never look equal to it.
std::string textoExacto(double x);
std::string textoExacto(float x);

// Text read as a number; std::nullopt when it is not one or does not fit.
std::optional<float> leeSingle(const std::string& texto);
std::optional<double> leeDouble(const std::string& texto);

// The same, raising the type-mismatch (or overflow) error that names `que`.
float leeSingle(const std::string& texto, const std::string& que);
double leeDouble(const std::string& texto, const std::string& que);

namespace detalle {
// The errors of the checks below, out of line: they never return.
[[noreturn]] void noCabeEnSingle(double x, const char* que);
[[noreturn]] void noFinito(double x, const char* que);
[[noreturn]] void divisionPorCero(double a, const char* que);
}  // namespace detalle

// A formula's result stored as a 32-bit float: raises the overflow error
// when it does not fit and the invalid-operation error when it is NaN.
// `que` names the quantity for the message. Inline: the cycle's lethality
// checks hundreds of values per run, all of them finite.
inline float guarda(double x, const char* que) {
    const float f = static_cast<float>(x);
    if (!std::isfinite(f)) [[unlikely]]
        detalle::noCabeEnSingle(x, que);
    return f;
}
// Same check for a value kept in 64 bits.
inline double compruebaDouble(double x, const char* que) {
    if (!std::isfinite(x)) [[unlikely]]
        detalle::noFinito(x, que);
    return x;
}
// a / b, raising the division-by-zero (or invalid-operation, 0/0) error.
inline double divide(double a, double b, const char* que) {
    if (b == 0) [[unlikely]]
        detalle::divisionPorCero(a, que);
    return compruebaDouble(a / b, que);
}

// The value formatted with n decimals and that text read back as a float.
float redondea(float x, int decimales);

}  // namespace autoclave
