#pragma once
// "Gráfica del ciclo": the last completed run's cycle drawn against time,
// with the process time, Tref and z as inputs, the F0 of each stage, a unit
// switch and export of the chart (PNG, SVG) and of its points (CSV).
#include <QWidget>
#include <memory>
#include <optional>

#include "model/ciclo/ciclo.h"
#include "model/simulacion/estadosim.h"
#include "model/ciclo/unidadesciclo.h"

class Interaccion;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QTableWidget;
class GraficaEtapas;
class PanelProducto;

class GraficaCiclo : public QWidget {
    Q_OBJECT
public:
    explicit GraficaCiclo(Interaccion& io);

    // Draws the cycle of a completed run with its sprinkler state and the
    // steam table it was run with (when none is given, each redraw reads the
    // table); every later redraw (inputs, units) uses this run until the next one.
    void muestraCorrida(const autoclave::EstadoSim& est, bool abiertos,
                        std::shared_ptr<const autoclave::Tabla> vapor = nullptr);

    autoclave::OpcionesCiclo opciones() const;
    // The cycle drawn now; none before the first run or after a failure.
    const std::optional<autoclave::Ciclo>& ciclo() const { return ciclo_; }
    // The product's inputs and results, drawn on the same axes.
    const PanelProducto* panelProducto() const { return producto_; }
    // How many times the chart has been drawn.
    int dibujos() const { return dibujos_; }

    // Writes the chart or the points; false after telling the operator why not.
    // A picture that cannot be drawn raises ErrorEjecucion.
    bool exportaPng(const QString& ruta);
    bool exportaSvg(const QString& ruta);
    bool exportaCsv(const QString& ruta);
    bool exportaXlsx(const QString& ruta);

    // The caption of the exported picture: the run's conditions and Tref, z.
    QString pieDeFoto() const;

protected:
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void redibuja();
    void muestraTrefYZ();
    void alineaTiempo();
    void colorAviso();
    // Asks the operator where (ciclo.<extension> in the home folder proposed) and writes there.
    void exporta(const QString& titulo, const QString& filtro, const QString& extension,
                 bool (GraficaCiclo::*escribe)(const QString&));
    autoclave::UnidadesCiclo unidades() const;

    Interaccion& io_;
    std::optional<autoclave::EstadoSim> est_;
    bool abiertos_ = true;
    std::shared_ptr<const autoclave::Tabla> vapor_;
    std::optional<autoclave::Ciclo> ciclo_;
    int dibujos_ = 0;
    float trefF_ = 250, zF_ = 18;  // what the F value is computed with, °F, whatever the unit shown

    QDoubleSpinBox* tiempo_ = nullptr;
    QDoubleSpinBox* tref_ = nullptr;
    QDoubleSpinBox* z_ = nullptr;
    QComboBox* unidades_ = nullptr;
    QWidget* graficas_ = nullptr;
    GraficaEtapas* estados_ = nullptr;
    GraficaEtapas* letalidad_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QLabel* sinDatos_ = nullptr;
    QLabel* ebullicion_ = nullptr;  // the run's recorder temperature lies below boiling
    PanelProducto* producto_ = nullptr;
    struct Series {
        QLineSeries *temperaturaEsquema, *temperatura, *presionEsquema, *presion, *f0, *nivel;
    } series_{};
};
