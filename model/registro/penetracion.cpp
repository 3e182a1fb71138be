#include "model/registro/penetracion.h"

#include <cmath>
#include <limits>

#include "data/numeros.h"

namespace autoclave {

namespace {

// Deficits below 1 °F are within a thermocouple's error; above half the
// initial deficit the slower-decaying terms of the come-up still bend the line.
constexpr double kDeficitMinimoF = 1;
// The part of a linear come-up that counts as time at the hold temperature.
constexpr double kCeroCorregido = 0.58;
constexpr int kLecturasMinimas = 3;

}  // namespace

AjustePenetracion ajustaPenetracion(const DatosPenetracion& d) {
    AjustePenetracion a;
    const std::vector<double>& t = *d.tMin;
    const std::vector<double>& T = *d.tempF;
    if (T.empty()) {
        a.motivo = "la columna no tiene lecturas";
        return a;
    }
    const double deficitInicial = d.trhF - T.front();
    const double maximo = deficitInicial / 2;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] < d.cutMin || t[i] > d.finMin) continue;
        const double deficit = d.trhF - T[i];
        if (!(deficit >= kDeficitMinimoF && deficit <= maximo)) continue;
        const double y = std::log10(deficit);
        n += 1, sx += t[i], sy += y, sxx += t[i] * t[i], sxy += t[i] * y;
    }
    a.lecturas = static_cast<int>(n);
    if (a.lecturas < kLecturasMinimas) {
        a.motivo = "solo " + std::to_string(a.lecturas) + (a.lecturas == 1 ? " lectura" : " lecturas") +
                   " del calentamiento con el déficit TRh − T entre 1 °F y la mitad del inicial (" +
                   textoDefecto(static_cast<float>(maximo)) + " °F); hacen falta 3";
        return a;
    }
    // Centred sums: the times of a long log are large next to their spread.
    const double mx = sx / n, my = sy / n;
    const double vxx = sxx - n * mx * mx;
    const double vxy = sxy - n * mx * my;
    if (!(vxx > 0)) {
        a.motivo = "las lecturas del ajuste tienen todas el mismo tiempo";
        return a;
    }
    const double pendiente = vxy / vxx;
    const double ordenada = my - pendiente * mx;
    a.pendiente = static_cast<float>(pendiente);
    a.ordenada = static_cast<float>(ordenada);
    if (!(pendiente < 0)) {
        a.motivo = "la recta del ajuste no desciende: la temperatura no se acerca a TRh";
        return a;
    }
    const double fh = -1 / pendiente;
    const double jh = std::pow(10.0, ordenada + pendiente * kCeroCorregido * d.cutMin) / deficitInicial;
    constexpr double kMayor = std::numeric_limits<float>::max();
    if (!(fh <= kMayor && jh <= kMayor)) {
        a.motivo = "la recta del ajuste es casi horizontal: fh y jh no caben en la escala";
        return a;
    }
    a.fhMin = static_cast<float>(fh);
    a.jh = static_cast<float>(jh);
    return a;
}

}  // namespace autoclave
