#include "model/simulacion/corregir.h"

#include "model/simulacion/correcion.h"
#include "data/conversiones.h"
#include "data/numeros.h"
#include "model/operador/transaccion.h"
#include "model/simulacion/resultados.h"

namespace autoclave {

namespace {

void pasos(EstadoSim& e, Operador& op) {
    // Ambient temperature in °C from its list's unit ("C", "K", "F").
    const std::string t = op.texto("Text3");
    const char* queT = "Text3 (temperatura ambiente)";
    switch (op.indice("Combo3")) {
        case 2: e.tempamb = guarda((leeDouble(t, queT) - kFahrenheitDelCero) / kFahrenheitPorCelsius, queT); break;
        case 1: e.tempamb = guarda(leeDouble(t, queT) - kKelvinDelCero, queT); break;
        default: e.tempamb = leeSingle(t, queT); break;
    }
    // Barometer reading in mmHg from its list's unit ("mmHg", "Psi", "KPa").
    const std::string v = op.texto("Text4");
    const char* queP = "Text4 (presión ambiente)";
    float p;
    switch (op.indice("Combo4")) {
        case 2: p = guarda(leeDouble(v, queP) * kKPaAMmHg, queP); break;
        case 1: p = guarda(leeDouble(v, queP) * kPsiAMmHgCorta, queP); break;
        default: p = leeSingle(v, queP); break;
    }
    e.prescorr = correcion(op, p, e.tempamb);
    e.tempamb = guarda(e.tempamb * kFahrenheitPorCelsius + kFahrenheitDelCero, "la temperatura ambiente");
    const FichaResultado& corregida = ficha(Resultado::PresionCorregida);
    op.selecciona(corregida.lista, corregida.base);
    op.escribe(corregida.caja, formatea(e.prescorr, corregida.formato));
}

}  // namespace

bool corregirPresion(EstadoSim& est, Operador& op) { return todoONada(est, op, pasos); }

}  // namespace autoclave
