#include "ui/ciclo/graficaetapas.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "documento/colores.h"

namespace {

using documento::kColoresEtapa;

void rango(const std::vector<QLineSeries*>& series, QValueAxis* eje) {
    double min = INFINITY, max = -INFINITY;
    for (QLineSeries* s : series)
        for (const QPointF& p : s->points()) {
            min = std::min(min, p.y());
            max = std::max(max, p.y());
        }
    if (!std::isfinite(min)) {
        min = 0;
        max = 1;
    }
    const double margen = std::max((max - min) * 0.05, std::max(std::abs(max) * 0.01, 1e-3));
    // Half as much again on top keeps the lines below up to four rows of stage names.
    const double arriba = std::max((max - min) / 2, margen);
    // Nice numbers change the tick count; starting from the same count each
    // time keeps a redraw of the same lines on the same axis.
    eje->setTickCount(5);
    // Quantities that cannot be negative (F0, level) keep their axis at 0.
    eje->setRange(min >= 0 ? std::max(0.0, min - margen) : min - margen, max + arriba);
    eje->applyNiceNumbers();
}

}  // namespace

QList<QPointF> traza(const std::vector<autoclave::PuntoTrazo>& puntos) {
    if (puntos.empty()) return {};
    auto [min, max] = std::minmax_element(puntos.begin(), puntos.end(),
                                          [](const auto& a, const auto& b) { return a.y < b.y; });
    QList<QPointF> r;
    for (const auto& p : autoclave::simplificaTrazo(puntos, (max->y - min->y) * 1e-4)) r.append({p.x, p.y});
    return r;
}

GraficaEtapas::GraficaEtapas(QWidget* padre) : QChartView(padre) {
    auto* c = new QChart;
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // dashed lines show dashed
    tiempo_ = new QValueAxis;
    tiempo_->setTitleText(QStringLiteral("Tiempo (min)"));
    tiempo_->setLabelFormat(QStringLiteral("%g"));
    izquierdo_ = new QValueAxis;
    derecho_ = new QValueAxis;
    c->addAxis(tiempo_, Qt::AlignBottom);
    c->addAxis(izquierdo_, Qt::AlignLeft);
    c->addAxis(derecho_, Qt::AlignRight);
    setChart(c);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    connect(c, &QChart::plotAreaChanged, this, [this] { colocaNombres(); });

    for (int i = 0; i < 4; ++i) {
        auto* arriba = new QLineSeries(this);
        auto* abajo = new QLineSeries(this);
        auto* banda = new QAreaSeries(arriba, abajo);
        banda->setName(QString::fromStdString(autoclave::nombreEtapaLegible(static_cast<autoclave::EtapaCiclo>(i))));
        banda->setBrush(kColoresEtapa[i]);
        banda->setPen(Qt::NoPen);
        c->addSeries(banda);
        banda->attachAxis(tiempo_);
        banda->attachAxis(izquierdo_);
        for (QLegendMarker* m : c->legend()->markers(banda)) m->setVisible(false);
        bandas_.push_back(banda);
        // The name sits on a light patch so the lines crossing it do not blur it.
        auto* fondo = new QGraphicsRectItem(c);
        fondo->setBrush(QColor(255, 255, 255, 200));
        fondo->setPen(Qt::NoPen);
        fondo->setZValue(20);
        auto* nombre = new QGraphicsSimpleTextItem(banda->name(), fondo);
        nombre->setPos(2, 0);
        fondo->setRect(QRectF(QPointF(0, 0), nombre->boundingRect().size() + QSizeF(4, 0)));
        nombres_.push_back(fondo);
    }
}

QLineSeries* GraficaEtapas::agregaSerie(const QString& nombre, const QColor& color, bool discontinua,
                                        bool derecha) {
    auto* s = new QLineSeries(this);
    s->setName(nombre);
    QPen pluma(color, 2);
    if (discontinua) pluma.setStyle(Qt::DashLine);
    s->setPen(pluma);
    chart()->addSeries(s);
    s->attachAxis(tiempo_);
    s->attachAxis(derecha ? derecho_ : izquierdo_);
    (derecha ? seriesDerecha_ : seriesIzquierda_).push_back(s);
    return s;
}

void GraficaEtapas::leyendaDiscontinuas(const QString& nombre) {
    for (const auto* lista : {&seriesIzquierda_, &seriesDerecha_})
        for (QLineSeries* s : *lista)
            if (s->pen().style() == Qt::DashLine)
                for (QLegendMarker* m : chart()->legend()->markers(s)) m->setVisible(false);
    // A line without points: only its legend entry shows.
    auto* s = new QLineSeries(this);
    s->setName(nombre);
    s->setPen(QPen(QColor(0x60, 0x60, 0x60), 2, Qt::DashLine));
    chart()->addSeries(s);
    s->attachAxis(tiempo_);
    s->attachAxis(izquierdo_);
}

void GraficaEtapas::tituloEjes(const QString& izquierdo, const QString& derecho) {
    izquierdo_->setTitleText(izquierdo);
    derecho_->setTitleText(derecho);
}

void GraficaEtapas::etapas(const std::vector<autoclave::TramoCiclo>& tramos) {
    limites_.clear();
    for (const auto& t : tramos) limites_.emplace_back(t.inicio / 60.0, t.fin / 60.0);
    const double fin = limites_.empty() ? 1 : std::max(limites_.back().second, 1e-3);
    tiempo_->setRange(0, fin);
    // Ticks every 1, 2 or 5 × 10^n minutes, about ten along the cycle.
    const double paso = fin / 10, decada = std::pow(10.0, std::floor(std::log10(paso)));
    const double relativo = paso / decada;
    tiempo_->setTickType(QValueAxis::TicksDynamic);
    tiempo_->setTickAnchor(0);
    tiempo_->setTickInterval(decada * (relativo < 1.5 ? 1 : relativo < 3.5 ? 2 : relativo < 7.5 ? 5 : 10));
}

void GraficaEtapas::ajustaEjes() {
    rango(seriesIzquierda_, izquierdo_);
    rango(seriesDerecha_, derecho_);
    const double bajo = izquierdo_->min(), alto = izquierdo_->max();
    for (size_t i = 0; i < bandas_.size(); ++i) {
        const bool hay = i < limites_.size();
        const auto [a, b] = hay ? limites_[i] : std::pair<double, double>{0, 0};
        bandas_[i]->upperSeries()->replace(QList<QPointF>{{a, alto}, {b, alto}});
        bandas_[i]->lowerSeries()->replace(QList<QPointF>{{a, bajo}, {b, bajo}});
        bandas_[i]->setVisible(hay);
    }
    colocaNombres();
}

void GraficaEtapas::colocaNombres() {
    const QRectF area = chart()->plotArea();
    // Each name goes to the first row where it clears the names before it, so
    // short stages next to each other (a long hold) never overlap.
    std::vector<double> finFila;
    for (size_t i = 0; i < nombres_.size(); ++i) {
        const bool hay = i < limites_.size();
        nombres_[i]->setVisible(hay && area.width() > 0);
        if (!hay) continue;
        const QPointF p = chart()->mapToPosition(QPointF(limites_[i].first, izquierdo_->max()), bandas_[i]);
        // A name that would run past the plot's right edge is moved back inside it.
        const double ancho = nombres_[i]->rect().width();
        const double x = std::min(p.x() + 1, area.right() - ancho);
        size_t fila = 0;
        while (fila < finFila.size() && finFila[fila] > x - 2) ++fila;
        if (fila == finFila.size()) finFila.push_back(0);
        finFila[fila] = x + ancho;
        nombres_[i]->setPos(x, area.top() + 2 + double(fila) * (nombres_[i]->rect().height() + 1));
    }
}
