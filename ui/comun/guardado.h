#pragma once
// The windows' one way of saving a file.
#include <QString>
#include <string>

#include "ui/comun/interaccion.h"

class QWidget;

// Writes `bytes` to `ruta` with the program's writer (whole or not at all,
// owner and permissions kept, links followed, FIFOs and devices written in
// place); `que` names what is saved ("el informe", ...). On failure shows the
// reason in an "ERROR" message. True when saved.
bool guardaArchivo(Interaccion& io, QWidget* padre, const QString& ruta, const std::string& bytes,
                   const std::string& que);
