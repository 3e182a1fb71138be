// What a measured run delivered: F0 by trapezoids checked by hand, the hold
// temperature, come-up and end of heating, and fh and jh against the exact
// conduction solution for a can.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/error.h"
#include "model/registro/analisis.h"
#include "tests/core/lata_exacta.h"
#include "tests/core/serie_registro.h"
#include "tests/comun/mensaje_error.h"

namespace autoclave {
namespace {

using pruebas::Lata;

using pruebas::serieMinutos;

Registro registro(std::vector<SerieTemperatura> series) {
    Registro r;
    r.filas = static_cast<int>(series.front().t.size());
    r.series = std::move(series);
    return r;
}

// Readings a minute apart chosen so that every lethal rate (Tref 250 °F,
// z 18 °F) is a round number: retort 232, 250, 250, 268 °F give 0.1, 1, 1, 10,
// so F0 = (0.1 + 1)/2 + (1 + 1)/2 + (1 + 10)/2 = 7.05 min; the can 214, 232,
// 241, 250 °F give 0.01, 0.1, 10^-0.5, 1, so F0 = 0.055 + 0.20811388 +
// 0.65811388 = 0.92122777 min. The same can in °C (101.1, 111.1, 116.1,
// 121.1 ºC, rounded) and with Tref 232 °F, z 9 °F (rates 0.01, 1, 10, 100 for
// the retort: F0 = 0.505 + 5.5 + 55 = 61.005).
struct CasoF0 {
    std::string que;
    float tref, z;
    std::vector<float> autoclave, lata;
    UnidadRegistro unidadLata;
    double f0Autoclave, f0Lata, tolerancia;
};

const std::vector<CasoF0> kCasosF0 = {
    {"ºF, Tref 250, z 18", 250, 18, {232, 250, 250, 268}, {214, 232, 241, 250}, UnidadRegistro::F, 7.05,
     0.92122777, 1e-6},
    {"lata en ºC", 250, 18, {232, 250, 250, 268}, {101.111115f, 111.111115f, 116.111115f, 121.111115f},
     UnidadRegistro::C, 7.05, 0.92122777, 1e-5},
    {"Tref 232, z 9", 232, 9, {214, 232, 241, 250}, {232, 250, 250, 268}, UnidadRegistro::F, 0.5 * (0.01 + 1) +
     0.5 * (1 + 10) + 0.5 * (10 + 100), 0.5 * (1 + 100) + 100 + 0.5 * (100 + 1e4), 1e-6},
};

TEST(AnalisisRegistro, F0PorTrapeciosComoAMano) {
    for (const CasoF0& c : kCasosF0) {
        SCOPED_TRACE(c.que);
        Registro r = registro({serieMinutos("Autoclave (°F)", 2, {0, 1, 2, 3}, c.autoclave),
                               serieMinutos("Lata", 3, {0, 1, 2, 3}, c.lata, c.unidadLata)});
        OpcionesAnalisis o;
        o.trefF = c.tref;
        o.zF = c.z;
        o.columnaAutoclave = 0;
        const AnalisisRegistro a = analizaLecturas(r, o);
        ASSERT_EQ(a.columnas.size(), 2u);
        EXPECT_NEAR(a.columnas[0].f0Min, c.f0Autoclave, c.tolerancia * c.f0Autoclave);
        EXPECT_NEAR(a.columnas[1].f0Min, c.f0Lata, c.tolerancia * c.f0Lata);
    }
}

// Retort: max 251 °F; within 2 °F of it 249.5, 250, 250.2, 250.5, 251, whose
// median is 250.2. TRh − 1 = 249.2 is first reached at 3 min (249.5) and last
// held at 7 min (250.2). The hottest column is the retort unless one is named.
TEST(AnalisisRegistro, TemperaturaDeMantenimientoSubidaYFin) {
    const std::vector<float> t = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Registro r = registro({serieMinutos("Lata", 2, t, {70, 71, 75, 90, 110, 130, 150, 165, 170, 160}),
                           serieMinutos("Autoclave", 3, t, {70, 150, 240, 249.5f, 250.5f, 250, 251, 250.2f, 200, 100})});
    const AnalisisRegistro a = analizaLecturas(r, {});
    EXPECT_EQ(a.autoclave, 1u);
    EXPECT_TRUE(a.columnas[1].autoclave);
    EXPECT_FALSE(a.columnas[0].autoclave);
    EXPECT_FLOAT_EQ(a.trhF, 250.2f);
    EXPECT_FLOAT_EQ(a.cutMin, 3);
    EXPECT_FLOAT_EQ(a.finCalentamientoMin, 7);
    EXPECT_FLOAT_EQ(a.inicioVaporMin, 0);  // 150 °F at 1 min is the first rise
    EXPECT_FLOAT_EQ(a.columnas[1].temperaturaMaximaF, 251);
    EXPECT_FLOAT_EQ(a.columnas[0].temperaturaInicialF, 70);
    EXPECT_FALSE(a.columnas[1].cumple.has_value());
    EXPECT_FALSE(a.columnas[1].ajuste.has_value());
    ASSERT_TRUE(a.columnas[0].ajuste.has_value());
    // Between 3 and 7 min the can's deficits are 160.2 ... 85.2 °F; only the
    // last is at most half the initial 180.2 °F: too few for a line.
    EXPECT_FALSE(a.columnas[0].ajuste->fhMin.has_value());
    EXPECT_EQ(a.columnas[0].ajuste->lecturas, 1);
    EXPECT_NE(a.columnas[0].ajuste->motivo.find("solo 1 lectura"), std::string::npos);

    OpcionesAnalisis o;
    o.columnaAutoclave = 0;
    const AnalisisRegistro b = analizaLecturas(r, o);
    EXPECT_EQ(b.autoclave, 0u);
    EXPECT_FLOAT_EQ(b.trhF, 170);  // the can's top band is its maximum alone
    // The can first passes 70 + 5 °F at 3 min (90 °F); 75 °F at 2 min is not above.
    EXPECT_FLOAT_EQ(b.inicioVaporMin, 2);
}

// Verdict of the can's F0 0.92122777 min against targets on either side.
TEST(AnalisisRegistro, VeredictoContraElObjetivo) {
    Registro r = registro({serieMinutos("Autoclave", 2, {0, 1, 2, 3}, {232, 250, 250, 268}),
                           serieMinutos("Lata", 3, {0, 1, 2, 3}, {214, 232, 241, 250})});
    for (const auto& [objetivo, cumple] : std::vector<std::pair<float, bool>>{{3, false}, {0.93f, false}, {0.92f, true}}) {
        OpcionesAnalisis o;
        o.f0ObjetivoMin = objetivo;
        const AnalisisRegistro a = analizaLecturas(r, o);
        ASSERT_TRUE(a.columnas[1].cumple.has_value());
        EXPECT_EQ(*a.columnas[1].cumple, cumple) << objetivo;
    }
}

TEST(AnalisisRegistro, OpcionesFueraDeRango) {
    Registro r = registro({serieMinutos("A", 2, {0, 1}, {200, 250}), serieMinutos("B", 3, {0, 1}, {100, 120})});
    for (const auto& [que, o] : std::vector<std::pair<std::string, OpcionesAnalisis>>{
             {"referencia", {std::nullopt, 149, 18, 3}},
             {"Valor z", {std::nullopt, 250, 101, 3}},
             {"F0 objetivo", {std::nullopt, 250, 18, 0}},
             {"Columna del autoclave", {2, 250, 18, 3}},
         }) {
        prueba::esperaError([&] { analizaLecturas(r, o); }, que);
    }
}

struct CasoPenetracion {
    std::string que;
    double subidaMin, mantenimientoMin;
};

TEST(AnalisisRegistro, FhYJhDeLaSolucionExactaDeUnaLata) {
    // A 303×406 can (81 mm by 111 mm) of a food with α = 1.5e-7 m²/s.
    const Lata lata(1.5e-7, 0.0405, 0.0555);
    const double beta = lata.kappa(0, 0);  // 1/s
    const double fhTeoria = std::numbers::ln10 / beta / 60;
    const double Ti = 70, TR = 250;
    for (const CasoPenetracion& c : std::vector<CasoPenetracion>{{"subida de 10 min", 10, 150},
                                                                 {"subida de 2 min", 2, 180}}) {
        SCOPED_TRACE(c.que);
        const double cut = c.subidaMin * 60;
        const double finS = cut + c.mantenimientoMin * 60;
        const std::vector<double> ts = {0, cut, finS, finS + 300, finS + 1800};
        const std::vector<double> Ts = {Ti, TR, TR, 80, 80};
        std::vector<float> tMin, autoclave, centro;
        for (double t = 0; t <= finS + 1800; t += 30) {
            tMin.push_back(static_cast<float>(t / 60));
            size_t j = 0;
            while (j + 2 < ts.size() && t > ts[j + 1]) ++j;
            autoclave.push_back(static_cast<float>(Ts[j] + (Ts[j + 1] - Ts[j]) * (t - ts[j]) / (ts[j + 1] - ts[j])));
            centro.push_back(static_cast<float>(lata.centro(t, ts, Ts)));
        }
        Registro r = registro({serieMinutos("Autoclave", 2, tMin, autoclave), serieMinutos("Centro", 3, tMin, centro)});
        const AnalisisRegistro a = analizaLecturas(r, {});
        EXPECT_EQ(a.autoclave, 0u);
        EXPECT_FLOAT_EQ(a.trhF, 250);
        EXPECT_NEAR(a.cutMin, c.subidaMin, 0.5);
        const AjustePenetracion& aj = *a.columnas[1].ajuste;
        ASSERT_TRUE(aj.fhMin.has_value()) << aj.motivo;
        EXPECT_NEAR(*aj.fhMin, fhTeoria, 0.03 * fhTeoria);
        // First mode under a linear come-up of c s, read at the corrected zero
        // 0.58·CUT. The fit's first readings, at half the initial deficit,
        // still carry the slab's second mode (a third of the first's weight,
        // decayed to an eighth there: about 4 % of the deficit, negative),
        // which lowers the line's intercept: jh is held to 5 %.
        const double bc = beta * a.cutMin * 60;
        const double jhTeoria = lata.coefCil[0] * lata.coefLosa[0] * std::expm1(bc) / bc * std::exp(-0.58 * bc);
        ASSERT_TRUE(aj.jh.has_value());
        EXPECT_NEAR(*aj.jh, jhTeoria, 0.05 * jhTeoria);
        EXPECT_GT(aj.lecturas, 100);
    }
}

// A hold shorter than the time the centre takes to reach half its initial
// deficit leaves nothing to fit: null with the reason.
TEST(AnalisisRegistro, SinAjusteCuandoElMantenimientoEsCorto) {
    const Lata lata(1.5e-7, 0.0405, 0.0555);
    const std::vector<double> ts = {0, 600, 1800, 2100, 3600};
    const std::vector<double> Ts = {70, 250, 250, 80, 80};
    std::vector<float> tMin, autoclave, centro;
    for (double t = 0; t <= 3600; t += 60) {
        tMin.push_back(static_cast<float>(t / 60));
        size_t j = 0;
        while (j + 2 < ts.size() && t > ts[j + 1]) ++j;
        autoclave.push_back(static_cast<float>(Ts[j] + (Ts[j + 1] - Ts[j]) * (t - ts[j]) / (ts[j + 1] - ts[j])));
        centro.push_back(static_cast<float>(lata.centro(t, ts, Ts)));
    }
    const AnalisisRegistro a = analizaLecturas(registro({serieMinutos("Autoclave", 2, tMin, autoclave),
                                                         serieMinutos("Centro", 3, tMin, centro)}), {});
    const AjustePenetracion& aj = *a.columnas[1].ajuste;
    EXPECT_FALSE(aj.fhMin.has_value());
    EXPECT_FALSE(aj.jh.has_value());
    EXPECT_LT(aj.lecturas, 3);
    EXPECT_FALSE(aj.motivo.empty());
    EXPECT_FALSE(*a.columnas[1].cumple);
}

}  // namespace
}  // namespace autoclave
