/*
 * Builds the printable section of a temperature log from the log and its analysis: a parameter
 * table, one results row per analysed column with its verdict, the measured curves, and a semi-log
 * deficit panel for each column that has a fit. The simulated cycle and a product model's
 * predicted cold spot are added as extra curves when given. Every curve goes through adelgaza
 * before it is stored, and penetration markers are capped by keeping one reading in `cada`.
 * Curve-chart times are shifted by the analysis's steam-on minute so readings line up with the
 * cycle, while penetration times stay counted from the first reading.
 */
#include "model/documento/documentoregistro.h"

#include <algorithm>
#include <cmath>

#include "data/numeros.h"
#include "model/ciclo/trazo.h"

namespace autoclave {

namespace {

// A curve as drawn: points within a thousandth of its span of the line
// between their neighbours add nothing to a chart.
std::vector<PuntoCurva> adelgaza(const std::vector<PuntoCurva>& puntos) {
    // With fewer than three points there is no interior point to drop, so the curve is returned
    // unchanged.
    if (puntos.size() < 3) return puntos;
    std::vector<PuntoTrazo> t;
    // bajo and alto track the range of y, which sets the tolerance below.
    double bajo = puntos.front().y, alto = bajo;
    for (const PuntoCurva& p : puntos) {
        t.push_back({p.x, p.y});
        bajo = std::min<double>(bajo, p.y), alto = std::max<double>(alto, p.y);
    }
    std::vector<PuntoCurva> r;
    // The tolerance is a thousandth of the y range, floored at 1e-6 so that a flat curve (range 0)
    // still gets a positive one; readings spanning 70 to 250 °F give 0.18 °F.
    for (const PuntoTrazo& p : simplificaTrazo(t, std::max(1e-3 * (alto - bajo), 1e-6)))
        r.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return r;
}

// Markers enough to show the readings' trend; a long log keeps one in so many.
constexpr size_t kMarcasMaximas = 1500;

}  // namespace

std::string textoVeredicto(bool cumple) { return cumple ? "Cumple" : "No cumple"; }

DocumentoRegistro documentoRegistro(const Registro& registro, const AnalisisRegistro& a, const Ciclo* ciclo,
                                    const PrediccionRegistro* prediccion) {
    const OpcionesAnalisis& o = a.opciones;
    DocumentoRegistro d;
    d.titulo = "Registro de temperaturas";
    d.archivo = registro.archivo;
    d.parametros = {
        {"Lecturas", std::to_string(a.filas) + " filas", "", "", ""},
        {"Temperatura del autoclave (TRh)", formatea(a.trhF, fijo(1)), "°F", "", ""},
        {"Tiempo de subida (CUT)", formatea(a.cutMin, fijo(1)), "min", "", ""},
        {"Fin del calentamiento", formatea(a.finCalentamientoMin, fijo(1)), "min", "", ""},
        {"Tref y z", textoDefecto(o.trefF) + " °F, " + textoDefecto(o.zF), "°F", "", ""},
        {"F0 objetivo", textoDefecto(o.f0ObjetivoMin), "min", "", ""},
    };
    // The order of these headings must match the order of the cells pushed for each row below.
    d.columnas = {"Columna", "Papel", "F0 (min)", "Tmax (°F)", "fh (min)", "jh", "Veredicto"};
    for (const ResultadoColumna& c : a.columnas) {
        // "-" stays in any cell the analysis left empty: a column with no fit, a fit without fh,
        // or a column without a verdict.
        std::string fh = "-", jh = "-", veredicto = "-";
        // A fit with fh is taken to carry jh as well, since jh is dereferenced without its own
        // check.
        if (c.ajuste && c.ajuste->fhMin) {
            fh = formatea(*c.ajuste->fhMin, fijo(2));
            jh = formatea(*c.ajuste->jh, fijo(3));
        } else if (c.ajuste) {
            d.notas.push_back("fh y jh de «" + c.nombre + "» sin valor: " + c.ajuste->motivo + ".");
        }
        if (c.cumple) veredicto = textoVeredicto(*c.cumple);
        d.filas.push_back({c.nombre, c.autoclave ? "Autoclave" : "Producto", formatea(c.f0Min, fijo(3)),
                           formatea(c.temperaturaMaximaF, fijo(1)), fh, jh, veredicto});
        // cumple is kept parallel to filas, one entry per row, so the drawing can colour each
        // verdict.
        d.cumple.push_back(c.cumple);
    }

    d.tituloCurvas = ciclo ? "Temperaturas medidas sobre el ciclo simulado" : "Temperaturas medidas";
    d.ejeTiempo = "Tiempo desde la entrada de vapor (min)";
    d.ejeTemperatura = "Temperatura (°F)";
    if (ciclo) {
        CurvaRegistro sim;
        sim.nombre = "Autoclave simulado";
        sim.simulada = true;
        // Only cycle points that have a temperature are drawn; times go from seconds to minutes
        // with no shift.
        for (const PuntoCiclo& p : ciclo->puntos)
            if (p.temperatura) sim.puntos.push_back({p.t / 60.0f, *p.temperatura});
        sim.puntos = adelgaza(sim.puntos);
        d.curvas.push_back(std::move(sim));
    }
    if (prediccion) {
        const PrediccionRegistro& p = *prediccion;
        d.prediccion = {
            {"F0 previsto en el punto frío", formatea(p.f0Min, fijo(3)), "min", "", ""},
            {"Veredicto previsto", textoVeredicto(p.cumple), "", "", ""},
            {"Temperatura final prevista", formatea(p.temperaturaFinalF, fijo(1)), "°F", "", ""},
            {"Mayor diferencia con la primera columna de producto",
             p.diferenciaMaximaF ? formatea(*p.diferenciaMaximaF, fijo(1)) : "-", p.diferenciaMaximaF ? "°F" : "", "", ""},
        };
        d.cumplePrediccion = p.cumple;
        CurvaRegistro frio;
        frio.nombre = "Punto frío previsto";
        frio.prevista = true;
        // Predicted times go from seconds to minutes and are shifted by the steam-on minute, the
        // same way the readings are.
        for (const PuntoProducto& q : p.puntos) frio.puntos.push_back({q.t / 60.0f - a.inicioVaporMin, q.temperatura});
        frio.puntos = adelgaza(frio.puntos);
        d.curvas.push_back(std::move(frio));
    }
    d.tituloPenetracion = "Penetración de calor";
    d.ejeDeficit = "TRh − T (°F)";
    d.ejeTiempoPenetracion = "Tiempo desde la primera lectura (min)";
    // Series and analysed columns are paired by index, stopping at the shorter list.
    for (size_t k = 0; k < registro.series.size() && k < a.columnas.size(); ++k) {
        const SerieTemperatura& s = registro.series[k];
        const ResultadoColumna& c = a.columnas[k];
        CurvaRegistro curva;
        curva.nombre = s.nombre;
        curva.autoclave = c.autoclave;
        for (size_t i = 0; i < s.t.size(); ++i)
            curva.puntos.push_back({s.t[i] / 60.0f - a.inicioVaporMin, static_cast<float>(enFahrenheit(s.unidad, s.valor[i]))});
        curva.puntos = adelgaza(curva.puntos);
        d.curvas.push_back(std::move(curva));
        // A column without a fit still gets its measured curve, but no penetration panel.
        if (!c.ajuste) continue;

        PenetracionRegistro p;
        p.nombre = s.nombre;
        const double ti = enFahrenheit(s.unidad, s.valor.front());
        // maximo is half of the first reading's deficit: with TRh 250 °F and a first reading of 70
        // °F it is 90 °F, so points are marked as fitted only with deficits between 1 and 90 °F
        // and times between CUT and the end of heating.
        const double maximo = (a.trhF - ti) / 2;
        // This is a ceiling division: 3000 readings give cada = 2 and 1500 markers, while 1500
        // readings or fewer give cada = 1.
        const size_t cada = (s.t.size() + kMarcasMaximas - 1) / kMarcasMaximas;
        for (size_t i = 0; i < s.t.size(); i += cada) {
            const double tMin = s.t[i] / 60.0;
            const double deficit = a.trhF - enFahrenheit(s.unidad, s.valor[i]);
            // A reading at or above TRh has no positive deficit to place on a log axis; a NaN
            // fails this test too and is skipped.
            if (!(deficit > 0)) continue;
            p.deficit.push_back({static_cast<float>(tMin), static_cast<float>(deficit)});
            // enAjuste receives one entry per stored deficit, so the two vectors stay parallel.
            p.enAjuste.push_back(tMin >= a.cutMin && tMin <= a.finCalentamientoMin && deficit >= 1 && deficit <= maximo);
        }
        const AjustePenetracion& aj = *c.ajuste;
        if (aj.fhMin) {
            // From the corrected zero to the end of heating.
            const double desde = 0.58 * a.cutMin, hasta = a.finCalentamientoMin;
            // The fitted line returns the deficit as 10^(ordenada + pendiente·t); both
            // coefficients are read as present whenever fhMin is.
            auto recta = [&](double t) { return std::pow(10.0, *aj.ordenada + *aj.pendiente * t); };
            p.rectaDesde = PuntoCurva{static_cast<float>(desde), static_cast<float>(recta(desde))};
            p.rectaHasta = PuntoCurva{static_cast<float>(hasta), static_cast<float>(recta(hasta))};
            p.resumen = "fh = " + formatea(*aj.fhMin, fijo(2)) + " min, jh = " + formatea(*aj.jh, fijo(3)) + " (" +
                        std::to_string(aj.lecturas) + " lecturas)";
        } else {
            p.resumen = "Sin recta: " + aj.motivo;
        }
        d.penetraciones.push_back(std::move(p));
    }
    return d;
}

}  // namespace autoclave
