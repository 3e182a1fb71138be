/*
 * Writes floats and doubles as the shortest decimal text that reads back exactly, using
 * std::to_chars, and reads a float's text back as a double.
 */
#include "data/textocorto.h"

#include <charconv>

namespace autoclave {

namespace {
template <typename T>
std::string corto(T x) {
    if (x == 0) return "0";  // also -0
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string textoCorto(float x) { return corto(x); }
std::string textoCorto(double x) { return corto(x); }

// Parsing that text, rather than widening the float, gives the double nearest to the decimal
// shown.
double decimalDe(float x) {
    const std::string t = corto(x);
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    return d;
}

}  // namespace autoclave
