#include "model/producto/modos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace autoclave {

namespace {

constexpr double kDecaimientoDespreciable = 36;  // e^-36 ≈ 2e-16
constexpr double kFraccionSinEfecto = 0.1;

// The m-th zero of J0 (m from 1): McMahon's expansion, refined by Newton
// for the first ones; past the 20th its next term is below 1e-12.
double ceroJ0(int m) {
    const double b = (m - 0.25) * std::numbers::pi;
    const double b2 = b * b;
    double x = b + 1 / (8 * b) - 31 / (384 * b * b2) + 3779 / (15360 * b * b2 * b2);
    if (m > 20) return x;
    for (int i = 0; i < 6; ++i) {
        const double paso = std::cyl_bessel_j(0.0, x) / std::cyl_bessel_j(1.0, x);
        x += paso;
        if (std::abs(paso) < 1e-15 * x) break;
    }
    return x;
}

// Cosine modes of a slab of half-thickness L: γn = (2n − 1)π/2, weight at
// the centre 2(−1)^(n+1)/γn, rate αγn²/L².
void modosAxiales(ModosConduccion& m, double alfa, double L, double limite) {
    for (int n = 1;; ++n) {
        const double g = (2 * n - 1) * std::numbers::pi / 2;
        const double l = alfa * g * g / (L * L);
        if (l > limite && n > 1) break;
        m.lz.push_back(l);
        m.az.push_back((n % 2 ? 2 : -2) / g);
    }
}

}  // namespace

ModosConduccion modosConduccion(const Producto& p) {
    ModosConduccion m;
    const double alfa = p.difusividad;
    if (p.forma == FormaProducto::Placa) {
        const double L = p.espesorMm / 2000.0;
        m.sinEfecto = std::pow(kFraccionSinEfecto * L, 2) / alfa;
        const double limite = kDecaimientoDespreciable / m.sinEfecto;
        m.lr = {0};
        m.ar = {1};
        modosAxiales(m, alfa, L, limite);
        m.nmax = {static_cast<int>(m.lz.size())};
        m.retraso = L * L / (2 * alfa);
        return m;
    }
    const double R = p.diametroMm / 2000.0, L = p.alturaMm / 2000.0;
    m.sinEfecto = std::pow(kFraccionSinEfecto * std::min(R, L), 2) / alfa;
    const double limite = kDecaimientoDespreciable / m.sinEfecto;
    modosAxiales(m, alfa, L, limite);
    for (int k = 1;; ++k) {
        const double b = ceroJ0(k);
        const double l = alfa * b * b / (R * R);
        if (l + m.lz[0] > limite && k > 1) break;
        m.lr.push_back(l);
        m.ar.push_back(2 / (b * std::cyl_bessel_j(1.0, b)));
        const auto n = std::upper_bound(m.lz.begin(), m.lz.end(), limite - l) - m.lz.begin();
        m.nmax.push_back(std::max(1, static_cast<int>(n)));
    }
    // Σ c/λ in closed form along the radius: for each axial mode of wave
    // number k the radial problem α(k²f − ∇²f) = 1, f(R) = 0 has
    // f(0) = (1 − 1/I0(kR))/(αk²). The terms fall as n^-3 with alternating
    // signs; the last two partial sums are averaged.
    double suma = 0, previa = 0;
    constexpr int kTerminos = 4000;
    for (int n = 1; n <= kTerminos; ++n) {
        const double g = (2 * n - 1) * std::numbers::pi / 2;
        const double k = g / L;
        const double i0 = k * R > 60 ? 0.0 : 1 / std::cyl_bessel_i(0.0, k * R);
        previa = suma;
        suma += (n % 2 ? 2 : -2) / g * (1 - i0) / (alfa * k * k);
    }
    m.retraso = (suma + previa) / 2;
    return m;
}

}  // namespace autoclave
