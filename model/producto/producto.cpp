#include "model/producto/producto.h"

#include <cmath>
#include <numbers>

#include "data/error.h"
#include "data/numeros.h"
#include "model/producto/modos.h"
#include "model/producto/puntofrio.h"

namespace autoclave {

namespace {

void compruebaRango(float x, float min, float max, const std::string& que, const std::string& unidad) {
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
        compruebaRango(p.alturaMm, kDiametroMin, kDiametroMax, "Altura del envase", "mm");
    }
}

Penetracion penetracion(const Producto& p) {
    validaProducto(p);
    if (p.modelo == ModeloProducto::Conveccion) return {p.fhMin, 1.0f};
    const double alfa = p.difusividad;
    if (p.forma == FormaProducto::Placa) {
        const double e = p.espesorMm / 1000.0;
        const double fh = std::numbers::ln10 * e * e / (alfa * std::numbers::pi * std::numbers::pi) / 60;
        return {static_cast<float>(fh), static_cast<float>(4 / std::numbers::pi)};
    }
    const double R = p.diametroMm / 2000.0, H = p.alturaMm / 1000.0;
    const double lambda = alfa * (kBeta1 * kBeta1 / (R * R) + std::numbers::pi * std::numbers::pi / (H * H));
    const double jh = 2 / (kBeta1 * std::cyl_bessel_j(1.0, kBeta1)) * 4 / std::numbers::pi;
    return {static_cast<float>(std::numbers::ln10 / lambda / 60), static_cast<float>(jh)};
}

std::vector<PuntoProducto> respuestaProducto(const Producto& p, const std::vector<PuntoRetorta>& historia,
                                             const Letalidad& letalidad) {
    validaProducto(p);
    if (historia.empty()) throw ErrorEjecucion("La historia de temperaturas de la retorta está vacía");
    for (size_t i = 0; i < historia.size(); ++i) {
        const PuntoRetorta& h = historia[i];
        if (!std::isfinite(h.t) || !std::isfinite(h.temperatura))
            throw ErrorEjecucion("La historia de temperaturas de la retorta tiene un valor no finito en el punto " +
                                 std::to_string(i + 1));
        if (i > 0 && h.t < historia[i - 1].t)
            throw ErrorEjecucion("Los tiempos de la historia de la retorta retroceden en el punto " +
                                 std::to_string(i + 1) + ": " + textoDefecto(h.t) + " s tras " +
                                 textoDefecto(historia[i - 1].t) + " s");
    }
    PuntoFrio frio(p);
    for (const PuntoRetorta& h : historia) frio.agrega(h.t, h.temperatura);
    std::vector<PuntoProducto> r;
    r.reserve(historia.size());
    double f0 = 0, previa = 0;
    for (size_t i = 0; i < historia.size(); ++i) {
        const double T = frio.en(historia[i].t);
        if (i > 0) f0 += letalidadRecta(letalidad, previa, T, historia[i].t - historia[i - 1].t);
        previa = T;
        r.push_back({historia[i].t, guarda(T, "la temperatura del producto"), guarda(f0, "la letalidad del producto")});
    }
    return r;
}

}  // namespace autoclave
