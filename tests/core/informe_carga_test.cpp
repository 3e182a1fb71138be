/*
 * Checks the simulation report and the loading of help files. The first test fills an EstadoSim by
 * hand and compares informeArchivo's exact bytes: CRLF line ends, the 0xBA degree byte, and
 * numbers in default text form, so 311.48639 prints as 311.4864. The second test writes help files
 * into a data folder and loads them with cargaEstado. It then deletes one and expects the reload
 * to fail.
 */
#include <gtest/gtest.h>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/error.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/informe.h"

namespace autoclave {
namespace {

TEST(Informe, BytesDelArchivo) {
    EstadoSim e;
    e.temp = 218;
    e.pamb = 700;
    e.tempamb = 84.2f;
    e.tventeo = Valor(92.5);
    e.testabiliza = Valor(311.48639f);
    e.calorAmbiente = Valor(4.4526f);
    e.caloraprove = 4.4613f;
    e.flujo2 = 0.00492f;
    e.temconden = 177.18159f;
    e.tenfria = Valor(237.1677f);
    e.nivel = Valor(0.0f);
    e.tempenfria = 0;
    // An empty level Valor and a zero temperature both print as a bare 0.
    const std::string esperado =
        "Resultado de la Simulacion\r\n"
        "\r\n"
        "Temperatura seleccionada en el Registrador 218 \xBA" "F\r\n"
        "Presion Ambiente 700 mmHg\r\n"
        "Temperatura Ambiente 84.2 \xBA" "F\r\n"
        "\r\n"
        "Etapa de Venteo\r\n"
        "Tiempo de Venteo: 92.5 Seg\r\n"
        "\r\n"
        "Etapa de Coccion\r\n"
        "Tiempo de Estabilizacion: 311.4864 Seg\r\n"
        "Calor Perdido al Ambiente: 4.4526 Btu/s\r\n"
        "Calor Aprovechable: 4.4613 Btu/s\r\n"
        "Flujo de Condensado: 0.00492 Lb/s\r\n"
        "Temperatura de Condensado: 177.1816 \xBA" "F\r\n"
        "\r\n"
        "Etapa de Enfriamiento\r\n"
        "Tiempo de Enfriamiento: 237.1677 Seg\r\n"
        "Nivel de Agua final: 0 cm\r\n"
        "Temperatura interna final: 0 \xBA" "F\r\n";
    EXPECT_EQ(informeArchivo(e), esperado);
    // The expected text has 20 CRLF-ended lines, one per entry.
    EXPECT_EQ(lineasInforme(e).size(), 20u);
}

using Carga = prueba::CarpetaDatos;

TEST_F(Carga, AyudasLeidasEnteras) {
    escribeArchivo("ayudautoclave.txt", "Autoclave vertical\r\nPresi\xF3n y temperatura\r\n");
    escribeArchivo("ayudaProg.txt", "");
    EstadoSim e;
    // Starting ban at 7 shows that cargaEstado resets it to 0.
    e.ban = 7;
    cargaEstado(e, carpeta_.string());
    EXPECT_EQ(e.ros, 1);
    EXPECT_EQ(e.ban, 0);
    EXPECT_EQ(e.direccc, carpeta_.string());
    // The file's 0xF3 byte comes back as ó, so help text is converted from Windows-1252.
    EXPECT_EQ(e.sContenido, "Autoclave vertical\r\nPresión y temperatura\r\n");
    // An empty file yields a Valor holding an empty string, not an empty Valor.
    EXPECT_EQ(e.sContenido2, Valor(std::string()));
    // Loading leaves tventeo empty until fijaTiempoVenteo sets 92.5.
    EXPECT_TRUE(e.tventeo.vacio());
    fijaTiempoVenteo(e);
    EXPECT_EQ(e.tventeo, Valor(92.5));

    borraArchivo("ayudaProg.txt");
    // With the second help file gone, loading must fail with a message naming it.
    prueba::esperaError([&] { cargaEstado(e, carpeta_.string()); }, "ayudaProg.txt");
}

}  // namespace
}  // namespace autoclave
