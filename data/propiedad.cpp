/*
 * Both overloads end in buscaValor, with an empty result becoming 0; the one without a table
 * fetches the table on each call.
 */
#include "data/propiedad.h"

#include "data/validacion.h"

namespace autoclave {

float propiedad(const Tabla& vapor, float valor, int16_t X, int16_t Y) {
    return buscaValor(vapor, X, Y, valor).value_or(0.0f);
}

float propiedad(float valor, int16_t X, int16_t Y) { return propiedad(leeTabla(tablaVapor()), valor, X, Y); }

}  // namespace autoclave
