#pragma once
// The rows of a parametric study as a worksheet: the same columns as the
// CSV file, with headings in words and units, and numbers as numbers.
#include <vector>

#include "model/estudio/barrido.h"
#include "model/hoja/hoja.h"

namespace autoclave {

Hoja hojaBarrido(const std::vector<FilaBarrido>& filas);

}  // namespace autoclave
