/*
 * Answers the windows' requests with Qt's own modal dialogs: each call blocks inside the dialog's
 * exec until the operator closes it, then returns what was chosen.
 */
#include "ui/interaccion.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/ventanas.h"

void InteraccionQt::mensaje(QWidget* padre, const QString& texto, const QString& titulo, bool critico) {
    QMessageBox caja(critico ? QMessageBox::Critical : QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre);
    caja.exec();
}

std::optional<QString> InteraccionQt::pregunta(QWidget* padre, const QString& prompt, const QString& titulo) {
    bool aceptado = false;
    QString respuesta = QInputDialog::getText(padre, titulo, prompt, QLineEdit::Normal, QString(), &aceptado);
    // A cancelled box gives std::nullopt, so an accepted empty answer stays an empty string and is
    // not mistaken for cancelling.
    if (!aceptado) return std::nullopt;
    return respuesta;
}

void InteraccionQt::inicio() {
    Ini ini;
    ini.exec();
}

void InteraccionQt::pitido() { QApplication::beep(); }

void InteraccionQt::salir() {
    QApplication::closeAllWindows();
    QApplication::exit(0);
}
