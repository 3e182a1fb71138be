#include <gtest/gtest.h>

#include <cmath>

#include "carpeta_datos.h"
#include "ciclo_a_mano.h"
#include "data/numeros.h"
#include "model/documento/documento.h"
#include "model/estudio/barrido.h"
#include "model/estudio/barrido_csv.h"
#include "model/simulacion/avisos.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"
#include "model/simulacion/unidades.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

class Avisos : public prueba::CarpetaDatos {
public:
    EstadoSim est;
    OperadorFalso op = OperadorFalso::ventanaInicial();
    void SetUp() override {
        CarpetaDatos::SetUp();
        est.ros = 1;
        fijaTiempoVenteo(est);
    }
    void corre(const std::string& temperatura, bool abiertos = true) {
        op.cajas["Text1"] = temperatura;
        op.abiertos = abiertos;
        ASSERT_TRUE(simular(est, op));
    }
};

// Across the edges of the cooling fits' band: inside, every cooling box holds
// a number in each unit; outside, the level and final temperature are empty
// in every unit, the report says so, and the state keeps its zeros.
TEST_F(Avisos, CajasDeEnfriamientoVaciasFueraDeLaBanda) {
    const struct {
        const char* temperatura;
        bool conDatos;
    } casos[] = {{"217.9", false}, {"218", true}, {"258", true}, {"258.1", false}, {"150", false}, {"260", false}};
    for (bool abiertos : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.temperatura) + (abiertos ? " abiertos" : " cerrados"));
            corre(c.temperatura, abiertos);
            EXPECT_EQ(sinDatosEnfriamiento(est), !c.conDatos);
            // The cooling time is computed either way.
            EXPECT_FALSE(op.cajas["Text13"].empty());
            EXPECT_EQ(op.cajas["Text14"].empty(), !c.conDatos);
            EXPECT_EQ(op.cajas["Text16"].empty(), !c.conDatos);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(conversion(est, Resultado::NivelFinal, i)->empty(), !c.conDatos) << "Combo14 " << i;
                EXPECT_EQ(conversion(est, Resultado::TemperaturaFinal, i)->empty(), !c.conDatos) << "Combo16 " << i;
                EXPECT_FALSE(conversion(est, Resultado::TiempoEnfriamiento, i)->empty());
            }
            const std::vector<std::string> l = lineasInforme(est);
            if (c.conDatos) {
                EXPECT_NE(l[18].find(" cm"), std::string::npos) << l[18];
                EXPECT_GT(est.nivel.numero(), 0);
                EXPECT_GT(est.tempenfria, 100);
            } else {
                EXPECT_EQ(l[18], "Nivel de Agua final: sin datos");
                EXPECT_EQ(l[19], "Temperatura interna final: sin datos");
                // The internal record is what it always was.
                EXPECT_EQ(est.nivel.numero(), 0);
                EXPECT_EQ(est.tempenfria, 0);
            }
            EXPECT_EQ(l[17].rfind("Tiempo de Enfriamiento: ", 0), 0u);
        }
    }
}

// Before any run nothing is judged: the load shows the design's zeros.
TEST(AvisosSinCorrida, LaCargaMuestraSusCeros) {
    EstadoSim e;
    EXPECT_FALSE(sinDatosEnfriamiento(e));
    EXPECT_EQ(*conversion(e, Resultado::TemperaturaFinal, 2), "0.00");
    EXPECT_EQ(*conversion(e, Resultado::NivelFinal, 0), "0.00");
}

// The boiling point at the corrected pressure of the worked example
// (694.9 mmHg) by Antoine's equation for water, log10 P[mmHg] = 8.07131 −
// 1730.63 / (233.426 + T[°C]), lies within a degree of the steam table's.
TEST_F(Avisos, EbullicionBarometricaComoAntoine) {
    corre("218");
    const auto ebullicion = ebullicionBarometrica(est);
    ASSERT_TRUE(ebullicion);
    const double celsius = 1730.63 / (8.07131 - std::log10(double(est.prescorr))) - 233.426;
    EXPECT_NEAR(*ebullicion, celsius * 1.8 + 32, 1.0);
    EXPECT_FALSE(avisoEbullicion(est));
}

// Below the boiling point the run is flagged, at and above it it is not.
TEST_F(Avisos, AvisoBajoLaEbullicion) {
    corre("218");
    const float ebullicion = *ebullicionBarometrica(est);
    const struct {
        std::string temperatura;
        bool aviso;
    } casos[] = {{"150", true},
                 {"110", true},
                 {textoDefecto(std::floor(ebullicion * 10 - 1) / 10), true},
                 {textoDefecto(std::ceil(ebullicion * 10 + 1) / 10), false},
                 {"218", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.temperatura);
        corre(c.temperatura);
        const auto aviso = avisoEbullicion(est);
        ASSERT_EQ(aviso.has_value(), c.aviso);
        if (c.aviso) {
            EXPECT_NE(aviso->find("por debajo de la de ebullición"), std::string::npos) << *aviso;
            EXPECT_NE(aviso->find(formatea(est.temp, fijo(2)) + " °F"), std::string::npos) << *aviso;
        }
    }
}

// The study's CSV leaves the cooling results without data empty.
TEST_F(Avisos, CeldasVaciasEnElEstudio) {
    ParametrosBarrido p;
    p.desde = 217.9;
    p.hasta = 218;
    p.paso = 0.1;
    p.aspersores = AspersoresBarrido::Abiertos;
    const auto filas = barrido(p);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), 2u);
    const std::string csv = csvBarrido(*filas, DialectoCsv::Coma);
    const auto primera = csv.find("\r\n") + 2;
    const std::string fila1 = csv.substr(primera, csv.find("\r\n", primera) - primera);
    // nivel_cm and tempenfria_F are the 12th and 13th of 15 columns, f0_min the last.
    std::vector<std::string> celdas;
    size_t desde = 0;
    for (size_t i; (i = fila1.find(',', desde)) != std::string::npos; desde = i + 1) celdas.push_back(fila1.substr(desde, i - desde));
    celdas.push_back(fila1.substr(desde));
    ASSERT_EQ(celdas.size(), 15u) << fila1;
    EXPECT_EQ(celdas[0], "217.9");
    EXPECT_FALSE(celdas[10].empty());  // tenfria_s
    EXPECT_EQ(celdas[11], "");
    EXPECT_EQ(celdas[12], "");
    EXPECT_FALSE(celdas[13].empty());  // prescorr_mmHg
    EXPECT_EQ(celdas[14], "");         // no cycle F0 without the cooling
    const auto& columnas = columnasBarrido();
    for (const ColumnaBarrido& c : columnas)
        EXPECT_EQ(valorColumna(c, (*filas)[1]).has_value(), true) << c.csv;
}


// The printable report says "sin datos" where the boxes are empty, in both
// columns, and carries the warning below boiling on its first page and in
// its notes.
TEST_F(Avisos, DocumentoSinDatosYAvisoDeEbullicion) {
    const EntradaSim entrada = leeEntradas(op);
    corre("150");
    op.listas["Combo16"] = 0;  // °C chosen: still nothing to show
    const Documento d = documentoInforme(est, entrada, vistasDe(op), prueba::cicloAMano(false), "");
    int vistas = 0;
    for (const SeccionDocumento& s : d.etapas)
        for (const FilaDocumento& f : s.filas)
            if (f.etiqueta == "Nivel del agua final" || f.etiqueta == "Temperatura interna final") {
                ++vistas;
                EXPECT_EQ(f.valor, "sin datos") << f.etiqueta;
                EXPECT_EQ(f.unidad, "") << f.etiqueta;
                EXPECT_EQ(f.valorElegido, "sin datos") << f.etiqueta;
            } else if (f.etiqueta == "Tiempo de enfriamiento") {
                EXPECT_NE(f.valor, "sin datos");
            }
    EXPECT_EQ(vistas, 2);
    ASSERT_EQ(d.avisos.size(), 1u);
    EXPECT_NE(d.avisos[0].find("150.00 °F"), std::string::npos);
    EXPECT_EQ(d.notas.front(), d.avisos[0]);

    corre("218");
    EXPECT_TRUE(documentoInforme(est, entrada, vistasDe(op), prueba::cicloAMano(), "").avisos.empty());
}


// Each run of a study carries its cycle's F0 with the study's process time,
// Tref and z: the same number the cycle of that run alone gives; none
// outside the cooling band; options out of range refuse the study.
TEST_F(Avisos, F0DelCicloEnElEstudio) {
    ParametrosBarrido p;
    p.desde = 216;
    p.hasta = 220;
    p.paso = 2;
    p.aspersores = AspersoresBarrido::Cerrados;
    p.ciclo = {45, 240, 12};
    const auto filas = barrido(p);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), 3u);
    EXPECT_FALSE((*filas)[0].f0) << "216 °F has no cooling data";
    for (size_t i = 1; i < 3; ++i) {
        corre(textoTemperatura((*filas)[i].temperatura), false);
        const Ciclo solo = calculaCiclo(est, false, p.ciclo);
        ASSERT_TRUE((*filas)[i].f0);
        EXPECT_EQ(*(*filas)[i].f0, *solo.f0);
    }
    // A longer hold delivers more.
    p.ciclo.tiempoProcesoMin = 90;
    EXPECT_GT(*(*barrido(p))[1].f0, *(*filas)[1].f0);
    p.ciclo.zF = 1;
    EXPECT_THROW(barrido(p), BarridoNoValido);
}

}  // namespace
}  // namespace autoclave
