#include "model/simulacion/simular.h"

#include <optional>
#include <utility>

#include "model/simulacion/correcion.h"
#include "model/operador/dialogos.h"
#include "data/conversiones.h"
#include "data/numeros.h"
#include "data/propiedad.h"
#include "model/simulacion/coefconvectivo.h"
#include "model/simulacion/correlaciones.h"
#include "model/simulacion/enfriamiento.h"
#include "model/catalogo/controles.h"
#include "model/operador/transaccion.h"

namespace autoclave {

namespace {

// Saturated-steam table columns.
constexpr int16_t kTemperatura = 0, kPresion = 1, kHf = 4, kHfg = 5, kHg = 6;


// A temperature box in its list's unit ("C", "K", "F") as °F.
float aFahrenheit(const std::string& texto, int unidad, const std::string& que) {
    if (unidad == 2) return leeSingle(texto, que);
    double x = leeDouble(texto, que);
    if (unidad == 1) return guarda((x - kKelvinDelCero) * kFahrenheitPorCelsius + kFahrenheitDelCero, que.c_str());
    return guarda(x * kFahrenheitPorCelsius + kFahrenheitDelCero, que.c_str());
}

// The pressure box in its list's unit ("mmHg", "Psi", "KPa") as psi.
float aPsi(const std::string& texto, int unidad, const std::string& que) {
    if (unidad == 1) return leeSingle(texto, que);
    double x = leeDouble(texto, que);
    if (unidad == 2) return guarda(x * kKPaAPsi, que.c_str());
    return guarda(x * kMmHgAPsi, que.c_str());
}

float aCelsius(float fahrenheit) {
    return guarda((static_cast<double>(fahrenheit) - kFahrenheitDelCero) / kFahrenheitPorCelsius, "la temperatura ambiente");
}
float aMmHg(float psi) { return guarda(psi * kPsiAMmHg, "la presión ambiente"); }

void pasos(EstadoSim& e, Operador& op, const TablasCorrida& tablas) {
    const EntradaSim in = leeEntradas(op);
    const bool abiertos = in.aspersoresAbiertos;

    if (e.ban < 32767) ++e.ban;

    // Recorder temperature, insisted on within 110..260 °F.
    const Entrada registrador = Entrada::TemperaturaRegistrador;
    // Nothing is formatted or written for an operator who sees no boxes.
    const bool ve = op.muestraCajas();
    e.temp = aFahrenheit(in.textoTemperatura, in.unidadTemperatura, queEs(Entrada::TemperaturaRegistrador));
    pideValido(op, e.temp, 110.0f, 260.0f, "Error en la Entrada de Temperatura del Registrador",
               "Introduzca una Temperatura valida en ºF. (110-260)");
    if (ve) {
        op.selecciona(registrador, 2);  // °F
        op.escribe(registrador, formatea(e.temp, fijo(2)));
    }
    e.presion = leeSingle(in.textoPresion, queEs(Entrada::PresionAmbiente));

    // Every result list back on the unit its box is written in (the venting
    // time's a little later, the corrected pressure's never).
    using R = Resultado;
    if (ve)
        for (R r : {R::TiempoEstabilizacion, R::TemperaturaInterna, R::PresionInterna, R::TiempoEnfriamiento,
                    R::TemperaturaCondensado, R::FlujoCondensado, R::CalorAprovechable, R::CalorAmbiente, R::NivelFinal,
                    R::TemperaturaFinal})
            op.selecciona(r, ficha(r).base);
    // A result in its box, written as the catalogue says.
    auto muestra = [&op, ve](R r, double x) {
        if (ve) op.escribe(r, formatea(x, ficha(r).formato));
    };

    // Venting and cooking correlations.
    const float testabiliza = estabiliza(e.temp);
    e.testabiliza = testabiliza;
    muestra(R::TiempoEstabilizacion, testabiliza);
    const float flumasi = flujocond(e.temp);
    e.flumasi = flumasi;
    e.flujo2 = redondea(flumasi, 8);
    if (ve) op.selecciona(R::TiempoVenteo, ficha(R::TiempoVenteo).base);
    muestra(R::TiempoVenteo, e.tventeo.numero());
    e.temconden = tempcond(e.temp);
    const float tint = tinterna(e.temp);
    e.tint = tint;
    muestra(R::TemperaturaInterna, tint);
    const float tintr = redondea(tint, 2);
    e.pint = propiedad(tablas.vapor, tintr, kTemperatura, kPresion);
    muestra(R::PresionInterna, e.pint);
    const float tenfria = tiempoenfria(e.temp, abiertos);
    e.tenfria = tenfria;
    muestra(R::TiempoEnfriamiento, tenfria);

    // Ambient conditions, checked before the steam trap's heat flow uses them.
    e.tempamb = aFahrenheit(in.textoAmbiente, in.unidadAmbiente, queEs(Entrada::TemperaturaAmbiente));
    e.pamb = aPsi(in.textoPresion, in.unidadPresion, queEs(Entrada::PresionAmbiente));
    std::optional<float> celsiusAceptado, mmHgAceptado;
    // A value the operator had to replace is valid where the typed one was
    // not, so it differs from it.
    const float celsius = aCelsius(e.tempamb);
    float c = celsius;
    validaTemperaturaAmbiente(op, c);
    if (c != celsius) {
        celsiusAceptado = c;
        e.tempamb = guarda(c * kFahrenheitPorCelsius + kFahrenheitDelCero, "la temperatura ambiente");
    }
    const float mmHg = aMmHg(e.pamb);
    float p = mmHg;
    validaPresionAmbiente(op, p);
    if (p != mmHg) {
        mmHgAceptado = p;
        e.pamb = guarda(p * kMmHgAPsi, "la presión ambiente");
    }

    // Steam trap: wall temperature, convection coefficient, heat flow.
    const float ttrampa = temptrampa(e.temp);
    const float hconv = coefconvectivo(tablas.aire, ttrampa, e.tempamb);
    const float calortrampa = calotrampa(hconv, ttrampa, e.tempamb);
    e.calortrampa = calortrampa;

    // Barometric correction, in °C and mmHg.
    e.tempamb = celsiusAceptado.value_or(aCelsius(e.tempamb));
    e.pamb = mmHgAceptado.value_or(aMmHg(e.pamb));
    e.prescorr = correcion(op, tablas.temperatura, tablas.latitud, e.pamb, e.tempamb);
    const float prescorrpsi = guarda(e.prescorr * kMmHgAPsiCorta, "la presión corregida");
    const float qtrampa = redondea(calortrampa, 7);

    // Condensate balance.
    const float hfts = propiedad(tablas.vapor, e.temconden, kTemperatura, kHf);
    const float hgpamb = propiedad(tablas.vapor, prescorrpsi, kPresion, kHg);
    const float hfpop = propiedad(tablas.vapor, e.pint, kPresion, kHf);
    const float flumasitotal = masaconden(e.flujo2, hfts, hgpamb, hfpop, qtrampa);
    e.flumasitotal = flumasitotal;
    muestra(R::FlujoCondensado, e.flujo2);
    const float masatotal = redondea(flumasitotal, 7);
    muestra(R::TemperaturaCondensado, e.temconden);

    const float hfgtop = propiedad(tablas.vapor, tintr, kTemperatura, kHfg);
    const float calorAmbiente = calorAmb(masatotal, hfgtop);
    e.calorAmbiente = calorAmbiente;
    muestra(R::CalorAmbiente, calorAmbiente);

    // Intermediate values kept in the hidden boxes, each looked up again.
    if (ve) {
        const std::string intermedios[] = {
            textoDefecto(propiedad(tablas.vapor, e.temconden, kTemperatura, kHf)), textoDefecto(e.temconden),
            textoDefecto(propiedad(tablas.vapor, prescorrpsi, kPresion, kHg)),      textoDefecto(prescorrpsi),
            textoDefecto(propiedad(tablas.vapor, e.pint, kPresion, kHf)),           textoDefecto(e.pint),
            textoDefecto(propiedad(tablas.vapor, tintr, kTemperatura, kHfg)),       textoDefecto(tintr)};
        for (std::size_t i = 0; i < kNumIntermedios; ++i) op.escribe(static_cast<Intermedio>(i), intermedios[i]);
    }

    e.tempamb = guarda(e.tempamb * kFahrenheitPorCelsius + kFahrenheitDelCero, "la temperatura ambiente");

    const float hpop = propiedad(tablas.vapor, e.pint, kPresion, kHg);
    const float htint = propiedad(tablas.vapor, tintr, kTemperatura, kHf);
    e.caloraprove = caloaprove(masatotal, hpop, htint);
    muestra(R::CalorAprovechable, e.caloraprove);

    // Cooling stage.
    // Outside the fits' band the state keeps 0, but the boxes show no number.
    const bool conDatos = enfriamientoConDatos(e.temp);
    const float nivel = nivenfria(e.temp, abiertos);
    e.nivel = nivel;
    if (conDatos)
        muestra(R::NivelFinal, nivel);
    else if (ve)
        op.escribe(R::NivelFinal, "");
    e.tempenfria = temperenfria(e.temp, abiertos);
    if (conDatos)
        muestra(R::TemperaturaFinal, e.tempenfria);
    else if (ve)
        op.escribe(R::TemperaturaFinal, "");

    // "Solamente Correlaciones": both heats straight from the recorder temperature.
    if (e.ros == 0) {
        const double aprovechable = e.temp * 0.0365 - 3.4957;
        const double perdido = e.temp * 0.0364 - 3.4826;
        muestra(R::CalorAprovechable, aprovechable);
        muestra(R::CalorAmbiente, perdido);
        e.caloraprove = guarda(aprovechable, "el calor aprovechable");
        e.calorAmbiente = guarda(perdido, "el calor perdido al ambiente");
    }
}

}  // namespace

EntradaSim leeEntradas(Operador& op) {
    EntradaSim in;
    const Entrada t = Entrada::TemperaturaRegistrador, a = Entrada::TemperaturaAmbiente, p = Entrada::PresionAmbiente;
    in.textoTemperatura = op.texto(t);
    in.unidadTemperatura = op.indice(t);
    in.textoAmbiente = op.texto(a);
    in.unidadAmbiente = op.indice(a);
    in.textoPresion = op.texto(p);
    in.unidadPresion = op.indice(p);
    in.aspersoresAbiertos = op.aspersoresAbiertos();
    return in;
}

bool simular(EstadoSim& est, Operador& op, const TablasCorrida& tablas) {
    return todoONada(est, op, [&tablas](EstadoSim& e, Operador& o) { pasos(e, o, tablas); });
}

bool simular(EstadoSim& est, Operador& op) { return simular(est, op, leeTablasCorrida()); }

}  // namespace autoclave
