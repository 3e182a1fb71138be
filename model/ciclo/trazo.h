#pragma once
// Thinning a plotted line: the points that lie on the straight line between
// their neighbours add nothing to the drawing. A long process hold, 7200
// points at constant temperature, draws as its two ends.
#include <vector>

namespace autoclave {

struct PuntoTrazo {
    double x, y;
};

// Keeps the first and last point, both points of a jump at one x, and as
// few others as leave every dropped point within `tolerancia` (in y) of the
// segment drawn in its place. Points in order of x.
std::vector<PuntoTrazo> simplificaTrazo(const std::vector<PuntoTrazo>& p, double tolerancia);

}  // namespace autoclave
