/*
 * Parses and checks the product's command-line options. leeOpcionProducto is called for one option
 * at a time, with a callback that yields the option's value. It stores numbers as typed doubles,
 * temperatures already in ºF, and sets algunaDada. compruebaOpcionesProducto looks at the options
 * together, so it needs all of them read; it refuses combinations that don't fit the chosen model
 * and values out of their bounds. productoDe then builds the Producto, filling what was not given
 * from the default container and the run's ambient temperature.
 */
#include "cli/argumentos_producto.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/error.h"
#include "data/numeros.h"
#include "model/producto/envases.h"
#include "model/producto/productociclo.h"

namespace autoclave::cli {

namespace {

// Refuses a text that leeDouble cannot read, naming both the option and the text in the message.
double numeroDe(const std::string& op, const std::string& texto) {
    const std::optional<double> x = leeDouble(texto);
    if (!x) throw std::invalid_argument("no es un número: " + op + " " + texto);
    return *x;
}

// "60C", "333.15K", "140F" or "60" (ºC) in ºF.
double temperaturaF(const std::string& op, const std::string& texto) {
    // An empty value is refused here because texto.back() below needs at least one character.
    if (texto.empty()) throw std::invalid_argument("falta el número en " + op);
    // The last character is upper-cased so "60c" reads like "60C"; the cast to unsigned char keeps
    // toupper defined for bytes above 127.
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(texto.back())));
    const bool conUnidad = u == 'C' || u == 'K' || u == 'F';
    // Only a recognized suffix is stripped; without one the whole text must be a number, read as
    // ºC. For example, "60" and "60C" both give 60*1.8+32 = 140 ºF.
    const double x = numeroDe(op, conUnidad ? texto.substr(0, texto.size() - 1) : texto);
    if (u == 'F') return x;
    // Kelvin is converted through Celsius: 333.15K becomes 0 + 60, which gives 140 ºF.
    if (u == 'K') return (x - 273.15) * 1.8 + 32;
    return x * 1.8 + 32;
}

// A bound as the decimal it is written with: 5E-08 as a float is not the
// 5e-8 an operator types, and typing the bound must pass.
double comoDecimal(float limite) { return leeDouble(textoExacto(limite)).value_or(limite); }

// An option that was not given passes. The test is written as a negation, so a value that compares
// false both ways, such as NaN, is refused too.
void enRango(const std::optional<double>& x, float min, float max, const std::string& op, const std::string& unidad) {
    if (x && !(*x >= comoDecimal(min) && *x <= comoDecimal(max)))
        throw std::invalid_argument(op + " fuera de rango: " + textoExacto(*x) + " " + unidad + " (válido de " +
                                    textoDefecto(min) + " a " + textoDefecto(max) + " " + unidad + ")");
}

}  // namespace

// Returns false and leaves `a` untouched for an option that is not the product's, so the caller
// can try another reader. valor is called only inside a recognized branch.
bool leeOpcionProducto(const std::string& op, const std::function<std::string()>& valor, ArgumentosProducto& a) {
    if (op == "--producto") {
        std::string v = valor();
        // Lower-cased so "Conduccion" and "CONVECCION" are accepted; the error message shows the
        // lower-cased text.
        std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
        if (v != "conduccion" && v != "conveccion")
            throw std::invalid_argument("--producto admite conduccion o conveccion, no " + v);
        a.modelo = v == "conduccion" ? ModeloProducto::Conduccion : ModeloProducto::Conveccion;
    } else if (op == "--envase") {
        const std::string v = valor();
        // An unknown code is refused with every code of envasesNormalizados listed in the message,
        // separated by commas.
        if (!envasePorCodigo(v)) {
            std::string lista;
            for (const Envase& e : envasesNormalizados()) lista += (lista.empty() ? "" : ", ") + e.codigo;
            throw std::invalid_argument("--envase no conoce " + v + " (admite " + lista + ")");
        }
        a.envase = v;
    } else if (op == "--diametro" || op == "--altura" || op == "--espesor" || op == "--difusividad" ||
               op == "--fh" || op == "--f0-objetivo") {
        // All six numeric options share one parse, and the conditional picks the field that
        // receives the value. Ranges are checked later, in compruebaOpcionesProducto.
        const double x = numeroDe(op, valor());
        (op == "--diametro"      ? a.diametro
         : op == "--altura"      ? a.altura
         : op == "--espesor"     ? a.espesor
         : op == "--difusividad" ? a.difusividad
         : op == "--fh"          ? a.fh
                                 : a.f0Objetivo) = x;
    } else if (op == "--temperatura-inicial") {
        // Stored in ºF, so the range check on the initial temperature compares ºF.
        a.temperaturaInicialF = temperaturaF(op, valor());
    } else {
        return false;
    }
    // Every product option sets this, --f0-objetivo included; compruebaOpcionesProducto uses it to
    // refuse product options given without --producto.
    a.algunaDada = true;
    return true;
}

void compruebaOpcionesProducto(const ArgumentosProducto& a) {
    // Without --producto, any product option is an error; with none given there is nothing more to
    // check.
    if (!a.modelo) {
        if (a.algunaDada)
            throw std::invalid_argument("las opciones del producto (--envase, --diametro, --altura, --espesor, "
                                        "--difusividad, --fh, --temperatura-inicial, --f0-objetivo) solo se usan con "
                                        "--producto");
        return;
    }
    // Counts the ways a shape was given: a container code, a cylinder (diameter and height count
    // once together) or a slab thickness. For example, --envase with --espesor gives 2.
    const int geometrias = (a.envase ? 1 : 0) + (a.diametro || a.altura ? 1 : 0) + (a.espesor ? 1 : 0);
    // Convection refuses diffusivity and every shape option; conduction refuses --fh and more than
    // one way of giving the shape.
    if (*a.modelo == ModeloProducto::Conveccion) {
        if (a.difusividad) throw std::invalid_argument("--difusividad no se usa con --producto conveccion");
        if (geometrias > 0)
            throw std::invalid_argument("--envase, --diametro, --altura y --espesor no se usan con --producto conveccion");
    } else {
        if (a.fh) throw std::invalid_argument("--fh no se usa con --producto conduccion: el fh sale de la geometría");
        if (geometrias > 1)
            throw std::invalid_argument("dos geometrías a la vez: use solo --envase, --diametro con --altura, o --espesor");
        // Comparing the two presence flags catches either one given without the other.
        if ((a.diametro != std::nullopt) != (a.altura != std::nullopt))
            throw std::invalid_argument("--diametro y --altura van juntos");
    }
    // Range checks run only after the combination checks pass; the height uses the diameter's
    // bounds.
    enRango(a.diametro, kDiametroMin, kDiametroMax, "--diametro", "mm");
    enRango(a.altura, kDiametroMin, kDiametroMax, "--altura", "mm");
    enRango(a.espesor, kEspesorMin, kEspesorMax, "--espesor", "mm");
    enRango(a.difusividad, kDifusividadMin, kDifusividadMax, "--difusividad", "m²/s");
    enRango(a.fh, kFhMin, kFhMax, "--fh", "min");
    enRango(a.temperaturaInicialF, kTemperaturaInicialMin, kTemperaturaInicialMax, "--temperatura-inicial", "ºF");
    enRango(a.f0Objetivo, kF0ObjetivoMin, kF0ObjetivoMax, "--f0-objetivo", "min");
}

// The model defaults to conduction. envasePorCodigo's result is dereferenced, so both a.envase and
// kEnvasePorDefecto must name known codes; leeOpcionProducto checks a given code.
Producto productoDe(const ArgumentosProducto& a, float ambienteF) {
    Producto p;
    p.modelo = a.modelo.value_or(ModeloProducto::Conduccion);
    const Envase e = *envasePorCodigo(a.envase.value_or(kEnvasePorDefecto));
    // Diameter and height come from the container unless given. With --espesor the form becomes a
    // slab, while diameter and height still hold these values.
    p.diametroMm = a.diametro.value_or(e.diametroMm);
    p.alturaMm = a.altura.value_or(e.alturaMm);
    if (a.espesor) {
        p.forma = FormaProducto::Placa;
        p.espesorMm = *a.espesor;
    }
    // Diffusivity and fh keep Producto's own defaults unless given.
    if (a.difusividad) p.difusividad = *a.difusividad;
    if (a.fh) p.fhMin = *a.fh;
    // The product starts at the ambient temperature unless --temperatura-inicial was given.
    p.temperaturaInicialF = a.temperaturaInicialF.value_or(ambienteF);
    return p;
}

}  // namespace autoclave::cli
