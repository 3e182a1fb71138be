#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "data/propiedad.h"

namespace autoclave {
namespace {

// IF97 saturation values computed afresh by python3-iapws, one line per key.
std::vector<std::vector<double>> referencia(const std::string& clave, const std::string& valores) {
    const std::string orden =
        "/usr/bin/python3 " AUTOCLAVE_TOOLS "/referencia_if97.py " + clave + " " + valores;
    FILE* p = popen(orden.c_str(), "r");
    EXPECT_NE(p, nullptr);
    std::vector<std::vector<double>> filas;
    char linea[512];
    while (p && std::fgets(linea, sizeof linea, p)) {
        std::istringstream s(linea);
        std::vector<double> fila(5);
        for (double& x : fila) s >> x;
        filas.push_back(fila);
    }
    EXPECT_EQ(p ? pclose(p) : -1, 0) << orden;
    return filas;
}

// Straight-line lookups in the shipped steam table stay within 0.05 Btu/lb
// and 0.1 % of the pressure of IF97 over the working range.
TEST(TablaVapor, InterpolacionFrenteAIF97) {
    auto porTemperatura = referencia("T", "114.3 151.7 177.18159 203.9 218.4 234.70979 241.1 255.55 266.3 271.9");
    ASSERT_EQ(porTemperatura.size(), 10u);
    for (const auto& r : porTemperatura) {
        float t = static_cast<float>(r[0]);
        EXPECT_NEAR(propiedad(t, 0, 1), r[1], r[1] * 0.001) << t;
        EXPECT_NEAR(propiedad(t, 0, 4), r[2], 0.05) << t;
        EXPECT_NEAR(propiedad(t, 0, 5), r[3], 0.05) << t;
    }
    auto porPresion = referencia("P", "2.95 7.3 13.43779 14.7 18.9 22.70082 29.1 35.5 41.3 44.9");
    ASSERT_EQ(porPresion.size(), 10u);
    for (const auto& r : porPresion) {
        float p = static_cast<float>(r[0]);
        EXPECT_NEAR(propiedad(p, 1, 4), r[2], 0.05) << p;
        EXPECT_NEAR(propiedad(p, 1, 6), r[4], 0.05) << p;
    }
}

}  // namespace
}  // namespace autoclave
