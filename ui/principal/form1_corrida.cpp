// The main window's runs and what is made of the last one: "Simular" and
// "Corregir Presion", the cycle chart, the "Archivo" menu and the report.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSaveFile>

#include "model/simulacion/corregir.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/form1.h"

void Form1::simularClic() {
    sinFallos(io_, this, [this] {
        const autoclave::EntradaSim entrada = autoclave::leeEntradas(*this);
        const QDateTime inicio = QDateTime::currentDateTime();
        // The run, its chart and its report work on the tables as read now.
        const autoclave::TablasCorrida tablas = autoclave::leeTablasCorrida();
        if (autoclave::simular(est_, *this, tablas)) {
            entradaCorrida_ = entrada;
            horaCorrida_ = inicio;
            estadoCorrida_ = est_;
            vaporCorrida_ = std::make_shared<const autoclave::Tabla>(tablas.vapor);
            abreVer();
            if (grafica_ && grafica_->isVisible())
                grafica_->muestraCorrida(estadoCorrida_, entrada.aspersoresAbiertos, vaporCorrida_);
        }
    });
}

void Form1::corregirClic() {
    sinFallos(io_, this, [this] { autoclave::corregirPresion(est_, *this); });
}

autoclave::OpcionesCiclo Form1::opcionesCiclo() const {
    if (grafica_ && grafica_->isVisible()) return grafica_->opciones();
    return {};
}

void Form1::abreVer() { graficaCiclo_->setEnabled(est_.ban > 0); }

void Form1::muestraGraficaCiclo() {
    if (est_.ban <= 0) return;
    if (!grafica_) grafica_ = new GraficaCiclo(io_);
    grafica_->show();
    grafica_->raise();
    grafica_->activateWindow();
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
    if (!sinFallos(io_, this, [&] { bytes = autoclave::informeArchivo(est_); })) return;
    // Written whole to a temporary file and renamed over the old report.
    QSaveFile archivo(ruta);
    bool bien = archivo.open(QIODevice::WriteOnly);
    if (bien) bien = archivo.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    if (bien) bien = archivo.commit();
    if (!bien) {
        const QString razon = archivo.errorString();
        archivo.cancelWriting();
        io_.mensaje(this, QStringLiteral("No se pudo guardar en %1: %2").arg(nativa, razon), QStringLiteral("ERROR"), true);
        return;
    }
    io_.mensaje(this, QStringLiteral("Guardado en ") + nativa, QStringLiteral("Guardar"), false);
}
