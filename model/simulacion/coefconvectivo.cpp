#include "model/simulacion/coefconvectivo.h"

#include <cmath>

#include "data/numeros.h"
#include "data/tablas.h"
#include "data/validacion.h"

namespace autoclave {

namespace {
constexpr int kColPrandtl = 7;
constexpr int kColGBetaNu2 = 9;        // g·β/ν², 1/(ft³·°F)
constexpr double kLongitud3 = 0.072337962963;  // (5/12 ft)³, for the Grashof number
}  // namespace

float coefconvectivo(float tw, float tamb) { return coefconvectivo(leeTabla(tablaAire()), tw, tamb); }

float coefconvectivo(const Tabla& aire, float tw, float tamb) {
    const char* que = "el coeficiente convectivo";

    // Air properties at the film temperature.
    float tf = guarda((static_cast<double>(tw) + tamb) / 2.0f, que);
    float pr = buscaValor(aire, 0, kColPrandtl, tf).value_or(0.0f);
    float g = buscaValor(aire, 0, kColGBetaNu2, tf).value_or(0.0f);

    float diferencia = guarda(static_cast<double>(tw) - tamb, que);
    float grashof = guarda(g * kLongitud3 * diferencia, que);
    float rayleigh = guarda(static_cast<double>(pr) * grashof, que);

    // Laminar range 1e5..1e10; turbulent above; anything else (a cold wall
    // gives a negative Ra) takes the laminar form on the absolute difference.
    double c = 0.29, longitud = 0.4527559;
    float n = 0.25f;
    if (rayleigh > 1e10) {
        c = 0.19;
        longitud = 1;
        n = 1.0f / 3.0f;
    }
    float d = guarda(tamb > tw ? static_cast<double>(tamb) - tw : static_cast<double>(tw) - tamb, que);
    return guarda(c * std::pow(d / longitud, static_cast<double>(n)), que);
}

}  // namespace autoclave
