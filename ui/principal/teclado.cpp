#include "ui/principal/teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

bool TeclaEntrar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    // Enter with Ctrl, Alt or Shift is left to whoever wants it; the keypad's Enter is Enter.
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* boton = qobject_cast<QAbstractButton*>(objeto);
    if (!boton || !boton->isEnabled() || !boton->isVisible() || !boton->hasFocus()) return false;
    // A held key presses once, like a click.
    if (!tecla->isAutoRepeat()) boton->click();
    return true;
}

void instalaTeclaEntrar() {
    static QPointer<TeclaEntrar> filtro;
    if (!filtro) {
        filtro = new TeclaEntrar(qApp);
        qApp->installEventFilter(filtro);
    }
}
