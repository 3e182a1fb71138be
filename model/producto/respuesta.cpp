// The cold spot along any retort history, point by point.
#include <cmath>
#include <string>

#include "data/error.h"
#include "data/numeros.h"
#include "model/producto/producto.h"
#include "model/producto/puntofrio.h"

namespace autoclave {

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
