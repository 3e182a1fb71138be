#include "model/registro/prediccion.h"

#include <algorithm>
#include <cmath>

namespace autoclave {

namespace {

// Longest piece of the history the cold spot's lethality is summed over, and
// the most pieces a long log is cut into (a log of days then has longer ones).
constexpr double kPasoMaximoS = 5;
constexpr double kPiezasMaximas = 200000;

// The first product column, if any.
std::optional<size_t> primerProducto(const AnalisisRegistro& a) {
    for (size_t k = 0; k < a.columnas.size(); ++k)
        if (!a.columnas[k].autoclave) return k;
    return std::nullopt;
}

}  // namespace

float temperaturaInicialRegistro(const Registro& registro, const AnalisisRegistro& a) {
    const SerieTemperatura& s = registro.series[primerProducto(a).value_or(a.autoclave)];
    return static_cast<float>(enFahrenheit(s.unidad, s.valor.front()));
}

PrediccionRegistro prediceRegistro(const Registro& registro, const AnalisisRegistro& a, const Producto& producto) {
    const SerieTemperatura& ret = registro.series[a.autoclave];
    const std::optional<size_t> k = primerProducto(a);
    const SerieTemperatura* prod = k ? &registro.series[*k] : nullptr;
    // The retort's readings, with the product column's reading times added on
    // its straight pieces so that the cold spot is known where it was measured.
    std::vector<PuntoRetorta> lecturas;
    std::vector<std::optional<double>> medidas;  // the product's reading at that point
    size_t j = 0;
    for (size_t i = 0; i < ret.t.size(); ++i) {
        const double ti = ret.t[i];
        const double Ti = enFahrenheit(ret.unidad, ret.valor[i]);
        std::optional<double> medidaAqui;
        for (; prod && j < prod->t.size() && prod->t[j] <= ti; ++j) {
            const double tj = prod->t[j];
            const double medida = enFahrenheit(prod->unidad, prod->valor[j]);
            if (tj < ret.t.front()) continue;
            if (tj == ti) {
                medidaAqui = medida;
                continue;
            }
            const double t0 = ret.t[i - 1], T0 = enFahrenheit(ret.unidad, ret.valor[i - 1]);
            lecturas.push_back({static_cast<float>(tj), static_cast<float>(T0 + (Ti - T0) * (tj - t0) / (ti - t0))});
            medidas.push_back(medida);
        }
        lecturas.push_back({static_cast<float>(ti), static_cast<float>(Ti)});
        medidas.push_back(medidaAqui);
    }
    // The cold spot's lethality is summed piece by piece between the
    // history's points: pieces of a few seconds keep it to the accuracy of a
    // continuous record however sparse the log is.
    std::vector<PuntoRetorta> historia;
    std::vector<std::optional<double>> comparar;
    const double duracion = static_cast<double>(lecturas.back().t) - lecturas.front().t;
    const double paso = std::max(kPasoMaximoS, duracion / kPiezasMaximas);
    for (size_t i = 0; i < lecturas.size(); ++i) {
        if (i > 0) {
            const PuntoRetorta& p0 = lecturas[i - 1];
            const PuntoRetorta& p1 = lecturas[i];
            const double hueco = static_cast<double>(p1.t) - p0.t;
            const int partes = static_cast<int>(std::ceil(hueco / paso));
            for (int m = 1; m < partes; ++m) {
                const double f = static_cast<double>(m) / partes;
                historia.push_back({static_cast<float>(p0.t + f * hueco),
                                    static_cast<float>(p0.temperatura + f * (p1.temperatura - p0.temperatura))});
                comparar.push_back(std::nullopt);
            }
        }
        historia.push_back(lecturas[i]);
        comparar.push_back(medidas[i]);
    }
    PrediccionRegistro p;
    p.puntos = respuestaProducto(producto, historia, Letalidad{a.opciones.trefF, a.opciones.zF});
    p.f0Min = p.puntos.back().f0;
    p.temperaturaFinalF = p.puntos.back().temperatura;
    p.cumple = p.f0Min >= a.opciones.f0ObjetivoMin;
    for (size_t i = 0; i < comparar.size(); ++i) {
        if (!comparar[i]) continue;
        const float d = static_cast<float>(std::fabs(*comparar[i] - p.puntos[i].temperatura));
        p.diferenciaMaximaF = std::max(p.diferenciaMaximaF.value_or(0), d);
    }
    return p;
}

}  // namespace autoclave
