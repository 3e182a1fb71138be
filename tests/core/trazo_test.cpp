#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/ciclo/trazo.h"

namespace autoclave {
namespace {

// Largest distance in y from any original point to the thinned line.
double desvio(const std::vector<PuntoTrazo>& original, const std::vector<PuntoTrazo>& fino) {
    double peor = 0;
    for (const PuntoTrazo& p : original) {
        auto b = std::lower_bound(fino.begin(), fino.end(), p.x, [](const PuntoTrazo& q, double x) { return q.x < x; });
        if (b == fino.end()) return INFINITY;
        if (b->x == p.x) {
            // At a jump several points share the time: the nearest one counts.
            double cerca = INFINITY;
            for (auto k = b; k != fino.end() && k->x == p.x; ++k) cerca = std::min(cerca, std::abs(k->y - p.y));
            peor = std::max(peor, cerca);
            continue;
        }
        const PuntoTrazo& a = *(b - 1);
        peor = std::max(peor, std::abs(a.y + (b->y - a.y) * (p.x - a.x) / (b->x - a.x) - p.y));
    }
    return peor;
}

TEST(Trazo, RectasSeReducenACurvasNo) {
    std::vector<PuntoTrazo> constante, rampa, curva;
    for (int i = 0; i <= 7200; ++i) {
        constante.push_back({i * 5.0, 234.71});
        rampa.push_back({i * 5.0, 0.1 * i});
    }
    for (int i = 0; i <= 500; ++i) curva.push_back({double(i), 239.34 - 0.5 * i + 0.0006 * i * i});

    EXPECT_EQ(simplificaTrazo(constante, 1e-3).size(), 2u);
    EXPECT_EQ(simplificaTrazo(rampa, 1e-3).size(), 2u);
    const auto fina = simplificaTrazo(curva, 0.01);
    EXPECT_GT(fina.size(), 10u);
    EXPECT_LT(fina.size(), curva.size());
    EXPECT_LE(desvio(curva, fina), 0.01 + 1e-12);
    EXPECT_EQ(fina.front().x, 0);
    EXPECT_EQ(fina.back().x, 500);
}

TEST(Trazo, SaltoEnUnLimiteSeConserva) {
    // Two points at the same time: the end of the hold and the start of cooling.
    std::vector<PuntoTrazo> p = {{0, 234.71}, {5, 234.71}, {10, 234.71}, {10, 239.34}, {15, 236.9}, {20, 234.5}};
    const auto fino = simplificaTrazo(p, 1e-3);
    EXPECT_EQ(desvio(p, fino), 0);
    EXPECT_TRUE(std::any_of(fino.begin(), fino.end(), [](const PuntoTrazo& q) { return q.x == 10 && q.y == 234.71; }));
    EXPECT_TRUE(std::any_of(fino.begin(), fino.end(), [](const PuntoTrazo& q) { return q.x == 10 && q.y == 239.34; }));
}

}  // namespace
}  // namespace autoclave
