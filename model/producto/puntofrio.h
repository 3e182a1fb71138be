#pragma once
// The cold spot followed along a retort history given point by point: the
// history's points are added in order and the temperature asked at times
// that do not decrease. A copy carries the whole state, so a history can be
// followed once up to a point and continued in several ways from there.
#include <memory>
#include <variant>
#include <vector>

#include "model/producto/modos.h"
#include "model/producto/producto.h"

namespace autoclave {

// Conduction, by superposition: each corner of the straight-piece surface
// history (a change of slope Δs, or a step J) starts a response at the
// centre; each mode keeps the sum of its share of them. The centre has not
// felt a corner for `sinEfecto` seconds, so at time t only the corners up to
// τ = t − sinEfecto count, and the modes that would be needed to describe the
// fresh ones are not needed at all:
//   T(t) = Ts(τ) + s(τ)·(sinEfecto − retraso) + Σ c·q(τ)·e^(−λ·sinEfecto)
// where q is each mode's sum of (Δs/λ − J)·e^(−λ·age). Over a constant hold
// nothing is added and the modes only decay, in closed form.
class PuntoFrioConduccion {
public:
    PuntoFrioConduccion(std::shared_ptr<const ModosConduccion> modos, double inicial);
    void agrega(double t, double T);
    double en(double t);

private:
    void procesa(size_t j);  // corner j into the modes' sums
    double suma(double t);   // Σ c·q·e^(−λ(t − tq))

    std::shared_ptr<const ModosConduccion> modos_;
    double inicial_;
    std::vector<double> t_, T_;     // the history's points
    std::vector<double> pendiente_;  // slope after each point but the last (°F/s)
    size_t procesadas_ = 0;          // corners already in q
    double pendienteActual_ = 0;     // slope after the last corner processed
    double tq_ = 0;                  // time of q
    double cota_ = 0;                // bound of |c·q| over the modes
    std::vector<double> q_;          // flattened by (m, n < nmax[m])
    std::vector<double> er_, ez_;    // scratch for the decay factors
};

// Well stirred: dT/dt = k(Ts − T), exact over each straight piece.
class PuntoFrioConveccion {
public:
    PuntoFrioConveccion(double fhMin, double inicial);
    void agrega(double t, double T);
    double en(double t);

private:
    void avanza(double hasta);
    double k_;               // 1/s
    std::vector<double> t_, T_;
    size_t tramo_ = 0;       // piece [tramo_, tramo_ + 1] holding tc_
    double tc_ = 0, Tc_ = 0;
    bool empezado_ = false;
};

class PuntoFrio {
public:
    explicit PuntoFrio(const Producto& p);  // validated product
    void agrega(double t, double T) {
        std::visit([&](auto& m) { m.agrega(t, T); }, modelo_);
    }
    double en(double t) {
        return std::visit([&](auto& m) { return m.en(t); }, modelo_);
    }

private:
    std::variant<PuntoFrioConduccion, PuntoFrioConveccion> modelo_;
};

}  // namespace autoclave
