/*
 * Computes y1 + (X − x1)(y1 − y2)/(x1 − x2) in double, checking the division and that the result
 * fits a float.
 */
#include "data/interpola.h"

#include "data/numeros.h"

namespace autoclave {

float interpola(float x1, float x2, float y1, float y2, float X) {
    const char* que = "la interpolación";
    double numerador = (static_cast<double>(X) - x1) * (static_cast<double>(y1) - y2);
    return guarda(divide(numerador, static_cast<double>(x1) - x2, que) + y1, que);
}

}  // namespace autoclave
