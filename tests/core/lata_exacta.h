#pragma once
// Test support: the exact conduction solution at the centre of a can.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace autoclave::pruebas {

// The exact conduction solution at the centre of a finite cylinder (radius R,
// half-height L) whose surface follows the retort: the step response is the
// product of the infinite cylinder's and the slab's series, and a retort that
// moves in straight lines is the sum of their ramps (Duhamel).
struct Lata {
    double alfa, R, L;  // m²/s, m, m
    std::vector<double> lambda, coefCil, mu, coefLosa;

    Lata(double a, double r, double l) : alfa(a), R(r), L(l) {
        for (int m = 1; m <= 40; ++m) {
            double x = (m - 0.25) * std::numbers::pi;  // near the m-th zero of J0
            for (int k = 0; k < 50; ++k) x += std::cyl_bessel_j(0.0, x) / std::cyl_bessel_j(1.0, x);
            lambda.push_back(x);
            coefCil.push_back(2 / (x * std::cyl_bessel_j(1.0, x)));
        }
        for (int n = 0; n < 40; ++n) {
            mu.push_back((2 * n + 1) * std::numbers::pi / 2);
            coefLosa.push_back(4 * (n % 2 ? -1.0 : 1.0) / ((2 * n + 1) * std::numbers::pi));
        }
    }
    double kappa(size_t m, size_t n) const { return alfa * (lambda[m] * lambda[m] / (R * R) + mu[n] * mu[n] / (L * L)); }

    // Centre temperature at t (s) under a retort through the points (ts, Ts).
    double centro(double t, const std::vector<double>& ts, const std::vector<double>& Ts) const {
        double T = Ts.front();
        for (size_t j = 0; j + 1 < ts.size() && ts[j] < t; ++j) {
            const double pendiente = (Ts[j + 1] - Ts[j]) / (ts[j + 1] - ts[j]);
            const double a = ts[j], b = std::min(t, ts[j + 1]);
            double resto = 0;  // ∫ θ(t − τ) dτ over [a, b]
            for (size_t m = 0; m < lambda.size(); ++m)
                for (size_t n = 0; n < mu.size(); ++n) {
                    const double k = kappa(m, n);
                    resto += coefCil[m] * coefLosa[n] * (std::exp(-k * (t - b)) - std::exp(-k * (t - a))) / k;
                }
            T += pendiente * ((b - a) - resto);
        }
        return T;
    }
};

}  // namespace autoclave::pruebas
