// Quelvaro: simulator of the processing cycle of a vertical steam autoclave.
#include <QApplication>

#include "ui/aplicacion.h"
#include "ui/interaccion.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvaro"));
    // A screenshot run when asked for (tools/capturas.sh).
    const QString dirCapturas = qEnvironmentVariable("AUTOCLAVE_CAPTURAS");
    if (!dirCapturas.isEmpty()) return capturas(dirCapturas);
    InteraccionQt io;
    return arranca(io);
}
