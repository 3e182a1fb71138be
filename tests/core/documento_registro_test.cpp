// The measured log's printable section: its table's texts and verdicts, its
// curves aligned at steam on, and a long log thinned for drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "model/documento/documentoregistro.h"
#include "tests/core/serie_registro.h"

namespace autoclave {
namespace {

using pruebas::serieMinutos;

TEST(DocumentoRegistro, TablaYCurvas) {
    Registro r;
    r.archivo = "ensayo.csv";
    r.filas = 5;
    r.series = {serieMinutos("Autoclave", 2, {0, 1, 2, 3, 4}, {70, 70, 232, 250, 268}),
                serieMinutos("Lata", 3, {0, 1, 2, 3, 4}, {70, 70, 214, 232, 241})};
    OpcionesAnalisis o;
    o.f0ObjetivoMin = 0.5;
    const AnalisisRegistro a = analizaLecturas(r, o);
    const DocumentoRegistro d = documentoRegistro(r, a, nullptr);
    ASSERT_EQ(d.filas.size(), 2u);
    // Rates at Tref 250 °F, z 18 °F: 70 °F gives 1e-10, 232 °F 0.1, 250 °F 1,
    // 268 °F 10; the retort's trapezoids 0.05 + 0.55 + 5.5 = 6.1 min.
    EXPECT_EQ(d.filas[0], (std::vector<std::string>{"Autoclave", "Autoclave", "6.100", "268.0", "-", "-", "-"}));
    // The can's: 214 °F 0.01, 241 °F 10^-0.5: 0.005 + 0.055 + 0.20811388 = 0.26811388, below 0.5.
    EXPECT_EQ(d.filas[1][1], "Producto");
    EXPECT_EQ(d.filas[1][2], "0.268");
    EXPECT_EQ(d.filas[1][6], "No cumple");
    EXPECT_EQ(d.cumple, (std::vector<std::optional<bool>>{std::nullopt, false}));
    ASSERT_EQ(d.notas.size(), 1u);  // the can's fh: too few readings
    // No simulated cycle: the two measured curves, from steam on at 1 min.
    ASSERT_EQ(d.curvas.size(), 2u);
    EXPECT_TRUE(d.curvas[0].autoclave);
    EXPECT_FLOAT_EQ(d.curvas[0].puntos.front().x, -1);
    EXPECT_FLOAT_EQ(d.curvas[0].puntos.back().x, 3);
    EXPECT_EQ(d.tituloCurvas, "Temperaturas medidas");
    ASSERT_EQ(d.penetraciones.size(), 1u);
    EXPECT_FALSE(d.penetraciones[0].rectaDesde.has_value());
}

// A day logged every second: the curves keep their ends and their shape
// within a thousandth of their span, in far fewer points.
TEST(DocumentoRegistro, UnRegistroLargoSeAdelgaza) {
    std::vector<float> t, ret, lata;
    for (int i = 0; i <= 86400; ++i) {
        const float m = i / 60.0f;
        t.push_back(m);
        ret.push_back(m < 10 ? 70 + 18 * m : 250);
        lata.push_back(static_cast<float>(250 - 180 * std::pow(10.0, -m / 30.0)));
    }
    Registro r;
    r.filas = static_cast<int>(t.size());
    r.series = {serieMinutos("Autoclave", 2, t, ret), serieMinutos("Lata", 3, t, lata)};
    const AnalisisRegistro a = analizaLecturas(r, {});
    const DocumentoRegistro d = documentoRegistro(r, a, nullptr);
    // Steam on: the retort passes 75 °F at 17 s, so the reading at 16 s.
    const float vapor = 16 / 60.0f;
    EXPECT_FLOAT_EQ(a.inicioVaporMin, vapor);
    for (const CurvaRegistro& c : d.curvas) {
        EXPECT_LT(c.puntos.size(), 2000u) << c.nombre;
        EXPECT_FLOAT_EQ(c.puntos.front().x, -vapor);
        EXPECT_FLOAT_EQ(c.puntos.back().x, 1440 - vapor);
    }
    // The can's curve as drawn, every 5 min of the first two hours: within
    // 0.2 °F (a thousandth of its span).
    const std::vector<PuntoCurva>& p = d.curvas[1].puntos;
    int vistos = 0;
    for (double m = 5; m <= 120; m += 5)
        for (size_t i = 1; i < p.size(); ++i)
            if (p[i - 1].x + vapor <= m && p[i].x + vapor >= m) {
                const double y = p[i - 1].y + (p[i].y - p[i - 1].y) * (m - vapor - p[i - 1].x) / (p[i].x - p[i - 1].x);
                EXPECT_NEAR(y, 250 - 180 * std::pow(10.0, -m / 30.0), 0.2) << m;
                ++vistos;
                break;
            }
    EXPECT_EQ(vistos, 24);
    // One reading in 58 on the semi-log plot, while the can's deficit is
    // still above a float's resolution.
    ASSERT_EQ(d.penetraciones.size(), 1u);
    EXPECT_LE(d.penetraciones[0].deficit.size(), 1501u);
    EXPECT_GT(d.penetraciones[0].deficit.size(), 100u);
}

}  // namespace
}  // namespace autoclave
