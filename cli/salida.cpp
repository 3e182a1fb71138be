#include "cli/salida.h"

#include <charconv>
#include <nlohmann/json.hpp>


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

Json numero(const Valor& v) { return v.vacio() ? Json(nullptr) : numero(v.numero()); }

}  // namespace

std::string comoJson(const EstadoSim& e, const std::vector<std::pair<std::string, std::string>>& cajas) {
    Json estado = {
        {"presion", numero(e.presion)},
        {"temp", numero(e.temp)},
        {"testabiliza", numero(e.testabiliza)},
        {"tenfria", numero(e.tenfria)},
        {"tventeo", numero(e.tventeo)},
        {"pint", numero(e.pint)},
        {"tint", numero(e.tint)},
        {"prescorr", numero(e.prescorr)},
        {"flumasi", numero(e.flumasi)},
        {"flumasitotal", numero(e.flumasitotal)},
        {"temconden", numero(e.temconden)},
        {"tempamb", numero(e.tempamb)},
        {"calortrampa", numero(e.calortrampa)},
        {"calorAmbiente", numero(e.calorAmbiente)},
        {"caloraprove", numero(e.caloraprove)},
        {"nivel", numero(e.nivel)},
        {"tempenfria", numero(e.tempenfria)},
        {"ban", e.ban},
        {"ros", e.ros},
        {"flujo2", numero(e.flujo2)},
        {"pamb", numero(e.pamb)},
    };
    Json textos = Json::object();
    for (const auto& [caja, texto] : cajas) textos[caja] = texto;
    Json todo = {{"estadosim", estado}, {"cajas", textos}};
    return todo.dump(2);
}

}  // namespace autoclave::cli
