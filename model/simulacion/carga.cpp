/*
 * Prepares the process state and the window's starting contents for the main window's load
 * sequence. cargaEstado must run first, since it fixes direccc, the folder both help texts are
 * read from. The other functions hand out fixed data: the initial box texts, the unit lists that
 * get filled, the list selections to apply in order, and the result boxes to zero.
 */
#include "model/simulacion/carga.h"

#include <filesystem>

#include "data/archivo.h"
#include "data/cp1252.h"

namespace autoclave {

namespace {

std::string leeAyuda(const std::string& dir, const std::string& nombre) {
    // The path is joined with std::filesystem, so the separator matches the platform.
    return cp1252AUtf8(leeArchivo((std::filesystem::path(dir) / nombre).string()));
}

}  // namespace

void cargaEstado(EstadoSim& est, const std::string& dir) {
    est.ros = 1;
    est.ban = 0;
    // direccc must be set before the reads below, which take the folder from it rather than from
    // dir.
    est.direccc = carpetaDatos(dir).string();
    est.sContenido = leeAyuda(est.direccc, kAyudaAutoclave);
    // Unlike the first help text, the second is stored wrapped in Valor.
    est.sContenido2 = Valor(leeAyuda(est.direccc, kAyudaPrograma));
}

void fijaTiempoVenteo(EstadoSim& est) { est.tventeo = Valor(92.5); }

namespace {
using E = Entrada;
using R = Resultado;
}  // namespace

const char* textoInicial(Entrada e) {
    switch (e) {
        case E::TemperaturaRegistrador: return "218";
        case E::TemperaturaAmbiente: return "29";
        case E::PresionAmbiente: return "700";
    }
    // Reached only for an Entrada value outside the three cases, and leaves the box empty.
    return "";
}

std::span<const Lista> listasCargadas() {
    // Static constexpr storage keeps the returned span valid after the call returns; the same
    // holds for the two tables below.
    static constexpr Lista kListas[] = {R::TemperaturaInterna, R::PresionInterna, E::TemperaturaAmbiente,
                                        E::PresionAmbiente, E::TemperaturaRegistrador};
    return kListas;
}

std::span<const Seleccion> seleccionesIniciales() {
    // Internal conditions in °F and psia, the ambient inputs in °C and mmHg,
    // the recorder in °F, times in s, heat flows per second, the condensate
    // temperature in °C, the level in cm, the final temperature in °F.
    static constexpr Seleccion kSelecciones[] = {
        {R::TemperaturaInterna, 2},    {R::PresionInterna, 1},       {E::TemperaturaAmbiente, 0},
        {E::PresionAmbiente, 0},       {E::TemperaturaRegistrador, 2}, {R::TiempoVenteo, 0},
        {R::TiempoEstabilizacion, 0},  {R::CalorAmbiente, 1},        {R::FlujoCondensado, 0},
        {R::CalorAprovechable, 1},     {R::TemperaturaCondensado, 0}, {R::TiempoEnfriamiento, 0},
        {R::NivelFinal, 0},            {R::PresionCorregida, 0},     {R::TemperaturaFinal, 2},
    };
    return kSelecciones;
}

// PresionCorregida and CalorAprovechable are not in this list, so the load sequence leaves those
// boxes as they are.
std::span<const Resultado> cerosIniciales() {
    static constexpr Resultado kCeros[] = {R::TemperaturaCondensado, R::TemperaturaInterna, R::TiempoVenteo,
                                           R::TiempoEstabilizacion,  R::TiempoEnfriamiento,  R::FlujoCondensado,
                                           R::NivelFinal,            R::CalorAmbiente};
    return kCeros;
}

}  // namespace autoclave
