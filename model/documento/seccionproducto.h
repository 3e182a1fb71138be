#pragma once
// The product's section of the printable report: what the product is, its
// heat-penetration parameters, the F0 of each stage at the autoclave's
// atmosphere and at the product's cold spot, and what it means.
#include <optional>
#include <string>
#include <vector>

#include "model/ciclo/ciclo.h"
#include "model/producto/productociclo.h"

namespace autoclave {

struct FilaProducto {
    std::string etiqueta;
    std::string valor;
};

struct FilaF0Producto {
    std::string etapa;
    std::string autoclave;  // min, or the text that says there is no data
    std::string producto;
};

struct SeccionProducto {
    std::string titulo;
    std::vector<FilaProducto> datos;
    std::vector<std::string> columnasF0;
    std::vector<FilaF0Producto> f0;  // the four stages and the total
    std::vector<std::string> notas;
    // The retort's and the cold spot's temperatures (°F) at each cycle point
    // with data, against time (min), for the section's chart.
    std::vector<float> tiempos, retorta, puntoFrio;
};

// The section of the product `r` computed through `ciclo`.
SeccionProducto seccionProducto(const Ciclo& ciclo, const ProductoCiclo& r);

}  // namespace autoclave
