#include "data/propiedad.h"

#include "data/tablas.h"
#include "data/validacion.h"

namespace autoclave {

float propiedad(float valor, int16_t X, int16_t Y) {
    const Tabla t = leeTabla(tablaVapor());
    return buscaValor(t, X, Y, valor).value_or(0.0f);
}

}  // namespace autoclave
