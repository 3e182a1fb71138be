/*
 * Holds the constant tables behind the catalogue: one row per result, one per input, and the unit
 * lists of each magnitude. The accessors return references into these static tables. `ficha`
 * indexes a table by the enum's value with no search, which works only because compile-time checks
 * keep each row at its id's position. A result's `base` is an index into the list that
 * `entradas(Magnitud)` returns for its magnitude.
 */
#include "model/catalogo/resultados.h"

namespace autoclave {

namespace {

using M = Magnitud;
using R = Resultado;

// Each row's `base` picks its held unit from the magnitude's list. For example,
// TemperaturaInterna's 2 is "F", matching its "°F", and PresionInterna's 1 is "Psi", while
// PresionCorregida's 0 is "mmHg". The number in `fijo(n)` is the decimals the run writes.
constexpr std::array<FichaResultado, kNumResultados> kResultados = {{
    {R::TiempoVenteo, "Text7", "Combo7", M::Tiempo, 0, fijo(2), "Tiempo de venteo", "tventeo_s",
     "Tiempo de venteo", "s", "tventeo", "el", "tiempo de venteo"},
    {R::TemperaturaInterna, "Text5", "Combo1", M::Temperatura, 2, fijo(2), "Temperatura interna", "tint_F",
     "Temperatura interna", "°F", "tint", "la", "temperatura interna"},
    {R::PresionInterna, "Text6", "Combo2", M::Presion, 1, fijo(2), "Presión interna", "pint_psia",
     "Presión interna", "psia", "pint", "la", "presión interna"},
    {R::TiempoEstabilizacion, "Text8", "Combo8", M::Tiempo, 0, fijo(2), "Tiempo de estabilización",
     "testabiliza_s", "Tiempo de estabilización", "s", "testabiliza", "el", "tiempo de estabilización"},
    {R::CalorAmbiente, "Text9", "Combo9", M::Calor, 1, fijo(4), "Calor perdido al ambiente",
     "calorAmbiente_btu_s", "Calor perdido al ambiente", "Btu/s", "calorAmbiente", "el", "calor perdido al ambiente"},
    {R::CalorAprovechable, "Text11", "Combo11", M::Calor, 1, fijo(4), "Calor aprovechable", "caloraprove_btu_s",
     "Calor aprovechable", "Btu/s", "caloraprove", "el", "calor aprovechable"},
    // The run writes the flow with 6 decimals, the list's conversion with 7.
    {R::FlujoCondensado, "Text10", "Combo10", M::Flujo, 0, fijo(6), "Flujo de condensado",
     "flujo_condensado_lb_s", "Flujo de condensado", "lb/s", "flujo2", "el", "flujo de condensado"},
    {R::TemperaturaCondensado, "Text12", "Combo12", M::Temperatura, 2, fijo(2), "Temperatura del condensado",
     "temconden_F", "Temperatura del condensado", "°F", "temconden", "la", "temperatura del condensado"},
    {R::TiempoEnfriamiento, "Text13", "Combo13", M::Tiempo, 0, fijo(2), "Tiempo de enfriamiento", "tenfria_s",
     "Tiempo de enfriamiento", "s", "tenfria", "el", "tiempo de enfriamiento"},
    {R::NivelFinal, "Text14", "Combo14", M::Nivel, 0, fijo(2), "Nivel del agua final", "nivel_cm",
     "Nivel final del agua", "cm", "nivel", "el", "nivel del agua al final del enfriamiento"},
    {R::TemperaturaFinal, "Text16", "Combo16", M::Temperatura, 2, fijo(2), "Temperatura interna final",
     "tempenfria_F", "Temperatura tras el enfriamiento", "°F", "tempenfria", "la",
     "temperatura interna al final del enfriamiento"},
    // Written by "Corregir Presion", not by the run.
    {R::PresionCorregida, "Text15", "Combo15", M::Presion, 0, fijo(2), "Presión barométrica corregida", "prescorr_mmHg",
     "Presión barométrica corregida", "mmHg", "prescorr", "la", "presión ambiente corregida"},
}};

// Inputs carry no base unit, format or report names, only their box, list, magnitude and the name
// messages use.
constexpr std::array<FichaEntrada, kNumEntradas> kEntradas = {{
    {Entrada::TemperaturaRegistrador, "Text1", "Combo5", M::Temperatura, "temperatura del registrador"},
    {Entrada::TemperaturaAmbiente, "Text3", "Combo3", M::Temperatura, "temperatura ambiente"},
    {Entrada::PresionAmbiente, "Text4", "Combo4", M::Presion, "presión ambiente"},
}};

// Each table is indexed by its own enum: a row out of place fails to compile.
template <typename Fichas>
constexpr bool enOrden(const Fichas& fichas) {
    // Swapping the first two rows would put TemperaturaInterna, id 1, at index 0, so this returns
    // false and the build stops.
    for (std::size_t i = 0; i < fichas.size(); ++i)
        if (static_cast<std::size_t>(fichas[i].id) != i) return false;
    return true;
}
// With order proven here, a row missing from the initializer is value-initialized with id 0 and
// also fails.
static_assert(enOrden(kResultados), "el catálogo de resultados debe seguir el orden de Resultado");
static_assert(enOrden(kEntradas), "el catálogo de entradas debe seguir el orden de Entrada");

}  // namespace

const std::array<FichaResultado, kNumResultados>& resultados() { return kResultados; }

// Indexes without a bounds check, valid for every enumerator because the array has one row per
// enumerator.
const FichaResultado& ficha(Resultado r) { return kResultados[static_cast<std::size_t>(r)]; }

const std::array<FichaEntrada, kNumEntradas>& entradas() { return kEntradas; }

const FichaEntrada& ficha(Entrada e) { return kEntradas[static_cast<std::size_t>(e)]; }

const std::vector<std::string>& entradas(Magnitud m) {
    // Function-local static, built once on the first call; its rows follow Magnitud's declaration
    // order. Flujo's list has two entries, the others three.
    static const std::vector<std::string> listas[] = {
        {"C", "K", "F"},           // Temperatura
        {"mmHg", "Psi", "KPa"},    // Presion
        {"s", "min", "H"},         // Tiempo
        {"Btu/H", "Btu/s", "W"},   // Calor
        {"Lb/s", "Kg/s"},          // Flujo
        {"cm", "m", "ft"},         // Nivel
    };
    // Correct only while this list order matches the enum; a new magnitude needs a row here.
    return listas[static_cast<int>(m)];
}

}  // namespace autoclave
