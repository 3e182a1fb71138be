/*
 * Carries out the program's desktop requests with Qt: messages and text prompts, the start window,
 * the beep and quitting, the save and open file dialogs, and a print preview. Each dialog is built
 * locally and run with exec, so every call blocks until the user closes it. A cancelled dialog
 * comes back as an empty optional.
 */
#include "ui/principal/interaccionqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/principal/ventanas.h"

void InteraccionQt::mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) {
    // The critical icon is used only when critico is set; otherwise there is no icon and a single
    // OK button.
    QMessageBox caja(critico ? QMessageBox::Critical : QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre);
    caja.exec();
}

std::optional<QString> InteraccionQt::pregunta(QWidget* padre, const QString& prompt, const QString& titulo) {
    bool aceptado = false;
    QString respuesta = QInputDialog::getText(padre, titulo, prompt, QLineEdit::Normal, QString(), &aceptado);
    // Cancel gives nullopt, while accepting an empty box gives an empty string.
    if (!aceptado) return std::nullopt;
    return respuesta;
}

void InteraccionQt::inicio() {
    Ini ini;
    ini.exec();
}

void InteraccionQt::pitido() { QApplication::beep(); }

void InteraccionQt::salir() {
    // Windows are closed first so each can handle its close, then the event loop ends with code 0.
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

std::optional<QString> InteraccionQt::archivoGuardar(QWidget* padre, const QString& titulo, const QString& propuesto,
                                                     const QString& filtro, const QString& sufijo) {
    QFileDialog dialogo(padre, titulo, propuesto, filtro);
    dialogo.setObjectName(QStringLiteral("dialogoGuardar"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the typed name has none; for example, "Resultados" with "pdf"
    // becomes "Resultados.pdf".
    dialogo.setDefaultSuffix(sufijo);
    dialogo.selectFile(propuesto);
    // A rejected dialog or an empty selection gives nullopt; otherwise the first selected file is
    // returned.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

std::optional<QString> InteraccionQt::archivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro) {
    QFileDialog dialogo(padre, titulo, QString(), filtro);
    dialogo.setObjectName(QStringLiteral("dialogoAbrir"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile only lets the user accept a file that already exists.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

void InteraccionQt::imprime(QWidget* padre, const QPageLayout& papel, const std::function<void(QPrinter&)>& pinta) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageLayout(papel);
    // The preview's print button opens the system's print dialog.
    QPrintPreviewDialog vista(&impresora, padre);
    vista.setObjectName(QStringLiteral("vistaImpresion"));
    vista.setWindowTitle(QStringLiteral("Imprimir informe"));
    // paintRequested fires whenever the preview needs pages, and again when printing. Capturing
    // pinta by reference holds because exec blocks until the dialog ends.
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&pinta](QPrinter* p) { pinta(*p); });
    vista.exec();
}
