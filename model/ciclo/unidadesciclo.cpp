/*
 * Converts the cycle's °F and psia values to the chosen units, and gives their symbols.
 */
#include "model/ciclo/unidadesciclo.h"

#include "data/conversiones.h"
#include "data/numeros.h"

namespace autoclave {

float temperaturaEn(float fahrenheit, UnidadesCiclo u) {
    if (u == UnidadesCiclo::Inglesas) return fahrenheit;
    // Metric values pass through `guarda` with a name for the message; English units are returned
    // unchanged.
    return guarda((fahrenheit - kFahrenheitDelCero) / kFahrenheitPorCelsius, "la temperatura en °C");
}

float presionEn(float psia, UnidadesCiclo u) {
    if (u == UnidadesCiclo::Inglesas) return psia;
    return guarda(psia * kPsiAKPa, "la presión en kPa");
}

const std::string& simboloTemperatura(UnidadesCiclo u) {
    // Statics, so the returned references stay valid after the call.
    static const std::string f = "°F", c = "°C";
    return u == UnidadesCiclo::Inglesas ? f : c;
}

const std::string& simboloPresion(UnidadesCiclo u) {
    static const std::string psia = "psia", kpa = "kPa";
    return u == UnidadesCiclo::Inglesas ? psia : kpa;
}

}  // namespace autoclave
