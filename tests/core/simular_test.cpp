/*
 * These tests run simular against a fake operator that starts from the initial window, and check
 * the boxes, lists, state and report lines it leaves behind. They pin the worked example's figures
 * and show that a second run reproduces the first. They show how out-of-range logger temperature,
 * ambient temperature and pressure are asked for again through dialogs, and that the run counter
 * stops at 32767. They also check that every failed or cancelled run leaves state, boxes and lists
 * untouched. The fixture builds on CarpetaDatos, so cases can overwrite or delete the data tables
 * and then restore them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "model/simulacion/correcion.h"
#include "data/error.h"
#include "data/numeros.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

// Each test gets a fresh state and a fake operator holding the initial window. SetUp prepares the
// data folder first, then sets ros and the venting time as the main window does.
class Simular : public prueba::CarpetaDatos {
public:
    EstadoSim est;
    OperadorFalso op = OperadorFalso::ventanaInicial();
    void SetUp() override {
        CarpetaDatos::SetUp();
        est.ros = 1;  // as the main window loads
        fijaTiempoVenteo(est);
    }
};

TEST_F(Simular, EjemploResuelto) {
    ASSERT_TRUE(simular(est, op));
    // Each box keeps its own number of digits: two decimals for most, six for Text10, four for
    // Text18, and whole numbers for Text3 and Text4.
    const std::map<std::string, std::string> cajas = {
        {"Text1", "218.00"}, {"Text8", "311.49"},   {"Text7", "92.50"},  {"Text5", "234.71"},
        {"Text10", "0.004920"}, {"Text12", "177.18"}, {"Text13", "237.17"}, {"Text14", "13.17"},
        {"Text16", "152.63"}, {"Text3", "29"},       {"Text4", "700"},    {"Text24", "234.71"},
        {"Text18", "177.1816"}};
    for (const auto& [caja, texto] : cajas) EXPECT_EQ(op.cajas[caja], texto) << caja;
    EXPECT_EQ(est.ban, 1);
    EXPECT_EQ(est.temp, 218);
    EXPECT_EQ(est.pamb, 700);
    // Text3 shows 29 in °C, while the state keeps °F: 29·1.8 + 32 = 84.2.
    EXPECT_EQ(est.tempamb, 84.2f);
    EXPECT_TRUE(op.dialogos.empty());

    // The barometric correction received 29 °C after its trip through °F: 28.999998.
    OperadorFalso otro;
    // Converting 84.2 °F back to °C in float gives 28.999998, not 29. A fresh operator is used so
    // the call sees none of op's state, and EXPECT_EQ needs the exact same float.
    float p = 700, t = 28.999998f;
    EXPECT_EQ(est.prescorr, correcion(otro, p, t));

    // Every result list ends on the unit its box was written in.
    const std::map<std::string, int> unidades = {
        {"Combo8", 0}, {"Combo1", 2},  {"Combo2", 1},  {"Combo13", 0}, {"Combo12", 2}, {"Combo10", 0},
        {"Combo11", 1}, {"Combo9", 1}, {"Combo14", 0}, {"Combo16", 2}, {"Combo5", 2},  {"Combo7", 0},
        {"Combo3", 0}, {"Combo4", 0}};
    for (const auto& [lista, i] : unidades) EXPECT_EQ(op.listas[lista], i) << lista;

    // Report values of the same run.
    auto l = lineasInforme(est);
    // The report takes the state's values with more digits than the boxes show, for example
    // 311.4864 against the box's 311.49.
    EXPECT_EQ(l[2], "Temperatura seleccionada en el Registrador 218 ºF");
    EXPECT_EQ(l[3], "Presion Ambiente 700 mmHg");
    EXPECT_EQ(l[4], "Temperatura Ambiente 84.2 ºF");
    EXPECT_EQ(l[7], "Tiempo de Venteo: 92.5 Seg");
    EXPECT_EQ(l[10], "Tiempo de Estabilizacion: 311.4864 Seg");
    EXPECT_EQ(l[13], "Flujo de Condensado: 0.00492 Lb/s");
    EXPECT_EQ(l[14], "Temperatura de Condensado: 177.1816 ºF");
    EXPECT_EQ(l[17], "Tiempo de Enfriamiento: 237.1677 Seg");
    EXPECT_EQ(l[18], "Nivel de Agua final: 13.16823 cm");
    EXPECT_EQ(l[19], "Temperatura interna final: 152.6316 ºF");

    // Heat figures agree with what the boxes show.
    EXPECT_EQ(op.cajas["Text9"], formatea(est.calorAmbiente.numero(), fijo(4)));
    // Both heat boxes are the stored values with four fixed decimals. calorAmbiente is a Valor, so
    // its number is read through numero().
    EXPECT_EQ(op.cajas["Text11"], formatea(est.caloraprove, fijo(4)));
    EXPECT_GT(est.calorAmbiente.numero(), 0);
    EXPECT_GT(est.caloraprove, 0);
}

TEST_F(Simular, SegundaCorridaIgual) {
    ASSERT_TRUE(simular(est, op));
    auto cajas = op.cajas;
    // Apart from ban, which counts to 2, the second run must leave the same state and boxes as the
    // first.
    auto primera = est;
    op.serie.clear();
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(op.cajas, cajas);
    EXPECT_EQ(est.ban, 2);
    primera.ban = 2;
    EXPECT_EQ(est, primera);
}

TEST_F(Simular, TemperaturaDelRegistrador) {
    struct Caso {
        const char* texto;
        int unidad;
        std::vector<std::optional<std::string>> respuestas;
        float temp;
    } casos[] = {
        {"110", 2, {}, 110},
        {"260", 2, {}, 260},
        {"109.99", 2, {"250"}, 250},
        {"260.01", 2, {"abc", "218"}, 218},  // a non-number answer asks again
        {"100", 0, {}, 212},
        {"400", 1, {"250"}, 250},            // 260.33 °F
        {"-5", 0, {"250"}, 250},             // the answer is °F whatever the list shows
        {"116,5", 2, {}, 116.5f},
    };
    for (const auto& c : casos) {
        OperadorFalso o = OperadorFalso::ventanaInicial();
        o.cajas["Text1"] = c.texto;
        o.listas["Combo5"] = c.unidad;
        o.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        EstadoSim e = est;
        ASSERT_TRUE(simular(e, o)) << c.texto;
        EXPECT_EQ(e.temp, c.temp) << c.texto;
        EXPECT_EQ(o.cajas["Text1"], formatea(c.temp, fijo(2))) << c.texto;
        EXPECT_EQ(o.listas["Combo5"], 2) << c.texto;
        EXPECT_EQ(o.dialogos.size(), 2 * c.respuestas.size()) << c.texto;
        if (!c.respuestas.empty()) {
            EXPECT_EQ(o.dialogos[0].texto, "Error en la Entrada de Temperatura del Registrador");
            EXPECT_EQ(o.dialogos[0].titulo, "ERROR");
            EXPECT_EQ(o.dialogos[1].texto, "Introduzca una Temperatura valida en ºF. (110-260)");
            EXPECT_EQ(o.dialogos[1].titulo, kTituloAplicacion);
        }
    }
}

TEST_F(Simular, SoloCorrelaciones) {
    // With ros at 0, the stored heat values must equal the rounded figures the boxes show, exactly
    // and not just nearly.
    est.ros = 0;
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(op.cajas["Text11"], "4.4613");
    EXPECT_EQ(op.cajas["Text9"], "4.4526");
    // The fields hold what the screen shows, for the unit lists and the report.
    EXPECT_EQ(est.caloraprove, 4.4613f);
    EXPECT_EQ(est.calorAmbiente, Valor(4.4526f));
    EXPECT_EQ(lineasInforme(est)[12], "Calor Aprovechable: 4.4613 Btu/s");
}

TEST_F(Simular, AmbienteFueraDeRangoSeCorrigeAntesDeUsarse) {
    // Answering the dialogs with 25 °C and 700 mmHg gives the same run as
    // typing them: the steam trap's heat flow already uses the accepted value.
    OperadorFalso tecleado = OperadorFalso::ventanaInicial();
    tecleado.cajas["Text3"] = "25";
    EstadoSim referencia = est;
    ASSERT_TRUE(simular(referencia, tecleado));

    // Both 50 and 600 are refused, and the answers 25 and 700 take their place. Only the stored
    // pressure keeps the typed 600. Every other field and box matches the typed run, so the
    // accepted values reached the calculation.
    op.cajas["Text3"] = "50";
    op.cajas["Text4"] = "600";
    op.respuestas = {"25", "700"};
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(est.presion, 600);  // the pressure box as it was typed
    referencia.presion = est.presion;
    EXPECT_EQ(est, referencia);
    EXPECT_EQ(op.cajas, tecleado.cajas);
    ASSERT_EQ(op.dialogos.size(), 4u);
    EXPECT_EQ(op.dialogos[0].texto, "Error en la Entrada de temperatura");
    EXPECT_EQ(op.dialogos[2].texto, "Error en la Entrada de presion");
}

TEST_F(Simular, ContadorNoSeDesborda) {
    // 32767 is the largest 16-bit signed value. One run reaches it, and the next leaves it there.
    est.ban = 32766;
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(est.ban, 32767);
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(est.ban, 32767);
}

TEST_F(Simular, AspersoresCerrados) {
    // Closing the sprayers changes only the cooling results checked here.
    op.abiertos = false;
    ASSERT_TRUE(simular(est, op));
    EXPECT_EQ(op.cajas["Text13"], "293.09");
    EXPECT_EQ(op.cajas["Text14"], "15.50");
    EXPECT_EQ(op.cajas["Text16"], "155.55");
}

// A run that fails or is cancelled leaves the state, every box and every list as they were.
TEST_F(Simular, FallosNoCambianNada) {
    struct Caso {
        const char* nombre;
        std::function<void(OperadorFalso&, Simular&)> prepara;
        std::vector<std::optional<std::string>> respuestas;
        const char* mensaje;  // nullptr: cancelled
    } casos[] = {
        {"cancelar", [](OperadorFalso& o, Simular&) { o.cajas["Text1"] = "300"; }, {std::nullopt}, nullptr},
        {"cancelar ambiente", [](OperadorFalso& o, Simular&) { o.cajas["Text3"] = "40"; }, {std::nullopt}, nullptr},
        {"cancelar presion", [](OperadorFalso& o, Simular&) { o.cajas["Text4"] = "500"; }, {std::nullopt}, nullptr},
        {"texto", [](OperadorFalso& o, Simular&) { o.cajas["Text1"] = "2x"; }, {}, "\"2x\" de Text1"},
        {"ambiente", [](OperadorFalso& o, Simular&) { o.cajas["Text3"] = ""; }, {}, "Text3"},
        {"presion", [](OperadorFalso& o, Simular&) { o.cajas["Text4"] = "7OO"; }, {}, "Text4"},
        {"desborde", [](OperadorFalso& o, Simular&) { o.cajas["Text1"] = "1e39"; }, {}, "Desbordamiento"},
        {"vapor", [](OperadorFalso&, Simular& s) { s.borraArchivo("propiedades.txt"); }, {}, "propiedades.txt"},
        {"aire", [](OperadorFalso&, Simular& s) { s.borraArchivo("Propiedades del aire.txt"); }, {}, "Propiedades del aire.txt"},
        {"latitud", [](OperadorFalso&, Simular& s) { s.borraArchivo("latitud.txt"); }, {}, "latitud.txt"},
        {"corto", [](OperadorFalso&, Simular& s) { s.escribeArchivo("temperatura.txt", "20,1,2,3,4\n"); }, {}, "más allá del final"},
        {"fila corta", [](OperadorFalso&, Simular& s) { s.escribeArchivo("temperatura.txt", "20,1,2\n"); }, {}, "línea 1: la fila tiene 3 números"},
        {"vapor alto", [](OperadorFalso&, Simular& s) {
             // A sound table that starts above the temperatures looked up.
             std::string t;
             // Rows start at 300 °F, above every temperature the run looks up, so the lookup falls
             // before the first row.
             for (int r = 0; r < 90; ++r)
                 t += std::to_string(300 + r) + "," + std::to_string(67 + r) + ",0.0175,6," + std::to_string(270 + r) +
                      "," + std::to_string(910 - r) + ",1180\n";
             s.escribeArchivo("propiedades.txt", t);
         }, {}, "Subíndice fuera del intervalo"},
        {"vapor con una columna de más", [](OperadorFalso&, Simular& s) {
             s.escribeArchivo("propiedades.txt", "32.018,0.0887,0.016,3300,0,1075,1075,1\n");
         }, {}, "línea 1: la fila tiene 8 números y debe tener 7"},
        {"vapor dañado", [](OperadorFalso&, Simular& s) {
             s.escribeArchivo("propiedades.txt", "32.018,0.0887,0.016,3300,0,1075,1075\n40,0.12,x,1,1,1,1\n");
         }, {}, "línea 2"},
        {"division por cero", [](OperadorFalso&, Simular& s) {
             // Equal liquid and vapour enthalpies, as at the critical point:
             // the condensate balance divides by zero.
             std::string t;
             // Keys run from 100 to 278 in steps of 2, with the fifth and seventh columns both 900
             // and the sixth 0.
             for (int r = 0; r < 90; ++r) t += std::to_string(100 + 2 * r) + "," + std::to_string((100 + 2 * r) / 10.0) + ",0.05,0.05,900,0,900\n";
             s.escribeArchivo("propiedades.txt", t);
         }, {}, "División por cero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // ban is set to 3, so a run that touched the counter before failing would show in the
        // comparison.
        est.ban = 3;
        EstadoSim antes = est;
        OperadorFalso o = OperadorFalso::ventanaInicial();
        c.prepara(o, *this);
        o.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        auto cajas = o.cajas;
        auto listas = o.listas;
        if (c.mensaje) {
            prueba::esperaError([&] { simular(est, o); }, c.mensaje);
        } else {
            EXPECT_FALSE(simular(est, o));
        }
        EXPECT_EQ(est, antes);
        EXPECT_EQ(o.cajas, cajas);
        EXPECT_EQ(o.listas, listas);
        // Nothing may be written to the operator's serie either.
        EXPECT_TRUE(o.serie.empty());
        // Restore the shipped tables for the next case.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace autoclave
