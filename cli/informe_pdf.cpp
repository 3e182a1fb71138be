#include "cli/informe_pdf.h"

#include <QDateTime>
#include <QGuiApplication>
#include <clocale>
#include <cstdio>

#include "data/error.h"
#include "documento/pdf.h"
#include "model/documento/documento.h"
#include "model/producto/productociclo.h"

namespace autoclave::cli {

namespace {

// Without a desktop session Qt notes that it has no runtime folder and that
// the offscreen platform lacks some features: neither matters for a file.
void filtraAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
    if (mensaje.startsWith(QLatin1String("QStandardPaths:")) || mensaje.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, mensaje)));
}

}  // namespace

std::string informePdf(const EstadoSim& est, const EntradaSim& entrada, Operador& op, const OpcionesCiclo& opciones,
                       const Tabla& vapor, const std::optional<ProductoPedido>& producto) {
    const std::string fecha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString();
    const Ciclo ciclo = calculaCiclo(est, entrada.aspersoresAbiertos, opciones, vapor);
    Documento d = documentoInforme(est, entrada, vistasDe(op), ciclo, fecha);
    if (producto)
        d.producto = seccionProducto(ciclo, calculaProductoCiclo(ciclo, producto->producto, producto->f0Objetivo));
    // Fonts and painting need a Gui application; offscreen works without a display, as in CI.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(filtraAvisos);
    static int argc = 1;
    static char nombre[] = "autoclave-cli";
    static char* argv[] = {nombre, nullptr};
    QGuiApplication app(argc, argv);
    // Qt takes the user's locale for the C library too; every text this
    // program writes is the same whatever the locale.
    std::setlocale(LC_ALL, "C");
    return bytesPdf(d);
}

}  // namespace autoclave::cli
