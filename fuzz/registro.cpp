// The logger-file reader and the analysis of what it reads, on arbitrary
// bytes. The first byte chooses the options (unit when no header names one,
// day/month order); the rest is the file. A file is refused with
// ErrorEjecucion or read into series that hold at least two readings each,
// at times that start at 0 and never go back, on lines after the header in
// increasing order; their analysis gives finite F0s, a hold temperature
// within the retort's readings and a come-up no later than the end of
// heating, or refuses with ErrorEjecucion (a lethality that overflows); a
// well-stirred product under the retort stays between its initial
// temperature and the retort's extremes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/error.h"
#include "data/registro.h"
#include "model/registro/analisis.h"
#include "model/registro/prediccion.h"

using namespace autoclave;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

void compruebaLectura(const Registro& r) {
    exige(r.filas >= 1);
    exige(!r.series.empty());
    exige(r.muestra.size() <= static_cast<size_t>(kFilasMuestra));
    exige(r.muestra.size() == std::min<size_t>(static_cast<size_t>(r.filas), kFilasMuestra));
    for (const auto& fila : r.muestra) exige(fila.size() <= r.columnas.size());
    for (const SerieTemperatura& s : r.series) {
        exige(s.columna >= 1 && static_cast<size_t>(s.columna) <= r.columnas.size());
        exige(r.columnas[static_cast<size_t>(s.columna - 1)].papel == PapelColumna::Temperatura);
        exige(s.t.size() >= 2 && s.t.size() == s.valor.size() && s.t.size() == s.linea.size());
        exige(s.t.size() <= static_cast<size_t>(r.filas));
        for (size_t i = 0; i < s.t.size(); ++i) {
            exige(std::isfinite(s.t[i]) && s.t[i] >= 0);
            exige(std::isfinite(s.valor[i]));
            exige(enFahrenheit(s.unidad, s.valor[i]) >= -459.68);
            exige(s.linea[i] > r.lineaEncabezado);
            if (i > 0) exige(s.t[i] >= s.t[i - 1] && s.linea[i] > s.linea[i - 1]);
        }
    }
}

void compruebaPrediccion(const Registro& r, const AnalisisRegistro& a, double minimo, double maximo) {
    Producto p;
    p.modelo = ModeloProducto::Conveccion;
    p.fhMin = 5;
    p.temperaturaInicialF = std::clamp(temperaturaInicialRegistro(r, a), 32.0f, 212.0f);
    PrediccionRegistro pr;
    try {
        pr = prediceRegistro(r, a, p);
    } catch (const ErrorEjecucion&) {
        return;  // a lethality that overflows
    }
    const double bajo = std::min<double>(minimo, p.temperaturaInicialF), alto = std::max<double>(maximo, p.temperaturaInicialF);
    const double margen = 1e-3 * (1 + std::fabs(bajo) + std::fabs(alto));
    exige(!pr.puntos.empty() && std::isfinite(pr.f0Min) && pr.f0Min >= 0);
    for (const PuntoProducto& q : pr.puntos) exige(q.temperatura >= bajo - margen && q.temperatura <= alto + margen);
    exige(!pr.diferenciaMaximaF || a.columnas.size() > 1);
}

void compruebaAnalisis(const Registro& r) {
    AnalisisRegistro a;
    try {
        a = analizaLecturas(r, {});
    } catch (const ErrorEjecucion&) {
        return;
    }
    exige(a.columnas.size() == r.series.size() && a.autoclave < a.columnas.size());
    const SerieTemperatura& ret = r.series[a.autoclave];
    double minimo = 1e300, maximo = -1e300;
    for (float v : ret.valor) {
        minimo = std::min(minimo, enFahrenheit(ret.unidad, v));
        maximo = std::max(maximo, enFahrenheit(ret.unidad, v));
    }
    exige(a.trhF >= static_cast<float>(minimo) - 1e-3f && a.trhF <= static_cast<float>(maximo) + 1e-3f);
    exige(a.cutMin >= 0 && a.cutMin <= a.finCalentamientoMin);
    for (size_t k = 0; k < a.columnas.size(); ++k) {
        const ResultadoColumna& c = a.columnas[k];
        exige(std::isfinite(c.f0Min) && c.f0Min >= 0);
        exige(c.autoclave == (k == a.autoclave));
        exige(c.ajuste.has_value() == !c.autoclave && c.cumple.has_value() == !c.autoclave);
        if (c.ajuste) {
            exige(c.ajuste->fhMin.has_value() == c.ajuste->jh.has_value());
            exige(c.ajuste->fhMin.has_value() == c.ajuste->motivo.empty());
            if (c.ajuste->fhMin) exige(*c.ajuste->fhMin > 0 && std::isfinite(*c.ajuste->jh) && c.ajuste->lecturas >= 3);
        }
    }
    compruebaPrediccion(r, a, minimo, maximo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0) return 0;
    OpcionesLectura opciones;
    const unsigned eleccion = datos[0];
    if (eleccion % 3 == 1) opciones.unidad = UnidadRegistro::C;
    if (eleccion % 3 == 2) opciones.unidad = UnidadRegistro::F;
    opciones.fecha = (eleccion / 3) % 2 ? OrdenFecha::MesDia : OrdenFecha::DiaMes;
    const std::string contenido(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    try {
        const Registro r = analizaRegistro(contenido, "registro.csv", opciones);
        compruebaLectura(r);
        compruebaAnalisis(r);
    } catch (const ErrorEjecucion&) {
    }
    return 0;
}
