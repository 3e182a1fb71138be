#include "model/ciclo/ciclo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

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

// A stage of d seconds has its points at n + 1 equal steps, both ends included.
int pasosEtapa(double d) { return std::max(1, static_cast<int>(std::ceil(d / kPasoPuntos))); }

// Sums the cycle's lethality stage by stage over the offsets of its points.
// The chart and the F0 alone both go through here, so they give the same
// float. The view `v` sees each stage and point as it is summed:
//   v.empieza(etapa, inicio, d, esquematica)   before the first point
//   v.punto(etapa, inicio + s, s, T)           at each offset s, T none without data
//   v.acumulada(f)                             the lethality from steam on to that point
//   v.termina(f)                               the stage's lethality, none without data
// A view with kSoloF0 stops a stage at its first point without data: no
// later sum can count then.
template <typename Vista>
struct Acumulador {
    Vista& v;
    double inicio = 0;     // s from steam on of the stage being summed
    double f0Previo = 0;   // min accumulated before it
    bool f0Valido = true;  // every stage so far had data

    // `temperatura(s)` is the temperature at offset s (none without data);
    // `f0Tramo(s0, s1)` the lethality between two offsets (min), asked for
    // only while every point so far had data, just after `temperatura(s1)`.
    template <typename Temperatura, typename Tramo>
    void etapa(EtapaCiclo e, double d, bool esquematica, Temperatura&& temperatura, Tramo&& f0Tramo) {
        v.empieza(e, inicio, d, esquematica);
        const int n = pasosEtapa(d);
        double acumulado = 0, anterior = 0;
        bool conDatos = true;
        for (int i = 0; i <= n; ++i) {
            const double s = i == n ? d : d * i / n;
            const std::optional<float> T = temperatura(s);
            v.punto(e, inicio + s, s, T);
            if (!T) {
                conDatos = false;
                if constexpr (Vista::kSoloF0) break;
            }
            if (conDatos && i > 0) acumulado += f0Tramo(anterior, s);
            if (conDatos && f0Valido) v.acumulada(guarda(f0Previo + acumulado, "la letalidad acumulada"));
            anterior = s;
        }
        std::optional<float> f0Etapa;
        if (conDatos) {
            f0Etapa = guarda(acumulado, "la letalidad de la etapa");
            f0Previo += acumulado;
        } else {
            f0Valido = false;
        }
        v.termina(f0Etapa);
        inicio += d;
    }
};

void compruebaCorrida(const EstadoSim& est, const OpcionesCiclo& opciones) {
    validaOpciones(opciones);
    if (est.tventeo.vacio() || est.testabiliza.vacio() || est.tint.vacio() || est.tenfria.vacio())
        throw ErrorEjecucion("No hay una simulación completa de la que trazar el ciclo");
}

// The barometer's pressure (psia) as the cycle uses it.
float presionBarometro(const EstadoSim& est) { return guarda(est.prescorr * kMmHgAPsiCorta, "la presión corregida"); }

// The four stages of the run `est` in order, with their temperatures and
// lethality, shown to the view `v`; `tsat` is the boiling point (°F) at the
// barometer. Returns the whole cycle's F (min), none when a stage has no data.
template <typename Vista>
std::optional<float> recorreCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, float tsat,
                                  Vista& v) {
    const double tint = est.tint.numero();
    const double tenfria = static_cast<float>(est.tenfria.numero());
    const Letalidad let{opciones.trefF, opciones.zF};
    Acumulador<Vista> c{v};

    // A straight line in time from temperature a to b over d seconds.
    auto recta = [&](EtapaCiclo e, double a, double b, double d) {
        auto T = [=](double s) { return d > 0 ? a + (b - a) * s / d : (s > 0 ? b : a); };
        c.etapa(
            e, d, true, [&](double s) -> std::optional<float> { return guarda(T(s), "la temperatura del ciclo"); },
            [&](double s0, double s1) { return letalidadRecta(let, T(s0), T(s1), s1 - s0); });
    };
    recta(EtapaCiclo::Venteo, est.tempamb, tsat, est.tventeo.numero());
    recta(EtapaCiclo::Estabilizacion, tsat, tint, est.testabiliza.numero());

    c.etapa(
        EtapaCiclo::Proceso, opciones.tiempoProcesoMin * 60.0, false,
        [tint](double) -> std::optional<float> { return static_cast<float>(tint); },
        [tasa = tasaLetal(let, tint)](double s0, double s1) { return tasa * (s1 - s0) / 60; });

    // The cooling fits start a few ºF above the hold in part of their band;
    // no retort heats up when its steam is shut off, so the curve is capped
    // at the hold temperature. A curve that starts below it is a step down.
    const float tope = static_cast<float>(tint);
    const std::optional<CurvaEnfriando> enfriando = curvaEnfriando(est.temp, abiertos);
    auto curva = [&](double t) -> std::optional<float> {
        if (!enfriando) return std::nullopt;
        return std::min(enfriando->en(t), tope);
    };
    auto tasa = [&](double t) { return tasaLetal(let, *curva(t)); };
    // The rate at each point, kept for the pieces that end there.
    double tasaAnterior = 0, tasaPunto = 0;
    c.etapa(
        EtapaCiclo::Enfriamiento, tenfria, false,
        [&](double t) {
            const std::optional<float> T = curva(t);
            if (T) {
                tasaAnterior = tasaPunto;
                tasaPunto = tasaLetal(let, *T);
            }
            return T;
        },
        [&](double t0, double t1) { return letalidadCurva(tasa, t0, t1, tasaAnterior, tasaPunto); });

    if (!c.f0Valido) return std::nullopt;
    return guarda(c.f0Previo, "la letalidad del ciclo");
}

// The chart's view: every point with its pressure and water level.
struct VistaGrafica {
    static constexpr bool kSoloF0 = false;
    Ciclo& ciclo;
    const EstadoSim& est;
    const Tabla& vapor;
    float pbar;
    TramoCiclo tramo{};
    std::size_t primero = 0;

    // Steam over water at T, but the vessel never falls below the atmosphere.
    float presionA(float T) const { return std::max(pbar, consulta(vapor, kTemperatura, kPresion, T, "ºF")); }

    void empieza(EtapaCiclo e, double inicio, double d, bool esquematica) {
        tramo = TramoCiclo{e, static_cast<float>(inicio), static_cast<float>(inicio + d), {}, {}, {}, esquematica};
        primero = ciclo.puntos.size();
    }
    void punto(EtapaCiclo e, double t, double s, std::optional<float> T) {
        PuntoCiclo p{static_cast<float>(t), e, T, {}, {}, {}};
        switch (e) {
            case EtapaCiclo::Venteo: p.presion = pbar; break;
            case EtapaCiclo::Estabilizacion: p.presion = presionA(*T); break;
            case EtapaCiclo::Proceso: p.presion = std::max(pbar, est.pint); break;
            case EtapaCiclo::Enfriamiento:
                p.nivel = nivelEnfriando(est.temp, ciclo.abiertos, s);
                if (T) p.presion = presionA(*T);
                break;
        }
        ciclo.puntos.push_back(p);
    }
    void acumulada(float f0) { ciclo.puntos.back().f0 = f0; }
    void termina(std::optional<float> f0) {
        tramo.temperaturaInicio = ciclo.puntos[primero].temperatura;
        tramo.temperaturaFin = ciclo.puntos.back().temperatura;
        tramo.f0 = f0;
        ciclo.tramos.push_back(tramo);
    }
};

// The F0 alone draws nothing, but refuses a steam table the chart would
// refuse, at the same point and with the same error: one that does not reach
// a temperature whose pressure the chart looks up. Within the table's keys
// every lookup succeeds, so only the ends need comparing.
struct VistaF0 {
    static constexpr bool kSoloF0 = true;
    const Tabla& vapor;
    float primera, ultima;  // the table's first and last temperatures

    explicit VistaF0(const Tabla& t) : vapor(t), primera(t(0, kTemperatura)), ultima(t(t.filas - 1, kTemperatura)) {}
    void empieza(EtapaCiclo, double, double, bool) {}
    void punto(EtapaCiclo e, double, double, const std::optional<float>& T) {
        const bool consultaPresion = e == EtapaCiclo::Estabilizacion || e == EtapaCiclo::Enfriamiento;
        if (consultaPresion && T && !(*T >= primera && *T <= ultima))
            consulta(vapor, kTemperatura, kPresion, *T, "ºF");
    }
    void acumulada(float) {}
    void termina(const std::optional<float>&) {}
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
    compruebaCorrida(est, opciones);
    return calculaCiclo(est, abiertos, opciones, leeTabla(tablaVapor()));
}

Ciclo calculaCiclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, const Tabla& vapor) {
    compruebaCorrida(est, opciones);
    const float pbar = presionBarometro(est);
    const float tsat = consulta(vapor, kPresion, kTemperatura, pbar, "psia");

    Ciclo ciclo;
    ciclo.puntos.reserve(static_cast<size_t>(
        (est.tventeo.numero() + est.testabiliza.numero() + opciones.tiempoProcesoMin * 60.0 + est.tenfria.numero()) /
            kPasoPuntos +
        8));
    ciclo.opciones = opciones;
    ciclo.abiertos = abiertos;
    VistaGrafica v{ciclo, est, vapor, pbar};
    ciclo.f0 = recorreCiclo(est, abiertos, opciones, tsat, v);
    ciclo.enfriamientoConDatos = ciclo.tramos.back().f0.has_value();
    return ciclo;
}

std::optional<float> f0Ciclo(const EstadoSim& est, bool abiertos, const OpcionesCiclo& opciones, const Tabla& vapor) {
    compruebaCorrida(est, opciones);
    const float tsat = consulta(vapor, kPresion, kTemperatura, presionBarometro(est), "psia");
    // Outside the cooling fits' band the cooling has no data from its first
    // point, so the cycle has no F0 whatever the stages before it sum.
    if (!curvaEnfriando(est.temp, abiertos)) return std::nullopt;
    VistaF0 v(vapor);
    return recorreCiclo(est, abiertos, opciones, tsat, v);
}

}  // namespace autoclave
