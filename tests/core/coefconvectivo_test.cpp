#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/error.h"
#include "model/simulacion/coefconvectivo.h"

namespace autoclave {
namespace {

using CoefConvectivo = prueba::CarpetaDatos;

double laminar(double d) { return 0.29 * std::pow(d / 0.4527559, 0.25); }
double turbulento(double d) { return 0.19 * std::pow(d, static_cast<double>(1.0f / 3.0f)); }

// Air rows every 20 °F from 0 to 280 °F with Pr = 0.7 and a constant g·β/ν²,
// so that the Rayleigh number is 0.7 · G · 0.072337962963 · (tw − tamb). The
// other columns follow from these as they do for a gas (β = 1/T, ν from G,
// μ = ρν, α = ν/Pr, k = αρcp), which the table's checks require.
std::string aire(double g) {
    std::string s;
    char fila[256];
    for (int r = 0; r < 15; ++r) {
        const double t = 20 * r, rho = 0.075, cp = 0.24, pr = 0.7;
        const double beta = 1 / (t + 459.67), nu = std::sqrt(32.174 * beta / g), alfa = 3600 * nu / pr;
        std::snprintf(fila, sizeof fila, "%g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", t, rho, cp, rho * nu, nu,
                      alfa * rho * cp, alfa, pr, beta, g);
        s += fila;
    }
    return s;
}

TEST_F(CoefConvectivo, EleccionDeCorrelacion) {
    escribeArchivo("Propiedades del aire.txt", aire(1e6));  // Ra ≈ 50636·Δt
    EXPECT_EQ(coefconvectivo(100, 100), 0);
    EXPECT_FLOAT_EQ(coefconvectivo(101, 100), laminar(1));  // Ra below 1e5
    EXPECT_FLOAT_EQ(coefconvectivo(102, 100), laminar(2));  // Ra just above 1e5
    EXPECT_FLOAT_EQ(coefconvectivo(150, 100), laminar(50));
    EXPECT_FLOAT_EQ(coefconvectivo(100, 150), laminar(50));  // a cold wall: negative Ra, same h

    escribeArchivo("Propiedades del aire.txt", aire(1e12));  // Ra ≈ 5.06e10·Δt
    EXPECT_FLOAT_EQ(coefconvectivo(101, 100), turbulento(1));
    EXPECT_FLOAT_EQ(coefconvectivo(100, 101), laminar(1));   // swapped: negative Ra, laminar
    // A film temperature above the last row gives Pr = G = 0, so Ra = 0: laminar.
    EXPECT_FLOAT_EQ(coefconvectivo(400, 380), laminar(20));
}

TEST_F(CoefConvectivo, FueraDeLaTabla) {
    escribeArchivo("Propiedades del aire.txt", aire(1e6));
    EXPECT_THROW(coefconvectivo(-20, -10), ErrorEjecucion);  // film temperature below the first row
    borraArchivo("Propiedades del aire.txt");
    prueba::esperaError([] { coefconvectivo(180, 84); }, "Propiedades del aire.txt");
}

TEST_F(CoefConvectivo, TablaDistribuida) {
    // The trap at the worked example's conditions is in the laminar range.
    EXPECT_FLOAT_EQ(coefconvectivo(180.29359f, 84.2f), laminar(180.29359f - 84.2f));
    // Over the whole recorder range the film temperature stays within the table.
    for (float t : {-10.78f, 0.0f, 120.0f, 228.77f})
        for (float a : {68.0f, 93.2f}) EXPECT_NO_THROW(coefconvectivo(t, a)) << t << " " << a;
}

}  // namespace
}  // namespace autoclave
