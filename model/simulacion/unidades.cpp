#include "model/simulacion/unidades.h"

#include <map>

#include "data/numeros.h"
#include "model/simulacion/avisos.h"

namespace autoclave {

namespace {

const char* const kF = "###0.00";
const char* const kE = "0.00E+00";

// A tagged value combined with a whole-number constant keeps single
// precision when it holds a float; otherwise the arithmetic is double.
double porEntero(const Valor& x, int k) {
    if (x.esSingle()) return guarda(static_cast<double>(std::get<float>(x.v)) * k, "la conversión");
    return x.numero() * k;
}
double entreEntero(const Valor& x, int k) {
    if (x.esSingle()) return guarda(static_cast<double>(std::get<float>(x.v)) / k, "la conversión");
    return x.numero() / k;
}

std::optional<std::string> tiempo(const Valor& x, int i, const char* patronMinutos) {
    switch (i) {
        case 0: return formatea(x.numero(), kF);
        case 1: return formatea(entreEntero(x, 60), patronMinutos);
        case 2: return formatea(entreEntero(x, 3600), kE);
    }
    return std::nullopt;
}

// °F to "C", "K", "F"; the difference from 32 is taken first.
std::optional<std::string> temperatura(double menos32, double x, int i) {
    switch (i) {
        case 0: return formatea(menos32 / 1.8, kF);
        case 1: return formatea(menos32 / 1.8 + 273.15, kF);
        case 2: return formatea(x, kF);
    }
    return std::nullopt;
}
std::optional<std::string> temperatura(float x, int i) { return temperatura(static_cast<double>(x) - 32.0f, x, i); }
std::optional<std::string> temperatura(const Valor& x, int i) {
    double menos32 = x.esSingle() ? guarda(x.numero() - 32, "la conversión") : x.numero() - 32;
    return temperatura(menos32, x.numero(), i);
}

// Heat flow from Btu/s to "Btu/H", "Btu/s", "W".
std::optional<std::string> calor(double porHora, double x, int i) {
    switch (i) {
        case 0: return formatea(porHora, kF);
        case 1: return formatea(x, "###0.0000");
        case 2: return formatea(porHora / 3.413, kF);
    }
    return std::nullopt;
}

std::optional<std::string> convierte(const EstadoSim& e, const std::string& lista, int i) {
    // A result without data stays empty in every unit.
    if ((lista == "Combo14" || lista == "Combo16") && sinDatosEnfriamiento(e) && i >= 0 && i <= 2)
        return std::string();
    if (lista == "Combo7") return tiempo(e.tventeo, i, "###0.0000");
    if (lista == "Combo8") return tiempo(e.testabiliza, i, kF);
    if (lista == "Combo13") return tiempo(e.tenfria, i, kF);
    if (lista == "Combo1") return temperatura(e.tint, i);
    if (lista == "Combo12") return temperatura(e.temconden, i);
    if (lista == "Combo16") return temperatura(e.tempenfria, i);
    if (lista == "Combo2") {
        const double x = e.pint;
        if (i == 0) return formatea(x * 51.7147523136, kF);
        if (i == 1) return formatea(x, kF);
        if (i == 2) return formatea(x * 6.8945291, kF);
    }
    if (lista == "Combo15") {
        const double x = e.prescorr;
        if (i == 0) return formatea(x, kF);
        if (i == 1) return formatea(x * 0.0193368421, kF);
        if (i == 2) return formatea(x * 0.133318421053, kE);
    }
    if (lista == "Combo9") return calor(porEntero(e.calorAmbiente, 3600), e.calorAmbiente.numero(), i);
    if (lista == "Combo11") {
        const double x = e.caloraprove;
        if (i == 0) return formatea(guarda(x * 3600.0f, "la conversión"), kF);
        return calor(x * 3600.0f, x, i);
    }
    if (lista == "Combo10") {
        // The condensate flow that the run shows and the report writes.
        const double x = e.flujo2;
        if (i == 0) return formatea(x, "###0.0000000");
        if (i == 1) return formatea(x * 0.45359237, "###0.0000000");
    }
    if (lista == "Combo14") {
        if (i == 0) return formatea(e.nivel.numero(), kF);
        if (i == 1) return formatea(entreEntero(e.nivel, 100), "###0.000000");
        if (i == 2) return formatea(e.nivel.numero() * 0.03280839895, "###0.000000");
    }
    return std::nullopt;
}

const std::map<std::string, std::string> kCajas = {
    {"Combo1", "Text5"},   {"Combo2", "Text6"},   {"Combo7", "Text7"},   {"Combo8", "Text8"},
    {"Combo9", "Text9"},   {"Combo10", "Text10"}, {"Combo11", "Text11"}, {"Combo12", "Text12"},
    {"Combo13", "Text13"}, {"Combo14", "Text14"}, {"Combo15", "Text15"}, {"Combo16", "Text16"}};

}  // namespace

std::optional<TextoCaja> conversion(const EstadoSim& est, const std::string& lista, int indice) {
    auto caja = kCajas.find(lista);
    if (caja == kCajas.end()) return std::nullopt;
    auto texto = convierte(est, lista, indice);
    if (!texto) return std::nullopt;
    return TextoCaja{caja->second, *texto};
}

const std::vector<std::string>& entradasLista(const std::string& lista) {
    static const std::vector<std::string> temperatura = {"C", "K", "F"};
    static const std::vector<std::string> presion = {"mmHg", "Psi", "KPa"};
    static const std::vector<std::string> tiempo = {"s", "min", "H"};
    static const std::vector<std::string> calor = {"Btu/H", "Btu/s", "W"};
    static const std::vector<std::string> flujo = {"Lb/s", "Kg/s"};
    static const std::vector<std::string> nivel = {"cm", "m", "ft"};
    static const std::vector<std::string> ninguna;
    static const std::map<std::string, const std::vector<std::string>*> listas = {
        {"Combo1", &temperatura}, {"Combo2", &presion},   {"Combo3", &temperatura}, {"Combo4", &presion},
        {"Combo5", &temperatura}, {"Combo7", &tiempo},    {"Combo8", &tiempo},      {"Combo9", &calor},
        {"Combo10", &flujo},      {"Combo11", &calor},    {"Combo12", &temperatura}, {"Combo13", &tiempo},
        {"Combo14", &nivel},      {"Combo15", &presion},  {"Combo16", &temperatura}};
    auto it = listas.find(lista);
    return it == listas.end() ? ninguna : *it->second;
}

}  // namespace autoclave
