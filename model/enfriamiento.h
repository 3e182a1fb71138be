#pragma once
// The cooling stage: time, final water level and final internal temperature,
// each with one set of coefficients for open and one for closed sprinklers.

namespace autoclave {

// Cooling time (s) at recorder temperature T (°F).
float tiempoenfria(float T, bool abiertos);
// Final water level (cm); 0 outside 218..258 °F.
float nivenfria(float T, bool abiertos);
// Final internal temperature (°F); 0 outside 218..258 °F.
float temperenfria(float T, bool abiertos);

}  // namespace autoclave
