// The main window's printable report: export as PDF and printing.
#include <QDir>
#include <QPainter>
#include <QPrinter>

#include "documento/pagina.h"
#include "documento/pdf.h"
#include "model/documento/documento.h"
#include "model/producto/productociclo.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/producto/panelproducto.h"
#include "ui/comun/fallos.h"
#include "ui/comun/guardado.h"
#include "ui/principal/form1.h"
#include "ui/comun/interaccion.h"

// The last completed run as the chart shows it: a pressure corrected since then is not part of it.
autoclave::Documento Form1::documento() {
    const autoclave::Ciclo ciclo =
        vaporCorrida_ ? autoclave::calculaCiclo(estadoCorrida_, entradaCorrida_.aspersoresAbiertos, opcionesCiclo(), *vaporCorrida_)
                      : autoclave::calculaCiclo(estadoCorrida_, entradaCorrida_.aspersoresAbiertos, opcionesCiclo());
    const QString hora = horaCorrida_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    autoclave::Documento d = autoclave::documentoInforme(estadoCorrida_, entradaCorrida_, autoclave::vistasDe(*this),
                                                         ciclo, hora.toStdString());
    // The product set in the open chart window gets its own page.
    if (grafica_ && grafica_->isVisible())
        if (const auto producto = grafica_->panelProducto()->producto())
            d.producto = autoclave::seccionProducto(
                ciclo, autoclave::calculaProductoCiclo(ciclo, *producto, grafica_->panelProducto()->f0Objetivo()));
    return d;
}

void Form1::exportarPdf() {
    const QString titulo = QStringLiteral("Exportar informe PDF");
    const auto ruta = io_.archivoGuardar(this, titulo, QDir::homePath() + QStringLiteral("/Resultados.pdf"),
                                         QStringLiteral("Documentos PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!ruta) return;
    std::string bytes;
    if (sinFallos(io_, this, [&] { bytes = bytesPdf(documento()); }))
        guardaArchivo(io_, this, *ruta, bytes, "el informe PDF");
}

void Form1::imprimir() {
    sinFallos(io_, this, [this] {
        const autoclave::Documento d = documento();
        io_.imprime(this, disposicionPapel(), [&d](QPrinter& impresora) {
            // The name the print queue shows for the job.
            impresora.setDocName(QStringLiteral("Quelvaro — Resultados"));
            QPainter pintor;
            if (pintor.begin(&impresora)) pintaDocumento(pintor, impresora, d);
        });
    });
}
