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
    const FichaEntrada& ambiente = ficha(Entrada::TemperaturaAmbiente);
    const std::string t = op.texto(ambiente.caja);
    const std::string textoQueT = queEs(Entrada::TemperaturaAmbiente);
    const char* queT = textoQueT.c_str();
    switch (op.indice(ambiente.lista)) {
        case 2: e.tempamb = guarda((leeDouble(t, queT) - kFahrenheitDelCero) / kFahrenheitPorCelsius, queT); break;
        case 1: e.tempamb = guarda(leeDouble(t, queT) - kKelvinDelCero, queT); break;
        default: e.tempamb = leeSingle(t, queT); break;
    }
    // Barometer reading in mmHg from its list's unit ("mmHg", "Psi", "KPa").
    const FichaEntrada& presion = ficha(Entrada::PresionAmbiente);
    const std::string v = op.texto(presion.caja);
    const std::string textoQueP = queEs(Entrada::PresionAmbiente);
    const char* queP = textoQueP.c_str();
    float p;
    switch (op.indice(presion.lista)) {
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
