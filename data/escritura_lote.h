#pragma once
// What the writer's two forms (escritura_posix.cpp, escritura_portable.cpp)
// share: an output prepared and not yet written, and how a failure is told.
#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

#include "data/escritura.h"

namespace autoclave {

struct LoteEscritura::Pendiente {
    enum class Modo { Reemplaza, EnSuSitio, SalidaEstandar } modo;
    std::string ruta;      // as given, for the messages
    std::string que;
    std::string destino;   // the file renamed over, or opened in place
    std::string temporal;  // Reemplaza: the temporary file, already written whole
    std::string bytes;     // EnSuSitio, SalidaEstandar: what is written at commit
    bool truncar = false;  // EnSuSitio: a regular file, rewritten from its start
};

namespace escritura {

// Raises the error of one output: what it is, its path, the step and the reason.
class Fallo {
public:
    Fallo(const std::string& ruta, const std::string& que) : ruta_(ruta), que_(que) {}
    [[noreturn]] void operator()(const std::string& paso, std::error_code ec) const;

private:
    // Copies: the message outlives the pending output it is about.
    std::string ruta_;
    std::string que_;
};

// The system's last error (EIO where it gave none).
inline std::error_code ultimoError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// The folder a path is in ("." for a bare name).
std::string carpetaDe(const std::string& ruta);

// A short name of its own for a temporary file in that folder: never longer
// than the file system allows, whatever the name it stands in for.
std::string nombreTemporal(const std::string& carpeta);

// Where the symbolic link at `ruta` leads, as step `saltos` (from 0) of a
// chain of links: a chain of more than 40 is a loop.
std::string sigueEnlace(const std::string& ruta, int saltos, const Fallo& falla);

// A temporary file of its own in `carpeta`, made by `crea(nombre)` (true when
// it created that file, errno set when not) under new names while a name is
// taken. Its name; empty when the folder refuses it to the user of an
// existing file (`existe`), who then rewrites that file where it is.
std::string creaTemporal(const std::string& carpeta, bool existe, const Fallo& falla,
                         const std::function<bool(const std::string&)>& crea);

// What each form does for an output whose path, what and bytes are set.
// `prepara` decides how it is written: for a replaced file it writes the
// bytes to its temporary file (removed again on failure). At commit,
// `escribeEnSuSitio` writes an output where it is and `reemplaza` renames
// its temporary file over it. All of them raise the output's error.
void prepara(LoteEscritura::Pendiente& p);
void escribeEnSuSitio(const LoteEscritura::Pendiente& p);
void reemplaza(const LoteEscritura::Pendiente& p);

}  // namespace escritura
}  // namespace autoclave
