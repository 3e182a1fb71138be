#pragma once

namespace autoclave {

// Natural-convection coefficient (Btu/(h·ft²·°F)) from the steam trap's wall
// at `tw` to the air at `tamb` (both °F), with the simplified correlations
// for air; properties read from "Propiedades del aire.txt" at every call.
float coefconvectivo(float tw, float tamb);

}  // namespace autoclave
