/*
 * Builds the report PDF in memory, then hands the bytes to the program's atomic writer. Drawing
 * failures and write failures both come back to the caller as one message string.
 */
#include "documento/pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "data/error.h"
#include "data/escritura.h"
#include "documento/pagina.h"

std::string bytesPdf(const autoclave::Documento& d) {
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(QString::fromStdString(d.titulo));
        pdf.setCreator(QString::fromStdString(d.programa));
        pdf.setPageLayout(disposicionPapel());
        QPainter pintor;
        if (!pintor.begin(&pdf)) throw autoclave::ErrorEjecucion("No se pudo preparar el documento PDF");
        pintaDocumento(pintor, pdf, d);
        if (!pintor.end()) throw autoclave::ErrorEjecucion("No se pudo terminar el documento PDF");
    }
    return bytes.toStdString();
}

QString escribePdf(const autoclave::Documento& d, const QString& ruta) {
    try {
        autoclave::escribeAtomico(ruta.toStdString(), bytesPdf(d), "el informe PDF");
    } catch (const autoclave::ErrorEjecucion& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}
