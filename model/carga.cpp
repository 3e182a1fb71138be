/*
 * Fills EstadoSim from a folder: it sets fixed starting values and keeps the folder. It also reads
 * both help files, which are stored on disk as Windows-1252 and kept as UTF-8.
 */
#include "model/carga.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/cp1252.h"
#include "data/error.h"

namespace autoclave {

namespace {

std::string leeAyuda(const std::string& dir, const std::string& nombre) {
    const std::string ruta = (std::filesystem::path(dir) / nombre).string();
    // The file is opened in binary so that its bytes reach the conversion untouched. A missing
    // file throws an ErrorEjecucion naming the full path.
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw ErrorEjecucion("No se encontró el archivo de ayuda \"" + ruta + "\"");
    std::ostringstream s;
    s << f.rdbuf();
    return cp1252AUtf8(s.str());
}

}  // namespace

void cargaEstado(EstadoSim& est, const std::string& dir) {
    est.ros = 1;
    est.ban = 0;
    est.direccc = dir;
    est.sContenido = leeAyuda(dir, kAyudaAutoclave);
    est.sContenido2 = Valor(leeAyuda(dir, kAyudaPrograma));
}

void fijaTiempoVenteo(EstadoSim& est) { est.tventeo = Valor(92.5); }

}  // namespace autoclave
