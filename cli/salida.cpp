/*
 * Turns the simulation state and the texts of the written boxes into one JSON object, indented by
 * two spaces, with two members: "estadosim" and "cajas". Every number goes through numero, which
 * rounds it to 9 significant digits. Results tagged in the catalogue take their key from
 * ficha(r).claveJson, so those key names follow the catalogue; the other fields keep fixed keys.
 */
#include "cli/salida.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "model/catalogo/resultados.h"

namespace autoclave::cli {

namespace {

using Json = nlohmann::ordered_json;

Json numero(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 9);
    double redondeado = 0;
    std::from_chars(buf, r.ptr, redondeado);
    return redondeado;
}

// An empty Valor is written as JSON null instead of a number.
Json numero(const Valor& v) { return v.vacio() ? Json(nullptr) : numero(v.numero()); }

}  // namespace

std::string comoJson(const EstadoSim& e, const std::vector<std::pair<std::string, std::string>>& cajas) {
    // The results under the catalogue's keys, among the rest of the state.
    using R = Resultado;
    auto clave = [](Resultado r) { return ficha(r).claveJson; };
    Json estado = {
        {"presion", numero(e.presion)},
        {"temp", numero(e.temp)},
        {clave(R::TiempoEstabilizacion), numero(e.testabiliza)},
        {clave(R::TiempoEnfriamiento), numero(e.tenfria)},
        {clave(R::TiempoVenteo), numero(e.tventeo)},
        {clave(R::PresionInterna), numero(e.pint)},
        {clave(R::TemperaturaInterna), numero(e.tint)},
        {clave(R::PresionCorregida), numero(e.prescorr)},
        {"flumasi", numero(e.flumasi)},
        {"flumasitotal", numero(e.flumasitotal)},
        {clave(R::TemperaturaCondensado), numero(e.temconden)},
        {"tempamb", numero(e.tempamb)},
        {"calortrampa", numero(e.calortrampa)},
        {clave(R::CalorAmbiente), numero(e.calorAmbiente)},
        {clave(R::CalorAprovechable), numero(e.caloraprove)},
        {clave(R::NivelFinal), numero(e.nivel)},
        {clave(R::TemperaturaFinal), numero(e.tempenfria)},
        {"ban", e.ban},
        {"ros", e.ros},
        {clave(R::FlujoCondensado), numero(e.flujo2)},
        {"pamb", numero(e.pamb)},
    };
    Json textos = Json::object();
    // Each box text is keyed by the window's name. If a name appears twice in the list, the later
    // text overwrites the earlier one.
    for (const auto& [caja, texto] : cajas) textos[caja] = texto;
    Json todo = {{"estadosim", estado}, {"cajas", textos}};
    return todo.dump(2);
}

}  // namespace autoclave::cli
