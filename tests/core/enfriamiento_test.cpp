/*
 * Checks the three cooling results (time, final water level and final inner temperature) for
 * retort temperatures with the vents open and closed against a table of expected values, each to
 * within 0.005. A second test pins worked examples to more digits and checks that the level curve
 * has no jump where one curve segment meets the next.
 */
#include <gtest/gtest.h>

#include "model/simulacion/enfriamiento.h"

namespace autoclave {
namespace {

TEST(Enfriamiento, TiempoNivelYTemperatura) {
    struct Caso {
        float T;
        bool abiertos;
        double tiempo, nivel, temperatura;
    } casos[] = {
        {218, true, 237.17, 13.17, 152.63},     {224, true, 180.84, 12.26, 171.62},
        {230, true, 190.32, 12.77, 174.00},     {242, true, 406.74, -1, 179.80},
        {246, true, 537.38, -1, 191.58},        {250, true, 697.28, -1, 187.44},
        {254, true, 886.42, -1, 186.41},        {258, true, 1104.82, 23.61, 166.48},
        {217.99f, true, 237.32, 0, 0},          {258.01f, true, 1105.40, 0, 0},
        {110, true, 12505.71, 0, 0},            {218, false, 293.09, 15.50, 155.55},
        {224, false, 406.18, -1, 151.73},       {230, false, 545.00, -1, 143.46},
        {242, false, 899.77, -1, 154.57},       {246, false, 1040.89, -1, 161.51},
        {250, false, 1193.44, 26.34, 161.14},   {254, false, 1357.41, 24.08, 165.04},
        {258, false, 1532.82, -1, 165.50},      {217.99f, false, 292.92, 0, 0},
        {258.01f, false, 1533.27, 0, 0},        {260, false, 1624.81, 0, 0},
    };
    for (const auto& c : casos) {
        // Streaming the temperature and vent flag names the failing case in the report.
        EXPECT_NEAR(tiempoenfria(c.T, c.abiertos), c.tiempo, 0.005) << c.T << " " << c.abiertos;
        // A level of -1 marks cases whose level is not compared. Cases at 217.99, 258.01, 110 and
        // 260 still expect a time, but a level and temperature of 0.
        if (c.nivel >= 0) EXPECT_NEAR(nivenfria(c.T, c.abiertos), c.nivel, 0.005) << c.T << " " << c.abiertos;
        EXPECT_NEAR(temperenfria(c.T, c.abiertos), c.temperatura, 0.005) << c.T << " " << c.abiertos;
    }
}

TEST(Enfriamiento, EjemplosResueltos) {
    // Halfway between the anchors 218 and 230: the mean of both curves.
    EXPECT_NEAR(tiempoenfria(224, true), 180.8361, 1e-3);
    // These tolerances are tighter than the table's, so 12.26 there is pinned here as 12.26469.
    EXPECT_NEAR(nivenfria(224, true), 12.26469, 1e-4);
    EXPECT_NEAR(temperenfria(224, true), 171.6178, 1e-4);
    EXPECT_NEAR(nivenfria(254, false), 24.07597, 1e-4);
    EXPECT_NEAR(temperenfria(246, false), 161.5103, 1e-4);
    // At the first anchor, the worked example's level (13.17 cm); the curve
    // above it starts from the same value, as it does at the inner anchors.
    EXPECT_NEAR(nivenfria(218, true), 13.17, 0.005);
    // A step of 0.001 to either side of an anchor must move the level by under 0.01.
    EXPECT_NEAR(nivenfria(218.001f, true), nivenfria(218, true), 0.01);
    for (float a : {230.0f, 242.0f, 250.0f}) {
        EXPECT_NEAR(nivenfria(a - 0.001f, true), nivenfria(a, true), 0.01) << a;
        EXPECT_NEAR(nivenfria(a + 0.001f, true), nivenfria(a, true), 0.01) << a;
    }
}

}  // namespace
}  // namespace autoclave
