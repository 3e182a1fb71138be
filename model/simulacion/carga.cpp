#include "model/simulacion/carga.h"

#include <filesystem>

#include "data/archivo.h"
#include "data/cp1252.h"

namespace autoclave {

namespace {

std::string leeAyuda(const std::string& dir, const std::string& nombre) {
    return cp1252AUtf8(leeArchivo((std::filesystem::path(dir) / nombre).string()));
}

}  // namespace

void cargaEstado(EstadoSim& est, const std::string& dir) {
    est.ros = 1;
    est.ban = 0;
    est.direccc = carpetaDatos(dir).string();
    est.sContenido = leeAyuda(est.direccc, kAyudaAutoclave);
    est.sContenido2 = Valor(leeAyuda(est.direccc, kAyudaPrograma));
}

void fijaTiempoVenteo(EstadoSim& est) { est.tventeo = Valor(92.5); }

}  // namespace autoclave
