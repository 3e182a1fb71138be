/*
 * Computes the lethal rate, and the closed-form F of a straight temperature ramp.
 */
#include "model/ciclo/letalidad.h"

#include <cmath>
#include <numbers>

#include "data/conversiones.h"

namespace autoclave {

double tasaLetal(const Letalidad& l, double T) { return std::pow(10.0, (T - l.trefF) / l.zF); }

double letalidadRecta(const Letalidad& l, double a, double b, double d) {
    const double x = std::numbers::ln10 * (b - a) / l.zF;
    // When a equals b, x is 0 and the factor's limit is 1, giving d·L(a)/60. `expm1` keeps small x
    // accurate.
    const double factor = x == 0 ? 1.0 : std::expm1(x) / x;
    return d * tasaLetal(l, a) * factor / kSegundosPorMinuto;
}

}  // namespace autoclave
