#pragma once
#include "data/tablas.h"

namespace autoclave {

// Natural-convection coefficient (Btu/(h·ft²·°F)) from the steam trap's wall
// at `tw` to the air at `tamb` (both °F), with the simplified correlations
// for air and the properties of the air table `aire` ("Propiedades del aire.txt").
float coefconvectivo(const Tabla& aire, float tw, float tamb);

// The same alone: reads and checks the air table for this one call.
float coefconvectivo(float tw, float tamb);

}  // namespace autoclave
