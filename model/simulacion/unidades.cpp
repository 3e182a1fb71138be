/*
 * Works out the text a result box shows when an entry of its unit list is selected. conversion
 * picks the EstadoSim field for the Resultado, which is held in its base unit, and scales and
 * formats it for entry i. The helpers group results by magnitude: tiempo, temperatura and calor
 * each switch on entries 0..2. porEntero and entreEntero send single-precision values through
 * guarda. An index with no entry gets std::nullopt.
 */
#include "model/simulacion/unidades.h"

#include "data/conversiones.h"
#include "data/numeros.h"
#include "model/simulacion/avisos.h"
#include "model/catalogo/resultados.h"

namespace autoclave {

namespace {

// Two fixed decimals for most entries; the scientific format is kept for the largest scales, hours
// and the corrected pressure in kPa.
constexpr Formato kF = fijo(2);
constexpr Formato kE = cientifico(2);

// A tagged value combined with a whole-number constant keeps single
// precision when it holds a float; otherwise the arithmetic is double.
double porEntero(const Valor& x, int k) {
    if (x.esSingle()) return guarda(static_cast<double>(std::get<float>(x.v)) * k, "la conversión");
    return x.numero() * k;
}
double entreEntero(const Valor& x, int k) {
    if (x.esSingle()) return guarda(static_cast<double>(std::get<float>(x.v)) / k, "la conversión");
    return x.numero() / k;
}

// Entry 0 is seconds, 1 minutes, 2 hours; `minutos` lets the venting time use four decimals, so
// its 92.5 s gives 92.5 / 60 ≈ 1.5417 minutes.
std::optional<std::string> tiempo(const Valor& x, int i, Formato minutos) {
    switch (i) {
        case 0: return formatea(x.numero(), kF);
        case 1: return formatea(entreEntero(x, kSegundosPorMinuto), minutos);
        case 2: return formatea(entreEntero(x, kSegundosPorHora), kE);
    }
    return std::nullopt;
}

// °F to "C", "K", "F"; the difference from 32 is taken first.
std::optional<std::string> temperatura(double menos32, double x, int i) {
    // The caller has already subtracted 32, so 212 °F arrives as menos32 = 180 and gives 100 "C"
    // and 100 + kKelvinDelCero "K".
    switch (i) {
        case 0: return formatea(menos32 / kFahrenheitPorCelsius, kF);
        case 1: return formatea(menos32 / kFahrenheitPorCelsius + kKelvinDelCero, kF);
        case 2: return formatea(x, kF);
    }
    return std::nullopt;
}
std::optional<std::string> temperatura(float x, int i) {
    return temperatura(static_cast<double>(x) - kFahrenheitDelCero, x, i);
}
std::optional<std::string> temperatura(const Valor& x, int i) {
    // For a single-precision Valor the difference goes through guarda, as the whole-number
    // conversions do.
    double menos32 = x.esSingle() ? guarda(x.numero() - kFahrenheitDelCero, "la conversión") : x.numero() - kFahrenheitDelCero;
    return temperatura(menos32, x.numero(), i);
}

// Heat flow from Btu/s to "Btu/H", "Btu/s", "W".
std::optional<std::string> calor(double porHora, double x, int i) {
    // Entries 0 and 2 use the per-hour figure, which the caller computes so each heat result can
    // scale it its own way.
    switch (i) {
        case 0: return formatea(porHora, kF);
        case 1: return formatea(x, fijo(4));
        case 2: return formatea(porHora / kBtuHPorWatt, kF);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> conversion(const EstadoSim& e, Resultado r, int i) {
    // A result without data stays empty in every unit.
    if ((r == Resultado::NivelFinal || r == Resultado::TemperaturaFinal) && sinDatosEnfriamiento(e) && i >= 0 &&
        i <= 2)
        return std::string();
    switch (r) {
        case Resultado::TiempoVenteo: return tiempo(e.tventeo, i, fijo(4));
        case Resultado::TiempoEstabilizacion: return tiempo(e.testabiliza, i, kF);
        case Resultado::TiempoEnfriamiento: return tiempo(e.tenfria, i, kF);
        case Resultado::TemperaturaInterna: return temperatura(e.tint, i);
        case Resultado::TemperaturaCondensado: return temperatura(e.temconden, i);
        case Resultado::TemperaturaFinal: return temperatura(e.tempenfria, i);
        case Resultado::PresionInterna: {
            const double x = e.pint;
            // pint is held in psi, so entry 1 writes it unchanged.
            if (i == 0) return formatea(x * kPsiAMmHg, kF);
            if (i == 1) return formatea(x, kF);
            if (i == 2) return formatea(x * kPsiAKPaHeredada, kF);
            break;
        }
        case Resultado::PresionCorregida: {
            const double x = e.prescorr;
            // prescorr is held in mmHg, so entry 0 is the stored value.
            if (i == 0) return formatea(x, kF);
            if (i == 1) return formatea(x * kMmHgAPsiCorta, kF);
            if (i == 2) return formatea(x * kMmHgAKPa, kE);
            break;
        }
        case Resultado::CalorAmbiente:
            return calor(porEntero(e.calorAmbiente, kSegundosPorHora), e.calorAmbiente.numero(), i);
        case Resultado::CalorAprovechable: {
            const double x = e.caloraprove;
            // Only entry 0 sends the per-hour figure through guarda; entries 1 and 2 go through
            // calor unchecked.
            if (i == 0) return formatea(guarda(x * kSegundosPorHora, "la conversión"), kF);
            return calor(x * kSegundosPorHora, x, i);
        }
        case Resultado::FlujoCondensado: {
            // The condensate flow that the run shows and the report writes.
            const double x = e.flujo2;
            // This list has just two entries, lb/s and kg/s, both with seven decimals; entry 2
            // falls through to std::nullopt.
            if (i == 0) return formatea(x, fijo(7));
            if (i == 1) return formatea(x * kKgPorLibra, fijo(7));
            break;
        }
        case Resultado::NivelFinal:
            // The level is held in cm; entry 1 is metres and entry 2 feet, both with six decimals.
            if (i == 0) return formatea(e.nivel.numero(), kF);
            if (i == 1) return formatea(entreEntero(e.nivel, kCmPorM), fijo(6));
            if (i == 2) return formatea(e.nivel.numero() * kPiesPorCm, fijo(6));
            break;
    }
    return std::nullopt;
}

}  // namespace autoclave
