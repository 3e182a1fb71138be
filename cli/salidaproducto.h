#pragma once
// The product in autoclave-cli's output: the "producto" object of the JSON
// and a readable block after the cycle's table.
#include <string>
#include <vector>

#include "model/producto/productociclo.h"

namespace autoclave::cli {

// `json` (one object) with the "producto" object added.
std::string conProducto(const std::string& json, const ProductoCiclo& producto);

// Lines of the product's block: what it is, fh and jh, F0 by stage, the
// final cold-spot temperature and the process time that reaches the target.
std::vector<std::string> bloqueProducto(const ProductoCiclo& producto);

}  // namespace autoclave::cli
