// The main window's runs and what is made of the last one: "Simular" and
// "Corregir Presion", the cycle chart, the "Archivo" menu and the report.
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QDir>
#include <QMenu>

#include "model/simulacion/avisos.h"
#include "model/simulacion/corregir.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/comun/pantalla.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/form1.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Inputs and tables are read before the run. Only when simular reports success are they kept,
// together with the start time, the resulting state and the steam table, as the last run that the
// chart, the notes and the report draw from.
void Form1::simularClic() {
    sinFallos(io_, this, [this] {
        const autoclave::EntradaSim entrada = autoclave::leeEntradas(*this);
        const QDateTime inicio = QDateTime::currentDateTime();
        // The run, its chart and its report work on the tables as read now.
        const autoclave::TablasCorrida tablas = autoclave::leeTablasCorrida();
        // On a failed run nothing of the previous run changes, and the Ver and Archivo menus keep
        // their earlier state.
        if (autoclave::simular(est_, *this, tablas)) {
            entradaCorrida_ = entrada;
            horaCorrida_ = inicio;
            estadoCorrida_ = est_;
            // The steam table is built once from tablas.vapor and shared read-only with the chart,
            // so a later change to the tables does not reach this run.
            vaporCorrida_ = std::make_shared<const autoclave::Tabla>(tablas.vapor);
            abreVer();
            abreArchivo();
            muestraNotas();
            // An open chart is redrawn at once; a closed one picks up this run when
            // muestraGraficaCiclo opens it.
            if (grafica_ && grafica_->isVisible())
                grafica_->muestraCorrida(estadoCorrida_, entrada.aspersoresAbiertos, vaporCorrida_);
            registroSigueCorrida();
        }
    });
}

// The notes under the results: the cooling results without data, and a
// recorder temperature below boiling at the corrected pressure.
void Form1::muestraNotas() {
    // The cooling note needs the etapas_ option with id 2 checked and a state without cooling
    // data.
    notaEnfriamiento_->setVisible(etapas_->checkedId() == 2 && autoclave::sinDatosEnfriamiento(est_));
    std::optional<std::string> aviso;
    if (est_.ban > 0) aviso = vaporCorrida_ ? autoclave::avisoEbullicion(est_, *vaporCorrida_) : autoclave::avisoEbullicion(est_);
    if (aviso) {
        // A boiling point that comes back empty prints as 0.00.
        const float ebullicion =
            (vaporCorrida_ ? autoclave::ebullicionBarometrica(est_, *vaporCorrida_) : autoclave::ebullicionBarometrica(est_))
                .value_or(0);
        // A no-break space keeps the figure with its unit.
        avisoEbullicion_->setText(QStringLiteral("Bajo la ebullición a la presión corregida (%1\u00a0°F): un autoclave "
                                                 "de vapor no puede mantener esta temperatura; la presión "
                                                 "subatmosférica y la subida que baja no son reales.")
                                      .arg(QString::number(double(ebullicion), 'f', 2)));
        avisoEbullicion_->setToolTip(qs(*aviso));
        avisoEbullicion_->setAccessibleDescription(qs(*aviso));
    }
    // With no warning the label is hidden but keeps its last text and tooltip.
    avisoEbullicion_->setVisible(aviso.has_value());
}

void Form1::corregirClic() {
    // Correcting changes est_ only, so the chart and the PDF and printed report keep the pressure
    // of the last run.
    sinFallos(io_, this, [this] { autoclave::corregirPresion(est_, *this); });
}

autoclave::OpcionesCiclo Form1::opcionesCiclo() const {
    // A closed or missing chart window contributes default options.
    if (grafica_ && grafica_->isVisible()) return grafica_->opciones();
    return {};
}

void Form1::abreVer() { graficaCiclo_->setEnabled(est_.ban > 0); }

void Form1::muestraGraficaCiclo() {
    if (est_.ban <= 0) return;
    // The chart window is made on first use and reused after that.
    if (!grafica_) grafica_ = new GraficaCiclo(io_);
    traeAlFrente(grafica_);
    grafica_->muestraCorrida(estadoCorrida_, entradaCorrida_.aspersoresAbiertos, vaporCorrida_);
}

void Form1::abreArchivo() {
    guardar_->setEnabled(est_.ban > 0);
    exportarPdf_->setEnabled(guardar_->isEnabled());
    imprimir_->setEnabled(guardar_->isEnabled());
}

void Form1::guardarinforme() {
    const QString ruta = rutaInforme();
    const QString nativa = QDir::toNativeSeparators(ruta);
    std::string bytes;
    // The saved report is built from est_, the current state.
    if (!sinFallos(io_, this, [&] { bytes = autoclave::informeArchivo(est_); })) return;
    // Either failure returns before the confirmation message.
    if (!guardaArchivo(io_, this, ruta, bytes, "el informe")) return;
    io_.mensaje(this, QStringLiteral("Guardado en ") + nativa, QStringLiteral("Guardar"), false);
}
