#include "documento/pdf.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "documento/pagina.h"

QString escribePdf(const autoclave::Documento& d, const QString& ruta) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return archivo.errorString();
    {
        QPdfWriter pdf(&archivo);
        pdf.setTitle(QString::fromStdString(d.titulo));
        pdf.setCreator(QString::fromStdString(d.programa));
        pdf.setPageLayout(disposicionPapel());
        QPainter pintor;
        if (!pintor.begin(&pdf)) {
            archivo.cancelWriting();
            return QStringLiteral("no se pudo preparar el documento PDF");
        }
        pintaDocumento(pintor, pdf, d);
        pintor.end();
    }
    // The temporary file replaces the old one only when every byte went out.
    if (archivo.error() != QFileDevice::NoError || !archivo.commit()) {
        const QString razon = archivo.errorString();
        archivo.cancelWriting();
        return razon;
    }
    return {};
}
