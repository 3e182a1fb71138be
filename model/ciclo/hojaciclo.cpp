/*
 * Builds a worksheet named "Ciclo" with one row per cycle point, in the same columns as the CSV,
 * converting temperature and pressure to the chosen units.
 */
#include "model/ciclo/hojaciclo.h"

#include "data/textocorto.h"

namespace autoclave {

Hoja hojaCiclo(const Ciclo& ciclo, UnidadesCiclo u) {
    Hoja h;
    h.nombre = "Ciclo";
    // The unit symbols in the headings come from the same `UnidadesCiclo` as the converted cells,
    // so the headings and the values always agree.
    h.encabezados = {"Tiempo (s)",
                     "Tiempo (min)",
                     "Etapa",
                     "Temperatura (" + simboloTemperatura(u) + ")",
                     "Presión absoluta (" + simboloPresion(u) + ")",
                     "Nivel del agua (cm)",
                     "F0 acumulado (min)"};
    // An absent value becomes a default `CeldaHoja`, which leaves an empty cell rather than a
    // zero.
    auto celda = [](const std::optional<float>& x) { return x ? CeldaHoja(decimalDe(*x)) : CeldaHoja(); };
    h.filas.reserve(ciclo.puntos.size());
    for (const PuntoCiclo& p : ciclo.puntos) {
        // The cells follow the order of `encabezados`; reordering one without the other mislabels
        // the columns.
        h.filas.push_back({decimalDe(p.t), decimalDe(static_cast<float>(p.t / 60.0)), nombreEtapaLegible(p.etapa),
                           celda(p.temperatura ? std::optional(temperaturaEn(*p.temperatura, u)) : std::nullopt),
                           celda(p.presion ? std::optional(presionEn(*p.presion, u)) : std::nullopt),
                           celda(p.nivel), celda(p.f0)});
    }
    return h;
}

}  // namespace autoclave
