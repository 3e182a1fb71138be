/*
 * Paints one table row: an optional background, each cell's text left-aligned and vertically
 * centred in its share of the width, then a rule beneath.
 */
#include "documento/filatabla.h"

#include <QFontMetricsF>
#include <QPainter>

#include "documento/colorespagina.h"

namespace documento {

void filaTabla(QPainter& p, double pt, double ancho, double& y, const QStringList& celdas,
               const std::vector<double>& anchos, const QFont& f, const QColor* fondo) {
    const double h = QFontMetricsF(f, p.device()).height() + 6 * pt;
    if (fondo) p.fillRect(QRectF(0, y, ancho, h), *fondo);
    p.setFont(f);
    p.setPen(kTinta);
    double x = 0;
    for (int i = 0; i < celdas.size(); ++i) {
        const double w = anchos[size_t(i)] * ancho;
        // Text is inset 4 points on each side: with ancho 400 and anchos[i] 0.25 the cell spans
        // 100 units and its text 100 − 8·pt.
        p.drawText(QRectF(x + 4 * pt, y, w - 8 * pt, h), Qt::AlignVCenter | Qt::AlignLeft, celdas[i]);
        x += w;
    }
    p.setPen(QPen(kLinea, 0.4 * pt));
    p.drawLine(QPointF(0, y + h), QPointF(ancho, y + h));
    y += h;
}

}  // namespace documento
