#pragma once
// The guard of every event handler: whatever fails inside it, of whatever
// kind, reaches the operator as one "ERROR" message and the window goes on.
#include <QString>
#include <exception>

#include "data/fallo.h"
#include "ui/comun/interaccion.h"

class QWidget;

// Runs `accion`; true when it completed, false after showing its failure.
template <typename Accion>
bool sinFallos(Interaccion& io, QWidget* padre, Accion&& accion) {
    try {
        accion();
        return true;
    } catch (...) {
        io.mensaje(padre, QString::fromStdString(autoclave::describeFallo(std::current_exception())),
                   QStringLiteral("ERROR"), true);
        return false;
    }
}
