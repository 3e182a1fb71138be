#include "model/ciclo/letalidad.h"

#include <cmath>
#include <numbers>

#include "data/conversiones.h"

namespace autoclave {

namespace {

// Relative accuracy asked of each piece: far finer than the 0.5 % the chart
// needs, yet above the ripple the curve's 32-bit rounding leaves in the rate
// (about 1e-5 at z = 5 °F), which no halving can remove.
constexpr double kTolerancia = 1e-5;
constexpr int kProfundidadMax = 12;

// Simpson on [a, b] split in two halves until they agree with the whole.
double simpson(const std::function<double(double)>& f, double a, double b, double fa, double fm, double fb,
               double entero, double tol, int profundidad) {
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

}  // namespace

double tasaLetal(const Letalidad& l, double T) { return std::pow(10.0, (T - l.trefF) / l.zF); }

double letalidadRecta(const Letalidad& l, double a, double b, double d) {
    const double x = std::numbers::ln10 * (b - a) / l.zF;
    const double factor = x == 0 ? 1.0 : std::expm1(x) / x;
    return d * tasaLetal(l, a) * factor / kSegundosPorMinuto;
}

double letalidadCurva(const Letalidad& l, const std::function<double(double)>& T, double t0, double t1) {
    if (t1 <= t0) return 0;
    auto f = [&](double t) { return tasaLetal(l, T(t)); };
    const double fa = f(t0), fm = f((t0 + t1) / 2), fb = f(t1);
    const double entero = (t1 - t0) / 6 * (fa + 4 * fm + fb);
    return simpson(f, t0, t1, fa, fm, fb, entero, kTolerancia * std::abs(entero), kProfundidadMax) /
           kSegundosPorMinuto;
}

}  // namespace autoclave
