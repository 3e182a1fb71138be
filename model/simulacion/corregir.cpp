#include "model/simulacion/corregir.h"

#include "model/simulacion/correcion.h"
#include "data/numeros.h"
#include "model/operador/transaccion.h"

namespace autoclave {

namespace {

void pasos(EstadoSim& e, Operador& op) {
    // Ambient temperature in °C from its list's unit ("C", "K", "F").
    const std::string t = op.texto("Text3");
    const char* queT = "Text3 (temperatura ambiente)";
    switch (op.indice("Combo3")) {
        case 2: e.tempamb = guarda((leeDouble(t, queT) - 32) / 1.8, queT); break;
        case 1: e.tempamb = guarda(leeDouble(t, queT) - 273.15, queT); break;
        default: e.tempamb = leeSingle(t, queT); break;
    }
    // Barometer reading in mmHg from its list's unit ("mmHg", "Psi", "KPa").
    const std::string v = op.texto("Text4");
    const char* queP = "Text4 (presión ambiente)";
    float p;
    switch (op.indice("Combo4")) {
        case 2: p = guarda(leeDouble(v, queP) * 7.500838, queP); break;
        case 1: p = guarda(leeDouble(v, queP) * 51.71475231, queP); break;
        default: p = leeSingle(v, queP); break;
    }
    e.prescorr = correcion(op, p, e.tempamb);
    e.tempamb = guarda(e.tempamb * 1.8 + 32, "la temperatura ambiente");
    op.selecciona("Combo15", 0);
    op.escribe("Text15", formatea(e.prescorr, "###0.00"));
}

}  // namespace

bool corregirPresion(EstadoSim& est, Operador& op) { return todoONada(est, op, pasos); }

}  // namespace autoclave
