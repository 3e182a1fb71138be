/*
 * Draws a cycle's temperature and pressure against time: shaded stage bands with their names, a
 * grid, three scales, curves dashed where a segment is schematic, and a legend. pintaGrafica scans
 * the segments and points for the ranges, rounds each one with escala, and maps values onto the
 * frame with three lambdas that every later step shares. trazos turns each segment's points into a
 * path. The painter's state is saved on entry and restored at the end.
 */
#include "documento/grafica.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "documento/colores.h"
#include "documento/colorespagina.h"
#include "documento/letra.h"

namespace {

using documento::qs;

const QColor& kTemperatura = documento::kColorTemperatura;
const QColor& kPresion = documento::kColorPresion;
const QColor kEje(0x30, 0x30, 0x30);
using documento::kRejilla;
const auto& kBandas = documento::kColoresEtapa;

// An axis from `desde` to `hasta` in round steps of 1, 2, 2.5 or 5 × 10^n.
struct Escala {
    double desde = 0, hasta = 1, paso = 1;
};

Escala escala(double minimo, double maximo, int marcas, bool conHolgura = true) {
    // A flat line (the pressure held at the barometer's below boiling) gets
    // an axis a unit either side, not one of rounding noise.
    if (!(maximo - minimo > 1e-4 * std::max(1.0, std::fabs(maximo)))) {
        minimo -= 1;
        maximo += 1;
    }
    // Example: 100 to 250 with 8 marks gives bruto 18.75, potencia 10 and paso 20 (1×10 is too
    // small), holgura 3, so the axis runs from floor(97/20)·20 = 80 to ceil(253/20)·20 = 260.
    const double bruto = (maximo - minimo) / marcas;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double paso = potencia;
    // The 10 closes the list for a bruto just under the next power: bruto 9.5 with potencia 1
    // gives paso 10.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * potencia >= bruto) {
            paso = m * potencia;
            break;
        }
    // A curve that reaches an end of the range keeps a little room from the frame.
    const double holgura = conHolgura ? (maximo - minimo) * 0.02 : 0;
    return {std::floor((minimo - holgura) / paso) * paso, std::ceil((maximo + holgura) / paso) * paso, paso};
}

QString numero(double x, double paso) {
    // Just enough decimals for the step: paso 20 gives 0, paso 0.5 gives 1, paso 0.05 gives 2.
    const int decimales = paso >= 1 ? 0 : int(std::ceil(-std::log10(paso)));
    return QString::number(x, 'f', decimales);
}

// Polylines of one quantity, cut where it has no value; the dashed flag per piece.
struct Trazo {
    QPainterPath camino;
    bool discontinuo;
};

// There is one Trazo per segment, built from the points of its stage in c.puntos order. A gap
// starts a new subpath in the same path, and a segment with no valued point yields nothing.
template <class Valor>
std::vector<Trazo> trazos(const autoclave::Ciclo& c, Valor valor, bool marcaEsquematica, const auto& aPunto) {
    std::vector<Trazo> v;
    for (const autoclave::TramoCiclo& t : c.tramos) {
        Trazo trazo{QPainterPath(), marcaEsquematica && t.esquematica};
        bool abierto = false;
        for (const autoclave::PuntoCiclo& p : c.puntos) {
            if (p.etapa != t.etapa) continue;
            const std::optional<float> y = valor(p);
            // A point without a value ends the line, so the next valued point moves to its place
            // instead of joining across the gap.
            if (!y) {
                abierto = false;
                continue;
            }
            const QPointF q = aPunto(p.t, *y);
            if (abierto)
                trazo.camino.lineTo(q);
            else
                trazo.camino.moveTo(q);
            abierto = true;
        }
        if (!trazo.camino.isEmpty()) v.push_back(std::move(trazo));
    }
    return v;
}

}  // namespace

void pintaGrafica(QPainter& p, const QRectF& area, double pt, const autoclave::Documento& d) {
    const autoclave::Ciclo& c = d.ciclo;
    p.save();
    const QFont letra = documento::letra(8);
    const QFontMetricsF medida(letra, p.device());
    const double linea = medida.height();

    // Room for the axis titles and numbers on both sides, the legend below.
    const QRectF marco(area.left() + 3.2 * linea + 4 * pt, area.top() + 2.4 * linea,
                       area.width() - 6.4 * linea - 8 * pt, area.height() - 7.6 * linea);

    // The time axis reaches the later of the last segment end and the last point time. The
    // vertical ranges come only from points that hold a value.
    double tFin = 0;
    for (const autoclave::TramoCiclo& t : c.tramos) tFin = std::max<double>(tFin, t.fin);
    double tMin = 1e30, tMax = -1e30, pMin = 1e30, pMax = -1e30;
    for (const autoclave::PuntoCiclo& q : c.puntos) {
        tFin = std::max<double>(tFin, q.t);
        if (q.temperatura) tMin = std::min<double>(tMin, *q.temperatura), tMax = std::max<double>(tMax, *q.temperatura);
        if (q.presion) pMin = std::min<double>(pMin, *q.presion), pMax = std::max<double>(pMax, *q.presion);
    }
    // With no valued point the minimum stays above the maximum, so these fixed ranges keep the
    // scales drawable.
    if (tMin > tMax) tMin = 50, tMax = 250;
    if (pMin > pMax) pMin = 10, pMax = 30;
    // Time is shown in minutes from zero, without the 2 % margin, so the axis starts exactly at
    // the cycle's start.
    const Escala ex = escala(0, tFin / 60.0, 8, false);
    const Escala et = escala(tMin, tMax, 8);
    const Escala ep = escala(pMin, pMax, 6);
    // Each lambda maps its scale linearly onto the frame. Device y grows downward, so a scale's
    // start lands on the frame's bottom.
    auto x = [&](double minutos) { return marco.left() + (minutos - ex.desde) / (ex.hasta - ex.desde) * marco.width(); };
    auto yT = [&](double f) { return marco.bottom() - (f - et.desde) / (et.hasta - et.desde) * marco.height(); };
    auto yP = [&](double psia) { return marco.bottom() - (psia - ep.desde) / (ep.hasta - ep.desde) * marco.height(); };

    // Stages shaded, their names above the frame; a name that would overlap
    // the one before it in its row goes up a row, with a tick down to its band.
    p.setFont(letra);
    // finFila[r] is the right edge of the last name placed in label row r. Row 0 sits just above
    // the frame.
    std::vector<double> finFila;
    for (const autoclave::TramoCiclo& t : c.tramos) {
        const QRectF banda(QPointF(x(t.inicio / 60.0), marco.top()), QPointF(x(t.fin / 60.0), marco.bottom()));
        p.fillRect(banda, kBandas[int(t.etapa) % 4]);
        const QString nombre = qs(autoclave::nombreEtapaLegible(t.etapa));
        const double w = medida.horizontalAdvance(nombre);
        const double centro = std::clamp(banda.center().x(), area.left() + w / 2, area.right() - w / 2);
        size_t fila = 0;
        while (fila < finFila.size() && finFila[fila] > centro - w / 2 - 4 * pt) ++fila;
        if (fila == finFila.size()) finFila.push_back(0);
        finFila[fila] = centro + w / 2;
        const double yTexto = marco.top() - (fila + 1) * linea - 2 * pt;
        p.setPen(kEje);
        p.drawText(QRectF(centro - w / 2 - pt, yTexto, w + 2 * pt, linea), Qt::AlignCenter, nombre);
        // A tick joins the name to its band when the name sits in a higher row or is wider than
        // its band.
        if (fila > 0 || w > banda.width()) {
            p.setPen(QPen(kEje, 0.4 * pt));
            p.drawLine(QPointF(banda.center().x(), yTexto + linea), QPointF(banda.center().x(), marco.top()));
        }
    }

    // Grid and axes.
    p.setPen(QPen(kRejilla, 0.4 * pt));
    // Only the inner lines are drawn here, because the frame's rectangle supplies both ends. The
    // half-step bounds here and below absorb rounding from the repeated additions.
    for (double v = et.desde + et.paso; v < et.hasta - et.paso / 2; v += et.paso)
        p.drawLine(QPointF(marco.left(), yT(v)), QPointF(marco.right(), yT(v)));
    p.setPen(QPen(kEje, 0.8 * pt));
    p.setBrush(Qt::NoBrush);
    p.drawRect(marco);
    p.setFont(letra);
    for (double v = ex.desde; v <= ex.hasta + ex.paso / 2; v += ex.paso) {
        p.drawLine(QPointF(x(v), marco.bottom()), QPointF(x(v), marco.bottom() + 3 * pt));
        p.drawText(QRectF(x(v) - 3 * linea, marco.bottom() + 4 * pt, 6 * linea, linea), Qt::AlignCenter, numero(v, ex.paso));
    }
    p.setPen(kTemperatura);
    // Temperature numbers are right-aligned in the left margin and pressure numbers left-aligned
    // in the right one, each in its curve's colour.
    for (double v = et.desde; v <= et.hasta + et.paso / 2; v += et.paso)
        p.drawText(QRectF(area.left(), yT(v) - linea / 2, marco.left() - area.left() - 3 * pt, linea),
                   Qt::AlignRight | Qt::AlignVCenter, numero(v, et.paso));
    p.setPen(kPresion);
    for (double v = ep.desde; v <= ep.hasta + ep.paso / 2; v += ep.paso)
        p.drawText(QRectF(marco.right() + 3 * pt, yP(v) - linea / 2, 3 * linea, linea), Qt::AlignLeft | Qt::AlignVCenter,
                   numero(v, ep.paso));

    // Axis titles.
    p.setPen(kEje);
    p.drawText(QRectF(marco.left(), marco.bottom() + 4 * pt + linea, marco.width(), linea * 1.2), Qt::AlignCenter,
               qs(d.ejeTiempo));
    p.save();
    p.setPen(kTemperatura);
    // Rotated −90° about the bottom-left corner, this title runs upward along the left margin. The
    // pressure title is turned +90° from the top-right corner and runs downward.
    p.translate(area.left(), marco.bottom());
    p.rotate(-90);
    p.drawText(QRectF(0, 0, marco.height(), linea * 1.2), Qt::AlignCenter, qs(d.ejeTemperatura));
    p.restore();
    p.save();
    p.setPen(kPresion);
    p.translate(area.right(), marco.top());
    p.rotate(90);
    p.drawText(QRectF(0, 0, marco.height(), linea * 1.2), Qt::AlignCenter, qs(d.ejePresion));
    p.restore();

    // The curves, clipped to the frame.
    p.save();
    p.setClipRect(marco);
    p.setBrush(Qt::NoBrush);
    auto enTemperatura = [&](float t, float v) { return QPointF(x(t / 60.0), yT(v)); };
    auto enPresion = [&](float t, float v) { return QPointF(x(t / 60.0), yP(v)); };
    // Pressure is drawn first and thinner, so where the curves cross, temperature lies on top.
    for (const Trazo& tr : trazos(c, [](const autoclave::PuntoCiclo& q) { return q.presion; }, true, enPresion)) {
        // The pressure of a schematic temperature is schematic too.
        p.setPen(QPen(kPresion, 1.2 * pt, tr.discontinuo ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(tr.camino);
    }
    for (const Trazo& tr : trazos(c, [](const autoclave::PuntoCiclo& q) { return q.temperatura; }, true, enTemperatura)) {
        p.setPen(QPen(kTemperatura, 1.6 * pt, tr.discontinuo ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(tr.camino);
    }
    p.restore();

    // Legend under the time axis.
    struct Muestra {
        QColor color;
        Qt::PenStyle estilo;
        std::string texto;
    };
    // The third sample, grey and dashed, stands for the schematic segments of either curve.
    const Muestra muestras[] = {{kTemperatura, Qt::SolidLine, d.leyendaTemperatura},
                                {kPresion, Qt::SolidLine, d.leyendaPresion},
                                {kEje, Qt::DashLine, d.leyendaEsquematica}};
    // Samples run rightward from the frame's left edge: a 20-point line, a 4-point gap, the text,
    // then 14 points before the next sample.
    double lx = marco.left();
    const double ly = marco.bottom() + 4 * pt + 2.6 * linea;
    for (const Muestra& m : muestras) {
        p.setPen(QPen(m.color, 1.6 * pt, m.estilo, Qt::FlatCap));
        p.drawLine(QPointF(lx, ly + linea / 2), QPointF(lx + 20 * pt, ly + linea / 2));
        p.setPen(kEje);
        const QString t = qs(m.texto);
        p.drawText(QRectF(lx + 24 * pt, ly, medida.horizontalAdvance(t) + 2 * pt, linea), Qt::AlignLeft | Qt::AlignVCenter, t);
        lx += 24 * pt + medida.horizontalAdvance(t) + 14 * pt;
    }
    p.restore();
}
