/*
 * Keeps the windows called up from menus on their screen. dentroDeLaPantalla first shrinks the
 * window, then clamps its frame's position to the screen's available area. traeAlFrente restores,
 * shows and raises a window, and fits it only on its first call, which it remembers in a dynamic
 * property on the widget.
 */
#include "ui/comun/pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void dentroDeLaPantalla(QWidget* w) {
    QScreen* pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect libre = pantalla->availableGeometry();
    // The frame the window manager adds; before the first show it is not known yet.
    const QSize marco = w->frameGeometry().size() - w->geometry().size();
    const QSize maximo = libre.size() - marco;
    // The minimum size wins over the screen: a window whose minimum exceeds the free area keeps
    // its minimum and may overhang.
    const QSize tam(std::min(w->width(), std::max(maximo.width(), w->minimumWidth())),
                    std::min(w->height(), std::max(maximo.height(), w->minimumHeight())));
    if (tam != w->size()) w->resize(tam);
    QRect f = w->frameGeometry();
    // When the frame is wider than the area, the upper bound would fall below the left edge; max
    // keeps clamp's range valid and pins the frame to the left edge.
    f.moveLeft(std::clamp(f.left(), libre.left(), std::max(libre.left(), libre.right() + 1 - f.width())));
    f.moveTop(std::clamp(f.top(), libre.top(), std::max(libre.top(), libre.bottom() + 1 - f.height())));
    if (f.topLeft() != w->frameGeometry().topLeft()) w->move(f.topLeft());
}

void traeAlFrente(QWidget* w) {
    const bool primera = !w->property("quelvaroColocada").toBool();
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    // Shown before fitting, so the frame that the window manager adds has a chance to be known to
    // dentroDeLaPantalla.
    w->show();
    if (primera) {
        w->setProperty("quelvaroColocada", true);
        dentroDeLaPantalla(w);
    }
    w->raise();
    w->activateWindow();
}
