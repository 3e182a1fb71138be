#pragma once
// The options of autoclave-cli for a logger's file of measured temperatures.
#include <functional>
#include <optional>
#include <string>

#include <set>

#include "cli/argumentos_producto.h"
#include "data/registro.h"

namespace autoclave::cli {

struct ArgumentosRegistro {
    std::optional<std::string> archivo;     // --registro FILE
    std::optional<int> columnaAutoclave;     // --columna-autoclave N, 1-based among the temperature columns
    std::optional<UnidadRegistro> unidad;    // --unidad-registro C|F
    std::optional<OrdenFecha> fecha;         // --fecha dma|mda
    std::optional<float> f0Objetivo;         // --f0-objetivo MIN, shared with the product's options
};

// Reads `op` when it is one of the log's options, taking its value from
// `valor`; false when it is not one of them. Raises std::invalid_argument
// for a value that is not valid.
bool leeOpcionRegistro(ArgumentosRegistro& r, const std::string& op, const std::function<std::string()>& valor);

// The log's options without --registro, and the run's options with it
// (`dadas`: every option given), are refused with std::invalid_argument; so
// is a target F0 out of range. With --registro, --f0-objetivo (read with the
// product's options) is the log's target, with or without a product.
void compruebaOpcionesRegistro(ArgumentosRegistro& r, const std::set<std::string>& dadas,
                               ArgumentosProducto& producto);

}  // namespace autoclave::cli
