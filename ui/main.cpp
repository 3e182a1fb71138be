// Quelvaro: simulator of the processing cycle of a vertical steam autoclave.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "data/carpeta.h"
#include "ui/principal/aplicacion.h"
#include "ui/principal/interaccionqt.h"
#include "ui/principal/teclado.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvaro"));
    // An installed copy finds its data folder next to its binary, found as
    // the command line finds its own.
    autoclave::fijaCarpetaPrograma(autoclave::carpetaDelEjecutable(argc > 0 ? argv[0] : ""));
    instalaTeclaEntrar();
    // Qt's own texts (dialog buttons, text-box menus) in Spanish, like the rest.
    QTranslator traduccion;
    if (traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    // A screenshot run when asked for (tools/capturas.sh).
    const QString dirCapturas = qEnvironmentVariable("AUTOCLAVE_CAPTURAS");
    if (!dirCapturas.isEmpty()) return capturas(dirCapturas);
    InteraccionQt io;
    return arranca(io);
}
