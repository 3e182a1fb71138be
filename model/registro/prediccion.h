#pragma once
// What a product model predicts under the measured retort: the cold spot
// driven by the retort column (straight between its readings), starting
// uniform at its initial temperature at the retort's first reading; its F0
// and verdict, and how far the first product thermocouple was from it. This
// is how a deviation (a drop of steam pressure, a short hold) is judged.
#include <optional>
#include <vector>

#include "data/registro.h"
#include "model/producto/producto.h"
#include "model/registro/analisis.h"

namespace autoclave {

struct PrediccionRegistro {
    float f0Min = 0;             // at the cold spot, from the retort's first reading to its last
    float temperaturaFinalF = 0; // cold spot at the retort's last reading
    bool cumple = false;         // F0 ≥ the analysis' target
    // Largest |measured − predicted| over the first product column's readings
    // within the retort's; none without a product column.
    std::optional<float> diferenciaMaximaF;
    // The cold spot along the retort's history (s from the file's first
    // reading), at every reading and at most 5 s apart (longer in a log of
    // more than 200 000 such pieces).
    std::vector<PuntoProducto> puntos;
};

// The initial temperature a prediction assumes when none is given: the first
// product column's first reading, or the retort's when there is none.
float temperaturaInicialRegistro(const Registro& registro, const AnalisisRegistro& a);

// `producto` (validated; raises ErrorEjecucion when out of range) under the
// retort column of `registro` as analysed in `a`.
PrediccionRegistro prediceRegistro(const Registro& registro, const AnalisisRegistro& a, const Producto& producto);

}  // namespace autoclave
