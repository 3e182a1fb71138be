#pragma once
// A chart against time in minutes with the cycle's stages shaded and named
// and one value axis on each side, for the cycle chart window.
#include <QChartView>
#include <QList>
#include <QPointF>
#include <vector>

#include "model/ciclo/ciclo.h"
#include "model/ciclo/trazo.h"

class QAreaSeries;
class QGraphicsRectItem;
class QLineSeries;
class QValueAxis;

// The line as drawn: points closer than a ten-thousandth of its span to the
// line through their neighbours are left out, which keeps long holds cheap.
QList<QPointF> traza(const std::vector<autoclave::PuntoTrazo>& puntos);

class GraficaEtapas : public QChartView {
    Q_OBJECT
public:
    explicit GraficaEtapas(QWidget* padre = nullptr);

    // A line on the left or right axis; dashed lines mark schematic stretches.
    QLineSeries* agregaSerie(const QString& nombre, const QColor& color, bool discontinua, bool derecha);
    // One legend entry, `nombre` in a grey dashed line, for all the dashed
    // lines, whose own entries leave the legend: its row then fits a narrow chart.
    void leyendaDiscontinuas(const QString& nombre);
    void tituloEjes(const QString& izquierdo, const QString& derecho);
    // Shades and names the stages and sets the time axis to the cycle.
    void etapas(const std::vector<autoclave::TramoCiclo>& tramos);
    // Fits both value axes to their lines and the shading to the left axis.
    void ajustaEjes();

    QValueAxis* ejeTiempo() const { return tiempo_; }
    QValueAxis* ejeIzquierdo() const { return izquierdo_; }
    QValueAxis* ejeDerecho() const { return derecho_; }

private:
    void colocaNombres();

    QValueAxis* tiempo_;
    QValueAxis* izquierdo_;
    QValueAxis* derecho_;
    std::vector<QLineSeries*> seriesIzquierda_, seriesDerecha_;
    std::vector<QAreaSeries*> bandas_;
    std::vector<QGraphicsRectItem*> nombres_;  // each holds its stage's name
    std::vector<std::pair<double, double>> limites_;  // min
};
