/*
 * Tests corregirPresion, which reads the ambient temperature and barometric pressure boxes with
 * their unit lists, converts them to °C and mmHg, stores the corrected pressure and the ambient
 * temperature in °F in the simulation state, and rewrites the boxes in those units. The first test
 * checks each result against a direct call to correcion on the converted values. The second checks
 * that a cancelled dialog returns false while bad text or a missing table throws, leaving the
 * state and the operator's write log unchanged.
 */
#include <gtest/gtest.h>

#include "carpeta_datos.h"
#include "model/simulacion/correcion.h"
#include "data/error.h"
#include "data/numeros.h"
#include "model/simulacion/corregir.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;
using CorregirPresion = prueba::CarpetaDatos;

// The list indices follow the factors: temperature 0 is °C, 1 is K and 2 is °F; pressure 0 is
// mmHg, 1 is psi (51.71475231 mmHg each) and 2 is kPa (7.500838 mmHg each).
TEST_F(CorregirPresion, UnidadesDeLasCajas) {
    struct Caso {
        const char* t;
        int unidadT;
        const char* p;
        int unidadP;
        float celsius, mmHg;
    } casos[] = {
        {"29", 0, "700", 0, 29, 700},
        {"80", 2, "700", 0, static_cast<float>((80 - 32) / 1.8), 700},
        {"300", 1, "700", 0, static_cast<float>(300 - 273.15), 700},
        {"29", 0, "13.5", 1, 29, static_cast<float>(13.5 * 51.71475231)},
        {"29", 0, "95", 2, 29, static_cast<float>(95 * 7.500838)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t + std::string(" ") + c.p);
        EstadoSim est;
        OperadorFalso op = OperadorFalso::ventanaInicial();
        op.cajas["Text3"] = c.t;
        op.listas["Combo3"] = c.unidadT;
        op.cajas["Text4"] = c.p;
        op.listas["Combo4"] = c.unidadP;
        // Combo15 starts on 2 so the test can see that the run resets the result list to 0 as
        // well.
        op.listas["Combo15"] = 2;
        ASSERT_TRUE(corregirPresion(est, op));
        // The reference call gets its own operator and copies of p and t, because correcion may
        // write boxes and dialogs and may change its arguments.
        OperadorFalso otro;
        float p = c.mmHg, t = c.celsius;
        EXPECT_EQ(est.prescorr, correcion(otro, p, t));
        // For example, 29 °C is stored as 29 · 1.8 + 32 = 84.2 °F.
        EXPECT_EQ(est.tempamb, static_cast<float>(c.celsius * 1.8 + 32));
        EXPECT_EQ(op.cajas["Text3"], textoDefecto(c.celsius));
        EXPECT_EQ(op.cajas["Text4"], textoDefecto(c.mmHg));
        EXPECT_EQ(op.cajas["Text15"], formatea(est.prescorr, fijo(2)));
        // Boxes and lists agree afterwards: °C, mmHg, and Text15 in mmHg.
        EXPECT_EQ(op.listas["Combo3"], 0);
        EXPECT_EQ(op.listas["Combo4"], 0);
        EXPECT_EQ(op.listas["Combo15"], 0);
    }
    // The worked examples: 80 °F is about 26.67 °C, 13.5 psi about 698.15 mmHg.
    EXPECT_NEAR((80 - 32) / 1.8, 26.67, 0.005);
    EXPECT_NEAR(13.5 * 51.71475231, 698.15, 0.005);
}

// 600 mmHg lies outside 680..740, so correcion asks for a new value; the nullopt answer cancels,
// and corregirPresion reports this by returning false, not by throwing.
TEST_F(CorregirPresion, FallosNoCambianNada) {
    EstadoSim est;
    est.tempamb = 84.2f;
    est.prescorr = 691.5f;
    const EstadoSim antes = est;
    OperadorFalso op = OperadorFalso::ventanaInicial();
    op.cajas["Text4"] = "600";
    op.respuestas = {std::nullopt};
    EXPECT_FALSE(corregirPresion(est, op));
    EXPECT_EQ(est, antes);
    EXPECT_TRUE(op.serie.empty());

    // Text that is no number throws instead of opening a dialog.
    op.cajas["Text3"] = "veinte";
    EXPECT_THROW(corregirPresion(est, op), ErrorEjecucion);
    op.cajas["Text3"] = "29";
    op.cajas["Text4"] = "700";
    // With valid boxes, the failing read of the missing temperature table propagates as
    // ErrorEjecucion.
    borraArchivo("temperatura.txt");
    EXPECT_THROW(corregirPresion(est, op), ErrorEjecucion);
    EXPECT_EQ(est, antes);
    EXPECT_TRUE(op.serie.empty());
}

}  // namespace
}  // namespace autoclave
