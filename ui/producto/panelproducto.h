#pragma once
// The product in the cycle chart window: its inputs (model, can or
// dimensions, diffusivity or fh, initial temperature, target F0), its
// cold-spot temperature and F0 drawn on the chart's axes next to the
// retort's, F0 by stage for both, fh and jh, the pending-lethality note and
// the process time that reaches the target, with a button that sets it.
#include <QWidget>
#include <optional>

#include "model/ciclo/ciclo.h"
#include "model/ciclo/unidadesciclo.h"
#include "model/producto/productociclo.h"

class GraficaEtapas;
class Interaccion;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QWidget;

class PanelProducto : public QWidget {
    Q_OBJECT
public:
    // Adds its lines to the chart's two graphs.
    PanelProducto(Interaccion& io, GraficaEtapas* estados, GraficaEtapas* letalidad, QWidget* padre = nullptr);

    // The product the inputs describe; none when "Sin producto" is chosen.
    std::optional<autoclave::Producto> producto() const;
    float f0Objetivo() const;
    // The product through the cycle last shown; none without a product or after a failure.
    const std::optional<autoclave::ProductoCiclo>& resultado() const { return resultado_; }

    // Computes the product through `ciclo` and shows it in units `u`; call
    // before the chart fits its axes.
    void muestra(const autoclave::Ciclo& ciclo, autoclave::UnidadesCiclo u);
    // Nothing on show (the cycle could not be computed).
    void limpia();

signals:
    // An input changed: the chart redraws.
    void cambiado();
    // The operator asked to use the process time that reaches the target (min).
    void fijaTiempo(double minutos);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void actualizaEntradas();
    void colorAviso();
    double inicialF() const;

    Interaccion& io_;
    std::optional<autoclave::ProductoCiclo> resultado_;
    autoclave::UnidadesCiclo unidades_ = autoclave::UnidadesCiclo::Inglesas;
    bool inicialElegida_ = false;  // the operator set the initial temperature

    QComboBox* modelo_ = nullptr;
    QWidget* detalle_ = nullptr;
    QComboBox* envase_ = nullptr;
    QDoubleSpinBox* diametro_ = nullptr;
    QDoubleSpinBox* altura_ = nullptr;
    QDoubleSpinBox* espesor_ = nullptr;
    QDoubleSpinBox* difusividad_ = nullptr;
    QDoubleSpinBox* fh_ = nullptr;
    QDoubleSpinBox* inicial_ = nullptr;
    QDoubleSpinBox* objetivo_ = nullptr;
    QLabel* penetracion_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QLabel* final_ = nullptr;
    QLabel* pendiente_ = nullptr;
    QLabel* necesario_ = nullptr;
    QLabel* soloCalentamiento_ = nullptr;
    QPushButton* fijar_ = nullptr;
    QLineSeries* temperatura_ = nullptr;
    QLineSeries* f0_ = nullptr;
};
