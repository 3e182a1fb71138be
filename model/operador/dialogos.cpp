/*
 * Asks the operator again and again until a value falls within its range.
 */
#include "model/operador/dialogos.h"

#include <limits>

#include "data/error.h"
#include "data/numeros.h"

namespace autoclave {

void pideValido(Operador& op, float& valor, float minimo, float maximo, const std::string& mensaje,
                const std::string& prompt) {
    // The negated test also catches NaN, so an unreadable answer keeps the loop going.
    while (!(valor >= minimo && valor <= maximo)) {
        op.mensaje(mensaje, "ERROR", true);
        auto respuesta = op.pregunta(prompt, kTituloAplicacion);
        if (!respuesta) throw OperacionCancelada();
        valor = leeSingle(*respuesta).value_or(std::numeric_limits<float>::quiet_NaN());
    }
}

}  // namespace autoclave
