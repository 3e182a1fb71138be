#include "cli/argumentos_registro.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "cli/argumentos.h"
#include "data/error.h"
#include "data/numeros.h"
#include "model/registro/analisis.h"

namespace autoclave::cli {

namespace {

std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Options that make or shape a simulation run: a log is read, not simulated.
constexpr std::array<const char*, 11> kOpcionesDeCorrida = {
    "--temperatura", "--ambiente", "--presion", "--aspersores", "--calores", "--salida",
    "--pdf", "--ciclo", "--tiempo-proceso", "--barrido", "--separador"};

}  // namespace

bool leeOpcionRegistro(ArgumentosRegistro& r, const std::string& op, const std::function<std::string()>& valor) {
    if (op == "--registro") {
        r.archivo = valor();
    } else if (op == "--columna-autoclave") {
        const std::string texto = valor();
        const auto n = leeDouble(texto);
        if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 1e6)
            throw std::invalid_argument("--columna-autoclave espera el número (1, 2, ...) de la columna de temperatura del autoclave, no " + texto);
        r.columnaAutoclave = static_cast<int>(*n);
    } else if (op == "--unidad-registro") {
        const std::string v = minusculas(valor());
        if (v != "c" && v != "f") throw std::invalid_argument("--unidad-registro admite C o F, no " + v);
        r.unidad = v == "c" ? UnidadRegistro::C : UnidadRegistro::F;
    } else if (op == "--fecha") {
        const std::string v = minusculas(valor());
        if (v != "dma" && v != "mda") throw std::invalid_argument("--fecha admite dma o mda, no " + v);
        r.fecha = v == "dma" ? OrdenFecha::DiaMes : OrdenFecha::MesDia;
    } else if (op == "--f0-objetivo") {
        const std::string texto = valor();
        const auto x = leeSingle(texto);
        if (!x) throw std::invalid_argument("no es un número: --f0-objetivo " + texto);
        r.f0Objetivo = *x;
    } else {
        return false;
    }
    return true;
}

void compruebaOpcionesRegistro(const Argumentos& a) {
    const ArgumentosRegistro& r = a.registro;
    if (!r.archivo) {
        if (r.columnaAutoclave) throw std::invalid_argument("--columna-autoclave solo se usa con --registro");
        if (r.unidad) throw std::invalid_argument("--unidad-registro solo se usa con --registro");
        if (r.fecha) throw std::invalid_argument("--fecha solo se usa con --registro");
        if (r.f0Objetivo) throw std::invalid_argument("--f0-objetivo solo se usa con --registro");
        return;
    }
    for (const std::string& op : a.dadas)
        if (std::find(kOpcionesDeCorrida.begin(), kOpcionesDeCorrida.end(), op) != kOpcionesDeCorrida.end())
            throw std::invalid_argument(op + " no se usa con --registro: el registro se lee, no se simula");
    if (r.f0Objetivo) {
        OpcionesAnalisis o;
        o.f0ObjetivoMin = *r.f0Objetivo;
        try {
            validaOpciones(o, 1);
        } catch (const ErrorEjecucion& e) {
            throw std::invalid_argument(e.what());
        }
    }
}

}  // namespace autoclave::cli
