#pragma once
// The product's options of autoclave-cli: --producto and what describes it.
#include <functional>
#include <optional>
#include <string>

#include "model/producto/producto.h"

namespace autoclave::cli {

struct ArgumentosProducto {
    std::optional<ModeloProducto> modelo;  // --producto
    std::optional<std::string> envase;     // --envase CODIGO
    // As typed (64 bits), so that a range check never lets a value in by rounding.
    std::optional<double> diametro, altura, espesor, difusividad, fh, f0Objetivo;
    std::optional<double> temperaturaInicialF;  // --temperatura-inicial, converted to ºF
    bool algunaDada = false;                   // any product option was given
};

// Reads `op` when it is a product option, taking its value from `valor`;
// false when it is not one. Raises std::invalid_argument on a bad value.
bool leeOpcionProducto(const std::string& op, const std::function<std::string()>& valor, ArgumentosProducto& a);

// Conflicting, incomplete or out-of-range product options, or product
// options without --producto: std::invalid_argument with the reason.
void compruebaOpcionesProducto(const ArgumentosProducto& a);

// The product the options describe; without --temperatura-inicial it starts
// at `ambienteF`, the run's ambient temperature.
Producto productoDe(const ArgumentosProducto& a, float ambienteF);

}  // namespace autoclave::cli
