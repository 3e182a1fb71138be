#pragma once
// The log's two charts: the measured curves over the simulated cycle, and
// one product column's deficit TRh − T on a logarithmic axis against time
// with its fitted heat-penetration line, as on semi-log paper.
#include <QTabWidget>

#include "model/documento/documentoregistro.h"

class QChartView;
class QComboBox;
class QLabel;

class GraficasRegistro : public QTabWidget {
    Q_OBJECT
public:
    GraficasRegistro();

    void muestra(const autoclave::DocumentoRegistro& d);

private:
    void muestraPenetracion();

    autoclave::DocumentoRegistro d_;
    QChartView* curvas_ = nullptr;
    QChartView* penetracion_ = nullptr;
    QComboBox* producto_ = nullptr;
    QLabel* ajuste_ = nullptr;
};
