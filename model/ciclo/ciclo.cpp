#include "model/ciclo/ciclo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "data/error.h"
#include "data/conversiones.h"
#include "data/numeros.h"
#include "data/tablas.h"
#include "data/validacion.h"
#include "model/simulacion/enfriamiento.h"
#include "model/ciclo/letalidad.h"
#include "model/simulacion/simular.h"

namespace autoclave {

namespace {

// Saturated-steam table columns.
constexpr int kTemperatura = 0, kPresion = 1;

// Plotted points stay within 5 s; the step is a hair shorter so that the
// times, stored as floats, do not drift past it late in a long hold.
constexpr double kPasoPuntos = 4.99;

float consulta(const Tabla& vapor, int clave, int columna, float valor, const char* unidad) {
    auto v = buscaValor(vapor, clave, columna, valor);
    if (!v)
        throw ErrorEjecucion("La tabla de vapor \"" + vapor.archivo + "\" no llega a " + textoDefecto(valor) +
                             " " + unidad + ", que pide la gráfica del ciclo");
    return *v;
}

// Offsets in [0, d] of a stage's points: both ends and equal steps between.
std::vector<double> instantes(double d) {
    const int n = std::max(1, static_cast<int>(std::ceil(d / kPasoPuntos)));
    std::vector<double> s(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = d * i / n;
    s.back() = d;
    return s;
}

struct Constructor {
    Ciclo& ciclo;
    double inicio = 0;        // s from steam on of the stage being built
    double f0Previo = 0;      // min accumulated before it
    bool f0Valido = true;     // every stage so far had data

    // A stage whose temperature and pressure at offset s come from `punto`;
    // `f0Hasta(s)` is the lethality from the stage's start to s (min).
    void etapa(EtapaCiclo e, double d, bool esquematica,
               const std::function<PuntoCiclo(double)>& punto,
               const std::function<double(double, double)>& f0Tramo) {
        TramoCiclo tramo{e, static_cast<float>(inicio), static_cast<float>(inicio + d), {}, {}, {}, esquematica};
        const std::vector<double> s = instantes(d);
        double acumulado = 0;
        bool conDatos = true;
        for (size_t i = 0; i < s.size(); ++i) {
            PuntoCiclo p = punto(s[i]);
            p.t = static_cast<float>(inicio + s[i]);
            p.etapa = e;
            if (!p.temperatura) conDatos = false;
            if (conDatos && i > 0) acumulado += f0Tramo(s[i - 1], s[i]);
            if (conDatos && f0Valido) p.f0 = guarda(f0Previo + acumulado, "la letalidad acumulada");
            ciclo.puntos.push_back(p);
        }
        const size_t primero = ciclo.puntos.size() - s.size();
        tramo.temperaturaInicio = ciclo.puntos[primero].temperatura;
        tramo.temperaturaFin = ciclo.puntos.back().temperatura;
        if (conDatos) {
            tramo.f0 = guarda(acumulado, "la letalidad de la etapa");
            f0Previo += acumulado;
        } else {
            f0Valido = false;
        }
        ciclo.tramos.push_back(tramo);
        inicio += d;
    }
};

}  // namespace

const std::string& nombreEtapa(EtapaCiclo e) {
    static const std::string nombres[] = {"Venteo", "Estabilizacion", "Proceso", "Enfriamiento"};
    return nombres[static_cast<int>(e)];
}

const std::string& nombreEtapaLegible(EtapaCiclo e) {
    static const std::string nombres[] = {"Venteo", "Estabilización", "Proceso", "Enfriamiento"};
    return nombres[static_cast<int>(e)];
}

namespace {

// Compared as given and printed exactly: a value just outside a bound never
// slips in by rounding, nor reads as the bound in the message.
template <typename T>
void compruebaOpcion(T x, float min, float max, const char* que, const char* unidad, const char* valida) {
    if (x >= static_cast<T>(min) && x <= static_cast<T>(max)) return;
    throw ErrorEjecucion(std::string(que) + " fuera de rango: " + textoExacto(x) + " " + unidad + " (" + valida +
                         " de " + textoDefecto(min) + " a " + textoDefecto(max) + " " + unidad + ")");
}

template <typename T>
void valida(T tiempoMin, T trefF, T zF) {
    compruebaOpcion(tiempoMin, 0, kTiempoProcesoMax, "Tiempo de proceso", "min", "válido");
    compruebaOpcion(trefF, kTrefMin, kTrefMax, "Temperatura de referencia", "°F", "válida");
    compruebaOpcion(zF, kZMin, kZMax, "Valor z", "°F", "válido");
}

}  // namespace

void validaOpciones(const OpcionesCiclo& o) { valida(o.tiempoProcesoMin, o.trefF, o.zF); }

void validaOpciones(double tiempoProcesoMin, double trefF, double zF) { valida(tiempoProcesoMin, trefF, zF); }

Ciclo calculaCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones) {
    validaOpciones(opciones);
    if (est.tventeo.vacio() || est.testabiliza.vacio() || est.tint.vacio() || est.tenfria.vacio())
        throw ErrorEjecucion("No hay una simulación completa de la que trazar el ciclo");
    return calculaCiclo(est, abiertos, opciones, leeTabla(tablaVapor()));
}

Ciclo calculaCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, const Tabla& vapor) {
    validaOpciones(opciones);
    if (est.tventeo.vacio() || est.testabiliza.vacio() || est.tint.vacio() || est.tenfria.vacio())
        throw ErrorEjecucion("No hay una simulación completa de la que trazar el ciclo");

    const float pbar = guarda(est.prescorr * kMmHgAPsiCorta, "la presión corregida");
    const float tsat = consulta(vapor, kPresion, kTemperatura, pbar, "psia");
    // Steam over water at T, but the vessel never falls below the atmosphere.
    auto presionA = [&](float T) { return std::max(pbar, consulta(vapor, kTemperatura, kPresion, T, "ºF")); };

    Ciclo ciclo;
    ciclo.puntos.reserve(static_cast<size_t>(
        (est.tventeo.numero() + est.testabiliza.numero() + opciones.tiempoProcesoMin * 60.0 + est.tenfria.numero()) /
            kPasoPuntos +
        8));
    ciclo.opciones = opciones;
    ciclo.abiertos = abiertos;
    const double tint = est.tint.numero();
    const double tenfria = static_cast<float>(est.tenfria.numero());
    const Letalidad let{opciones.trefF, opciones.zF};
    Constructor c{ciclo};

    // A straight line in time from temperature a to b over d seconds.
    auto recta = [&](EtapaCiclo e, double a, double b, double d, bool presionFija) {
        auto T = [=](double s) { return d > 0 ? a + (b - a) * s / d : (s > 0 ? b : a); };
        c.etapa(
            e, d, true,
            [&, T](double s) {
                const float t = guarda(T(s), "la temperatura del ciclo");
                return PuntoCiclo{0, e, t, presionFija ? pbar : presionA(t), {}, {}};
            },
            [&, T](double s0, double s1) { return letalidadRecta(let, T(s0), T(s1), s1 - s0); });
    };

    recta(EtapaCiclo::Venteo, est.tempamb, tsat, est.tventeo.numero(), true);
    recta(EtapaCiclo::Estabilizacion, tsat, tint, est.testabiliza.numero(), false);

    const float pProceso = std::max(pbar, est.pint);
    c.etapa(
        EtapaCiclo::Proceso, opciones.tiempoProcesoMin * 60.0, false,
        [&](double) { return PuntoCiclo{0, EtapaCiclo::Proceso, static_cast<float>(tint), pProceso, {}, {}}; },
        [tasa = tasaLetal(let, tint)](double s0, double s1) { return tasa * (s1 - s0) / 60; });

    // The cooling fits start a few ºF above the hold in part of their band;
    // no retort heats up when its steam is shut off, so the curve is capped
    // at the hold temperature. A curve that starts below it is a step down.
    const float tope = static_cast<float>(tint);
    auto curva = [&](double t) -> std::optional<float> {
        const std::optional<float> T = temperaturaEnfriando(est.temp, abiertos, t);
        if (!T) return std::nullopt;
        return std::min(*T, tope);
    };
    c.etapa(
        EtapaCiclo::Enfriamiento, tenfria, false,
        [&](double t) {
            PuntoCiclo p{0, EtapaCiclo::Enfriamiento, curva(t), {}, nivelEnfriando(est.temp, abiertos, t), {}};
            if (p.temperatura) p.presion = presionA(*p.temperatura);
            return p;
        },
        [&](double t0, double t1) { return letalidadCurva(let, [&](double t) { return *curva(t); }, t0, t1); });

    ciclo.enfriamientoConDatos = ciclo.tramos.back().f0.has_value();
    if (c.f0Valido) ciclo.f0 = guarda(c.f0Previo, "la letalidad del ciclo");
    return ciclo;
}

}  // namespace autoclave
