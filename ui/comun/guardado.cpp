/*
 * Saves through the program's whole-or-nothing writer, passing the path in the file system's
 * encoding; only its run-time error becomes an ERROR message, and any other exception passes on to
 * the caller.
 */
#include "ui/comun/guardado.h"

#include <QFile>

#include "data/error.h"
#include "data/escritura.h"

bool guardaArchivo(Interaccion& io, QWidget* padre, const QString& ruta, const std::string& bytes,
                   const std::string& que) {
    try {
        autoclave::escribeAtomico(QFile::encodeName(ruta).toStdString(), bytes, que);
        return true;
    } catch (const autoclave::ErrorEjecucion& e) {
        io.mensaje(padre, QString::fromStdString(e.what()), QStringLiteral("ERROR"), true);
        return false;
    }
}
