// The log window's results: the summary, the table per column with the
// verdict in words and colour, the prediction and the charts.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "documento/colorespagina.h"
#include "model/documento/documentoregistro.h"
#include "ui/registro/comunregistro.h"
#include "ui/registro/graficasregistro.h"
#include "ui/registro/ventanaregistro.h"

using namespace registro_ui;

// Only the last cell of each row gets the verdict colour; every other widget is refilled from the
// analysis shown now.
void VentanaRegistro::muestraResultados() {
    // This runs before the early return, so the export button is disabled whenever there is no
    // analysis, even though the text and table below are left untouched.
    exportar_->setEnabled(analisis_.has_value());
    if (!analisis_) return;
    const autoclave::AnalisisRegistro& a = *analisis_;
    // Built once from usado_, the kept columns in their chosen units, so that the table and the
    // charts (drawn at the end) show the same rows; a missing cycle or prediction is passed as
    // null.
    const autoclave::DocumentoRegistro d = autoclave::documentoRegistro(usado_, a, ciclo_ ? &*ciclo_ : nullptr,
                                                                        prediccion_ ? &*prediccion_ : nullptr);
    if (prediccion_) {
        const autoclave::PrediccionRegistro& p = *prediccion_;
        prediccionTexto_->setText(
            QStringLiteral("Predicción del producto de la gráfica del ciclo bajo el autoclave medido: F0 %1 min, "
                           "<span style=\"background-color:%2\"><b>%3</b></span>, temperatura final %4 °F%5")
                .arg(p.f0Min, 0, 'f', 3)
                .arg((p.cumple ? kCumple : kNoCumple).name())
                .arg(qs(autoclave::textoVeredicto(p.cumple)))
                .arg(p.temperaturaFinalF, 0, 'f', 1)
                .arg(p.diferenciaMaximaF ? QStringLiteral(", a %1 °F como mucho de la primera columna de producto")
                                               .arg(*p.diferenciaMaximaF, 0, 'f', 1)
                                         : QString()));
    } else {
        // With a product chosen but no prediction, the label is cleared; the hint appears only
        // when no product is set.
        prediccionTexto_->setText(producto_ ? QString()
                                            : QStringLiteral("Elija un producto en la gráfica del ciclo para ver "
                                                             "su predicción bajo este autoclave."));
    }
    resumen_->setText(QStringLiteral("TRh = %1 °F    CUT = %2 min    Fin del calentamiento = %3 min    Vapor a los %4 min")
                          .arg(a.trhF, 0, 'f', 1)
                          .arg(a.cutMin, 0, 'f', 1)
                          .arg(a.finCalentamientoMin, 0, 'f', 1)
                          .arg(a.inicioVaporMin, 0, 'f', 1));
    // clear() also drops the old headers, so both sizes and headers are rebuilt from the document.
    resultados_->clear();
    resultados_->setColumnCount(static_cast<int>(d.columnas.size()));
    resultados_->setRowCount(static_cast<int>(d.filas.size()));
    QStringList cabecera;
    for (const std::string& c : d.columnas) cabecera << qs(c);
    resultados_->setHorizontalHeaderLabels(cabecera);
    for (size_t i = 0; i < d.filas.size(); ++i) {
        for (size_t j = 0; j < d.filas[i].size(); ++j) {
            auto* celda = new QTableWidgetItem(qs(d.filas[i][j]));
            // Rows of the document line up with a.columnas, and a verdict in d.cumple[i] goes with
            // a value in a.columnas[i].cumple, which the tooltip reads. Rows without a verdict
            // keep the default look.
            if (j + 1 == d.filas[i].size() && d.cumple[i]) {
                celda->setBackground(*d.cumple[i] ? kCumple : kNoCumple);
                // The ink colour is fixed so that the text stays readable on the verdict colour
                // whatever the palette.
                celda->setForeground(documento::kTinta);
                QFont negrita = celda->font();
                negrita.setBold(true);
                celda->setFont(negrita);
                const autoclave::ResultadoColumna& c = a.columnas[i];
                // For example, F0 12.345 with a target of 3 reads "F0 12.35 min ≥ 3 min"; the
                // target uses the default number format.
                celda->setToolTip(QStringLiteral("F0 %1 min %2 %3 min")
                                      .arg(c.f0Min, 0, 'f', 2)
                                      .arg(*c.cumple ? QStringLiteral("≥") : QStringLiteral("<"))
                                      .arg(a.opciones.f0ObjetivoMin));
            }
            resultados_->setItem(static_cast<int>(i), static_cast<int>(j), celda);
        }
    }
    resultados_->resizeColumnsToContents();
    // Notes are joined with newlines and no leading one: {"a","b"} gives "a\nb"; with no notes the
    // tooltip is empty.
    resultados_->setToolTip(qs([&] {
        std::string notas;
        for (const std::string& n : d.notas) notas += (notas.empty() ? "" : "\n") + n;
        return notas;
    }()));
    graficas_->muestra(d);
}

