#pragma once
// Lethality of a temperature history: F = (1/60)·∫10^((T − Tref)/z) dt, the
// minutes at the reference temperature Tref that kill as many spores of a
// given z value as the history does. Temperatures in °F, times in s.
#include <cmath>

#include "data/conversiones.h"

namespace autoclave {

struct Letalidad {
    double trefF;
    double zF;
};

// Lethal rate 10^((T − Tref)/z): minutes at Tref per minute at T.
double tasaLetal(const Letalidad& l, double T);

// F (min) of d seconds along a straight line from T = a to T = b, in closed
// form: d·L(a)·(e^x − 1)/x with x = ln10·(b − a)/z.
double letalidadRecta(const Letalidad& l, double a, double b, double d);

namespace detalle {

// Relative accuracy asked of each piece: far finer than the 0.5 % the chart
// needs, yet above the ripple the curve's 32-bit rounding leaves in the rate
// (about 1e-5 at z = 5 °F), which no halving can remove.
inline constexpr double kToleranciaCurva = 1e-5;
inline constexpr int kProfundidadCurva = 12;

// Simpson on [a, b] split in two halves until they agree with the whole.
template <typename Tasa>
double simpson(const Tasa& f, double a, double b, double fa, double fm, double fb, double entero, double tol,
               int profundidad) {
    const double m = (a + b) / 2;
    const double lm = (a + m) / 2, rm = (m + b) / 2;
    const double flm = f(lm), frm = f(rm);
    const double izq = (m - a) / 6 * (fa + 4 * flm + fm);
    const double der = (b - m) / 6 * (fm + 4 * frm + fb);
    const double diferencia = izq + der - entero;
    if (profundidad <= 0 || std::abs(diferencia) <= 15 * tol) return izq + der + diferencia / 15;
    return simpson(f, a, m, fa, flm, fm, izq, tol / 2, profundidad - 1) +
           simpson(f, m, b, fm, frm, fb, der, tol / 2, profundidad - 1);
}

}  // namespace detalle

// F (min) from t0 to t1 (s) of a curve whose lethal rate at t is `tasa(t)`,
// by adaptive Simpson integration to a relative accuracy of about 1e-5.
// `fa` and `fb` are the rates at t0 and t1, which a curve cut in many pieces
// has already computed at the pieces' ends.
template <typename Tasa>
double letalidadCurva(const Tasa& tasa, double t0, double t1, double fa, double fb) {
    if (t1 <= t0) return 0;
    const double fm = tasa((t0 + t1) / 2);
    const double entero = (t1 - t0) / 6 * (fa + 4 * fm + fb);
    return detalle::simpson(tasa, t0, t1, fa, fm, fb, entero, detalle::kToleranciaCurva * std::abs(entero),
                            detalle::kProfundidadCurva) /
           kSegundosPorMinuto;
}

}  // namespace autoclave
