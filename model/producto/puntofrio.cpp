#include "model/producto/puntofrio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace autoclave {

namespace {

// A mode's term is left out once it is below this at the centre (°F).
constexpr double kDespreciable = 1e-10;

PuntoFrioConduccion conduccion(const Producto& p) {
    return PuntoFrioConduccion(std::make_shared<const ModosConduccion>(modosConduccion(p)), p.temperaturaInicialF);
}

}  // namespace

PuntoFrioConduccion::PuntoFrioConduccion(std::shared_ptr<const ModosConduccion> modos, double inicial)
    : modos_(std::move(modos)), inicial_(inicial) {
    size_t total = 0;
    for (int n : modos_->nmax) total += static_cast<size_t>(n);
    q_.assign(total, 0.0);
    er_.resize(modos_->lr.size());
    ez_.resize(modos_->lz.size());
}

void PuntoFrioConduccion::agrega(double t, double T) {
    if (!t_.empty()) {
        const double d = t - t_.back();
        pendiente_.push_back(d > 0 ? (T - T_.back()) / d : 0.0);
    }
    t_.push_back(t);
    T_.push_back(T);
}

void PuntoFrioConduccion::procesa(size_t j) {
    const ModosConduccion& m = *modos_;
    const double salto = j == 0 ? T_[0] - inicial_ : (t_[j] == t_[j - 1] ? T_[j] - T_[j - 1] : 0.0);
    const double cambio = pendiente_[j] - pendienteActual_;
    pendienteActual_ = pendiente_[j];
    // A point along a straight stretch (a hold) is no corner: the sums stay
    // as they are and keep decaying from their own time.
    if (j > 0 && cambio == 0 && salto == 0) return;
    const double x = j == 0 ? 0.0 : t_[j] - tq_;
    tq_ = t_[j];
    if (x > 0) {
        for (size_t a = 0; a < m.lr.size(); ++a) er_[a] = std::exp(-m.lr[a] * x);
        for (size_t b = 0; b < m.lz.size(); ++b) ez_[b] = std::exp(-m.lz[b] * x);
    }
    double cota = 0;
    size_t k = 0;
    for (size_t a = 0; a < m.lr.size(); ++a) {
        const auto nmax = static_cast<size_t>(m.nmax[a]);
        for (size_t b = 0; b < nmax; ++b, ++k) {
            double q = q_[k];
            if (x > 0) q *= er_[a] * ez_[b];
            q += cambio / (m.lr[a] + m.lz[b]) - salto;
            q_[k] = q;
            cota = std::max(cota, std::abs(m.ar[a] * m.az[b] * q));
        }
    }
    cota_ = cota;
}

double PuntoFrioConduccion::suma(double t) {
    const ModosConduccion& m = *modos_;
    const double x = t - tq_;
    if (cota_ == 0) return 0;
    double total = 0;
    size_t listos = 0;  // axial factors computed for this x
    size_t k = 0;
    for (size_t a = 0; a < m.lr.size(); ++a) {
        const double er = std::exp(-m.lr[a] * x);
        if (listos == 0) {
            ez_[0] = std::exp(-m.lz[0] * x);
            listos = 1;
        }
        if (er * ez_[0] * cota_ < kDespreciable) break;
        const auto nmax = static_cast<size_t>(m.nmax[a]);
        for (size_t b = 0; b < nmax; ++b) {
            if (b >= listos) {
                ez_[b] = std::exp(-m.lz[b] * x);
                listos = b + 1;
            }
            const double f = er * ez_[b];
            if (f * cota_ < kDespreciable) break;
            total += m.ar[a] * m.az[b] * q_[k + b] * f;
        }
        k += nmax;
    }
    return total;
}

double PuntoFrioConduccion::en(double t) {
    if (t_.empty() || t < t_[0] + modos_->sinEfecto) return inicial_;
    const double tau = t - modos_->sinEfecto;
    // Corners are taken while the point after them is known (it fixes the slope).
    while (procesadas_ + 1 < t_.size() && t_[procesadas_] <= tau) procesa(procesadas_++);
    if (procesadas_ == 0) return inicial_;
    const size_t u = procesadas_ - 1;
    const double superficie = T_[u] + pendienteActual_ * (tau - t_[u]);
    return superficie + pendienteActual_ * (modos_->sinEfecto - modos_->retraso) + suma(t);
}

PuntoFrioConveccion::PuntoFrioConveccion(double fhMin, double inicial)
    : k_(std::numbers::ln10 / (fhMin * 60)), Tc_(inicial) {}

void PuntoFrioConveccion::agrega(double t, double T) {
    t_.push_back(t);
    T_.push_back(T);
}

void PuntoFrioConveccion::avanza(double hasta) {
    while (tc_ < hasta) {
        if (tramo_ + 1 < t_.size()) {
            const double t0 = t_[tramo_], t1 = t_[tramo_ + 1];
            if (t1 <= tc_) {
                ++tramo_;
                continue;
            }
            const double s = (T_[tramo_ + 1] - T_[tramo_]) / (t1 - t0);
            const double fin = std::min(hasta, t1);
            const double a = T_[tramo_] + s * (tc_ - t0);
            const double b = T_[tramo_] + s * (fin - t0);
            // Over a straight piece the lag behind the retort relaxes to s/k.
            Tc_ = b - s / k_ + (Tc_ - a + s / k_) * std::exp(-k_ * (fin - tc_));
            tc_ = fin;
            if (fin == t1) ++tramo_;
        } else {
            // Past the last point the retort stays at its last temperature.
            Tc_ = T_.back() + (Tc_ - T_.back()) * std::exp(-k_ * (hasta - tc_));
            tc_ = hasta;
        }
    }
}

double PuntoFrioConveccion::en(double t) {
    if (t_.empty() || t < t_[0]) return Tc_;
    if (!empezado_) {
        tc_ = t_[0];
        empezado_ = true;
    }
    avanza(t);
    return Tc_;
}

PuntoFrio::PuntoFrio(const Producto& p)
    : modelo_(p.modelo == ModeloProducto::Conveccion
                  ? decltype(modelo_)(PuntoFrioConveccion(p.fhMin, p.temperaturaInicialF))
                  : decltype(modelo_)(conduccion(p))) {}

}  // namespace autoclave
