#include "model/registro/analisis.h"

#include <algorithm>

#include "data/error.h"
#include "data/numeros.h"
#include "model/ciclo/ciclo.h"
#include "model/ciclo/letalidad.h"
#include "model/producto/productociclo.h"

namespace autoclave {

namespace {

// The hold is the retort's top band: readings within 2 °F of its maximum.
constexpr double kBandaMantenimientoF = 2;
// The retort has come up once it is within 1 °F of the hold temperature.
constexpr double kMargenSubidaF = 1;
// A rise above a thermocouple's noise and a room's drift: steam is on.
constexpr double kSubidaVaporF = 5;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Columna {
    std::vector<double> tS, tMin, tempF;
};

Columna enFahrenheitYMinutos(const SerieTemperatura& s) {
    Columna c;
    for (size_t i = 0; i < s.valor.size(); ++i) {
        c.tS.push_back(s.t[i]);
        c.tMin.push_back(s.t[i] / 60.0);
        c.tempF.push_back(enFahrenheit(s.unidad, s.valor[i]));
    }
    return c;
}

}  // namespace

void validaOpciones(const OpcionesAnalisis& o, size_t series) {
    OpcionesCiclo ciclo;
    ciclo.trefF = o.trefF;
    ciclo.zF = o.zF;
    validaOpciones(ciclo);
    validaF0Objetivo(o.f0ObjetivoMin);
    if (o.columnaAutoclave && (*o.columnaAutoclave < 0 || static_cast<size_t>(*o.columnaAutoclave) >= series))
        throw ErrorEjecucion("Columna del autoclave fuera de rango: " + std::to_string(*o.columnaAutoclave + 1) +
                             " (el registro tiene " + std::to_string(series) +
                             (series == 1 ? " columna" : " columnas") + " de temperatura)");
}

double f0Trapecios(const std::vector<double>& tS, const std::vector<double>& tempF, double trefF, double zF) {
    const Letalidad l{trefF, zF};
    double f = 0;
    double anterior = tS.empty() ? 0 : tasaLetal(l, tempF[0]);
    for (size_t i = 1; i < tS.size(); ++i) {
        const double tasa = tasaLetal(l, tempF[i]);
        f += (tS[i] - tS[i - 1]) / 60.0 * (anterior + tasa) / 2;
        anterior = tasa;
    }
    return f;
}

AnalisisRegistro analizaLecturas(const Registro& registro, const OpcionesAnalisis& opciones) {
    validaOpciones(opciones, registro.series.size());
    AnalisisRegistro a;
    a.opciones = opciones;
    a.filas = registro.filas;
    std::vector<Columna> columnas;
    for (const SerieTemperatura& s : registro.series) {
        columnas.push_back(enFahrenheitYMinutos(s));
        const Columna& c = columnas.back();
        ResultadoColumna r;
        r.nombre = s.nombre;
        r.columna = s.columna;
        r.f0Min = guarda(f0Trapecios(c.tS, c.tempF, opciones.trefF, opciones.zF), ("F0 de la columna " + s.nombre).c_str());
        r.temperaturaMaximaF = static_cast<float>(*std::max_element(c.tempF.begin(), c.tempF.end()));
        r.temperaturaInicialF = static_cast<float>(c.tempF.front());
        a.columnas.push_back(r);
    }
    if (opciones.columnaAutoclave) {
        a.autoclave = static_cast<size_t>(*opciones.columnaAutoclave);
    } else {
        for (size_t k = 1; k < a.columnas.size(); ++k)
            if (a.columnas[k].temperaturaMaximaF > a.columnas[a.autoclave].temperaturaMaximaF) a.autoclave = k;
    }
    a.columnas[a.autoclave].autoclave = true;

    const Columna& ret = columnas[a.autoclave];
    const double maximo = *std::max_element(ret.tempF.begin(), ret.tempF.end());
    std::vector<double> banda;
    for (double T : ret.tempF)
        if (T >= maximo - kBandaMantenimientoF) banda.push_back(T);
    const double trh = mediana(banda);
    std::optional<double> cut;
    double fin = 0;
    for (size_t i = 0; i < ret.tempF.size(); ++i) {
        if (ret.tempF[i] < trh - kMargenSubidaF) continue;
        if (!cut) cut = ret.tMin[i];
        fin = ret.tMin[i];
    }
    for (size_t i = 1; i < ret.tempF.size(); ++i) {
        if (ret.tempF[i] > ret.tempF.front() + kSubidaVaporF) {
            a.inicioVaporMin = static_cast<float>(ret.tMin[i - 1]);
            break;
        }
    }
    a.trhF = static_cast<float>(trh);
    a.cutMin = static_cast<float>(cut.value_or(0));
    a.finCalentamientoMin = static_cast<float>(fin);

    for (size_t k = 0; k < a.columnas.size(); ++k) {
        if (k == a.autoclave) continue;
        ResultadoColumna& r = a.columnas[k];
        r.ajuste = ajustaPenetracion({&columnas[k].tMin, &columnas[k].tempF, trh, cut.value_or(0), fin});
        r.cumple = r.f0Min >= opciones.f0ObjetivoMin;
    }
    return a;
}

}  // namespace autoclave
