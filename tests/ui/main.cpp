// The window tests run offscreen, with a home folder of their own for the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "ui/principal/teclado.h"

namespace {

// The offscreen platform says what it cannot do on every window; that is noise here.
void filtra(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
    if (mensaje.startsWith(QLatin1String("This plugin does not support"))) return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, mensaje)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(filtra);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir casa;
    if (!casa.isValid()) return 2;
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", casa.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvaro"));
    instalaTeclaEntrar();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
