#pragma once
// The cycle's points as CSV text: one header line, then one line per point
// with time, stage, temperature, pressure, level and accumulated F; an
// empty cell where the point has no value. "." decimal point, "," between
// cells, LF line ends.
#include <string>

#include "model/ciclo/ciclo.h"
#include "model/ciclo/unidadesciclo.h"

namespace autoclave {

std::string csvCiclo(const Ciclo& ciclo, UnidadesCiclo u);

}  // namespace autoclave
