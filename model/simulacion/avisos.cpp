/*
 * Flags what a completed run cannot stand behind: cooling results outside the band of the cooling
 * fits, and a recorder temperature below water's boiling point at the corrected barometric
 * pressure. The boiling point comes from the steam table, looked up by pressure in psia to give a
 * temperature. Each check has one overload that reads the table itself and one that takes a table
 * already read. The warning text is built on its own, so a caller that already has both numbers
 * can produce it directly.
 */
#include "model/simulacion/avisos.h"

#include "data/conversiones.h"
#include "data/numeros.h"
#include "data/propiedad.h"
#include "data/validacion.h"
#include "model/simulacion/enfriamiento.h"
#include "model/simulacion/simular.h"

namespace autoclave {

namespace {
// Saturated-steam table columns.
constexpr int16_t kTemperatura = 0, kPresion = 1;
}  // namespace

// Requires ban > 0, so a fresh state (cargaEstado sets ban = 0) never reports missing cooling
// data, whatever temp holds.
bool sinDatosEnfriamiento(const EstadoSim& est) { return est.ban > 0 && !enfriamientoConDatos(est.temp); }

const std::string& notaEnfriamiento() {
    static const std::string nota = "Los ajustes de enfriamiento cubren 218 a 258 °F: fuera de esa banda no hay nivel "
                                    "del agua ni temperatura interna final, y el tiempo de enfriamiento es una "
                                    "extrapolación.";
    return nota;
}

std::optional<float> ebullicionBarometrica(const EstadoSim& est) {
    return ebullicionBarometrica(est, leeTabla(tablaVapor()));
}

std::optional<float> ebullicionBarometrica(const EstadoSim& est, const Tabla& vapor) {
    // prescorr is kept in mmHg; it is converted to psia because the table is searched in its
    // pressure column.
    const float psia = guarda(est.prescorr * kMmHgAPsiCorta, "la presión corregida");
    // The table gives 0 beyond its last row: no boiling point there.
    const float t = propiedad(vapor, psia, kPresion, kTemperatura);
    // The negated comparison also rejects a NaN lookup, not only the 0 given past the table's end.
    if (!(t > 0)) return std::nullopt;
    return t;
}

std::optional<std::string> avisoEbullicion(const EstadoSim& est) {
    // The check repeats the one in the overload below, so the steam table is not read at all when
    // there is nothing to judge.
    if (est.ban <= 0 || !(est.prescorr > 0)) return std::nullopt;
    return avisoEbullicion(est, leeTabla(tablaVapor()));
}

std::optional<std::string> avisoEbullicion(const EstadoSim& est, const Tabla& vapor) {
    if (est.ban <= 0 || !(est.prescorr > 0)) return std::nullopt;
    const auto ebullicion = ebullicionBarometrica(est, vapor);
    // Only a temperature strictly below the boiling point warns; an equal one, or a boiling point
    // the table lacks, gives none.
    if (!ebullicion || !(est.temp < *ebullicion)) return std::nullopt;
    return textoAvisoEbullicion(est.temp, *ebullicion);
}

std::string textoAvisoEbullicion(float temp, float ebullicion) {
    return "La temperatura del registrador (" + formatea(temp, fijo(2)) +
           " °F) está por debajo de la de ebullición del agua a la presión barométrica corregida (" +
           formatea(ebullicion, fijo(2)) +
           " °F): un autoclave de vapor no puede mantenerla, y la presión interna por debajo de la atmosférica y "
           "la subida que baja en la gráfica del ciclo no son reales.";
}

}  // namespace autoclave
