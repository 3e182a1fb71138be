#pragma once
// Physical checks of the data tables, run by each reader right after the
// table is read: keys that strictly increase, every value within what its
// quantity can be, and the identities that tie the columns together. A table
// that fails raises ErrorEjecucion naming the file, the line and the fault.
#include "data/tablas.h"

namespace autoclave {

// The four data tables as every reader asks for them: file, rows, columns
// and the checks below.
const TablaPedida& tablaVapor();
const TablaPedida& tablaAire();
const TablaPedida& tablaTemperatura();
const TablaPedida& tablaLatitud();

// "propiedades.txt": saturated water and steam, °F, psia, ft³/lb, Btu/lb.
void validaVapor(const Tabla& t);
// "Propiedades del aire.txt": air at atmospheric pressure, °F and English units.
void validaAire(const Tabla& t);
// "temperatura.txt": °C and the corrections (mmHg) at 680, 700, 720, 740 mmHg.
void validaTemperatura(const Tabla& t);
// "latitud.txt": the header row (latitude, the four readings, altitude) and
// the gravity corrections (mmHg) with the local and normal gravity (m/s²).
void validaLatitud(const Tabla& t);

}  // namespace autoclave
