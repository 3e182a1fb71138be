/*
 * Tests documentoInforme, which builds the printable report of a run from the state, the input
 * boxes, the result lists' chosen units, a cycle and a timestamp. The fixture runs the worked
 * example once through simular, so every test starts from the same state. The tests cover how
 * inputs are echoed with their units, and how each result shows its base-unit value beside the
 * chosen unit's value. They also cover which unit indices throw, and the per-stage F0 table with
 * its parameters and notes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "carpeta_datos.h"
#include "ciclo_a_mano.h"
#include "data/error.h"
#include "model/simulacion/carga.h"
#include "model/documento/documento.h"
#include "model/simulacion/unidades.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

// The worked example run by the core, with the boxes it wrote.
class Documento_ : public prueba::CarpetaDatos {
public:
    EstadoSim est;
    OperadorFalso op = OperadorFalso::ventanaInicial();
    EntradaSim entrada;
    // ros is set to 1 and the vent time is fixed. The boxes are then read into entrada before
    // simular runs; if the run fails, the test stops.
    void SetUp() override {
        CarpetaDatos::SetUp();
        est.ros = 1;
        fijaTiempoVenteo(est);
        entrada = leeEntradas(op);
        ASSERT_TRUE(simular(est, op));
    }
    // The lists as the run leaves them, with the boxes' texts.
    VistasCajas vistas() { return vistasDe(op); }
    // Stage sections are searched before inputs, so a label found in both gives the stage row. A
    // missing label records a failure and returns a static empty row, so the caller can go on
    // comparing.
    const FilaDocumento& fila(const Documento& d, const std::string& etiqueta) {
        for (const SeccionDocumento& s : d.etapas)
            for (const FilaDocumento& f : s.filas)
                if (f.etiqueta == etiqueta) return f;
        for (const FilaDocumento& f : d.entradas)
            if (f.etiqueta == etiqueta) return f;
        ADD_FAILURE() << "no row " << etiqueta;
        static FilaDocumento nada;
        return nada;
    }
};

TEST_F(Documento_, EntradasComoSeEscribieronConUnidadesAspersoresYCalores) {
    // The texts are kept exactly as typed, comma included. The unit indices pick °C, K and psia,
    // and ros 0 selects "Solamente Correlaciones" while 1 selects "Correlacion-Ecuaciones".
    entrada = {"104,5", 0, "300", 1, "13.6", 1, false};
    est.ros = 0;
    const Documento d = documentoInforme(est, entrada, vistas(), prueba::cicloAMano(), "13/12/2026 10:15:00");
    EXPECT_NE(d.subtitulo.find("13/12/2026 10:15:00"), std::string::npos);
    const std::pair<const char*, std::string> esperadas[] = {
        {"Temperatura seleccionada en el registrador", "104,5 °C"},
        {"Temperatura ambiente", "300 K"},
        {"Presión barométrica", "13.6 psia"},
        {"Aspersores", "Cerrados"},
        {"Opción de calores", "Solamente Correlaciones"},
    };
    // A row without a unit is compared by its value alone.
    for (const auto& [etiqueta, texto] : esperadas) {
        const FilaDocumento& f = fila(d, etiqueta);
        EXPECT_EQ(f.unidad.empty() ? f.valor : f.valor + " " + f.unidad, texto) << etiqueta;
    }
    est.ros = 1;
    // Empty views and an empty timestamp are accepted.
    EXPECT_EQ(fila(documentoInforme(est, entrada, {}, prueba::cicloAMano(), ""), "Opción de calores").valor,
              "Correlacion-Ecuaciones");
}

TEST_F(Documento_, CadaResultadoLlevaLasCifrasDeSuCaja) {
    const Documento d = documentoInforme(est, entrada, vistas(), prueba::cicloAMano(), "");
    int filas = 0;
    for (const SeccionDocumento& s : d.etapas)
        for (const FilaDocumento& f : s.filas) {
            ++filas;
            // The run leaves every list on its base unit, which the chosen column names too.
            EXPECT_EQ(f.valorElegido, f.valor) << f.etiqueta;
            EXPECT_EQ(f.unidadElegida, f.unidad) << f.etiqueta;
        }
    // Eleven result rows in total across all stage sections.
    EXPECT_EQ(filas, 11);
    // The run writes the condensate flow with one digit fewer than its list converts it.
    EXPECT_EQ(fila(d, "Flujo de condensado").valor, "0.004920");
    EXPECT_EQ(fila(d, "Temperatura interna").valor, "234.71");
    EXPECT_EQ(fila(d, "Temperatura interna").unidad, "°F");
    EXPECT_EQ(fila(d, "Tiempo de estabilización").valor, "311.49");
    // Value and unit are joined without a space here.
    EXPECT_EQ(fila(d, "Nivel del agua final").valor + fila(d, "Nivel del agua final").unidad, "13.17cm");
    EXPECT_EQ(fila(d, "Temperatura interna final").valor, "152.63");
    // The corrected pressure is the run's, in mmHg.
    EXPECT_EQ(fila(d, "Presión barométrica corregida").valor, *conversion(est, Resultado::PresionCorregida, 0));
}

TEST_F(Documento_, OtraUnidadElegidaMuestraAmbasConLasCifrasDeLaCaja) {
    struct Caso {
        Resultado r;
        int indice;
        const char* etiqueta;
        const char* unidad;
    };
    const Caso casos[] = {
        {Resultado::TemperaturaInterna, 0, "Temperatura interna", "°C"},      {Resultado::PresionInterna, 2, "Presión interna", "kPa"},
        {Resultado::TiempoEstabilizacion, 1, "Tiempo de estabilización", "min"}, {Resultado::CalorAmbiente, 2, "Calor perdido al ambiente", "W"},
        {Resultado::FlujoCondensado, 1, "Flujo de condensado", "kg/s"},    {Resultado::NivelFinal, 2, "Nivel del agua final", "ft"},
        {Resultado::TemperaturaFinal, 1, "Temperatura interna final", "K"}, {Resultado::TiempoVenteo, 2, "Tiempo de venteo", "h"},
        {Resultado::PresionCorregida, 1, "Presión barométrica corregida", "psia"},
    };
    VistasCajas v = vistas();
    // Each case moves its list to a unit other than the base one, with the box text that
    // conversion gives at that index.
    for (const Caso& c : casos) v[c.r] = {c.indice, *conversion(est, c.r, c.indice)};
    v[Resultado::PresionCorregida].texto = "stale";  // the box of the last correction, not of the run
    const Documento d = documentoInforme(est, entrada, v, prueba::cicloAMano(), "");
    for (const Caso& c : casos) {
        const FilaDocumento& f = fila(d, c.etiqueta);
        // The plain value always uses the result's base unit, whatever the list shows.
        EXPECT_EQ(f.valor, *conversion(est, c.r, ficha(c.r).base)) << c.etiqueta;
        // The chosen value is still the converted one for the corrected pressure, so the report
        // does not copy the "stale" box text.
        EXPECT_EQ(f.valorElegido, *conversion(est, c.r, c.indice)) << c.etiqueta;
        EXPECT_EQ(f.unidadElegida, c.unidad) << c.etiqueta;
    }
    // Without a view a list is shown in its base unit only.
    const Documento sinVistas = documentoInforme(est, entrada, {}, prueba::cicloAMano(), "");
    const FilaDocumento& sola = fila(sinVistas, "Presión interna");
    // The base unit of the internal pressure is index 1, psia.
    EXPECT_EQ(sola.valor + " " + sola.unidad, *conversion(est, Resultado::PresionInterna, 1) + " psia");
    EXPECT_TRUE(sola.valorElegido.empty());
}

TEST_F(Documento_, UnidadQueLaListaNoTieneEsError) {
    VistasCajas v = vistas();
    // Index 7 is outside every unit list, and pressure unit 3 is outside the input's three units
    // (0 to 2); both throw instead of printing a row.
    v[Resultado::TemperaturaInterna] = {7, std::nullopt};
    EXPECT_THROW(documentoInforme(est, entrada, v, prueba::cicloAMano(), ""), ErrorEjecucion);
    entrada.unidadPresion = 3;
    EXPECT_THROW(documentoInforme(est, entrada, {}, prueba::cicloAMano(), ""), ErrorEjecucion);
}

TEST_F(Documento_, LetalidadPorEtapaConTotalParametrosYNotas) {
    const Documento d = documentoInforme(est, entrada, {}, prueba::cicloAMano(), "");
    // Four stages plus a total whose F0 is their sum: 0.0020 + 1.1000 + 30.0000 + 0.9000 =
    // 32.0020, spanning 0.00 to 40.67 min.
    ASSERT_EQ(d.f0.size(), 5u);
    const FilaF0 esperadas[] = {{"Venteo", "0.00", "1.54", "0.0020"},
                                {"Estabilización", "1.54", "6.67", "1.1000"},
                                {"Proceso", "6.67", "36.67", "30.0000"},
                                {"Enfriamiento", "36.67", "40.67", "0.9000"},
                                {"Total", "0.00", "40.67", "32.0020"}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(d.f0[i].etapa, esperadas[i].etapa);
        EXPECT_EQ(d.f0[i].inicio, esperadas[i].inicio) << i;
        EXPECT_EQ(d.f0[i].fin, esperadas[i].fin) << i;
        EXPECT_EQ(d.f0[i].f0, esperadas[i].f0) << i;
    }
    ASSERT_EQ(d.parametrosCiclo.size(), 3u);
    EXPECT_EQ(d.parametrosCiclo[0].valor + " " + d.parametrosCiclo[0].unidad, "30 min");
    EXPECT_EQ(d.parametrosCiclo[1].valor + " " + d.parametrosCiclo[1].unidad, "250 °F");
    EXPECT_EQ(d.parametrosCiclo[2].valor + " " + d.parametrosCiclo[2].unidad, "18 °F");
    // The default cycle gives two notes; the first contains "cota superior" and "más lento".
    ASSERT_EQ(d.notas.size(), 2u);
    EXPECT_NE(d.notas[0].find("cota superior"), std::string::npos);
    EXPECT_NE(d.notas[0].find("más lento"), std::string::npos);

    // Outside the cooling fits' band: no F0 for cooling nor in total, and a note saying why.
    const Documento sin = documentoInforme(est, entrada, {}, prueba::cicloAMano(false), "");
    EXPECT_EQ(sin.f0[3].f0, "sin datos");
    EXPECT_EQ(sin.f0[4].f0, "sin datos");
    ASSERT_EQ(sin.notas.size(), 3u);
    EXPECT_NE(sin.notas[2].find("cubren 218 a 258 °F"), std::string::npos);
}

}  // namespace
}  // namespace autoclave
