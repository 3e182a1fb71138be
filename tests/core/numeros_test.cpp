#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "tests/comun/mensaje_error.h"
#include "data/cp1252.h"
#include "data/error.h"
#include "data/numeros.h"

namespace autoclave {
namespace {

TEST(Numeros, PatronesDeFormato) {
    struct Caso {
        double x;
        Formato formato;
        const char* texto;
    } casos[] = {
        {311.48639, fijo(2), "311.49"},      {92.5, fijo(2), "92.50"},
        {0.00492, fijo(6), "0.004920"},  {4.4613, fijo(4), "4.4613"},
        {-17.7777, fijo(2), "-17.78"},       {12345.678, fijo(2), "12345.68"},
        {0.5, fijo(7), "0.5000000"},    {1.0 / 3, fijo(8), "0.33333333"},
        {92.5 / 3600, cientifico(2), "2.57E-02"}, {93.32289, cientifico(2), "9.33E+01"},
        {-0.001, fijo(2), "0.00"},           {0, cientifico(2), "0.00E+00"},            {123456, cientifico(4), "1.2346E+05"},
        {0.00030211, significativas(4), "0.0003021"}, {3.0936, significativas(4), "3.094"},
        {1.15e27, significativas(4), "1.15e+27"},      {12345.678, significativas(4), "1.235e+04"},
        {0, significativas(4), "0"},                   {2.5, significativas(4), "2.5"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatea(c.x, c.formato), c.texto) << c.x << " " << c.formato.cifras;
}

// Significant digits write what printf's %g writes, in any locale, over
// values from far below to far above one.
TEST(Numeros, SignificativasComoPrintf) {
    for (double x = 1.234567e-9; x < 1e12; x *= 7.3) {
        for (double v : {x, -x}) {
            char esperado[64];
            std::snprintf(esperado, sizeof esperado, "%.4g", v);
            EXPECT_EQ(formatea(v, significativas(4)), esperado);
        }
    }
}

TEST(Numeros, TextoPorDefecto) {
    EXPECT_EQ(textoDefecto(177.18159f), "177.1816");
    EXPECT_EQ(textoDefecto(218.0f), "218");
    EXPECT_EQ(textoDefecto(0.00492f), "0.00492");
    EXPECT_EQ(textoDefecto(28.999998f), "29");  // eight digits do not fit in seven
    EXPECT_EQ(textoDefecto(84.2f), "84.2");
    EXPECT_EQ(textoDefecto(-2.5f), "-2.5");
    EXPECT_EQ(textoDefecto(0.0f), "0");
    EXPECT_EQ(textoDefecto(1.5e9f), "1.5E+09");
    EXPECT_EQ(textoDefecto(92.5), "92.5");
    EXPECT_EQ(textoDefecto(0.1), "0.1");
    EXPECT_EQ(textoDefecto(Valor()), "");
    EXPECT_EQ(textoDefecto(Valor(13.16823f)), "13.16823");
}

TEST(Numeros, LecturaDeTextos) {
    EXPECT_EQ(leeSingle("218"), 218.0f);
    EXPECT_EQ(leeSingle(" 29,5 "), 29.5f);  // a comma is a decimal separator too
    EXPECT_EQ(leeSingle("+1.5e2"), 150.0f);
    EXPECT_EQ(leeSingle("-.5"), -0.5f);
    EXPECT_EQ(leeDouble("0.1"), 0.1);
    for (const char* malo : {"", " ", "abc", "1-2", "1,2.3", "1.2.3", "e5", "1e", "--1", "12a"})
        EXPECT_FALSE(leeSingle(malo).has_value()) << malo;
    EXPECT_FALSE(leeSingle("1e39").has_value());
}

TEST(Numeros, ErroresQueNombranElValor) {
    prueba::esperaError([] { leeSingle("abc", "Text1"); }, "\"abc\" de Text1");
    EXPECT_THROW(leeSingle("1e39", "Text1"), ErrorEjecucion);
    EXPECT_THROW(guarda(1e39, "x"), ErrorEjecucion);
    EXPECT_THROW(guarda(std::nan(""), "x"), ErrorEjecucion);
    EXPECT_EQ(guarda(FLT_MAX, "x"), FLT_MAX);
    EXPECT_THROW(divide(1, 0, "x"), ErrorEjecucion);
    EXPECT_THROW(divide(0, 0, "x"), ErrorEjecucion);
}

TEST(Numeros, RedondeoPorTexto) {
    EXPECT_EQ(redondea(234.70979f, 2), 234.71f);
    EXPECT_EQ(redondea(0.00492f, 8), 0.00492f);
    EXPECT_EQ(redondea(48.1365318f, 7), 48.1365318f);
    EXPECT_EQ(redondea(1.005f, 2), 1.0f);  // 1.005f is just below the half
}

TEST(Numeros, Windows1252) {
    const std::string bytes = "\xBA\xE1\x80\x96 a";
    const std::string utf8 = cp1252AUtf8(bytes);
    EXPECT_EQ(utf8, "º" "á" "€" "–" " a");
    EXPECT_EQ(utf8ACp1252(utf8), bytes);
    EXPECT_EQ(utf8ACp1252("中"), "?");
    // An invalid sequence becomes one "?" and the byte that broke it is kept.
    struct Caso {
        std::string utf8, cp1252;
    } casos[] = {
        {"\xD3M", "?M"},                 // lead byte, then no continuation
        {"a\xE2\x82M", "a?M"},           // three-byte sequence cut short
        {"\xE2\x82", "?"},               // cut short by the end
        {"\x80\xBF" "b", "??b"},         // continuation bytes alone
        {"\xC0\x80", "??"},              // overlong form of NUL: C0 never leads
        {"\xE0\x80\x80", "?"},          // overlong three-byte form
        {"\xED\xA0\x80", "?"},          // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "?"},     // above U+10FFFF
        {"\xF5\x80" "c", "??c"},
        {"\xC3\xB3\xC3" "\xC3\xA1", "\xF3?\xE1"},
        {"\xF0\x9F\x98\x80", "?"},     // valid, but not in the code page
    };
    for (const auto& c : casos) EXPECT_EQ(utf8ACp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace autoclave
