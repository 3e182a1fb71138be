#include "model/producto/csvproducto.h"

#include "data/error.h"
#include "data/numeros.h"
#include "model/ciclo/csvciclo.h"

namespace autoclave {

std::string csvCicloConProducto(const Ciclo& ciclo, const ProductoCiclo& producto, UnidadesCiclo u) {
    // Each data line is matched to a product point by its position, so the counts must agree.
    if (producto.puntos.size() != ciclo.puntos.size())
        throw ErrorEjecucion("Los puntos del producto no son los del ciclo");
    const std::string base = csvCiclo(ciclo, u);
    std::string s;
    s.reserve(base.size() + ciclo.puntos.size() * 24);
    size_t inicio = 0;
    for (size_t linea = 0; inicio < base.size(); ++linea) {
        const size_t fin = base.find('\n', inicio);
        s.append(base, inicio, fin - inicio);
        if (linea == 0) {
            s += u == UnidadesCiclo::Internacionales ? ",temperatura_producto_C,f0_producto_min"
                                                     : ",temperatura_producto_F,f0_producto_min";
        } else {
            const PuntoProductoCiclo& p = producto.puntos[linea - 1];
            s += ',';
            // An absent value leaves the cell empty between its commas.
            if (p.temperatura) s += textoDefecto(temperaturaEn(*p.temperatura, u));
            s += ',';
            if (p.f0) s += textoDefecto(*p.f0);
        }
        s += '\n';
        inicio = fin + 1;
    }
    return s;
}

}  // namespace autoclave
