// "Archivo" → "Abrir registro de temperaturas…": the main window opens a
// logger's file in its own window, over the last completed run's cycle and
// with the product chosen in the cycle chart.
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/fallos.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/form1.h"
#include "ui/producto/panelproducto.h"
#include "ui/registro/ventanaregistro.h"

void Form1::abreRegistro() {
    const std::optional<QString> ruta =
        io_.archivoAbrir(this, QStringLiteral("Abrir registro de temperaturas"),
                         QStringLiteral("Registros de temperatura (*.csv *.txt *.tsv *.dat);;Todos los archivos (*)"));
    if (!ruta) return;
    if (!registro_) registro_ = new VentanaRegistro(io_);
    std::optional<autoclave::Ciclo> ciclo;
    const autoclave::OpcionesCiclo opciones = opcionesCiclo();
    if (est_.ban > 0)
        sinFallos(io_, this, [&] { ciclo = autoclave::calculaCiclo(estadoCorrida_, entradaCorrida_.aspersoresAbiertos, opciones); });
    registro_->fijaCiclo(std::move(ciclo), opciones);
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
