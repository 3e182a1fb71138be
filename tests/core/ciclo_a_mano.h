/*
 * Builds a fixed four-stage cycle without simulating anything. Temperatures rise in straight lines
 * between the stage limits, with a point every 5 s. The cooling stage can be left without data, in
 * which case its temperatures, f0 and the cycle's total f0 stay unset.
 */
#pragma once
// A cycle written out by hand, for laying out the report without computing
// one: four stages, a point every 5 s, one stage optionally without data.
#include <cmath>

#include "model/ciclo/ciclo.h"

namespace autoclave::prueba {

inline Ciclo cicloAMano(bool conEnfriamiento = true) {
    Ciclo c;
    c.opciones = {30, 250, 18};
    const float limites[] = {0, 92.5f, 400, 2200, 2440};
    const float temperaturas[] = {84.2f, 209.5f, 250, 250, 150};
    const float f0[] = {0.002f, 1.1f, 30, 0.9f};
    for (int i = 0; i < 4; ++i) {
        TramoCiclo t{EtapaCiclo(i), limites[i], limites[i + 1], temperaturas[i], temperaturas[i + 1], f0[i], i < 2};
        if (i == 3 && !conEnfriamiento) t.temperaturaInicio = t.temperaturaFin = t.f0 = std::nullopt;
        c.tramos.push_back(t);
        // The last point of a stage is clamped to its end. For example, venting gives 0, 5, …, 90,
        // then 92.5.
        for (float s = limites[i];; s += 5) {
            const float t1 = std::min(s, limites[i + 1]);
            const float u = (t1 - limites[i]) / (limites[i + 1] - limites[i]);
            PuntoCiclo p{t1, EtapaCiclo(i), {}, {}, {}, {}};
            if (i < 3 || conEnfriamiento) {
                p.temperatura = temperaturas[i] + u * (temperaturas[i + 1] - temperaturas[i]);
                // Pressure has a floor of 13.5 and rises 0.4 per °F above 209.5.
                p.presion = std::max(13.5f, 13.5f + (*p.temperatura - 209.5f) * 0.4f);
                if (i == 3) p.nivel = 40 * u;
            }
            c.puntos.push_back(p);
            if (t1 >= limites[i + 1]) break;
        }
    }
    c.enfriamientoConDatos = conEnfriamiento;
    // The total is the sum of the four stage f0 values, set only when cooling has data.
    if (conEnfriamiento) c.f0 = 0.002f + 1.1f + 30 + 0.9f;
    return c;
}

}  // namespace autoclave::prueba
