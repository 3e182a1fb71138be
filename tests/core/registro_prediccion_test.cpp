// The product model's cold spot under a measured retort, against closed
// forms: a well-stirred product under a constant retort, and a can whose
// measured centre is the exact conduction solution.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/registro/prediccion.h"
#include "tests/core/lata_exacta.h"
#include "tests/core/serie_registro.h"

namespace autoclave {
namespace {

using pruebas::serieSegundos;

// Well stirred, fh 10 min, from 70 °F under a retort at 250 °F from the first
// reading: T = 250 − 180·10^(−t/fh). F0 = (1/60)∫10^((T − 250)/18) dt by
// Simpson on a fine grid.
TEST(PrediccionRegistro, AgitadoBajoAutoclaveConstante) {
    const double fh = 10, Ti = 70, TR = 250;
    auto T = [&](double t) { return TR - (TR - Ti) * std::pow(10.0, -t / 60 / fh); };
    std::vector<double> t, ret, prod;
    for (double s = 0; s <= 3600; s += 30) t.push_back(s), ret.push_back(TR), prod.push_back(T(s));
    Registro r;
    r.filas = static_cast<int>(t.size());
    r.series = {serieSegundos("Autoclave", 2, t, ret), serieSegundos("Producto", 3, t, prod)};
    const AnalisisRegistro a = analizaLecturas(r, {});
    Producto p;
    p.modelo = ModeloProducto::Conveccion;
    p.fhMin = static_cast<float>(fh);
    p.temperaturaInicialF = temperaturaInicialRegistro(r, a);
    EXPECT_FLOAT_EQ(p.temperaturaInicialF, 70);
    const PrediccionRegistro pr = prediceRegistro(r, a, p);

    double f = 0;
    const int n = 36000;
    for (int i = 0; i <= n; ++i) {
        const double s = 3600.0 * i / n;
        const double peso = i == 0 || i == n ? 1 : i % 2 ? 4 : 2;
        f += peso * std::pow(10.0, (T(s) - 250) / 18);
    }
    f *= 3600.0 / n / 3 / 60;
    EXPECT_NEAR(pr.f0Min, f, 1e-3 * f);
    EXPECT_NEAR(pr.temperaturaFinalF, T(3600), 1e-3);
    ASSERT_TRUE(pr.diferenciaMaximaF.has_value());
    EXPECT_LT(*pr.diferenciaMaximaF, 0.01);
    EXPECT_TRUE(pr.cumple);  // about 47 min at 250 °F
}

// A 303×406 can whose centre thermocouple read the exact solution, logged
// 15 s after each retort reading (another logger): the model of the same can
// predicts the measured centre, and the same F0 as its readings.
TEST(PrediccionRegistro, LataDeConduccionComoLaMedida) {
    const pruebas::Lata lata(1.5e-7, 0.0405, 0.0555);
    const std::vector<double> ts = {0, 600, 6000, 6300, 7800};
    const std::vector<double> Ts = {70, 250, 250, 80, 80};
    auto retorta = [&](double t) {
        size_t j = 0;
        while (j + 2 < ts.size() && t > ts[j + 1]) ++j;
        return Ts[j] + (Ts[j + 1] - Ts[j]) * (t - ts[j]) / (ts[j + 1] - ts[j]);
    };
    std::vector<double> tr, ret, tp, prod;
    for (double t = 0; t <= 7800; t += 30) {
        tr.push_back(t), ret.push_back(retorta(t));
        if (t + 15 <= 7800) tp.push_back(t + 15), prod.push_back(lata.centro(t + 15, ts, Ts));
    }
    Registro r;
    r.filas = static_cast<int>(tr.size());
    r.series = {serieSegundos("Autoclave", 2, tr, ret), serieSegundos("Centro", 3, tp, prod)};
    const AnalisisRegistro a = analizaLecturas(r, {});
    Producto p;
    p.diametroMm = 81;
    p.alturaMm = 111;
    p.difusividad = 1.5e-7f;
    p.temperaturaInicialF = 70;
    const PrediccionRegistro pr = prediceRegistro(r, a, p);
    ASSERT_TRUE(pr.diferenciaMaximaF.has_value());
    // Both are truncated series; they part most in the first seconds of the
    // come-up, by about 0.05 °F.
    EXPECT_LT(*pr.diferenciaMaximaF, 0.1);
    EXPECT_NEAR(pr.f0Min, a.columnas[1].f0Min, 0.01 * a.columnas[1].f0Min);
    EXPECT_NEAR(pr.temperaturaFinalF, lata.centro(7800, ts, Ts), 0.05);
    // The history from the first reading to the last, at most 5 s apart.
    EXPECT_FLOAT_EQ(pr.puntos.front().t, 0);
    EXPECT_FLOAT_EQ(pr.puntos.back().t, 7800);
    for (size_t i = 1; i < pr.puntos.size(); ++i) EXPECT_LE(pr.puntos[i].t - pr.puntos[i - 1].t, 5.001f);
}

// Without a product column: nothing to compare, and the product starts at
// the retort's first reading.
TEST(PrediccionRegistro, SinColumnaDeProducto) {
    Registro r;
    r.filas = 3;
    r.series = {serieSegundos("Autoclave", 2, {0, 600, 1200}, {100, 250, 250})};
    const AnalisisRegistro a = analizaLecturas(r, {});
    EXPECT_FLOAT_EQ(temperaturaInicialRegistro(r, a), 100);
    Producto p;
    p.modelo = ModeloProducto::Conveccion;
    p.temperaturaInicialF = 100;
    const PrediccionRegistro pr = prediceRegistro(r, a, p);
    EXPECT_FALSE(pr.diferenciaMaximaF.has_value());
    EXPECT_GT(pr.temperaturaFinalF, 100);
    EXPECT_LT(pr.temperaturaFinalF, 250);
}

}  // namespace
}  // namespace autoclave
