/*
 * Tests how choosing an entry in one of the window's unit lists turns a simulation result into the
 * text written to a box. The helper finds the list by name, takes the result bound to it, converts
 * that result for the chosen entry and puts the result's box name in front. It returns "(nada)"
 * when the list is unknown, has no result, or has no conversion for the entry. The tests cover
 * conversions from a filled state, repeated selections that must not drift, and the entries each
 * list offers.
 */
#include <gtest/gtest.h>

#include "model/catalogo/controles.h"
#include "model/simulacion/unidades.h"

namespace autoclave {
namespace {

// What selecting entry i of the window's list writes, and in which box: the
// result behind the list's name, converted.
std::string textoDe(const EstadoSim& e, const std::string& lista, int i) {
    auto l = listaLlamada(lista);
    // An unknown name or a list with no result behind it ends here.
    if (!l || !l->resultado()) return "(nada)";
    // The conversion is empty for an entry it does not cover, such as -1 for Combo9 or 2 for
    // Combo10 in the cases below.
    auto r = conversion(e, *l->resultado(), i);
    // The box named is the result's own box, not one derived from the list's name: Combo1 writes
    // Text5 and Combo2 writes Text6.
    return r ? nombre(Caja(*l->resultado())) + (" " + *r) : "(nada)";
}

TEST(Unidades, Conversiones) {
    EstadoSim e;
    e.tventeo = Valor(92.5);
    // The figures follow from 92.5: 92.5/60 = 1.5417 and 92.5/3600 = 0.0257.
    EXPECT_EQ(textoDe(e, "Combo7", 1), "Text7 1.5417");
    EXPECT_EQ(textoDe(e, "Combo7", 2), "Text7 2.57E-02");
    EXPECT_EQ(textoDe(e, "Combo7", 0), "Text7 92.50");
    // An unset value converts as 0, so (0 − 32)·5/9 = −17.78, and adding 273.15 gives 255.37.
    EXPECT_EQ(textoDe(e, "Combo12", 0), "Text12 -17.78");
    EXPECT_EQ(textoDe(e, "Combo12", 1), "Text12 255.37");
    EXPECT_EQ(textoDe(e, "Combo12", 2), "Text12 0.00");
    EXPECT_EQ(textoDe(e, "Combo8", 1), "Text8 0.00");  // empty counts as 0
    EXPECT_EQ(textoDe(e, "Combo1", 0), "Text5 -17.78");

    e.prescorr = 700;
    e.pint = 14.7f;
    e.caloraprove = 1;
    e.nivel = Valor(100.0f);
    e.testabiliza = Valor(311.48639f);
    e.calorAmbiente = Valor(2.5f);
    e.flujo2 = 0.00492f;
    e.tempenfria = 212;
    const struct {
        const char* lista;
        int i;
        const char* esperado;
    } casos[] = {
        {"Combo15", 1, "Text15 13.54"},      {"Combo15", 2, "Text15 9.33E+01"}, {"Combo15", 0, "Text15 700.00"},
        {"Combo2", 0, "Text6 760.21"},       {"Combo2", 1, "Text6 14.70"},      {"Combo2", 2, "Text6 101.35"},
        {"Combo11", 2, "Text11 1054.79"},    {"Combo11", 0, "Text11 3600.00"},  {"Combo11", 1, "Text11 1.0000"},
        {"Combo9", 0, "Text9 9000.00"},      {"Combo9", 2, "Text9 2636.98"},    {"Combo9", 1, "Text9 2.5000"},
        {"Combo14", 1, "Text14 1.000000"},   {"Combo14", 2, "Text14 3.280840"}, {"Combo14", 0, "Text14 100.00"},
        {"Combo8", 1, "Text8 5.19"},         {"Combo8", 2, "Text8 8.65E-02"},   {"Combo13", 0, "Text13 0.00"},
        {"Combo10", 0, "Text10 0.0049200"},  {"Combo10", 1, "Text10 0.0022317"},
        {"Combo16", 0, "Text16 100.00"},     {"Combo16", 1, "Text16 373.15"},   {"Combo16", 2, "Text16 212.00"},
        {"Combo9", -1, "(nada)"},            {"Combo10", 2, "(nada)"},          {"Combo5", 0, "(nada)"},
    };
    for (const auto& c : casos) EXPECT_EQ(textoDe(e, c.lista, c.i), c.esperado) << c.lista << " " << c.i;
}

TEST(Unidades, IdaYVueltaSinAcumular) {
    EstadoSim e;
    e.tint = Valor(234.70979f);
    // The state is passed by const reference, so converting to entry 2, then 0, then 2 again must
    // start from the stored 234.70979 each time and round only the text, to 234.71.
    const std::string primero = textoDe(e, "Combo1", 2);
    textoDe(e, "Combo1", 0);
    EXPECT_EQ(textoDe(e, "Combo1", 2), primero);
    EXPECT_EQ(primero, "Text5 234.71");
}

TEST(Unidades, Entradas) {
    const struct {
        const char* lista;
        std::vector<std::string> entradas;
    } casos[] = {
        {"Combo10", {"Lb/s", "Kg/s"}},          {"Combo9", {"Btu/H", "Btu/s", "W"}},
        {"Combo15", {"mmHg", "Psi", "KPa"}},   {"Combo14", {"cm", "m", "ft"}},
        {"Combo5", {"C", "K", "F"}},           {"Combo4", {"mmHg", "Psi", "KPa"}},
    };
    for (const auto& c : casos) {
        auto l = listaLlamada(c.lista);
        ASSERT_TRUE(l) << c.lista;
        // Entries are compared in order, since an entry's index is what the conversions receive.
        EXPECT_EQ(entradasLista(*l), c.entradas) << c.lista;
    }
    // The design's spare list is not one the core knows.
    EXPECT_FALSE(listaLlamada("Combo6"));
}

}  // namespace
}  // namespace autoclave
