// Number texts typed by the operator: a text is read as a number or refused,
// never as a non-finite value, and an accepted text means what the C
// library's own reading of it says.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/error.h"
#include "data/numeros.h"

using namespace autoclave;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const auto s = leeSingle(texto);
    const auto d = leeDouble(texto);
    exige(!s || std::isfinite(*s));
    exige(!d || std::isfinite(*d));
    exige(!s || d);  // what fits a float fits a double

    // The raising forms agree with the optional ones.
    try {
        const float v = leeSingle(texto, "la prueba");
        exige(s && v == *s);
    } catch (const ErrorEjecucion&) {
        exige(!s);
    }
    try {
        const double v = leeDouble(texto, "la prueba");
        exige(d && v == *d);
    } catch (const ErrorEjecucion&) {
        exige(!d);
    }

    if (d) {
        // Blanks around, "," or "." as separator: strtod reads the same value
        // (a magnitude too small for a double reads as 0).
        std::string c = texto;
        while (!c.empty() && (c.front() == ' ' || c.front() == '\t')) c.erase(0, 1);
        while (!c.empty() && (c.back() == ' ' || c.back() == '\t')) c.pop_back();
        for (char& ch : c) {
            exige(std::string("0123456789+-.,eE").find(ch) != std::string::npos);
            if (ch == ',') ch = '.';
        }
        errno = 0;
        char* fin = nullptr;
        const double r = std::strtod(c.c_str(), &fin);
        exige(fin == c.c_str() + c.size());
        exige(r == *d || (*d == 0 && errno == ERANGE));
        // What the program writes of a number reads back.
        exige(leeDouble(formatea(*d, fijo(2))).has_value());
        exige(leeDouble(textoDefecto(*d)).has_value());
    }
    if (s) exige(leeSingle(textoDefecto(*s)).has_value());
    return 0;
}
