#pragma once
// Units the cycle chart shows: °F and psia, as the process model keeps them,
// or °C and kPa.
#include <string>

namespace autoclave {

enum class UnidadesCiclo { Inglesas, Internacionales };

float temperaturaEn(float fahrenheit, UnidadesCiclo u);
float presionEn(float psia, UnidadesCiclo u);
// "°F" or "°C"; "psia" or "kPa" (absolute either way).
const std::string& simboloTemperatura(UnidadesCiclo u);
const std::string& simboloPresion(UnidadesCiclo u);

}  // namespace autoclave
