/*
 * Writes the cycle's points as CSV text, converting temperature and pressure to the chosen units.
 */
#include "model/ciclo/csvciclo.h"

#include "data/textocorto.h"

namespace autoclave {

std::string csvCiclo(const Ciclo& ciclo, UnidadesCiclo u) {
    // The header names the units that `temperaturaEn` and `presionEn` produce below.
    const bool si = u == UnidadesCiclo::Internacionales;
    std::string s = si ? "t_s,t_min,etapa,temperatura_C,presion_kPa,nivel_cm,f0_min\n"
                       : "t_s,t_min,etapa,temperatura_F,presion_psia,nivel_cm,f0_min\n";
    // The comma is written even when there is no value, so every line keeps seven cells and absent
    // values stay empty.
    auto celda = [&](const std::optional<float>& x) {
        s += ',';
        if (x) s += textoCorto(*x);
    };
    for (const PuntoCiclo& p : ciclo.puntos) {
        s += textoCorto(p.t);
        s += ',';
        // Minutes are computed in double from the float seconds, then narrowed back to float.
        s += textoCorto(static_cast<float>(p.t / 60.0));
        s += ',';
        s += nombreEtapaLegible(p.etapa);
        celda(p.temperatura ? std::optional(temperaturaEn(*p.temperatura, u)) : std::nullopt);
        celda(p.presion ? std::optional(presionEn(*p.presion, u)) : std::nullopt);
        celda(p.nivel);
        celda(p.f0);
        s += '\n';
    }
    return s;
}

}  // namespace autoclave
