#include "model/ciclo/unidadesciclo.h"

#include "data/numeros.h"

namespace autoclave {

namespace {
constexpr double kKPaPorPsi = 6.894757293168;  // 1 lbf/in² in kPa
}

float temperaturaEn(float fahrenheit, UnidadesCiclo u) {
    if (u == UnidadesCiclo::Inglesas) return fahrenheit;
    return guarda((fahrenheit - 32.0) / 1.8, "la temperatura en °C");
}

float presionEn(float psia, UnidadesCiclo u) {
    if (u == UnidadesCiclo::Inglesas) return psia;
    return guarda(psia * kKPaPorPsi, "la presión en kPa");
}

const std::string& simboloTemperatura(UnidadesCiclo u) {
    static const std::string f = "°F", c = "°C";
    return u == UnidadesCiclo::Inglesas ? f : c;
}

const std::string& simboloPresion(UnidadesCiclo u) {
    static const std::string psia = "psia", kpa = "kPa";
    return u == UnidadesCiclo::Inglesas ? psia : kpa;
}

}  // namespace autoclave
