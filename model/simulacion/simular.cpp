#include "model/simulacion/simular.h"

#include <optional>
#include <utility>

#include "model/simulacion/correcion.h"
#include "model/operador/dialogos.h"
#include "data/numeros.h"
#include "data/propiedad.h"
#include "model/simulacion/coefconvectivo.h"
#include "model/simulacion/correlaciones.h"
#include "model/simulacion/enfriamiento.h"
#include "model/operador/transaccion.h"

namespace autoclave {

namespace {

// Saturated-steam table columns.
constexpr int16_t kTemperatura = 0, kPresion = 1, kHf = 4, kHfg = 5, kHg = 6;

constexpr double kPsiAMmHg = 51.7147523136;
constexpr double kMmHgAPsiEntrada = 0.0193368421053;  // typed pressure
constexpr double kKPaAPsi = 0.145042537652;

// A temperature box in its list's unit ("C", "K", "F") as °F.
float aFahrenheit(const std::string& texto, int unidad, const std::string& que) {
    if (unidad == 2) return leeSingle(texto, que);
    double x = leeDouble(texto, que);
    if (unidad == 1) return guarda((x - 273.15) * 1.8 + 32, que.c_str());
    return guarda(x * 1.8 + 32, que.c_str());
}

// The pressure box in its list's unit ("mmHg", "Psi", "KPa") as psi.
float aPsi(const std::string& texto, int unidad, const std::string& que) {
    if (unidad == 1) return leeSingle(texto, que);
    double x = leeDouble(texto, que);
    if (unidad == 2) return guarda(x * kKPaAPsi, que.c_str());
    return guarda(x * kMmHgAPsiEntrada, que.c_str());
}

float aCelsius(float fahrenheit) { return guarda((static_cast<double>(fahrenheit) - 32) / 1.8, "la temperatura ambiente"); }
float aMmHg(float psi) { return guarda(psi * kPsiAMmHg, "la presión ambiente"); }

void pasos(EstadoSim& e, Operador& op) {
    const EntradaSim in = leeEntradas(op);
    const bool abiertos = in.aspersoresAbiertos;

    if (e.ban < 32767) ++e.ban;

    // Recorder temperature, insisted on within 110..260 °F.
    e.temp = aFahrenheit(in.textoTemperatura, in.unidadTemperatura, "Text1 (temperatura del registrador)");
    pideValido(op, e.temp, 110.0f, 260.0f, "Error en la Entrada de Temperatura del Registrador",
               "Introduzca una Temperatura valida en ºF. (110-260)");
    op.selecciona("Combo5", 2);
    op.escribe("Text1", formatea(e.temp, "###0.00"));
    e.presion = leeSingle(in.textoPresion, "Text4 (presión ambiente)");

    // Every result list back on the unit its box is written in.
    static constexpr std::pair<const char*, int> kUnidadesBase[] = {
        {"Combo8", 0},  {"Combo1", 2},  {"Combo2", 1}, {"Combo13", 0}, {"Combo12", 2},
        {"Combo10", 0}, {"Combo11", 1}, {"Combo9", 1}, {"Combo14", 0}, {"Combo16", 2}};
    for (auto [lista, indice] : kUnidadesBase) op.selecciona(lista, indice);

    // Venting and cooking correlations.
    const float testabiliza = estabiliza(e.temp);
    e.testabiliza = testabiliza;
    op.escribe("Text8", formatea(testabiliza, "###0.00"));
    const float flumasi = flujocond(e.temp);
    e.flumasi = flumasi;
    e.flujo2 = redondea(flumasi, 8);
    op.selecciona("Combo7", 0);
    op.escribe("Text7", formatea(e.tventeo.numero(), "###0.00"));
    e.temconden = tempcond(e.temp);
    const float tint = tinterna(e.temp);
    e.tint = tint;
    op.escribe("Text5", formatea(tint, "###0.00"));
    const float tintr = redondea(tint, 2);
    e.pint = propiedad(tintr, kTemperatura, kPresion);
    op.escribe("Text6", formatea(e.pint, "###0.00"));
    const float tenfria = tiempoenfria(e.temp, abiertos);
    e.tenfria = tenfria;
    op.escribe("Text13", formatea(tenfria, "###0.00"));

    // Ambient conditions, checked before the steam trap's heat flow uses them.
    e.tempamb = aFahrenheit(in.textoAmbiente, in.unidadAmbiente, "Text3 (temperatura ambiente)");
    e.pamb = aPsi(in.textoPresion, in.unidadPresion, "Text4 (presión ambiente)");
    std::optional<float> celsiusAceptado, mmHgAceptado;
    // A value the operator had to replace is valid where the typed one was
    // not, so it differs from it.
    const float celsius = aCelsius(e.tempamb);
    float c = celsius;
    validaTemperaturaAmbiente(op, c);
    if (c != celsius) {
        celsiusAceptado = c;
        e.tempamb = guarda(c * 1.8 + 32, "la temperatura ambiente");
    }
    const float mmHg = aMmHg(e.pamb);
    float p = mmHg;
    validaPresionAmbiente(op, p);
    if (p != mmHg) {
        mmHgAceptado = p;
        e.pamb = guarda(p * kMmHgAPsiEntrada, "la presión ambiente");
    }

    // Steam trap: wall temperature, convection coefficient, heat flow.
    const float ttrampa = temptrampa(e.temp);
    const float hconv = coefconvectivo(ttrampa, e.tempamb);
    const float calortrampa = calotrampa(hconv, ttrampa, e.tempamb);
    e.calortrampa = calortrampa;

    // Barometric correction, in °C and mmHg.
    e.tempamb = celsiusAceptado.value_or(aCelsius(e.tempamb));
    e.pamb = mmHgAceptado.value_or(aMmHg(e.pamb));
    e.prescorr = correcion(op, e.pamb, e.tempamb);
    const float prescorrpsi = guarda(e.prescorr * kMmHgAPsiCorregida, "la presión corregida");
    const float qtrampa = redondea(calortrampa, 7);

    // Condensate balance.
    const float hfts = propiedad(e.temconden, kTemperatura, kHf);
    const float hgpamb = propiedad(prescorrpsi, kPresion, kHg);
    const float hfpop = propiedad(e.pint, kPresion, kHf);
    const float flumasitotal = masaconden(e.flujo2, hfts, hgpamb, hfpop, qtrampa);
    e.flumasitotal = flumasitotal;
    op.escribe("Text10", formatea(e.flujo2, "###0.000000"));
    const float masatotal = redondea(flumasitotal, 7);
    op.escribe("Text12", formatea(e.temconden, "###0.00"));

    const float hfgtop = propiedad(tintr, kTemperatura, kHfg);
    const float calorAmbiente = calorAmb(masatotal, hfgtop);
    e.calorAmbiente = calorAmbiente;
    op.escribe("Text9", formatea(calorAmbiente, "###0.0000"));

    // Intermediate values kept in the hidden boxes; the table is read again for each.
    op.escribe("Text17", textoDefecto(propiedad(e.temconden, kTemperatura, kHf)));
    op.escribe("Text18", textoDefecto(e.temconden));
    op.escribe("Text19", textoDefecto(propiedad(prescorrpsi, kPresion, kHg)));
    op.escribe("Text20", textoDefecto(prescorrpsi));
    op.escribe("Text21", textoDefecto(propiedad(e.pint, kPresion, kHf)));
    op.escribe("Text22", textoDefecto(e.pint));
    op.escribe("Text23", textoDefecto(propiedad(tintr, kTemperatura, kHfg)));
    op.escribe("Text24", textoDefecto(tintr));

    e.tempamb = guarda(e.tempamb * 1.8 + 32, "la temperatura ambiente");

    const float hpop = propiedad(e.pint, kPresion, kHg);
    const float htint = propiedad(tintr, kTemperatura, kHf);
    e.caloraprove = caloaprove(masatotal, hpop, htint);
    op.escribe("Text11", formatea(e.caloraprove, "###0.0000"));

    // Cooling stage.
    // Outside the fits' band the state keeps 0, but the boxes show no number.
    const bool conDatos = enfriamientoConDatos(e.temp);
    const float nivel = nivenfria(e.temp, abiertos);
    e.nivel = nivel;
    op.escribe("Text14", conDatos ? formatea(nivel, "###0.00") : "");
    e.tempenfria = temperenfria(e.temp, abiertos);
    op.escribe("Text16", conDatos ? formatea(e.tempenfria, "###0.00") : "");

    // "Solamente Correlaciones": both heats straight from the recorder temperature.
    if (e.ros == 0) {
        const double aprovechable = e.temp * 0.0365 - 3.4957;
        const double perdido = e.temp * 0.0364 - 3.4826;
        op.escribe("Text11", formatea(aprovechable, "###0.0000"));
        op.escribe("Text9", formatea(perdido, "###0.0000"));
        e.caloraprove = guarda(aprovechable, "el calor aprovechable");
        e.calorAmbiente = guarda(perdido, "el calor perdido al ambiente");
    }
}

}  // namespace

EntradaSim leeEntradas(Operador& op) {
    EntradaSim in;
    in.textoTemperatura = op.texto("Text1");
    in.unidadTemperatura = op.indice("Combo5");
    in.textoAmbiente = op.texto("Text3");
    in.unidadAmbiente = op.indice("Combo3");
    in.textoPresion = op.texto("Text4");
    in.unidadPresion = op.indice("Combo4");
    in.aspersoresAbiertos = op.aspersoresAbiertos();
    return in;
}

bool simular(EstadoSim& est, Operador& op) { return todoONada(est, op, pasos); }

}  // namespace autoclave
