/*
 * Builds the status bar's two fixed-width sunken panels and keeps them current: each update reads
 * the injected clock, writes the time and date in the system locale's short formats, then restarts
 * the timer for the next second.
 */
#include "ui/principal/barraestado.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "ui/principal/medidas.h"

namespace {

QLabel* panel(QStatusBar* barra, const char* nombre) {
    auto* p = new QLabel(barra);
    p->setObjectName(QString::fromLatin1(nombre));
    p->setFixedWidth(twips(1440));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setContentsMargins(2, 0, 2, 0);
    barra->addWidget(p);
    return p;
}

}  // namespace

BarraEstado::BarraEstado(QWidget* padre, std::function<QDateTime()> reloj)
    : QStatusBar(padre), ahora_(std::move(reloj)) {
    setSizeGripEnabled(false);
    hora_ = panel(this, "Panel1");
    fecha_ = panel(this, "Panel2");
    reloj_ = new QTimer(this);
    connect(reloj_, &QTimer::timeout, this, &BarraEstado::actualiza);
    // The first update fills both panels at once and also starts the timer, which nothing else
    // starts.
    actualiza();
}

void BarraEstado::actualiza() {
    const QDateTime ahora = ahora_();
    const QLocale local = QLocale::system();
    hora_->setText(local.toString(ahora.time(), QLocale::ShortFormat));
    fecha_->setText(local.toString(ahora.date(), QLocale::ShortFormat));
    // Wake just after the next whole second.
    reloj_->start(1000 - ahora.time().msec() + 5);
}
