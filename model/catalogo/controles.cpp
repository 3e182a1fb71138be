#include "model/catalogo/controles.h"

#include <array>
#include <stdexcept>

namespace autoclave {

namespace {

// In index order: the inputs, the results in the order of Resultado, the hidden boxes.
constexpr std::array<const char*, kNumCajas> kCajas = {
    "Text1",  "Text3",  "Text4",                                                  // inputs
    "Text7",  "Text5",  "Text6",  "Text8",  "Text9",  "Text11", "Text10", "Text12",  // results
    "Text13", "Text14", "Text16", "Text15",
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24",  // hidden
};
constexpr std::array<const char*, kNumListas> kListas = {
    "Combo5", "Combo3",  "Combo4",                                                     // inputs
    "Combo7", "Combo1",  "Combo2",  "Combo8",  "Combo9",  "Combo11", "Combo10", "Combo12",  // results
    "Combo13", "Combo14", "Combo16", "Combo15",
};

// A few spot checks that the names follow the enums.
static_assert(std::string_view(kCajas[Caja(Entrada::PresionAmbiente).indice()]) == "Text4");
static_assert(std::string_view(kCajas[Caja(Resultado::TemperaturaInterna).indice()]) == "Text5");
static_assert(std::string_view(kCajas[Caja(Resultado::PresionCorregida).indice()]) == "Text15");
static_assert(std::string_view(kCajas[Caja(Intermedio::TemperaturaInterna).indice()]) == "Text24");
static_assert(std::string_view(kListas[Lista(Entrada::TemperaturaRegistrador).indice()]) == "Combo5");
static_assert(std::string_view(kListas[Lista(Resultado::TemperaturaFinal).indice()]) == "Combo16");
static_assert(std::string_view(kListas[Lista(Resultado::PresionCorregida).indice()]) == "Combo15");

}  // namespace

const char* nombre(Caja c) { return kCajas[c.indice()]; }
const char* nombre(Lista l) { return kListas[l.indice()]; }

std::optional<Caja> cajaLlamada(std::string_view n) {
    for (std::size_t i = 0; i < kCajas.size(); ++i)
        if (n == kCajas[i]) return caja(i);
    return std::nullopt;
}

std::optional<Lista> listaLlamada(std::string_view n) {
    for (std::size_t i = 0; i < kListas.size(); ++i)
        if (n == kListas[i]) return lista(i);
    return std::nullopt;
}

std::string queEs(Entrada e) { return std::string(nombre(Caja(e))) + " (" + ficha(e).nombre + ")"; }

Caja caja(std::size_t i) {
    if (i < kNumEntradas) return static_cast<Entrada>(i);
    if (i < kNumEntradas + kNumResultados) return static_cast<Resultado>(i - kNumEntradas);
    if (i < kNumCajas) return static_cast<Intermedio>(i - kNumEntradas - kNumResultados);
    throw std::out_of_range("no hay caja número " + std::to_string(i));
}

Lista lista(std::size_t i) {
    if (i < kNumEntradas) return static_cast<Entrada>(i);
    if (i < kNumListas) return static_cast<Resultado>(i - kNumEntradas);
    throw std::out_of_range("no hay lista número " + std::to_string(i));
}

const std::vector<std::string>& entradasLista(Lista l) {
    if (auto r = l.resultado()) return entradas(ficha(*r).magnitud);
    return entradas(ficha(static_cast<Entrada>(l.indice())).magnitud);
}

}  // namespace autoclave
