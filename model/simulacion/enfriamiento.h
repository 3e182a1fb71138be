#pragma once
// The cooling stage: time, final water level and final internal temperature,
// each with one set of coefficients for open and one for closed sprinklers.
#include <optional>

namespace autoclave {

// Recorder temperatures (°F) whose cooling the fitted curves cover.
inline constexpr float kEnfriamientoDesde = 218, kEnfriamientoHasta = 258;

// Whether the fits give a final water level and internal temperature at T (°F).
bool enfriamientoConDatos(float T);

// Cooling time (s) at recorder temperature T (°F); outside the band it is
// the quadratic's extrapolation.
float tiempoenfria(float T, bool abiertos);
// Final water level (cm); 0 outside 218..258 °F.
float nivenfria(float T, bool abiertos);
// Final internal temperature (°F); 0 outside 218..258 °F.
float temperenfria(float T, bool abiertos);

// The same band rule along the cooling: internal temperature (°F) and water
// level (cm) t seconds after cooling starts, for a run at recorder
// temperature T. At t = tiempoenfria(T) they are temperenfria and nivenfria.
// std::nullopt outside 218..258 °F, where the fits give no cooling data.
std::optional<float> temperaturaEnfriando(float T, bool abiertos, double t);
std::optional<float> nivelEnfriando(float T, bool abiertos, double t);

// The internal temperature along one run's cooling with its band found once:
// en(t) is temperaturaEnfriando(T, abiertos, t), for the many times the
// cycle's lethality asks for it.
struct CurvaEnfriando {
    float T;            // recorder temperature, °F
    float x1, x2;       // the anchors around T; x2 = x1 = T at an anchor
    double a1, b1, c1;  // Θ(t) = a·t² − b·t + c at x1
    double a2, b2, c2;  // and at x2
    bool enAncla;
    float en(double t) const;
};
// std::nullopt outside 218..258 °F.
std::optional<CurvaEnfriando> curvaEnfriando(float T, bool abiertos);

}  // namespace autoclave
