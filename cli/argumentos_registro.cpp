/*
 * Reads and checks the options that make the program read a logger's file instead of simulating.
 * leeOpcionRegistro handles one option at a time, like the product's reader.
 * compruebaOpcionesRegistro then works on the whole set of options given. Without --registro it
 * refuses the log's own options; with it, it refuses every option of a simulation run and takes
 * --f0-objetivo, parsed among the product's options, as the log's target.
 */
#include "cli/argumentos_registro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "data/error.h"
#include "data/numeros.h"
#include "model/producto/productociclo.h"

namespace autoclave::cli {

namespace {

// Works on a copy, so unit and date-order values are accepted in any case.
std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Options that make or shape a simulation run: a log is read, not simulated.
constexpr std::array<const char*, 12> kOpcionesDeCorrida = {
    "--temperatura", "--ambiente", "--presion", "--aspersores", "--calores", "--salida",
    "--pdf", "--xlsx", "--ciclo", "--tiempo-proceso", "--barrido", "--separador"};

// The product's options besides the target F0.
constexpr std::array<const char*, 8> kOpcionesDelProducto = {
    "--producto", "--envase", "--diametro", "--altura", "--espesor", "--difusividad", "--fh", "--temperatura-inicial"};

}  // namespace

// Same contract as the product's reader: it returns false, and does not call valor, for an option
// that is not its own.
bool leeOpcionRegistro(ArgumentosRegistro& r, const std::string& op, const std::function<std::string()>& valor) {
    if (op == "--registro") {
        r.archivo = valor();
    } else if (op == "--columna-autoclave") {
        const std::string texto = valor();
        const auto n = leeDouble(texto);
        // Range first: a value beyond int must not reach the conversion.
        if (!n || !(*n >= 1 && *n <= 1e6) || *n != std::floor(*n))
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
    } else {
        return false;
    }
    return true;
}

void compruebaOpcionesRegistro(ArgumentosRegistro& r, const std::set<std::string>& dadas,
                               ArgumentosProducto& producto) {
    // Without a file, the log's options are refused in this fixed order, and the first one found
    // is named.
    if (!r.archivo) {
        if (r.columnaAutoclave) throw std::invalid_argument("--columna-autoclave solo se usa con --registro");
        if (r.unidad) throw std::invalid_argument("--unidad-registro solo se usa con --registro");
        if (r.fecha) throw std::invalid_argument("--fecha solo se usa con --registro");
        return;
    }
    // Every run option in `dadas` is refused; std::set iterates in sorted order, so the message
    // names the alphabetically first of them.
    for (const std::string& op : dadas)
        if (std::find(kOpcionesDeCorrida.begin(), kOpcionesDeCorrida.end(), op) != kOpcionesDeCorrida.end())
            throw std::invalid_argument(op + " no se usa con --registro: el registro se lee, no se simula");
    // The target is copied from the product's options, narrowed from double to float.
    r.f0Objetivo = producto.f0Objetivo;
    if (r.f0Objetivo) {
        try {
            // validaF0Objetivo's ErrorEjecucion is rethrown as std::invalid_argument, so it is
            // reported as a bad argument.
            validaF0Objetivo(*r.f0Objetivo);
        } catch (const ErrorEjecucion& e) {
            throw std::invalid_argument(e.what());
        }
        // Without a product the target is the log's alone, not a product
        // option given in vain; the other product options still need --producto.
        const bool otraDelProducto = std::any_of(dadas.begin(), dadas.end(), [](const std::string& op) {
            return std::find(kOpcionesDelProducto.begin(), kOpcionesDelProducto.end(), op) != kOpcionesDelProducto.end();
        });
        if (!otraDelProducto) producto.algunaDada = false;
    }
}

}  // namespace autoclave::cli
