#include "model/producto/productociclo.h"

#include <functional>

#include "data/error.h"
#include "data/numeros.h"
#include "model/producto/puntofrio.h"

namespace autoclave {

void validaF0Objetivo(float f0Objetivo) {
    if (!(f0Objetivo >= kF0ObjetivoMin && f0Objetivo <= kF0ObjetivoMax))
        throw ErrorEjecucion("F0 objetivo fuera de rango: " + textoDefecto(f0Objetivo) + " min (válido de " +
                             textoDefecto(kF0ObjetivoMin) + " a " + textoDefecto(kF0ObjetivoMax) + " min)");
}

ProductoCiclo calculaProductoCiclo(const Ciclo& ciclo, const Producto& producto, float f0Objetivo, bool conDiseno) {
    validaProducto(producto);
    validaF0Objetivo(f0Objetivo);
    ProductoCiclo r;
    r.producto = producto;
    r.penetracion = penetracion(producto);
    r.f0ObjetivoMin = f0Objetivo;
    const Letalidad let{ciclo.opciones.trefF, ciclo.opciones.zF};

    // The retort's history ends at the first point without data.
    PuntoFrio frio(producto);
    size_t conDatos = 0;
    while (conDatos < ciclo.puntos.size() && ciclo.puntos[conDatos].temperatura) {
        frio.agrega(ciclo.puntos[conDatos].t, *ciclo.puntos[conDatos].temperatura);
        ++conDatos;
    }

    std::vector<double> f0Etapa(ciclo.tramos.size(), 0.0);
    std::vector<bool> etapaConDatos(ciclo.tramos.size(), true);
    double acumulado = 0, previa = 0;
    r.puntos.reserve(ciclo.puntos.size());
    for (size_t i = 0; i < ciclo.puntos.size(); ++i) {
        const PuntoCiclo& p = ciclo.puntos[i];
        PuntoProductoCiclo q{p.t, {}, {}};
        const auto e = static_cast<size_t>(p.etapa);
        if (i < conDatos) {
            const double T = frio.en(p.t);
            if (i > 0) {
                const double f = letalidadRecta(let, previa, T, static_cast<double>(p.t) - ciclo.puntos[i - 1].t);
                acumulado += f;
                f0Etapa[e] += f;
            }
            previa = T;
            q.temperatura = guarda(T, "la temperatura del producto");
            q.f0 = guarda(acumulado, "la letalidad del producto");
            r.temperaturaFinal = q.temperatura;
        } else if (e < etapaConDatos.size()) {
            etapaConDatos[e] = false;
        }
        r.puntos.push_back(q);
    }
    bool todas = true;
    for (size_t e = 0; e < ciclo.tramos.size(); ++e) {
        EtapaProducto etapa{ciclo.tramos[e].etapa, {}};
        if (etapaConDatos[e])
            etapa.f0 = guarda(f0Etapa[e], "la letalidad del producto");
        else
            todas = false;
        r.etapas.push_back(etapa);
    }
    if (todas) r.f0 = guarda(acumulado, "la letalidad del producto");
    if (r.temperaturaFinal)
        r.letalidadPendiente = *r.temperaturaFinal > ciclo.opciones.trefF - 4 * ciclo.opciones.zF;
    if (conDiseno) r.tiempoProcesoNecesarioMin = tiempoProcesoNecesario(ciclo, producto, f0Objetivo);
    r.disenoSoloCalentamiento = !ciclo.enfriamientoConDatos;
    return r;
}

namespace {

constexpr int kDecimasMax = 6000;        // 600 min in tenths
constexpr double kSegundosDecima = 6;    // one tenth of a minute

// F at the cold spot as a function of the hold, in tenths of a minute. What
// comes before the hold is followed once; the hold's lethality is summed
// once, as far as it is asked, and each trial only follows the cooling.
class Diseno {
public:
    Diseno(const Ciclo& ciclo, const Producto& producto)
        : let_{ciclo.opciones.trefF, ciclo.opciones.zF}, base_(producto), largo_(base_) {
        const TramoCiclo& proceso = ciclo.tramos.at(static_cast<size_t>(EtapaCiclo::Proceso));
        const TramoCiclo& enfriamiento = ciclo.tramos.at(static_cast<size_t>(EtapaCiclo::Enfriamiento));
        inicioProceso_ = proceso.inicio;
        tint_ = *proceso.temperaturaInicio;
        std::vector<const PuntoCiclo*> previos;
        for (const PuntoCiclo& p : ciclo.puntos) {
            if (p.etapa == EtapaCiclo::Venteo || p.etapa == EtapaCiclo::Estabilizacion) previos.push_back(&p);
            if (p.etapa == EtapaCiclo::Enfriamiento && p.temperatura)
                enfriamiento_.push_back({static_cast<double>(p.t) - enfriamiento.inicio, *p.temperatura});
        }
        if (!ciclo.enfriamientoConDatos) enfriamiento_.clear();
        for (const PuntoCiclo* p : previos) base_.agrega(p->t, *p->temperatura);
        double previa = 0;
        for (size_t i = 0; i < previos.size(); ++i) {
            const double T = base_.en(previos[i]->t);
            if (i > 0) f0Previo_ += letalidadRecta(let_, previa, T, static_cast<double>(previos[i]->t) - previos[i - 1]->t);
            previa = T;
        }
        largo_ = base_;
        largo_.agrega(inicioProceso_ + kDecimasMax * kSegundosDecima, tint_);
        proceso_.push_back(0);
        tasaPrevia_ = tasaLetal(let_, largo_.en(inicioProceso_));
    }

    double f0(int decimas) { return f0Previo_ + f0Proceso(decimas) + f0Enfriamiento(decimas); }

private:
    // Simpson over each tenth of a minute of the hold.
    double f0Proceso(int decimas) {
        while (static_cast<int>(proceso_.size()) <= decimas) {
            const double t0 = inicioProceso_ + (proceso_.size() - 1) * kSegundosDecima;
            const double medio = tasaLetal(let_, largo_.en(t0 + kSegundosDecima / 2));
            const double fin = tasaLetal(let_, largo_.en(t0 + kSegundosDecima));
            proceso_.push_back(proceso_.back() + kSegundosDecima / 6 * (tasaPrevia_ + 4 * medio + fin) / 60);
            tasaPrevia_ = fin;
        }
        return proceso_[static_cast<size_t>(decimas)];
    }

    double f0Enfriamiento(int decimas) {
        if (enfriamiento_.empty()) return 0;
        PuntoFrio frio = base_;
        const double fin = inicioProceso_ + decimas * kSegundosDecima;
        if (decimas > 0) frio.agrega(fin, tint_);
        for (const auto& [s, T] : enfriamiento_) frio.agrega(fin + s, T);
        double f0 = 0, previa = 0;
        for (size_t i = 0; i < enfriamiento_.size(); ++i) {
            const double T = frio.en(fin + enfriamiento_[i].first);
            if (i > 0) f0 += letalidadRecta(let_, previa, T, enfriamiento_[i].first - enfriamiento_[i - 1].first);
            previa = T;
        }
        return f0;
    }

    Letalidad let_;
    double inicioProceso_ = 0, tint_ = 0;
    std::vector<std::pair<double, double>> enfriamiento_;  // offset from the cooling's start (s), °F
    PuntoFrio base_;   // the history up to the hold's start
    PuntoFrio largo_;  // and on through the longest hold
    double f0Previo_ = 0;
    std::vector<double> proceso_;  // the hold's F after each tenth of a minute
    double tasaPrevia_ = 0;
};

}  // namespace

std::optional<float> tiempoProcesoNecesario(const Ciclo& ciclo, const Producto& producto, float f0Objetivo) {
    validaProducto(producto);
    validaF0Objetivo(f0Objetivo);
    if (ciclo.tramos.size() != 4) throw ErrorEjecucion("El ciclo no tiene sus cuatro etapas");
    Diseno d(ciclo, producto);
    auto alcanza = [&](int decimas) { return d.f0(decimas) >= f0Objetivo; };
    if (alcanza(0)) return 0.0f;
    // F grows with the hold: double the trial until it reaches, then halve the gap.
    int bajo = 0, alto = 1;
    while (alto < kDecimasMax && !alcanza(alto)) {
        bajo = alto;
        alto = std::min(2 * alto, kDecimasMax);
    }
    if (alto == kDecimasMax && !alcanza(alto)) return std::nullopt;
    while (alto - bajo > 1) {
        const int medio = (bajo + alto) / 2;
        (alcanza(medio) ? alto : bajo) = medio;
    }
    return static_cast<float>(alto / 10.0);
}

}  // namespace autoclave
