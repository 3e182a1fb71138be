#pragma once
// One row of the report's tables, drawn the same on every page.
#include <QStringList>
#include <vector>

class QColor;
class QFont;
class QPainter;

namespace documento {

// Draws `celdas` across the width `ancho` at height `y` (device units; `pt` is
// one typographic point), each cell the fraction `anchos[i]` of the width, on
// `fondo` when given, with a thin rule beneath; moves `y` below the row.
void filaTabla(QPainter& p, double pt, double ancho, double& y, const QStringList& celdas,
               const std::vector<double>& anchos, const QFont& f, const QColor* fondo);

}  // namespace documento
