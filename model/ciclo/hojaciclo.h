#pragma once
// The cycle's points as a worksheet: time, stage, temperature, pressure,
// level and accumulated F0, with units in the headings and an empty cell
// where a point has no value.
#include "model/ciclo/ciclo.h"
#include "model/ciclo/unidadesciclo.h"
#include "model/hoja/hoja.h"

namespace autoclave {

Hoja hojaCiclo(const Ciclo& ciclo, UnidadesCiclo u);

}  // namespace autoclave
