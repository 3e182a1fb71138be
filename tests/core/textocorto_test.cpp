#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/textocorto.h"

namespace autoclave {
namespace {

// Every float of a wide spread of magnitudes reads back exactly from its
// text, and no text with fewer significant digits (printf's %.*g, which
// rounds correctly) would.
TEST(TextoCorto, IdaYVueltaConLasMenosCifras) {
    uint32_t semilla = 12345;
    for (int i = 0, vistos = 0; vistos < 20000; ++i) {
        semilla = semilla * 1664525u + 1013904223u;
        uint32_t bits = semilla;
        float x;
        std::memcpy(&x, &bits, sizeof x);
        // Magnitudes of process quantities; far beyond them the shortest
        // text of a whole number is written out in full, digits that carry nothing included.
        if (!std::isfinite(x) || !(std::fabs(x) >= 1e-6f && std::fabs(x) < 1e7f)) continue;
        ++vistos;
        const std::string t = textoCorto(x);
        ASSERT_EQ(std::strtof(t.c_str(), nullptr), x) << t;
        // A text with one digit fewer cannot hold the same float.
        std::string digitos;
        for (char c : t.substr(0, t.find('e')))
            if (c >= '0' && c <= '9') digitos += c;
        digitos.erase(0, digitos.find_first_not_of('0'));
        digitos.erase(digitos.find_last_not_of('0') + 1);
        const int cifras = static_cast<int>(digitos.size());
        for (int k = 1; k < cifras; ++k) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*g", k, double(x));
            EXPECT_NE(std::strtof(buf, nullptr), x) << t << " vs " << buf;
        }
    }
}

// The figures the study and the cycle write, without the noise of their binary form.
TEST(TextoCorto, ValoresDelProceso) {
    const struct {
        float x;
        const char* texto;
    } casos[] = {{0.00492f, "0.00492"}, {311.6f, "311.6"}, {311.48639f, "311.4864"}, {218, "218"},
                 {-0.5f, "-0.5"},       {1e-5f, "1e-05"},  {0, "0"},                   {-0.0f, "0"}};
    for (const auto& c : casos) {
        EXPECT_EQ(textoCorto(c.x), c.texto);
        EXPECT_EQ(decimalDe(c.x), std::strtod(c.texto, nullptr)) << c.texto;
    }
    EXPECT_EQ(textoCorto(217.9), "217.9");
    EXPECT_EQ(textoCorto(92.5), "92.5");
}

}  // namespace
}  // namespace autoclave
