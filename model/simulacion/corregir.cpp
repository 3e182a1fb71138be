#include "model/simulacion/corregir.h"

#include "model/simulacion/correcion.h"
#include "data/conversiones.h"
#include "data/numeros.h"
#include "model/operador/transaccion.h"
#include "model/catalogo/controles.h"

namespace autoclave {

namespace {

void pasos(EstadoSim& e, Operador& op) {
    // Ambient temperature in °C from its list's unit ("C", "K", "F").
    const Entrada ambiente = Entrada::TemperaturaAmbiente;
    const std::string t = op.texto(ambiente);
    const std::string textoQueT = queEs(Entrada::TemperaturaAmbiente);
    // queT points into textoQueT, which must outlive every use of it below.
    const char* queT = textoQueT.c_str();
    switch (op.indice(ambiente)) {
        // Index 2 is °F and index 1 is K; any other index is read as °C. For example, 77 °F gives
        // (77 − 32) / 1.8 = 25 °C.
        case 2: e.tempamb = guarda((leeDouble(t, queT) - kFahrenheitDelCero) / kFahrenheitPorCelsius, queT); break;
        case 1: e.tempamb = guarda(leeDouble(t, queT) - kKelvinDelCero, queT); break;
        default: e.tempamb = leeSingle(t, queT); break;
    }
    // Barometer reading in mmHg from its list's unit ("mmHg", "Psi", "KPa").
    const Entrada presion = Entrada::PresionAmbiente;
    const std::string v = op.texto(presion);
    const std::string textoQueP = queEs(Entrada::PresionAmbiente);
    const char* queP = textoQueP.c_str();
    float p;
    switch (op.indice(presion)) {
        case 2: p = guarda(leeDouble(v, queP) * kKPaAMmHg, queP); break;
        case 1: p = guarda(leeDouble(v, queP) * kPsiAMmHgCorta, queP); break;
        default: p = leeSingle(v, queP); break;
    }
    // correcion may replace p and tempamb with the operator's validated answers, so tempamb is
    // converted to °F only after this call.
    e.prescorr = correcion(op, p, e.tempamb);
    e.tempamb = guarda(e.tempamb * kFahrenheitPorCelsius + kFahrenheitDelCero, "la temperatura ambiente");
    const Resultado corregida = Resultado::PresionCorregida;
    // The box's list is set to the entry's base unit before writing, so the written number reads
    // in that unit.
    op.selecciona(corregida, ficha(corregida).base);
    op.escribe(corregida, formatea(e.prescorr, ficha(corregida).formato));
}

}  // namespace

bool corregirPresion(EstadoSim& est, Operador& op) { return todoONada(est, op, pasos); }

}  // namespace autoclave
