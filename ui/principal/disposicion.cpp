/*
 * Holds the fixed table of labelled rows for the main window's frames and answers which label
 * names a given value box. Each row ties one catalogue input or result to its frame, an optional
 * label and caption, and the twip positions of the label, the value box and the unit list. The
 * window builds its rows by walking this table in order.
 */
#include "ui/principal/disposicion.h"

namespace disposicion {

namespace {

using E = autoclave::Entrada;
using R = autoclave::Resultado;

// Rows are grouped by frame and go top to bottom inside it by y, e.g. Frame3 at 390, 750 and then
// the label-less row at 1080.
constexpr Fila kFilas[] = {
    {"Frame3", "Label3", "Temperatura", {120, 390, 1695, 255}, E::TemperaturaAmbiente, {1920, 360, 735, 330}, {2700, 360, 900, 330}},
    {"Frame3", "Label4", "Presion", {120, 750, 1695, 255}, E::PresionAmbiente, {1920, 720, 735, 330}, {2700, 720, 900, 330}},
    {"Frame3", nullptr, nullptr, {}, R::PresionCorregida, {1920, 1080, 735, 330}, {2700, 1080, 900, 330}},
    {"Frame2", "Label5", "Temperatura", {120, 330, 1035, 255}, R::TemperaturaInterna, {1200, 300, 855, 330}, {2115, 300, 900, 330}},
    {"Frame2", "Label6", "Presion", {120, 710, 1035, 255}, R::PresionInterna, {1200, 680, 855, 330}, {2115, 680, 900, 330}},
    {"Frame5", "Label14", "Tiempo de Estabilizacion", {120, 195, 1800, 435}, R::TiempoEstabilizacion, {1980, 240, 855, 330}, {2880, 240, 855, 330}},
    {"Frame5", "Label16", "Calor perdido al Ambiente", {120, 675, 1800, 435}, R::CalorAmbiente, {1980, 720, 855, 330}, {2880, 720, 855, 330}},
    {"Frame5", "Label15", "Calor Aprovechable", {120, 1155, 1800, 435}, R::CalorAprovechable, {1980, 1200, 855, 330}, {2880, 1200, 855, 330}},
    {"Frame5", "Label7", "Flujo de condensado", {120, 1635, 1800, 435}, R::FlujoCondensado, {1980, 1680, 855, 330}, {2880, 1680, 855, 330}},
    {"Frame5", "Label8", "Temperatura del condensado", {120, 2115, 2100, 435}, R::TemperaturaCondensado, {2290, 2160, 735, 330}, {3060, 2160, 735, 330}},
    {"Frame4", "Label13", "Tiempo de Venteo", {120, 340, 1650, 255}, R::TiempoVenteo, {1800, 310, 975, 330}, {2820, 310, 900, 330}},
    {"Frame7", "Label9", "Tiempo de Enfriamiento", {120, 390, 1770, 255}, R::TiempoEnfriamiento, {1920, 360, 855, 330}, {2820, 360, 900, 330}},
    {"Frame7", "Label10", "Nivel del Agua", {120, 750, 1770, 255}, R::NivelFinal, {1920, 720, 855, 330}, {2820, 720, 900, 330}},
    {"Frame7", "Label11", "Temperatura interna", {120, 1110, 1770, 255}, R::TemperaturaFinal, {1920, 1080, 855, 330}, {2820, 1080, 900, 330}},
};

}  // namespace

std::span<const Fila> filas() { return kFilas; }

// The recorder temperature is tested first because it has no row here. Any other box is found by a
// linear scan; a box in no row, or one in the label-less row, gives nullptr.
const char* etiquetaDe(autoclave::Caja caja) {
    if (caja == E::TemperaturaRegistrador) return "Label1";
    for (const Fila& f : kFilas)
        if (f.control.caja == caja) return f.etiqueta;
    return nullptr;
}

}  // namespace disposicion
