/*
 * Draws the two-page recording report as vectors on a paged device. The first page holds the
 * parameters, the measurement table with coloured pass/fail cells, the notes, an optional
 * prediction table and the temperature curves. The second page holds the penetration summaries and
 * the deficit plot on a logarithmic axis. Marco maps data to a plot rectangle and draws its grid,
 * labels, lines and legend. Hoja keeps the vertical cursor and draws text, rows and footers.
 * pdfRegistro renders the whole report into memory with pintaRegistro and returns the bytes, or an
 * empty array when the painter cannot start.
 */
#include "documento/registro_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "documento/colores.h"
#include "documento/colorespagina.h"
#include "documento/letra.h"
#include "documento/pagina.h"

namespace {

using documento::letra;
using documento::qs;

using documento::colorProducto;
using documento::kCumple;
using documento::kFondoCabecera;
using documento::kLinea;
using documento::kNoCumple;
using documento::kRejilla;
using documento::kSuave;
using documento::kTinta;
const QColor& kSimulada = documento::kColorSimulada;
const QColor& kAutoclave = documento::kColorAutoclaveMedido;

// Round steps of 1, 2, 2.5 or 5 × 10^n.
double pasoRedondo(double rango, int marcas) {
    // Picks the smallest multiplier that reaches the raw step. Example: range 37 with 8 marks
    // gives a raw step of 4.63, power 1, and a step of 5.
    const double bruto = rango / marcas;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * potencia >= bruto) return m * potencia;
    // Reached only if rounding leaves 10 × potencia just below the raw step.
    return 10 * potencia;
}

// A plot frame with its axes: x linear, y linear or in decades.
struct Marco {
    QPainter& p;
    double pt;
    QRectF area;  // the plot inside its labels
    // Data ranges of the axes; x1 must exceed x0 and y1 must exceed y0, and both y bounds must be
    // positive when logY is set.
    double x0, x1, y0, y1;
    bool logY;

    double fy(double y) const { return logY ? std::log10(y) : y; }
    // Maps data to device units, with y growing upward. On a log axis from 0.1 to 100, y = 1 sits
    // one third of the way up.
    QPointF a(double x, double y) const {
        return {area.left() + (x - x0) / (x1 - x0) * area.width(),
                area.bottom() - (fy(y) - fy(y0)) / (fy(y1) - fy(y0)) * area.height()};
    }

    void ejes(const QString& ejeX, const QString& ejeY) {
        const QFont f = letra(8);
        p.setFont(f);
        const double h = QFontMetricsF(f, p.device()).height();
        p.setPen(QPen(kRejilla, 0.5 * pt));
        const double px = pasoRedondo(x1 - x0, 8);
        // Grid lines start at the first multiple of the step not below x0. Labels show no decimals
        // for steps of 1 or more and one decimal otherwise.
        for (double x = std::ceil(x0 / px) * px; x <= x1 + 1e-9; x += px) {
            p.setPen(QPen(kRejilla, 0.5 * pt));
            p.drawLine(a(x, y0), a(x, y1));
            p.setPen(kTinta);
            p.drawText(QRectF(a(x, y0).x() - 30 * pt, area.bottom() + 2 * pt, 60 * pt, h), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(x, 'f', px >= 1 ? 0 : 1));
        }
        std::vector<double> marcas;
        if (logY) {
            // Log marks are whole decades from the one at or below y0 up to y1. The check below
            // drops any decade that falls under y0.
            for (double y = std::pow(10.0, std::floor(std::log10(y0))); y <= y1 * 1.0001; y *= 10) marcas.push_back(y);
        } else {
            const double py = pasoRedondo(y1 - y0, 6);
            for (double y = std::ceil(y0 / py) * py; y <= y1 + 1e-9; y += py) marcas.push_back(y);
        }
        for (double y : marcas) {
            if (y < y0 * 0.9999) continue;
            p.setPen(QPen(kRejilla, 0.5 * pt));
            p.drawLine(a(x0, y), a(x1, y));
            p.setPen(kTinta);
            p.drawText(QRectF(area.left() - 44 * pt, a(x0, y).y() - h / 2, 40 * pt, h), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(y, 'g', 4));
        }
        p.setPen(QPen(kTinta, 0.75 * pt));
        p.drawRect(area);
        p.drawText(QRectF(area.left(), area.bottom() + h + 4 * pt, area.width(), h), Qt::AlignHCenter, ejeX);
        p.save();
        // The y-axis title is rotated a quarter turn about a point 50 pt left of the plot and
        // centred on its height.
        p.translate(area.left() - 50 * pt, area.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-area.height() / 2, -h, area.height(), h), Qt::AlignHCenter | Qt::AlignBottom, ejeY);
        p.restore();
    }

    void linea(const std::vector<autoclave::PuntoCurva>& puntos, const QPen& pluma) {
        QPainterPath camino;
        bool primero = true;
        for (const autoclave::PuntoCurva& q : puntos) {
            // Points that cannot be shown on a log axis are skipped. The first point kept starts
            // the path, and the rest join it with lines.
            if (logY && !(q.y > 0)) continue;
            // On a log axis, values below y0 are pinned to the bottom edge; the clip below hides
            // anything that still falls outside.
            const QPointF d = a(q.x, std::clamp<double>(q.y, logY ? y0 : -1e30, 1e30));
            if (primero) camino.moveTo(d); else camino.lineTo(d);
            primero = false;
        }
        p.save();
        p.setClipRect(area);
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        p.drawPath(camino);
        p.restore();
    }

    // A legend in the top right corner.
    void leyenda(const std::vector<std::pair<QString, QPen>>& entradas) {
        const QFont f = letra(8);
        p.setFont(f);
        const QFontMetricsF m(f, p.device());
        double ancho = 0;
        for (const auto& [t, pluma] : entradas) ancho = std::max(ancho, m.horizontalAdvance(t));
        const double h = m.height();
        // The box's right edge sits 4 pt inside the plot. Each entry is one text line tall: a
        // sample stroke from 3 to 17 pt, then the text from 21 pt.
        QRectF caja(area.right() - ancho - 30 * pt, area.top() + 4 * pt, ancho + 26 * pt, h * entradas.size() + 4 * pt);
        // Nearly opaque white, so the grid shows only faintly behind the legend.
        p.fillRect(caja, QColor(255, 255, 255, 230));
        double y = caja.top() + 2 * pt;
        for (const auto& [t, pluma] : entradas) {
            p.setPen(pluma);
            p.drawLine(QPointF(caja.left() + 3 * pt, y + h / 2), QPointF(caja.left() + 17 * pt, y + h / 2));
            p.setPen(kTinta);
            p.drawText(QRectF(caja.left() + 21 * pt, y, ancho + 4 * pt, h), Qt::AlignLeft | Qt::AlignVCenter, t);
            y += h;
        }
    }
};

struct Hoja {
    QPainter& p;
    double pt, ancho, alto;
    double y = 0;

    void texto(const QString& t, const QFont& f, const QColor& color) {
        p.setFont(f);
        p.setPen(color);
        const QRectF r(0, y, ancho, alto);
        // The cursor advances by the wrapped height before drawing, measured for the full page
        // width.
        y += p.boundingRect(r, Qt::TextWordWrap, t).height();
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
    }
    void fila(const QStringList& celdas, const std::vector<double>& anchos, const QFont& f, const QColor* fondo,
              const QColor* fondoUltima = nullptr) {
        // Every row is one line tall plus 6 pt. Text longer than the cell minus its 4 pt padding
        // on each side is shortened in the middle.
        const double h = QFontMetricsF(f, p.device()).height() + 6 * pt;
        if (fondo) p.fillRect(QRectF(0, y, ancho, h), *fondo);
        double x = 0;
        p.setFont(f);
        for (int i = 0; i < celdas.size(); ++i) {
            // anchos must have an entry for every cell, or this index runs past its end.
            const double w = anchos[size_t(i)] * ancho;
            // fondoUltima shades only the last cell, where the table's verdict sits.
            if (fondoUltima && i + 1 == celdas.size()) p.fillRect(QRectF(x, y, w, h), *fondoUltima);
            p.setPen(kTinta);
            const QString t = QFontMetricsF(f, p.device()).elidedText(celdas[i], Qt::ElideMiddle, w - 8 * pt);
            p.drawText(QRectF(x + 4 * pt, y, w - 8 * pt, h), Qt::AlignVCenter | Qt::AlignLeft, t);
            x += w;
        }
        p.setPen(QPen(kLinea, 0.4 * pt));
        p.drawLine(QPointF(0, y + h), QPointF(ancho, y + h));
        y += h;
    }
    void pie(const QString& programa, int n, int total) {
        const QFont f = letra(8);
        const double h = QFontMetricsF(f, p.device()).height();
        p.setPen(QPen(kLinea, 0.5 * pt));
        p.drawLine(QPointF(0, alto - h - 3 * pt), QPointF(ancho, alto - h - 3 * pt));
        p.setFont(f);
        p.setPen(kSuave);
        p.drawText(QRectF(0, alto - h, ancho, h), Qt::AlignLeft | Qt::AlignVCenter, programa);
        p.drawText(QRectF(0, alto - h, ancho, h), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Página %1 de %2").arg(n).arg(total));
    }
};

void graficaCurvas(Hoja& h, const autoclave::DocumentoRegistro& d, double alto) {
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const auto& c : d.curvas)
        for (const auto& q : c.puntos) {
            // The frame spans every point of every curve; a flat or single-valued range is widened
            // by 1 below.
            x0 = std::min<double>(x0, q.x), x1 = std::max<double>(x1, q.x);
            y0 = std::min<double>(y0, q.y), y1 = std::max<double>(y1, q.y);
        }
    if (!(x1 > x0)) x1 = x0 + 1;
    if (!(y1 > y0)) y1 = y0 + 1;
    const double py = pasoRedondo(y1 - y0, 6);
    // 60 pt on the left for the labels and the rotated title, and 34 pt below for tick labels and
    // the axis title. The y bounds are rounded out to the step.
    Marco m{h.p, h.pt, QRectF(60 * h.pt, h.y + 4 * h.pt, h.ancho - 64 * h.pt, alto - 34 * h.pt), x0, x1,
            std::floor(y0 / py) * py, std::ceil(y1 / py) * py, false};
    m.ejes(qs(d.ejeTiempo), qs(d.ejeTemperatura));
    std::vector<std::pair<QString, QPen>> leyenda;
    size_t producto = 0;
    for (const auto& c : d.curvas) {
        // Simulated takes precedence, then predicted, then retort. Only the remaining curves use
        // up the product colours, in order, so the first measured product gets colorProducto(0).
        QPen pluma(c.simulada    ? kSimulada
                   : c.prevista  ? colorProducto(0)
                   : c.autoclave ? kAutoclave
                                 : colorProducto(producto++),
                   1.2 * h.pt);
        if (c.simulada) pluma.setStyle(Qt::DashLine);
        if (c.prevista) pluma.setStyle(Qt::DotLine);
        m.linea(c.puntos, pluma);
        leyenda.push_back({qs(c.nombre), pluma});
    }
    m.leyenda(leyenda);
    h.y += alto;
}

void graficaPenetracion(Hoja& h, const autoclave::DocumentoRegistro& d, double alto) {
    // x starts at 0 and both x1 and y1 start at 1, so an empty list still gives a 0–1 by 0.1–10
    // frame.
    double x1 = 1, y0 = 1e30, y1 = 1;
    for (const auto& p : d.penetraciones)
        for (const auto& q : p.deficit) {
            x1 = std::max<double>(x1, q.x);
            y0 = std::min<double>(y0, q.y), y1 = std::max<double>(y1, q.y);
        }
    // Deficits are floored at 0.01, then both ends are rounded out to decades. Example: 0.3 to 45
    // gives an axis from 0.1 to 100.
    y0 = std::pow(10.0, std::floor(std::log10(std::max(y0, 0.01))));
    y1 = std::pow(10.0, std::ceil(std::log10(y1)));
    if (!(y1 > y0)) y1 = y0 * 10;
    Marco m{h.p, h.pt, QRectF(60 * h.pt, h.y + 4 * h.pt, h.ancho - 64 * h.pt, alto - 34 * h.pt), 0, x1, y0, y1, true};
    m.ejes(qs(d.ejeTiempoPenetracion), qs(d.ejeDeficit));
    std::vector<std::pair<QString, QPen>> leyenda;
    for (size_t k = 0; k < d.penetraciones.size(); ++k) {
        const auto& p = d.penetraciones[k];
        const QColor color = colorProducto(k);
        h.p.save();
        h.p.setClipRect(m.area);
        for (size_t i = 0; i < p.deficit.size(); ++i) {
            const QPointF c = m.a(p.deficit[i].x, p.deficit[i].y);
            h.p.setPen(QPen(color, 0.6 * h.pt));
            // Filled dots were used in the fit and hollow ones were not; enAjuste must be as long
            // as deficit.
            h.p.setBrush(p.enAjuste[i] ? QBrush(color) : QBrush(Qt::NoBrush));
            h.p.drawEllipse(c, 1.3 * h.pt, 1.3 * h.pt);
        }
        h.p.restore();
        const QPen pluma(color, 1.2 * h.pt);
        // The fitted line is drawn only when a start exists, and its end is then read as well.
        if (p.rectaDesde) m.linea({*p.rectaDesde, *p.rectaHasta}, pluma);
        leyenda.push_back({qs(p.nombre), pluma});
    }
    if (!leyenda.empty()) m.leyenda(leyenda);
    h.y += alto;
}

}  // namespace

void pintaRegistro(QPainter& pintor, QPagedPaintDevice& dispositivo, const autoclave::DocumentoRegistro& d,
                   const QString& programa) {
    const double pt = dispositivo.logicalDpiY() / 72.0;
    Hoja h{pintor, pt, double(dispositivo.width()), double(dispositivo.height())};
    h.texto(qs(d.titulo), letra(18, true), kTinta);
    h.y += 2 * pt;
    h.texto(qs(d.archivo), letra(10), kSuave);
    h.y += 8 * pt;
    for (const autoclave::FilaDocumento& f : d.parametros)
        h.fila({qs(f.etiqueta), qs(f.valor) + (f.unidad.empty() ? QString() : QChar(' ') + qs(f.unidad))}, {0.5, 0.5},
               letra(10), nullptr);
    h.y += 10 * pt;
    // Seven column fractions that add up to the full width; every row must have at most seven
    // cells.
    const std::vector<double> anchos = {0.34, 0.11, 0.1, 0.1, 0.1, 0.09, 0.16};
    QStringList cabecera;
    for (const std::string& c : d.columnas) cabecera << qs(c);
    h.fila(cabecera, anchos, letra(9, true), &kFondoCabecera);
    for (size_t i = 0; i < d.filas.size(); ++i) {
        QStringList celdas;
        for (const std::string& c : d.filas[i]) celdas << qs(c);
        // A row without a verdict gets no shading; a pass or fail colours only its last cell.
        const QColor* fondo = !d.cumple[i] ? nullptr : *d.cumple[i] ? &kCumple : &kNoCumple;
        h.fila(celdas, anchos, letra(9), nullptr, fondo);
    }
    h.y += 6 * pt;
    for (const std::string& n : d.notas) {
        h.texto(qs(n), letra(8), kSuave);
        h.y += 2 * pt;
    }
    if (!d.prediccion.empty()) {
        h.texto(QStringLiteral("Predicción del producto bajo el autoclave medido"), letra(10, true), kTinta);
        h.y += 2 * pt;
        for (const autoclave::FilaDocumento& f : d.prediccion) {
            const bool veredicto = f.etiqueta == "Veredicto previsto";
            // Of the prediction rows, only the one labelled "Veredicto previsto" is coloured, and
            // only when a predicted verdict exists.
            const QColor* fondo = veredicto && d.cumplePrediccion ? (*d.cumplePrediccion ? &kCumple : &kNoCumple) : nullptr;
            h.fila({qs(f.etiqueta), qs(f.valor) + (f.unidad.empty() ? QString() : QChar(' ') + qs(f.unidad))},
                   {0.5, 0.5}, letra(9), nullptr, fondo);
        }
    }
    h.y += 8 * pt;
    h.texto(qs(d.tituloCurvas), letra(12, true), kTinta);
    // The curve chart fills what remains of the page above the footer, but is never shorter than
    // 200 pt.
    graficaCurvas(h, d, std::max(200 * pt, h.alto - h.y - 30 * pt));
    // The report is always two pages, so the total in the footer is fixed at 2.
    h.pie(programa, 1, 2);

    dispositivo.newPage();
    h.y = 0;
    h.texto(qs(d.tituloPenetracion), letra(12, true), kTinta);
    h.y += 4 * pt;
    for (size_t k = 0; k < d.penetraciones.size(); ++k) {
        h.texto(qs(d.penetraciones[k].nombre) + QStringLiteral(": ") + qs(d.penetraciones[k].resumen), letra(9),
                colorProducto(k));
        h.y += 2 * pt;
    }
    h.y += 6 * pt;
    // The deficit plot is capped at 420 pt, or less if the summaries above leave less room.
    graficaPenetracion(h, d, std::min(420 * pt, h.alto - h.y - 30 * pt));
    h.pie(programa, 2, 2);
}

QByteArray pdfRegistro(const autoclave::DocumentoRegistro& d, const QString& programa) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(qs(d.titulo));
        pdf.setCreator(programa);
        pdf.setPageLayout(disposicionPapel());
        QPainter pintor;
        // A painter that cannot start yields an empty array instead of raising an error, so
        // callers must check for empty.
        if (!pintor.begin(&pdf)) return {};
        pintaRegistro(pintor, pdf, d, programa);
        pintor.end();
    }
    return bytes;
}
