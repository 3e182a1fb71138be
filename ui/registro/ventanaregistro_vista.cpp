// The log window's preview: the first rows under their headers with the role
// found for each column, and the temperature columns' unit and role lists.
#include <QComboBox>
#include <QTableWidget>

#include "ui/registro/comunregistro.h"
#include "ui/registro/ventanaregistro.h"

namespace {

using autoclave::PapelColumna;
using autoclave::UnidadRegistro;
using namespace registro_ui;

// Header text for a column's detected role; Ignorada and any unlisted role both end at "No se
// usa".
QString textoPapel(const autoclave::ColumnaLeida& c) {
    switch (c.papel) {
        case PapelColumna::Tiempo: return QStringLiteral("Tiempo");
        case PapelColumna::Fecha: return QStringLiteral("Fecha");
        case PapelColumna::Hora: return QStringLiteral("Hora");
        case PapelColumna::Temperatura:
            return QStringLiteral("Temperatura (%1)")
                .arg(c.unidad == UnidadRegistro::F ? QStringLiteral("°F") : QStringLiteral("°C"));
        case PapelColumna::Ignorada: break;
    }
    return QStringLiteral("No se usa");
}

}  // namespace

void VentanaRegistro::llenaVista() {
    // Requires registro_ to hold a value.
    const autoclave::Registro& r = *registro_;
    vista_->clear();
    vista_->setColumnCount(static_cast<int>(r.columnas.size()));
    vista_->setRowCount(static_cast<int>(r.muestra.size()));
    QStringList cabecera;
    // Two-line header, name over role, e.g. "T1\nTemperatura (°C)".
    for (const autoclave::ColumnaLeida& c : r.columnas) cabecera << qs(c.nombre) + QChar('\n') + textoPapel(c);
    vista_->setHorizontalHeaderLabels(cabecera);
    for (size_t i = 0; i < r.muestra.size(); ++i)
        for (size_t j = 0; j < r.muestra[i].size(); ++j)
            vista_->setItem(static_cast<int>(i), static_cast<int>(j), new QTableWidgetItem(qs(r.muestra[i][j])));
    vista_->resizeColumnsToContents();
}

void VentanaRegistro::llenaColumnas() {
    const autoclave::Registro& r = *registro_;
    // One row per temperature series, not per read column.
    columnas_->setRowCount(static_cast<int>(r.series.size()));
    // The hottest column starts as the retort, as the analysis chooses it.
    size_t caliente = 0;
    // The comparison is done in °F so that columns in different units compare: 121 °C (249.8 °F)
    // loses to 250 °F. Strict ">" keeps the earlier column on ties, and with no readings column 0
    // stays the retort.
    double maximo = -1e300;
    for (size_t k = 0; k < r.series.size(); ++k)
        for (float v : r.series[k].valor)
            if (autoclave::enFahrenheit(r.series[k].unidad, v) > maximo)
                maximo = autoclave::enFahrenheit(r.series[k].unidad, v), caliente = k;
    for (size_t k = 0; k < r.series.size(); ++k) {
        const int fila = static_cast<int>(k);
        columnas_->setItem(fila, 0, new QTableWidgetItem(qs(r.series[k].nombre)));
        auto* unidad = new QComboBox;
        // The object name carries the series index, e.g. "unidad_2".
        unidad->setObjectName(QStringLiteral("unidad_%1").arg(k));
        unidad->addItems({QStringLiteral("°C"), QStringLiteral("°F")});
        // Index 0 is °C and 1 is °F, in the order the items were added.
        unidad->setCurrentIndex(r.series[k].unidad == UnidadRegistro::F ? 1 : 0);
        unidad->setAccessibleName(QStringLiteral("Unidad de %1").arg(qs(r.series[k].nombre)));
        auto* papel = new QComboBox;
        papel->setObjectName(QStringLiteral("papel_%1").arg(k));
        papel->addItems({QStringLiteral("Autoclave"), QStringLiteral("Producto"), QStringLiteral("No usar")});
        // kAutoclave and kProducto are positions in the list just added, so they must follow its
        // order.
        papel->setCurrentIndex(k == caliente ? kAutoclave : kProducto);
        papel->setAccessibleName(QStringLiteral("Papel de %1").arg(qs(r.series[k].nombre)));
        columnas_->setCellWidget(fila, 1, unidad);
        columnas_->setCellWidget(fila, 2, papel);
        // activated is emitted only on the operator's choice, not on setCurrentIndex, so demoting
        // another combo below triggers no extra recalculation.
        connect(unidad, &QComboBox::activated, this, [this] { recalcula(); });
        // k is captured by value, so each lambda knows its own row.
        connect(papel, &QComboBox::activated, this, [this, k](int elegido) {
            // One retort: choosing another one makes the former a product.
            if (elegido == kAutoclave)
                for (int f = 0; f < columnas_->rowCount(); ++f)
                    if (auto* otro = qobject_cast<QComboBox*>(columnas_->cellWidget(f, 2));
                        otro && f != static_cast<int>(k) && otro->currentIndex() == kAutoclave)
                        otro->setCurrentIndex(kProducto);
            // Runs after any demotion, so the analysis sees a single retort.
            recalcula();
        });
    }
    columnas_->resizeColumnsToContents();
}

