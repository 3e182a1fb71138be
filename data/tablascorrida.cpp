/*
 * Builds the run's tables by reading and checking each requested table, steam first and latitude
 * last.
 */
#include "data/tablascorrida.h"

#include "data/validacion.h"

namespace autoclave {

TablasCorrida leeTablasCorrida() {
    TablasCorrida t;
    t.vapor = leeTabla(tablaVapor());
    t.aire = leeTabla(tablaAire());
    t.temperatura = leeTabla(tablaTemperatura());
    t.latitud = leeTabla(tablaLatitud());
    return t;
}

}  // namespace autoclave
