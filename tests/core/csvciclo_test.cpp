/*
 * Tests the conversion of cycle values, stored in °F and psia, and the CSV text made from a cycle.
 * The CSV has one header whose column names carry the chosen units, then one row per point. Each
 * row gives the time in seconds and minutes, the stage name, and an empty cell for each absent
 * value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/ciclo/csvciclo.h"
#include "model/ciclo/unidadesciclo.h"

namespace autoclave {
namespace {

TEST(UnidadesCiclo, PuntosConocidos) {
    struct Caso {
        float f, c, psia, kpa;
    } casos[] = {{212, 100, 14.6959f, 101.325f}, {32, 0, 1, 6.894757f}, {-40, -40, 0, 0}};
    for (const auto& k : casos) {
        // The English units return the stored value unchanged, so the comparison is exact.
        EXPECT_EQ(temperaturaEn(k.f, UnidadesCiclo::Inglesas), k.f);
        EXPECT_NEAR(temperaturaEn(k.f, UnidadesCiclo::Internacionales), k.c, 1e-4);
        EXPECT_EQ(presionEn(k.psia, UnidadesCiclo::Inglesas), k.psia);
        EXPECT_NEAR(presionEn(k.psia, UnidadesCiclo::Internacionales), k.kpa, 1e-3);
    }
    EXPECT_EQ(simboloTemperatura(UnidadesCiclo::Internacionales), "°C");
    EXPECT_EQ(simboloPresion(UnidadesCiclo::Inglesas), "psia");
}

TEST(CsvCiclo, CeldasVaciasYUnidades) {
    Ciclo c;
    c.puntos = {{0, EtapaCiclo::Venteo, 212.0f, 14.69595f, std::nullopt, 0.0f},
                {90, EtapaCiclo::Enfriamiento, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                {95.5f, EtapaCiclo::Enfriamiento, 150.5f, 13.4f, 11.25f, 3.5f}};
    // t_min is t_s / 60, e.g. 95.5 / 60 = 1.5916667. A point with only time and stage leaves its
    // four value cells empty, and 0 prints as "0".
    EXPECT_EQ(csvCiclo(c, UnidadesCiclo::Inglesas),
              "t_s,t_min,etapa,temperatura_F,presion_psia,nivel_cm,f0_min\n"
              "0,0,Venteo,212,14.69595,,0\n"
              "90,1.5,Enfriamiento,,,,\n"
              "95.5,1.5916667,Enfriamiento,150.5,13.4,11.25,3.5\n");
    std::istringstream si(csvCiclo(c, UnidadesCiclo::Internacionales));
    std::string cabecera, primera;
    std::getline(si, cabecera);
    std::getline(si, primera);
    EXPECT_EQ(cabecera, "t_s,t_min,etapa,temperatura_C,presion_kPa,nivel_cm,f0_min");
    // 14.69595 psia in kPa is the float 101.325005.
    EXPECT_EQ(primera, "0,0,Venteo,100,101.325005,,0");
}

}  // namespace
}  // namespace autoclave
