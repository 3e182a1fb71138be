/*
 * Draws the product page top to bottom with a small cursor writer, Hoja: the title, a two-column
 * data table, a chart, a three-column F0 table with its total row, and the notes. The chart plots
 * the retort's and the cold spot's temperatures against the same time axis. It rounds both axes to
 * steps from paso and draws the two curves. It then paints the two dashes of a one-line legend in
 * the curves' colours. The chart takes a fixed height whether or not it has data, so the tables
 * below stay in place.
 */
#include "documento/paginaproducto.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "documento/colores.h"
#include "documento/colorespagina.h"
#include "documento/filatabla.h"
#include "documento/letra.h"

namespace {

using documento::qs;

using documento::kFondoCabecera;
using documento::kFondoFila;
using documento::kLinea;
using documento::kSuave;
using documento::kTinta;
// The retort drawn as the cycle's temperature is.
const QColor& kRetorta = documento::kColorTemperatura;
const QColor kPuntoFrio(190, 30, 150);

// Cursor writer for this page; fila shares the row drawing used by the report page.
struct Hoja {
    QPainter& p;
    double pt, ancho, alto, y = 0;

    void texto(const QString& t, const QFont& f, const QColor& color) {
        p.setFont(f);
        p.setPen(color);
        const QRectF r(0, y, ancho, alto);
        y += p.boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t).height();
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
    }

    void fila(const QStringList& celdas, const std::vector<double>& anchos, const QFont& f, const QColor* fondo) {
        documento::filaTabla(p, pt, ancho, y, celdas, anchos, f, fondo);
    }
};

// Round steps of 1, 2 or 5 × 10^n, about `n` of them over `rango`.
double paso(double rango, int n) {
    // Example: rango 50, n 6 gives bruto 8.33, decade 1, ratio 8.33, which rounds to a step of 10.
    // A ratio of 3.83 would give 5.
    const double bruto = rango / n, decada = std::pow(10.0, std::floor(std::log10(bruto)));
    const double r = bruto / decada;
    return decada * (r < 1.5 ? 1 : r < 3.5 ? 2 : r < 7.5 ? 5 : 10);
}

void grafica(QPainter& p, const QRectF& area, double pt, const autoclave::SeccionProducto& s) {
    // With no samples nothing is drawn, but the caller still keeps the space below free.
    if (s.tiempos.empty()) return;
    const QFont f = documento::letra(8);
    const QFontMetricsF m(f, p.device());
    // Leaves 42 pt on the left for temperature labels and two text lines plus 14 pt below for the
    // time labels and the legend.
    const QRectF plano = area.adjusted(42 * pt, 6 * pt, -8 * pt, -(m.height() * 2 + 14 * pt));
    // The last time is taken as the axis end, so times are expected in ascending order; the 1e-3
    // floor keeps the x scale from dividing by zero.
    double tMax = std::max(1e-3, double(s.tiempos.back()));
    double bajo = INFINITY, alto = -INFINITY;
    for (size_t i = 0; i < s.tiempos.size(); ++i) {
        // retorta and puntoFrio are indexed by the time index, so each must be at least as long as
        // tiempos.
        bajo = std::min({bajo, double(s.retorta[i]), double(s.puntoFrio[i])});
        alto = std::max({alto, double(s.retorta[i]), double(s.puntoFrio[i])});
    }
    // The +1 keeps the range positive for a flat trace. Example: 70 to 250 gives a range of 181, a
    // raw step of 30.2 and a step of 20; the axis is then rounded out to 60 to 260.
    const double pasoT = paso(alto - bajo + 1, 6);
    bajo = std::floor(bajo / pasoT) * pasoT;
    alto = std::ceil(alto / pasoT) * pasoT;
    auto punto = [&](double t, double T) {
        return QPointF(plano.left() + plano.width() * t / tMax, plano.bottom() - plano.height() * (T - bajo) / (alto - bajo));
    };
    p.setFont(f);
    p.setPen(QPen(kLinea, 0.4 * pt));
    // The 1e-9 slack keeps the top line despite rounding error building up in T; the pen switches
    // between grid and label colour on every pass.
    for (double T = bajo; T <= alto + 1e-9; T += pasoT) {
        p.drawLine(punto(0, T), punto(tMax, T));
        p.setPen(kSuave);
        p.drawText(QRectF(area.left(), punto(0, T).y() - m.height() / 2, 38 * pt, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(T, 'g', 6));
        p.setPen(QPen(kLinea, 0.4 * pt));
    }
    const double pasoX = paso(tMax, 10);
    // Time ticks are labels only; no vertical grid lines are drawn.
    for (double t = 0; t <= tMax + 1e-9; t += pasoX) {
        p.setPen(kSuave);
        p.drawText(QRectF(punto(t, bajo).x() - 20 * pt, plano.bottom() + 2 * pt, 40 * pt, m.height()), Qt::AlignCenter,
                   QString::number(t, 'g', 6));
    }
    p.setPen(QPen(kTinta, 0.6 * pt));
    p.drawRect(plano);
    p.drawText(QRectF(plano.left(), plano.bottom() + m.height() + 2 * pt, plano.width(), m.height()), Qt::AlignCenter,
               QStringLiteral("Tiempo (min)        Temperatura (°F):  — autoclave   — punto frío del producto"));
    // The retort is drawn first, so the cold-spot curve lies on top where the two overlap.
    for (auto [valores, color] : {std::pair{&s.retorta, kRetorta}, std::pair{&s.puntoFrio, kPuntoFrio}}) {
        QPainterPath linea(punto(s.tiempos[0], (*valores)[0]));
        for (size_t i = 1; i < s.tiempos.size(); ++i) linea.lineTo(punto(s.tiempos[i], (*valores)[i]));
        p.setPen(QPen(color, 1.4 * pt));
        p.setBrush(Qt::NoBrush);
        p.drawPath(linea);
    }
    // The legend's two dashes in the lines' colours.
    const QString leyenda = QStringLiteral("Tiempo (min)        Temperatura (°F):  — autoclave   — punto frío del producto");
    // The legend string is centred under the plot. Each dash is found by its text offset and
    // redrawn in its curve's colour at the middle of the legend row, over the dash already
    // printed.
    const double x0 = plano.center().x() - m.horizontalAdvance(leyenda) / 2;
    const double yl = plano.bottom() + m.height() * 1.5 + 2 * pt;
    const int a = int(leyenda.indexOf(QStringLiteral("— autoclave"))), b = int(leyenda.indexOf(QStringLiteral("— punto")));
    for (auto [indice, color] : {std::pair{a, kRetorta}, std::pair{b, kPuntoFrio}}) {
        const double x = x0 + m.horizontalAdvance(leyenda.left(indice));
        p.setPen(QPen(color, 1.6 * pt));
        p.drawLine(QPointF(x, yl), QPointF(x + m.horizontalAdvance(QStringLiteral("—")), yl));
    }
}

}  // namespace

// Sections are spaced in points from the top; the notes end wherever the text runs out.
void pintaPaginaProducto(QPainter& p, double pt, double ancho, double alto, const autoclave::SeccionProducto& s) {
    Hoja h{p, pt, ancho, alto};
    h.texto(qs(s.titulo), documento::letra(14, true), kTinta);
    h.y += 6 * pt;
    for (const autoclave::FilaProducto& f : s.datos) h.fila({qs(f.etiqueta), qs(f.valor)}, {0.3, 0.7}, documento::letra(10), nullptr);
    h.y += 8 * pt;
    // Fixed 240 pt chart height; the cursor moves past it even when grafica draws nothing.
    const double altoGrafica = 240 * pt;
    grafica(p, QRectF(0, h.y, ancho, altoGrafica), pt, s);
    h.y += altoGrafica + 8 * pt;
    QStringList cabecera;
    for (const std::string& c : s.columnasF0) cabecera << qs(c);
    const std::vector<double> tres = {0.4, 0.3, 0.3};
    h.fila(cabecera, tres, documento::letra(10, true), &kFondoCabecera);
    for (size_t i = 0; i < s.f0.size(); ++i) {
        // The final F0 row is the total, bold and shaded.
        const bool total = i + 1 == s.f0.size();
        h.fila({qs(s.f0[i].etapa), qs(s.f0[i].autoclave), qs(s.f0[i].producto)}, tres, documento::letra(10, total),
               total ? &kFondoFila : nullptr);
    }
    h.y += 8 * pt;
    for (const std::string& n : s.notas) {
        h.texto(qs(n), documento::letra(9), kSuave);
        h.y += 4 * pt;
    }
}
