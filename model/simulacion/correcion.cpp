#include "model/simulacion/correcion.h"

#include "model/operador/dialogos.h"
#include "data/numeros.h"
#include "data/tablas.h"
#include "data/validacion.h"
#include "model/catalogo/resultados.h"

namespace autoclave {

namespace {

// The readings of the table columns bound three pressure bands; each upper
// bound belongs to its band.
struct Banda {
    float inferior, superior;
    int columna;  // column of the lower point in "temperatura.txt"; the upper is the next
};

Banda bandaDe(float p) {
    if (p <= 700.0f) return {680.0f, 700.0f, 1};
    if (p <= 720.0f) return {700.0f, 720.0f, 2};
    return {720.0f, 740.0f, 3};
}

}  // namespace

void validaTemperaturaAmbiente(Operador& op, float& temp) {
    pideValido(op, temp, 20.0f, 34.0f, "Error en la Entrada de temperatura",
               "Introduzca una temperatura valida en ºC. (20-34)");
}

void validaPresionAmbiente(Operador& op, float& presion) {
    pideValido(op, presion, 680.0f, 740.0f, "Error en la Entrada de presion",
               "Introduzca una presion valida en mmHg. (680-740)");
}

float correcion(Operador& op, float& presion, float& temp) {
    const Tabla temperatura = leeTabla(tablaTemperatura());
    const Tabla latitud = leeTabla(tablaLatitud());
    return correcion(op, temperatura, latitud, presion, temp);
}

float correcion(Operador& op, const Tabla& temperatura, const Tabla& latitud, float& presion, float& temp) {
    const Entrada ambiente = Entrada::TemperaturaAmbiente, lectura = Entrada::PresionAmbiente;
    const bool ve = op.muestraCajas();
    validaTemperaturaAmbiente(op, temp);
    if (ve) {
        op.selecciona(ambiente, 0);  // °C
        op.escribe(ambiente, textoDefecto(temp));
    }
    validaPresionAmbiente(op, presion);
    if (ve) {
        op.selecciona(lectura, 0);  // mmHg
        op.escribe(lectura, textoDefecto(presion));
    }

    // Temperature correction: interpolated in temperature between the rows
    // that bracket it, then in pressure between the band's two readings.
    const Banda b = bandaDe(presion);
    const int lo = b.columna, hi = b.columna + 1;
    float ct = 0;
    if (auto f = buscaFila(temperatura, 0, temp)) {
        int i = f->indice;
        if (f->exacta) {
            ct = interpolaEn(temperatura, b.inferior, b.superior, temperatura(i, lo), temperatura(i, hi), presion);
        } else {
            float t0 = temperatura(i - 1, 0), t1 = temperatura(i, 0);
            float a1 = interpolaEn(temperatura, t0, t1, temperatura(i - 1, lo), temperatura(i, lo), temp);
            float a2 = interpolaEn(temperatura, t0, t1, temperatura(i - 1, hi), temperatura(i, hi), temp);
            ct = interpolaEn(temperatura, b.inferior, b.superior, a1, a2, presion);
        }
    }
    // Gravity correction of the site, from the second record of "latitud.txt".
    float cl = interpolaEn(latitud, b.inferior, b.superior, latitud(1, lo - 1), latitud(1, hi - 1), presion);

    return guarda((static_cast<double>(ct) + presion) - cl, "la presión corregida");
}

}  // namespace autoclave
