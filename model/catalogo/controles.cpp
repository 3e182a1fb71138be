/*
 * Maps each box and each list between its flat index and its control name. Indices run as inputs,
 * then results, then hidden boxes. Inputs and results take their names from catalogue rows, and
 * hidden boxes take theirs from kIntermedios. The name lookups scan every index in turn, so the
 * first match wins.
 */
#include "model/catalogo/controles.h"

#include <array>
#include <stdexcept>

namespace autoclave {

namespace {

// The hidden boxes, in the order of Intermedio.
constexpr std::array<const char*, kNumIntermedios> kIntermedios = {"Text17", "Text18", "Text19", "Text20",
                                                                   "Text21", "Text22", "Text23", "Text24"};

}  // namespace

// Inputs and results are named in their catalogue rows.
const char* nombre(Caja c) {
    // Finds which of the three ranges i falls in. For example, i = kNumEntradas + kNumResultados +
    // 2 lands in the hidden range and gives kIntermedios[2], "Text19".
    const std::size_t i = c.indice();
    if (i < kNumEntradas) return ficha(static_cast<Entrada>(i)).caja;
    if (i < kNumEntradas + kNumResultados) return ficha(static_cast<Resultado>(i - kNumEntradas)).caja;
    return kIntermedios[i - kNumEntradas - kNumResultados];
}

const char* nombre(Lista l) {
    if (auto r = l.resultado()) return ficha(*r).lista;
    // The index of an input's list is the Entrada value itself.
    return ficha(static_cast<Entrada>(l.indice())).lista;
}

std::optional<Caja> cajaLlamada(std::string_view n) {
    // A linear scan over all kNumCajas boxes; a name the core does not use gives nullopt.
    for (std::size_t i = 0; i < kNumCajas; ++i)
        if (n == nombre(caja(i))) return caja(i);
    return std::nullopt;
}

std::optional<Lista> listaLlamada(std::string_view n) {
    for (std::size_t i = 0; i < kNumListas; ++i)
        if (n == nombre(lista(i))) return lista(i);
    return std::nullopt;
}

std::string queEs(Entrada e) { return std::string(nombre(Caja(e))) + " (" + ficha(e).nombre + ")"; }

Caja caja(std::size_t i) {
    if (i < kNumEntradas) return static_cast<Entrada>(i);
    if (i < kNumEntradas + kNumResultados) return static_cast<Resultado>(i - kNumEntradas);
    if (i < kNumCajas) return static_cast<Intermedio>(i - kNumEntradas - kNumResultados);
    // Only an index of kNumCajas or more gets here. The lookup loops above always stay below that
    // bound.
    throw std::out_of_range("no hay caja número " + std::to_string(i));
}

Lista lista(std::size_t i) {
    if (i < kNumEntradas) return static_cast<Entrada>(i);
    if (i < kNumListas) return static_cast<Resultado>(i - kNumEntradas);
    throw std::out_of_range("no hay lista número " + std::to_string(i));
}

const std::vector<std::string>& entradasLista(Lista l) {
    // A list's entries come from the magnitude in its catalogue row, so lists of the same
    // magnitude share one vector.
    if (auto r = l.resultado()) return entradas(ficha(*r).magnitud);
    return entradas(ficha(static_cast<Entrada>(l.indice())).magnitud);
}

}  // namespace autoclave
