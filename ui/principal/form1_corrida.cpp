// The main window's runs and what is made of the last one: "Simular" and
// "Corregir Presion", the cycle chart, the "Archivo" menu and the report.
#include <QAction>
#include <QDir>
#include <QMenu>

#include "model/simulacion/corregir.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/comun/pantalla.h"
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
            abreArchivo();
            muestraNotas();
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
    if (!sinFallos(io_, this, [&] { bytes = autoclave::informeArchivo(est_); })) return;
    if (!guardaArchivo(io_, this, ruta, bytes, "el informe")) return;
    io_.mensaje(this, QStringLiteral("Guardado en ") + nativa, QStringLiteral("Guardar"), false);
}
