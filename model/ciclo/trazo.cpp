#include "model/ciclo/trazo.h"

#include <algorithm>
#include <limits>

namespace autoclave {

// One pass with a cone of slopes from the last point kept: every point
// passed over narrows it to the slopes that pass within `tolerancia` of it,
// and the first point that the cone cannot reach keeps the one before it.
std::vector<PuntoTrazo> simplificaTrazo(const std::vector<PuntoTrazo>& p, double tolerancia) {
    if (p.size() <= 2) return p;
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<PuntoTrazo> r{p.front()};
    size_t ancla = 0;
    double bajo = -kInf, alto = kInf;
    auto guarda = [&](size_t i) {
        r.push_back(p[i]);
        ancla = i;
        bajo = -kInf;
        alto = kInf;
    };
    for (size_t i = 1; i < p.size(); ++i) {
        const PuntoTrazo& q = p[i];
        if (q.x > p[ancla].x) {
            const double pendiente = (q.y - p[ancla].y) / (q.x - p[ancla].x);
            if ((pendiente < bajo || pendiente > alto) && i - 1 != ancla) guarda(i - 1);
        }
        // A jump at one instant (a stage boundary) keeps both of its points.
        if (q.x <= p[ancla].x) {
            if (i - 1 != ancla) guarda(i - 1);
            guarda(i);
            continue;
        }
        const double dx = q.x - p[ancla].x;
        bajo = std::max(bajo, (q.y - tolerancia - p[ancla].y) / dx);
        alto = std::min(alto, (q.y + tolerancia - p[ancla].y) / dx);
    }
    if (ancla != p.size() - 1) r.push_back(p.back());
    return r;
}

}  // namespace autoclave
