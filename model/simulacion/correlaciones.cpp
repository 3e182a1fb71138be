/*
 * Fits in the recorder temperature give the condensate flow and temperature, the stabilization
 * time, the internal temperature and the trap's wall temperature. The remaining functions combine
 * such values into heat balances. Each result passes through guarda, together with the name of the
 * quantity.
 */
#include "model/simulacion/correlaciones.h"

#include "data/numeros.h"

namespace autoclave {

namespace {
// Outer surface of the steam trap, ft².
constexpr double kAreaTrampa = 0.494859371663;
// Radiation coefficient of the trap's wall, Btu/(h·ft²·°F⁴).
constexpr double kRadiacion = 1.1720917497e-09;
}  // namespace

float flujocond(float top) { return guarda(top * 0.00004 - 0.0038, "el flujo de condensado"); }

float tempcond(float top) { return guarda(top * 0.5847 + 49.717, "la temperatura del condensado"); }

float estabiliza(float tope) {
    double t = tope;
    // The quadratic is evaluated in double. For example, 250 °F gives 2975 − 5198 + 2582 = 359 s.
    return guarda((t * t * 0.0476 - t * 20.792) + 2582, "el tiempo de estabilización");
}

float tinterna(float top2) { return guarda(top2 * 0.8741 + 44.156, "la temperatura interna"); }

float temptrampa(float toop) {
    double t = toop;
    return guarda((t * t * -0.0041 + t * 3.114) - 303.71, "la temperatura de la trampa");
}

float calotrampa(float ho, float tw, float tamb) {
    const char* que = "el calor de la trampa";
    double conveccion = compruebaDouble(ho * kAreaTrampa * (static_cast<double>(tw) - tamb), que);
    double w = tw, a = tamb;
    // The fourth powers are taken of tw and tamb exactly as passed in.
    double cuartas = compruebaDouble(w * w * w * w - a * a * a * a, que);
    double radiacion = compruebaDouble(cuartas * (kRadiacion * kAreaTrampa), que);
    return guarda(conveccion + radiacion, que);
}

float masaconden(float mcond, float hfts, float hgpamb, float hfpop, float qt) {
    const char* que = "el flujo total de condensado";
    // qt is in Btu/h; dividing it by 3600 puts it in Btu/s, alongside the flow-times-enthalpy
    // term.
    float numerador = guarda((static_cast<double>(hfts) - hgpamb) * mcond + qt / 3600.0, que);
    float denominador = guarda(static_cast<double>(hfpop) - hgpamb, que);
    // An hfpop equal to hgpamb gives a zero denominator, which is left to divide with the same
    // description.
    return guarda(divide(numerador, denominador, que), que);
}

float calorAmb(float masacon, float hfgtop) {
    return guarda(static_cast<double>(masacon) * hfgtop, "el calor perdido al ambiente");
}

float caloaprove(float masa, float hpop, float htint) {
    return guarda((static_cast<double>(hpop) - htint) * masa, "el calor aprovechable");
}

}  // namespace autoclave
