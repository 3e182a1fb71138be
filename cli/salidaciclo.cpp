#include "cli/salidaciclo.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/caracteres.h"
#include "data/numeros.h"

namespace autoclave::cli {

namespace {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float, as a JSON number.
Json numero(float x) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

Json numero(const std::optional<float>& x) { return x ? numero(*x) : Json(nullptr); }

// A number in fixed point with `decimales`, or in scientific notation with 4
// decimals when that would not fit `ancho` columns: an F0 with Tref far
// below the process temperature and a small z reaches 1e20 min and more.
// std::to_chars, so no locale changes the decimal point.
std::string numeroCelda(double x, int decimales, size_t ancho) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimales);
    if (static_cast<size_t>(r.ptr - buf) > ancho) r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 4);
    return std::string(buf, r.ptr);
}

std::string celda(const std::optional<float>& x, int decimales, size_t ancho) {
    return x ? numeroCelda(static_cast<double>(*x), decimales, ancho) : "-";
}

}  // namespace

std::string conCiclo(const std::string& json, const Ciclo& c) {
    Json todo = Json::parse(json);
    Json etapas = Json::array();
    for (const TramoCiclo& t : c.tramos)
        etapas.push_back({{"nombre", nombreEtapa(t.etapa)},
                          {"inicio_s", numero(t.inicio)},
                          {"fin_s", numero(t.fin)},
                          {"f0_min", numero(t.f0)}});
    Json puntos = Json::array();
    for (const PuntoCiclo& p : c.puntos)
        puntos.push_back({{"t_s", numero(p.t)},
                          {"etapa", nombreEtapa(p.etapa)},
                          {"temperatura_F", numero(p.temperatura)},
                          {"presion_psia", numero(p.presion)},
                          {"nivel_cm", numero(p.nivel)}});
    todo["ciclo"] = {{"tiempo_proceso_min", numero(c.opciones.tiempoProcesoMin)},
                     {"tref_F", numero(c.opciones.trefF)},
                     {"z_F", numero(c.opciones.zF)},
                     {"f0_min", numero(c.f0)},
                     {"etapas", etapas},
                     {"puntos", puntos}};
    return todo.dump(2);
}

std::vector<std::string> tablaCiclo(const Ciclo& c) {
    std::vector<std::string> l;
    l.push_back("Ciclo del autoclave: tiempo de proceso " + textoDefecto(c.opciones.tiempoProcesoMin) +
                " min, Tref " + textoDefecto(c.opciones.trefF) + " °F, z " + textoDefecto(c.opciones.zF) + " °F");
    char buf[160];
    // "°" takes two bytes: the widths of its two headings count one more.
    std::snprintf(buf, sizeof buf, "%-15s %11s %11s %14s %14s %11s", "Etapa", "Inicio (s)", "Fin (s)",
                  "T inicio (°F)", "T fin (°F)", "F0 (min)");
    l.push_back(buf);
    for (const TramoCiclo& t : c.tramos) {
        // printf pads by bytes: "Estabilización" takes one byte more than it shows.
        const std::string& nombre = nombreEtapaLegible(t.etapa);
        const int relleno = anchoEnBytes(nombre, 15);
        std::snprintf(buf, sizeof buf, "%-*s %11s %11s %13s %13s %11s", relleno, nombre.c_str(),
                      numeroCelda(t.inicio, 2, 11).c_str(), numeroCelda(t.fin, 2, 11).c_str(),
                      celda(t.temperaturaInicio, 2, 13).c_str(), celda(t.temperaturaFin, 2, 13).c_str(),
                      celda(t.f0, 4, 11).c_str());
        l.push_back(buf);
    }
    std::snprintf(buf, sizeof buf, "%-15s %63s", "Total", celda(c.f0, 4, 11).c_str());
    l.push_back(buf);
    l.push_back("F0: letalidad de la atmósfera del autoclave, cota superior de la que recibe el punto");
    l.push_back("de calentamiento más lento de los envases. Venteo y estabilización son rectas esquemáticas.");
    if (!c.enfriamientoConDatos)
        l.push_back("Enfriamiento sin datos: las curvas de enfriamiento solo cubren 218-258 °F en el registrador.");
    return l;
}

}  // namespace autoclave::cli
