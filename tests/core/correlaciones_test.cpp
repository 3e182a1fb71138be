/*
 * Checks the fitted correlations at three recorder temperatures in °F, and the heat balances built
 * on them. It also covers where a fit changes sign or has its minimum, and which inputs make a
 * balance throw.
 */
#include <gtest/gtest.h>

#include "data/error.h"
#include "model/simulacion/correlaciones.h"

namespace autoclave {
namespace {

TEST(Correlaciones, EnLaTemperaturaDelRegistrador) {
    struct Caso {
        float t, flujo, tcond, estab, tint, ttrampa;
    } casos[] = {
        {218, 0.00492f, 177.18159f, 311.48639f, 234.70979f, 180.29359f},
        {110, 0.0006f, 114.034f, 870.84f, 140.307f, -10.78f},
        {260, 0.0066f, 201.739f, 393.84f, 271.422f, 228.77f},
    };
    // The tolerance follows each function's scale: 1e-7 for the flow, which is only a few
    // thousandths.
    for (const auto& c : casos) {
        EXPECT_NEAR(flujocond(c.t), c.flujo, 1e-7) << c.t;
        EXPECT_NEAR(tempcond(c.t), c.tcond, 1e-3) << c.t;
        EXPECT_NEAR(estabiliza(c.t), c.estab, 1e-2) << c.t;
        EXPECT_NEAR(tinterna(c.t), c.tint, 1e-3) << c.t;
        EXPECT_NEAR(temptrampa(c.t), c.ttrampa, 1e-2) << c.t;
    }
    // At 95 °F the condensate flow fit gives zero.
    EXPECT_NEAR(flujocond(95), 0, 1e-12);
    // The trap's wall crosses 0 °F near 114.92 °F, inside the recorder range.
    EXPECT_LT(temptrampa(114.9f), 0);
    EXPECT_GT(temptrampa(114.94f), 0);
    // The stabilization time has its minimum, about 311.48 s, near 218.4 °F.
    EXPECT_NEAR(estabiliza(218.4f), 311.48f, 0.01);
    EXPECT_GT(estabiliza(200), estabiliza(218.4f));
    EXPECT_GT(estabiliza(240), estabiliza(218.4f));
}

TEST(Correlaciones, BalancesDeCalor) {
    // With the wall at ambient temperature, no heat is lost.
    EXPECT_EQ(calotrampa(1, 84.2f, 84.2f), 0);
    EXPECT_NEAR(calotrampa(1, 180.29359f, 84.2f), 48.13653f, 1e-4);
    // Only the last argument differs between these two calls: raising it from 0 to 50 lowers the
    // mass from 0.0052213 to 0.0052067.
    EXPECT_NEAR(masaconden(0.00492f, 145, 1150, 203, 50), 0.0052067f, 1e-7);
    EXPECT_NEAR(masaconden(0.00492f, 145, 1150, 203, 0), 0.0052213f, 1e-7);
    // Equal third and fourth arguments leave a zero divisor, which is reported as an error and not
    // returned as infinity.
    EXPECT_THROW(masaconden(0.00492f, 145, 1150, 1150, 50), ErrorEjecucion);  // hfpop = hgpamb
    // A plain product: 0.005 · 950 = 4.75.
    EXPECT_FLOAT_EQ(calorAmb(0.005f, 950), 4.75f);
    // 0.005 · (1160 − 200) = 4.8; with the enthalpies swapped, the sign turns negative.
    EXPECT_FLOAT_EQ(caloaprove(0.005f, 1160, 200), 4.8f);
    EXPECT_LT(caloaprove(0.005f, 200, 1160), 0);
    EXPECT_THROW(calotrampa(1, 1e30f, 0), ErrorEjecucion);  // the fourth power overflows a float
}

}  // namespace
}  // namespace autoclave
