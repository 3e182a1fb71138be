#pragma once
// The cycle's points as CSV text with the product's two columns added: the
// cold spot's temperature and its accumulated F, empty where there is no data.
#include <string>

#include "model/ciclo/unidadesciclo.h"
#include "model/producto/productociclo.h"

namespace autoclave {

std::string csvCicloConProducto(const Ciclo& ciclo, const ProductoCiclo& producto, UnidadesCiclo u);

}  // namespace autoclave
