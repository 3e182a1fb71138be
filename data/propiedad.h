#pragma once
#include <cstdint>

#include "data/tablas.h"

namespace autoclave {

// Saturated water and steam from the table of "propiedades.txt". Columns:
// 0 temperature (°F), 1 pressure (psia), 2 and 3 specific volumes, 4 hf,
// 5 hfg, 6 hg (Btu/lb). Returns column Y where key column X equals `valor`,
// interpolating between rows; 0 above the last row.
float propiedad(const Tabla& vapor, float valor, int16_t X, int16_t Y);

// The same lookup alone: reads and checks the table for it.
float propiedad(float valor, int16_t X, int16_t Y);

}  // namespace autoclave
