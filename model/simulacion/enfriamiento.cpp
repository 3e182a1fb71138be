/*
 * Gives cooling-stage results from fits at five anchor recorder temperatures, with a separate
 * coefficient set for each value of abiertos. The cooling time is one quadratic in T that applies
 * at any T. Water level and internal temperature are quadratics in elapsed time, one per anchor;
 * between two anchors, the two curves' values at the same time are joined linearly in T. Outside
 * the anchors' span, level and temperature have no value, and nivenfria and temperenfria turn that
 * into 0. The final level and temperature are the curves evaluated at tiempoenfria.
 */
#include "model/simulacion/enfriamiento.h"

#include <array>

#include "data/interpola.h"
#include "data/numeros.h"

namespace autoclave {

namespace {

// Three coefficients of one fitted quadratic; the sign each one takes comes from the formula that
// uses it.
struct Coeficientes {
    double a, b, c;
};
using Curvas = std::array<Coeficientes, 5>;

// Recorder temperatures (°F) of the fitted curves.
constexpr std::array<float, 5> kAnclas = {kEnfriamientoDesde, 230.0f, 242.0f, 250.0f, kEnfriamientoHasta};

// Cooling time t = c0 − c1·T + c2·T².
constexpr Coeficientes kTiempoAbiertos = {46921.9, 413.427, 0.914114};
constexpr Coeficientes kTiempoCerrados = {13625.5, 139.022, 0.357175};

// Water level L(t) = −a·t² + b·t + c, cm.
constexpr Curvas kNivelAbiertos = {{{0.0002, 0.101, 0.464},
                                    {0.0001, 0.0821, 0.7648},
                                    {0.00004, 0.0524, 1.8983},
                                    {0.00001, 0.0377, 1.7883},
                                    {0.000002, 0.0215, 2.2981}}};
constexpr Curvas kNivelCerrados = {{{0.00009, 0.0763, 0.8681},
                                    {0.00003, 0.0531, 1.4768},
                                    {0.000008, 0.0357, 2.0529},
                                    {0.000004, 0.025, 2.2023},
                                    {0.000002, 0.016, 1.3511}}};

// Internal temperature Θ(t) = a·t² − b·t + c, °F.
constexpr Curvas kTemperaturaAbiertos = {{{0.0006, 0.5079, 239.34},
                                          {0.0007, 0.4832, 240.61},
                                          {0.0006, 0.428, 254.62},
                                          {0.0002, 0.2334, 252.95},
                                          {0.00008, 0.1736, 260.63}}};
constexpr Curvas kTemperaturaCerrados = {{{0.0006, 0.4551, 237.39},
                                          {0.0003, 0.3463, 243.09},
                                          {0.0001, 0.1815, 236.92},
                                          {0.00002, 0.081, 229.32},
                                          {0.000004, 0.0592, 246.84}}};

// The anchor at T (enAncla), or the first of the two anchors around it; none
// below the first and above the last anchor.
struct Banda {
    size_t k;
    bool enAncla;
};
// Anchors are tested in ascending order. A T equal to an anchor matches before the open-interval
// test, so the intervals exclude their ends. A NaN matches nothing.
std::optional<Banda> banda(float T) {
    for (size_t k = 0; k < kAnclas.size(); ++k) {
        if (T == kAnclas[k]) return Banda{k, true};
        if (k + 1 < kAnclas.size() && T > kAnclas[k] && T < kAnclas[k + 1]) return Banda{k, false};
    }
    return std::nullopt;
}

// The curve of the anchor at T, or the straight line in T between the curves
// of the two anchors around it; none outside the anchors.
template <typename Curva>
std::optional<float> porBandas(float T, Curva curva) {
    const std::optional<Banda> b = banda(T);
    if (!b) return std::nullopt;
    if (b->enAncla) return curva(b->k);
    // For example, T = 236 lies halfway between 230 and 242, so the result is the mean of those
    // two anchors' curves at the same time.
    return interpola(kAnclas[b->k], kAnclas[b->k + 1], curva(b->k), curva(b->k + 1), T);
}

float temperaturaAncla(double a, double b, double c, double t) {
    return guarda(a * t * t - b * t + c, "la temperatura interna final");
}

}  // namespace

// Both ends are inclusive, matching the first and last anchors, so this is true exactly where
// banda finds a band.
bool enfriamientoConDatos(float T) { return T >= kEnfriamientoDesde && T <= kEnfriamientoHasta; }

float tiempoenfria(float T, bool abiertos) {
    const Coeficientes& k = abiertos ? kTiempoAbiertos : kTiempoCerrados;
    double t = T;
    // For example, in the open case T = 240 gives 46921.9 − 99222.5 + 52653.0 ≈ 352 s.
    double u = k.a - k.b * t;
    return guarda(k.c * t * t + u, "el tiempo de enfriamiento");
}

std::optional<float> nivelEnfriando(float T, bool abiertos, double t) {
    const Curvas& curvas = abiertos ? kNivelAbiertos : kNivelCerrados;
    return porBandas(T, [&](size_t k) {
        const Coeficientes& c = curvas[k];
        // The curve runs in elapsed time t; T only chooses the anchors and the blend between them.
        return guarda(-c.a * t * t + c.b * t + c.c, "el nivel del agua");
    });
}

std::optional<CurvaEnfriando> curvaEnfriando(float T, bool abiertos) {
    const std::optional<Banda> b = banda(T);
    if (!b) return std::nullopt;
    const Curvas& curvas = abiertos ? kTemperaturaAbiertos : kTemperaturaCerrados;
    const Coeficientes& c1 = curvas[b->k];
    // At an anchor, the second coefficient set and x2 repeat the first; en returns before
    // interpolating, so interpola is never called with equal abscissas.
    const Coeficientes& c2 = b->enAncla ? c1 : curvas[b->k + 1];
    return CurvaEnfriando{T, kAnclas[b->k], b->enAncla ? kAnclas[b->k] : kAnclas[b->k + 1], c1.a, c1.b, c1.c,
                          c2.a, c2.b, c2.c, b->enAncla};
}

float CurvaEnfriando::en(double t) const {
    // The first anchor's curve is always evaluated; the second is evaluated only between anchors.
    const float y1 = temperaturaAncla(a1, b1, c1, t);
    if (enAncla) return y1;
    return interpola(x1, x2, y1, temperaturaAncla(a2, b2, c2, t), T);
}

std::optional<float> temperaturaEnfriando(float T, bool abiertos, double t) {
    const std::optional<CurvaEnfriando> curva = curvaEnfriando(T, abiertos);
    if (!curva) return std::nullopt;
    return curva->en(t);
}

float nivenfria(float T, bool abiertos) {
    // A T outside the anchors gives 0 rather than no value, while tiempoenfria still gives an
    // extrapolated time there.
    return nivelEnfriando(T, abiertos, tiempoenfria(T, abiertos)).value_or(0.0f);
}

float temperenfria(float T, bool abiertos) {
    // Uses the same 0 fallback as nivenfria for a T outside the anchors.
    return temperaturaEnfriando(T, abiertos, tiempoenfria(T, abiertos)).value_or(0.0f);
}

}  // namespace autoclave
