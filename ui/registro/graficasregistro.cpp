/*
 * Draws a temperature-log document in two tabs. muestra keeps a copy of the document and rebuilds
 * the curves chart from every curve, with axes fitted to all points. It then refills the
 * product-column selector and draws the penetration tab. muestraPenetracion redraws only that tab
 * from the stored copy whenever the selector changes, so the copy must be set before it runs. Each
 * redraw first empties its chart, deleting the old series and axes, and then builds fresh ones.
 */
#include "ui/registro/graficasregistro.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "documento/colores.h"

namespace {

using documento::colorProducto;
const QColor& kSimulada = documento::kColorSimulada;
const QColor& kAutoclave = documento::kColorAutoclaveMedido;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// About eight ticks in steps of 1, 2 or 5 × 10^n.
double pasoRedondo(double rango) {
    // Picks the smallest of 1, 2 or 5 times the power of ten at or below an eighth of the range.
    // For a range of 90, bruto is 11.25 and potencia is 10; 10 falls short, so 20 is returned. The
    // range must be positive, since log10 of zero or less gives no finite power.
    const double bruto = rango / 8;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * potencia >= bruto) return m * potencia;
    // Reached when bruto is above five times potencia: a range of 60 gives bruto 7.5 and potencia
    // 1, so the step is 10.
    return 10 * potencia;
}

QChartView* vistaGrafica(const char* nombre, const QString& accesible) {
    // The view owns a fresh chart; later code reaches it through chart() and never replaces it.
    auto* v = new QChartView(new QChart);
    v->setObjectName(QLatin1String(nombre));
    v->setAccessibleName(accesible);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(260);
    v->chart()->legend()->setAlignment(Qt::AlignBottom);
    return v;
}

// Drops the chart's series and axes.
void vacia(QChart* c) {
    // removeAllSeries deletes the series, but removeAxis only releases an axis. Each axis is
    // therefore deleted here, or every redraw would leave a pair behind.
    c->removeAllSeries();
    for (QAbstractAxis* e : c->axes()) {
        c->removeAxis(e);
        delete e;
    }
}

}  // namespace

GraficasRegistro::GraficasRegistro() {
    setObjectName(QStringLiteral("graficasRegistro"));
    curvas_ = vistaGrafica("graficaCurvas", QStringLiteral("Temperaturas medidas sobre el ciclo simulado"));
    addTab(curvas_, QStringLiteral("Curvas"));

    auto* pagina = new QWidget;
    producto_ = new QComboBox;
    producto_->setObjectName(QStringLiteral("productoPenetracion"));
    producto_->setAccessibleName(QStringLiteral("Columna de producto de la gráfica de penetración"));
    producto_->setAccessibleDescription(producto_->accessibleName());
    ajuste_ = new QLabel;
    ajuste_->setObjectName(QStringLiteral("ajustePenetracion"));
    ajuste_->setWordWrap(true);
    auto* arriba = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("&Columna:"));
    etiqueta->setBuddy(producto_);
    arriba->addWidget(etiqueta);
    arriba->addWidget(producto_);
    arriba->addWidget(ajuste_, 1);
    penetracion_ = vistaGrafica("graficaPenetracion", QStringLiteral("Penetración de calor en escala semilogarítmica"));
    auto* columna = new QVBoxLayout(pagina);
    columna->addLayout(arriba);
    columna->addWidget(penetracion_, 1);
    addTab(pagina, QStringLiteral("Penetración de calor"));
    // A change of column redraws only the penetration chart from d_; muestra blocks this signal
    // while it refills the list.
    connect(producto_, &QComboBox::currentIndexChanged, this, &GraficasRegistro::muestraPenetracion);
}

void GraficasRegistro::muestra(const autoclave::DocumentoRegistro& d) {
    // Stored so the column selector can redraw the penetration tab later without the caller
    // passing the document again.
    d_ = d;
    QChart* c = curvas_->chart();
    vacia(c);
    c->setTitle(qs(d.tituloCurvas));
    auto* ejeX = new QValueAxis;
    ejeX->setTitleText(qs(d.ejeTiempo));
    auto* ejeY = new QValueAxis;
    ejeY->setTitleText(qs(d.ejeTemperatura));
    c->addAxis(ejeX, Qt::AlignBottom);
    c->addAxis(ejeY, Qt::AlignLeft);
    // Extremes over every point of every curve; with no points the sentinels stay in place, and
    // the range checks below detect that.
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    // Counts measured product curves only, so the n-th of them gets colorProducto(n) whatever
    // simulated, predicted or retort curves come between them; the prediction shares the first
    // product's colour.
    size_t producto = 0;
    for (const autoclave::CurvaRegistro& curva : d.curvas) {
        auto* s = new QLineSeries;
        s->setName(qs(curva.nombre));
        // The prediction in the first product's colour, dotted; the cycle dashed.
        QPen pluma(curva.simulada    ? kSimulada
                   : curva.prevista  ? colorProducto(0)
                   : curva.autoclave ? kAutoclave
                                     : colorProducto(producto++));
        pluma.setWidthF(curva.simulada || curva.prevista ? 2.5 : 1.8);
        if (curva.simulada) pluma.setStyle(Qt::DashLine);
        if (curva.prevista) pluma.setStyle(Qt::DotLine);
        s->setPen(pluma);
        QList<QPointF> puntos;
        for (const autoclave::PuntoCurva& p : curva.puntos) {
            puntos.append(QPointF(p.x, p.y));
            x0 = std::min<double>(x0, p.x), x1 = std::max<double>(x1, p.x);
            y0 = std::min<double>(y0, p.y), y1 = std::max<double>(y1, p.y);
        }
        s->replace(puntos);
        c->addSeries(s);
        s->attachAxis(ejeX);
        s->attachAxis(ejeY);
    }
    // Ticks from steam on (0) in round steps, whatever the log's first reading.
    if (x1 > x0) {
        // With the anchor at 0 and a step of 20, a log spanning −7 to 95 gets ticks at 0, 20 … 80
        // rather than at −7, 13 …; a log with one time or no points keeps the axis's default
        // range.
        ejeX->setRange(x0, x1);
        ejeX->setTickType(QValueAxis::TicksDynamic);
        ejeX->setTickAnchor(0);
        ejeX->setTickInterval(pasoRedondo(x1 - x0));
        ejeX->setLabelFormat(QStringLiteral("%g"));
    }
    // Pads 5 degrees on each side and widens to tens: readings from 72 to 251 give 60 to 260. When
    // all readings are equal the axis is left at its default.
    if (y1 > y0) ejeY->setRange(std::floor((y0 - 5) / 10) * 10, std::ceil((y1 + 5) / 10) * 10);

    // The chosen column is kept by name across documents; when the new list lacks it, the first
    // entry is taken.
    const QString antes = producto_->currentText();
    // Blocked so clearing and refilling does not redraw the penetration chart once per change; it
    // is drawn once at the end.
    producto_->blockSignals(true);
    producto_->clear();
    for (const autoclave::PenetracionRegistro& p : d.penetraciones) producto_->addItem(qs(p.nombre));
    const int i = producto_->findText(antes);
    // On an empty list the index stays at −1, which muestraPenetracion reports as a log without
    // product columns; the selector is then disabled.
    producto_->setCurrentIndex(i >= 0 ? i : 0);
    producto_->blockSignals(false);
    producto_->setEnabled(producto_->count() > 0);
    muestraPenetracion();
}

void GraficasRegistro::muestraPenetracion() {
    QChart* c = penetracion_->chart();
    vacia(c);
    c->setTitle(qs(d_.tituloPenetracion));
    const int k = producto_->currentIndex();
    // Also reached with an empty document, as after a file that could not be read.
    if (k < 0 || static_cast<size_t>(k) >= d_.penetraciones.size()) {
        ajuste_->setText(QStringLiteral("El registro no tiene columnas de producto."));
        return;
    }
    const autoclave::PenetracionRegistro& p = d_.penetraciones[static_cast<size_t>(k)];
    ajuste_->setText(qs(p.resumen));
    const QColor color = colorProducto(static_cast<size_t>(k));
    auto* ejeX = new QValueAxis;
    ejeX->setTitleText(qs(d_.ejeTiempoPenetracion));
    auto* ejeY = new QLogValueAxis;
    ejeY->setBase(10);
    ejeY->setLabelFormat(QStringLiteral("%g"));
    ejeY->setMinorTickCount(8);  // 2, 3, ... 9 in each decade, as on semi-log paper
    ejeY->setTitleText(qs(d_.ejeDeficit));
    c->addAxis(ejeX, Qt::AlignBottom);
    c->addAxis(ejeY, Qt::AlignLeft);
    // Readings used in the fit are filled markers; the others are hollow, white with a border of
    // the same colour.
    auto* dentro = new QScatterSeries;
    dentro->setName(QStringLiteral("Lecturas del ajuste"));
    dentro->setColor(color);
    dentro->setBorderColor(color);
    dentro->setMarkerSize(6);
    auto* fuera = new QScatterSeries;
    fuera->setName(QStringLiteral("Otras lecturas"));
    fuera->setColor(Qt::white);
    fuera->setBorderColor(color);
    fuera->setMarkerSize(6);
    // x1 and y1 start at 1 so neither axis collapses to a zero span. y0 starts at the sentinel, so
    // a column with neither readings nor a line leaves the log axis at its default.
    double x1 = 1, y0 = 1e30, y1 = 1;
    // enAjuste is read at each index of deficit, so it must have at least as many entries.
    for (size_t i = 0; i < p.deficit.size(); ++i) {
        (p.enAjuste[i] ? dentro : fuera)->append(p.deficit[i].x, p.deficit[i].y);
        x1 = std::max<double>(x1, p.deficit[i].x);
        y0 = std::min<double>(y0, p.deficit[i].y), y1 = std::max<double>(y1, p.deficit[i].y);
    }
    for (QScatterSeries* s : {fuera, dentro}) {
        c->addSeries(s);
        s->attachAxis(ejeX);
        s->attachAxis(ejeY);
    }
    // The line runs from rectaDesde to rectaHasta, so rectaHasta must hold a value whenever
    // rectaDesde does.
    if (p.rectaDesde) {
        auto* recta = new QLineSeries;
        recta->setName(QStringLiteral("Recta ajustada"));
        recta->setPen(QPen(color, 2));
        recta->append(p.rectaDesde->x, p.rectaDesde->y);
        recta->append(p.rectaHasta->x, p.rectaHasta->y);
        // The line's ends widen the deficit range so the fitted line stays on screen.
        y0 = std::min<double>(y0, std::min(p.rectaDesde->y, p.rectaHasta->y));
        y1 = std::max<double>(y1, std::max(p.rectaDesde->y, p.rectaHasta->y));
        c->addSeries(recta);
        recta->attachAxis(ejeX);
        recta->attachAxis(ejeY);
    }
    // Time starts at 0 and is then rounded outward to round numbers.
    ejeX->setRange(0, x1);
    ejeX->applyNiceNumbers();
    // A log axis takes only positive values, so the range is set only when the smallest value is
    // above zero. It spans whole decades: deficits from 3.2 to 180 give 1 to 1000.
    if (y0 > 0 && y0 < 1e30)
        ejeY->setRange(std::pow(10.0, std::floor(std::log10(y0))), std::pow(10.0, std::ceil(std::log10(y1))));
}
