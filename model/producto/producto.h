#pragma once
// The product in its container: the temperature of its slowest-heating point
// (the cold spot) under any retort temperature history, and the lethality it
// receives there. The container's surface follows the retort temperature
// (condensing steam: the surface resistance is neglected).
#include <string>
#include <vector>

#include "model/ciclo/letalidad.h"

namespace autoclave {

enum class ModeloProducto {
    Conduccion,  // heats by conduction; cold spot at the geometric centre
    Conveccion,  // well stirred: one temperature, dT/dt = (ln 10 / fh)(Tretorta − T)
};

enum class FormaProducto {
    Cilindro,  // a can: diameter and height
    Placa,     // a pouch or tray heated on both faces: thickness
};

struct Producto {
    ModeloProducto modelo = ModeloProducto::Conduccion;
    FormaProducto forma = FormaProducto::Cilindro;
    float diametroMm = 80.9625f;  // 303x406: 3 3/16 in
    float alturaMm = 111.125f;    //          4 6/16 in
    float espesorMm = 20;
    float difusividad = 1.5e-7f;  // m²/s, conduction only
    float fhMin = 10;             // min, convection only
    float temperaturaInicialF = 84.2f;  // uniform at the start of the history
};

// Valid ranges; values outside raise ErrorEjecucion from validaProducto.
inline constexpr float kDiametroMin = 10, kDiametroMax = 400;   // mm, also the height
inline constexpr float kEspesorMin = 2, kEspesorMax = 100;      // mm
inline constexpr float kDifusividadMin = 0.5e-7f, kDifusividadMax = 5e-7f;  // m²/s
inline constexpr float kFhMin = 0.5f, kFhMax = 500;             // min
inline constexpr float kTemperaturaInicialMin = 32, kTemperaturaInicialMax = 212;  // °F

// Raises ErrorEjecucion naming the value out of range and its valid range.
void validaProducto(const Producto& p);

// Heat-penetration parameters of the first mode: the cold spot's distance to
// the retort temperature falls tenfold every fh minutes, from jh times the
// initial distance.
struct Penetracion {
    float fhMin;
    float jh;
};
Penetracion penetracion(const Producto& p);

// First zero of J0: the cylinder's first radial mode.
inline constexpr double kBeta1 = 2.404825557695773;

// One point of a retort temperature history: time (s) and temperature (°F).
// The temperature is a straight line between consecutive points; two points
// at the same time are a step.
struct PuntoRetorta {
    float t;
    float temperatura;
};

// The cold spot at one point of the history.
struct PuntoProducto {
    float t;            // s, the history's time
    float temperatura;  // °F
    float f0;           // min at Tref, accumulated from the history's first point
};

// The cold spot at every point of `historia`, which starts with the product
// uniform at its initial temperature. Times must not decrease and every value
// must be finite; raises ErrorEjecucion otherwise, or for a product out of range.
// Conduction is the exact series solution of the heat equation (Duhamel over
// the straight pieces); convection is exact for straight pieces too.
std::vector<PuntoProducto> respuestaProducto(const Producto& p, const std::vector<PuntoRetorta>& historia,
                                             const Letalidad& letalidad);

}  // namespace autoclave
