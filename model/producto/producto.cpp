/*
 * Checks a product's inputs against the header's ranges and derives its first-mode fh and jh.
 * penetracion validates first, so a range error comes before any arithmetic. Convection returns
 * its own fh with jh 1, and conduction computes both from the geometry and the diffusivity.
 */
#include "model/producto/producto.h"

#include <cmath>
#include <numbers>

#include "data/error.h"
#include "data/numeros.h"

namespace autoclave {

namespace {

void compruebaRango(float x, float min, float max, const std::string& que, const std::string& unidad) {
    // The negated test also rejects NaN.
    if (!(x >= min && x <= max))
        throw ErrorEjecucion(que + " fuera de rango: " + textoDefecto(x) + " " + unidad + " (válido de " +
                             textoDefecto(min) + " a " + textoDefecto(max) + " " + unidad + ")");
}

}  // namespace

void validaProducto(const Producto& p) {
    compruebaRango(p.temperaturaInicialF, kTemperaturaInicialMin, kTemperaturaInicialMax,
                   "Temperatura inicial del producto", "ºF");
    if (p.modelo == ModeloProducto::Conveccion) {
        compruebaRango(p.fhMin, kFhMin, kFhMax, "fh del producto", "min");
        return;
    }
    compruebaRango(p.difusividad, kDifusividadMin, kDifusividadMax, "Difusividad térmica del producto", "m²/s");
    if (p.forma == FormaProducto::Placa) {
        compruebaRango(p.espesorMm, kEspesorMin, kEspesorMax, "Espesor del producto", "mm");
    } else {
        compruebaRango(p.diametroMm, kDiametroMin, kDiametroMax, "Diámetro del envase", "mm");
        // The height uses the diameter's limits.
        compruebaRango(p.alturaMm, kDiametroMin, kDiametroMax, "Altura del envase", "mm");
    }
}

Penetracion penetracion(const Producto& p) {
    validaProducto(p);
    if (p.modelo == ModeloProducto::Conveccion) return {p.fhMin, 1.0f};
    const double alfa = p.difusividad;
    if (p.forma == FormaProducto::Placa) {
        const double e = p.espesorMm / 1000.0;
        // For thickness e the first rate is απ²/e², so fh = ln10·e²/(απ²) in seconds, divided by
        // 60 for minutes. jh = 4/π is the centre weight of the first cosine mode.
        const double fh = std::numbers::ln10 * e * e / (alfa * std::numbers::pi * std::numbers::pi) / 60;
        return {static_cast<float>(fh), static_cast<float>(4 / std::numbers::pi)};
    }
    const double R = p.diametroMm / 2000.0, H = p.alturaMm / 1000.0;
    // The radial rate β1²/R² plus the axial rate π²/H² for the full height H. jh is the radial
    // centre weight 2/(β1·J1(β1)) times the axial 4/π.
    const double lambda = alfa * (kBeta1 * kBeta1 / (R * R) + std::numbers::pi * std::numbers::pi / (H * H));
    const double jh = 2 / (kBeta1 * std::cyl_bessel_j(1.0, kBeta1)) * 4 / std::numbers::pi;
    return {static_cast<float>(std::numbers::ln10 / lambda / 60), static_cast<float>(jh)};
}

}  // namespace autoclave
