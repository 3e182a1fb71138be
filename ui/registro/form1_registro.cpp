// "Archivo" → "Abrir registro de temperaturas…": the main window opens a
// logger's file in its own window, over the last completed run's cycle and
// with the product chosen in the cycle chart; the open window follows every
// later run.
#include "data/error.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/form1.h"
#include "ui/producto/panelproducto.h"
#include "ui/registro/ventanaregistro.h"

std::optional<autoclave::Ciclo> Form1::cicloRegistro(const autoclave::OpcionesCiclo& opciones, bool callado) {
    std::optional<autoclave::Ciclo> ciclo;
    if (est_.ban <= 0) return ciclo;
    // The cycle of the run's own steam table, as the chart draws it.
    auto calcula = [&] {
        const bool abiertos = entradaCorrida_.aspersoresAbiertos;
        ciclo = vaporCorrida_ ? autoclave::calculaCiclo(estadoCorrida_, abiertos, opciones, *vaporCorrida_)
                              : autoclave::calculaCiclo(estadoCorrida_, abiertos, opciones);
    };
    if (!callado) {
        sinFallos(io_, this, calcula);
    } else {
        try {
            calcula();
        } catch (const autoclave::ErrorEjecucion&) {
            ciclo.reset();
        }
    }
    return ciclo;
}

void Form1::registroSigueCorrida() {
    if (!registro_ || !registro_->isVisible()) return;
    // With the chart open, the same cycle's error has just been shown there.
    const bool graficaAbierta = grafica_ && grafica_->isVisible();
    registro_->muestraCiclo(cicloRegistro(opcionesCiclo(), graficaAbierta));
}

void Form1::abreRegistro() {
    const std::optional<QString> ruta =
        io_.archivoAbrir(this, QStringLiteral("Abrir registro de temperaturas"),
                         QStringLiteral("Registros de temperatura (*.csv *.txt *.tsv *.dat);;Todos los archivos (*)"));
    if (!ruta) return;
    if (!registro_) registro_ = new VentanaRegistro(io_);
    const autoclave::OpcionesCiclo opciones = opcionesCiclo();
    registro_->fijaCiclo(cicloRegistro(opciones), opciones);
    // The product chosen in the cycle chart, predicted under the measured retort.
    std::optional<autoclave::Producto> producto;
    if (grafica_ && grafica_->isVisible()) producto = grafica_->panelProducto()->producto();
    registro_->fijaProducto(producto);
    // Shown even when the file cannot be read: its unit or date order may
    // be what the operator has to choose.
    registro_->abre(*ruta);
    registro_->show();
    registro_->raise();
    registro_->activateWindow();
}
