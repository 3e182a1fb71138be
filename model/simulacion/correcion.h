#pragma once
// Correction of a mercury barometer reading for the ambient temperature and
// the latitude of the site, with the tables "temperatura.txt" and "latitud.txt".
#include "data/tablas.h"
#include "model/operador/operador.h"

namespace autoclave {

// Asks until the ambient temperature lies within 20..34 °C.
void validaTemperaturaAmbiente(Operador& op, float& temp);
// Asks until the reading lies within 680..740 mmHg.
void validaPresionAmbiente(Operador& op, float& presion);

// Corrected barometric pressure (mmHg) of the reading `presion` (mmHg) at the
// ambient temperature `temp` (°C). Both are validated first and may be
// replaced by the operator's answers; the accepted values are written into
// Text3 (°C, list Combo3 set to "C") and Text4 (mmHg, Combo4 set to "mmHg").
// `temperatura` and `latitud` are the two tables, already read and checked.
float correcion(Operador& op, const Tabla& temperatura, const Tabla& latitud, float& presion, float& temp);
// The same, reading and checking both tables first.
float correcion(Operador& op, float& presion, float& temp);

}  // namespace autoclave
