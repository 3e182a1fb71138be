#include <gtest/gtest.h>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "model/simulacion/correcion.h"
#include "data/error.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

// Rows at 20..34 °C whose correction in column c (680, 700, 720, 740 mmHg)
// is −(T/10 + c); gravity corrections 1, 2, 3, 4 mmHg at the four readings.
class Correcion : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        std::string t;
        for (int T = 20; T <= 34; ++T) {
            t += std::to_string(T);
            for (int c = 1; c <= 4; ++c) t += "," + std::to_string(-(T / 10.0 + c));
            t += "\r\n";
        }
        escribeArchivo("temperatura.txt", t);
        escribeArchivo("latitud.txt", "10,680,700,720,740,0\r\n1,2,3,4,9.78,9.80665\r\n");
    }
    OperadorFalso op;
};

TEST_F(Correcion, InterpolaEnTemperaturaYPresion) {
    struct Caso {
        float p, t, resultado;
    } casos[] = {
        {700, 20, -4 + 700 - 2},        // 700 belongs to the first band: columns 680 and 700
        {680, 20, -3 + 680 - 1},
        {720, 25.5f, -5.55f + 720 - 3}, // 720 in the second band; 25.5 between two rows
        {740, 34, -7.4f + 740 - 4},
        {710, 30, -5.5f + 710 - 2.5f},  // halfway in pressure
        {730, 22.25f, -5.725f + 730 - 3.5f},
    };
    for (const auto& c : casos) {
        float p = c.p, t = c.t;
        EXPECT_NEAR(correcion(op, p, t), c.resultado, 1e-3) << c.p << " " << c.t;
        EXPECT_EQ(p, c.p);
        EXPECT_EQ(t, c.t);
    }
    EXPECT_TRUE(op.dialogos.empty());  // bounds 20, 34, 680 and 740 are accepted
    EXPECT_EQ(op.cajas["Text3"], "22.25");
    EXPECT_EQ(op.cajas["Text4"], "730");
    EXPECT_EQ(op.listas["Combo3"], 0);
    EXPECT_EQ(op.listas["Combo4"], 0);
}

TEST_F(Correcion, PideValoresValidos) {
    float p = 679.9f, t = 34.1f;
    op.respuestas = {"abc", "25", "745", "700"};
    EXPECT_NEAR(correcion(op, p, t), -4.5f + 700 - 2, 1e-3);
    EXPECT_EQ(t, 25);  // the caller's variables receive the answers
    EXPECT_EQ(p, 700);
    ASSERT_EQ(op.dialogos.size(), 8u);
    EXPECT_EQ(op.dialogos[0].texto, "Error en la Entrada de temperatura");
    EXPECT_EQ(op.dialogos[0].titulo, "ERROR");
    EXPECT_TRUE(op.dialogos[0].critico);
    EXPECT_EQ(op.dialogos[1].texto, "Introduzca una temperatura valida en ºC. (20-34)");
    EXPECT_EQ(op.dialogos[2].texto, "Error en la Entrada de temperatura");  // "abc" is no number
    EXPECT_EQ(op.dialogos[4].texto, "Error en la Entrada de presion");
    EXPECT_EQ(op.dialogos[5].texto, "Introduzca una presion valida en mmHg. (680-740)");
    EXPECT_EQ(op.dialogos[6].texto, "Error en la Entrada de presion");
    EXPECT_EQ(op.serie, (std::vector<std::string>{"Combo3<0", "Text3=25", "Combo4<0", "Text4=700"}));
}

TEST_F(Correcion, CancelarOArchivoAusente) {
    float p = 700, t = 19.9f;
    op.respuestas = {std::nullopt};
    EXPECT_THROW(correcion(op, p, t), OperacionCancelada);
    EXPECT_TRUE(op.serie.empty());

    // A missing table is reported before any dialog.
    borraArchivo("latitud.txt");
    op.dialogos.clear();
    prueba::esperaError([&] { correcion(op, p, t); }, "latitud.txt");
    EXPECT_TRUE(op.dialogos.empty());
}

TEST_F(Correcion, TablaQueEmpiezaAltaOSeQuedaCorta) {
    // Rows from 21 °C: 20 °C lies below the first row.
    std::string t;
    for (int T = 21; T <= 35; ++T) t += std::to_string(T) + ",0,0,0,0\n";
    escribeArchivo("temperatura.txt", t);
    float p = 700, temp = 20;
    EXPECT_THROW(correcion(op, p, temp), ErrorEjecucion);
    // Rows up to 30 °C: above them the temperature correction is 0.
    t.clear();
    for (int T = 16; T <= 30; ++T) t += std::to_string(T) + ",-9,-9,-9,-9\n";
    escribeArchivo("temperatura.txt", t);
    temp = 31;
    EXPECT_NEAR(correcion(op, p, temp), 700 - 2, 1e-4);
}

}  // namespace
}  // namespace autoclave
