#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>

#include "tests/cli/orden.h"

namespace {

using pruebas::Resultado;

// autoclave-cli in the shipped data folder; standard error joins standard output.
Resultado ejecuta(const std::string& args) { return pruebas::autoclaveCli(args); }

nlohmann::json json(const std::string& args) {
    Resultado r = ejecuta(args);
    EXPECT_EQ(r.estado, 0) << r.salida;
    return nlohmann::json::parse(r.salida);
}

TEST(CicloCli, ObjetoJsonDelEjemploResuelto) {
    auto j = json("--ciclo --json");
    const auto& c = j["ciclo"];
    std::vector<std::string> claves;
    for (auto it = c.begin(); it != c.end(); ++it) claves.push_back(it.key());
    std::sort(claves.begin(), claves.end());
    EXPECT_EQ(claves, (std::vector<std::string>{"etapas", "f0_min", "puntos", "tiempo_proceso_min", "tref_F", "z_F"}));
    EXPECT_EQ(c["tiempo_proceso_min"], 20.0);
    EXPECT_EQ(c["tref_F"], 250.0);
    EXPECT_EQ(c["z_F"], 18.0);

    const char* nombres[] = {"Venteo", "Estabilizacion", "Proceso", "Enfriamiento"};
    const double limites[] = {0, 92.5, 403.9864, 1603.9864, 1841.1541};
    ASSERT_EQ(c["etapas"].size(), 4u);
    double suma = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& e = c["etapas"][i];
        EXPECT_EQ(e["nombre"], nombres[i]);
        EXPECT_NEAR(e["inicio_s"].get<double>(), limites[i], 1e-3);
        EXPECT_NEAR(e["fin_s"].get<double>(), limites[i + 1], 1e-3);
        suma += e["f0_min"].get<double>();
    }
    EXPECT_NEAR(c["f0_min"].get<double>(), suma, 1e-5 * suma);

    // Points: the first during venting has no level; the last is the run's final state.
    const auto& puntos = c["puntos"];
    ASSERT_GT(puntos.size(), 300u);
    EXPECT_EQ(puntos[0]["t_s"], 0.0);
    EXPECT_EQ(puntos[0]["etapa"], "Venteo");
    EXPECT_EQ(puntos[0]["temperatura_F"], 84.2);  // the ambient 29 ºC as the run keeps it
    EXPECT_TRUE(puntos[0]["nivel_cm"].is_null());
    const auto& fin = puntos.back();
    EXPECT_EQ(fin.size(), 5u);
    EXPECT_EQ(fin["etapa"], "Enfriamiento");
    EXPECT_NEAR(fin["temperatura_F"].get<double>(), j["estadosim"]["tempenfria"].get<double>(), 1e-5);
    EXPECT_NEAR(fin["nivel_cm"].get<double>(), j["estadosim"]["nivel"].get<double>(), 1e-5);
    EXPECT_GT(fin["presion_psia"].get<double>(), 13);

    EXPECT_FALSE(json("--json").contains("ciclo"));
}

TEST(CicloCli, OpcionesYEnfriamientoSinDatos) {
    auto j = json("--ciclo --json --tiempo-proceso 30 --tref 240 --z 10");
    const auto& proceso = j["ciclo"]["etapas"][2];
    EXPECT_NEAR(proceso["fin_s"].get<double>() - proceso["inicio_s"].get<double>(), 1800, 1e-2);
    const double tint = j["estadosim"]["tint"].get<double>();
    const double esperado = 1800 * std::pow(10.0, (tint - 240) / 10) / 60;
    EXPECT_NEAR(proceso["f0_min"].get<double>(), esperado, 1e-5 * esperado);

    // Beyond the cooling fits: nulls, never 0 °F.
    auto fuera = json("--ciclo --json --temperatura 260F");
    EXPECT_TRUE(fuera["ciclo"]["f0_min"].is_null());
    EXPECT_TRUE(fuera["ciclo"]["etapas"][3]["f0_min"].is_null());
    EXPECT_FALSE(fuera["ciclo"]["etapas"][2]["f0_min"].is_null());
    const auto& ultimo = fuera["ciclo"]["puntos"].back();
    EXPECT_TRUE(ultimo["temperatura_F"].is_null() && ultimo["presion_psia"].is_null() && ultimo["nivel_cm"].is_null());

    Resultado texto = ejecuta("--ciclo --temperatura 260F");
    EXPECT_EQ(texto.estado, 0);
    EXPECT_NE(texto.salida.find("Enfriamiento sin datos"), std::string::npos) << texto.salida;
}

TEST(CicloCli, TablaDeEtapasTrasElInforme) {
    Resultado r = ejecuta("--ciclo");
    ASSERT_EQ(r.estado, 0) << r.salida;
    const size_t informe = r.salida.find("Temperatura interna final: 152.6316 ºF\n");
    const size_t tabla = r.salida.find("Ciclo del autoclave: tiempo de proceso 20 min, Tref 250 °F, z 18 °F");
    ASSERT_NE(informe, std::string::npos);
    ASSERT_NE(tabla, std::string::npos);
    EXPECT_LT(informe, tabla);
    for (const char* fila : {"\nVenteo                 0.00       92.50         84.20        207.46",
                             "\nProceso              403.99     1603.99        234.71        234.71",
                             "\nTotal"})
        EXPECT_NE(r.salida.find(fila), std::string::npos) << fila << "\n" << r.salida;
    EXPECT_NE(r.salida.find("cota superior"), std::string::npos);
}

TEST(CicloCli, FueraDeRangoSaleConDos) {
    struct Caso {
        const char* args;
        const char* texto;
    } casos[] = {{"--ciclo --tiempo-proceso 601", "de 0 a 600 min"}, {"--tiempo-proceso -1", "de 0 a 600 min"},
                 {"--ciclo --tref 140", "de 150 a 300 °F"},          {"--ciclo --z 0", "de 5 a 100 °F"},
                 {"--ciclo --z abc", "no es un número"},             {"--ciclo --tref", "falta el valor"}};
    for (const auto& c : casos) {
        Resultado r = ejecuta(c.args);
        EXPECT_EQ(r.estado, 2) << c.args;
        EXPECT_NE(r.salida.find(c.texto), std::string::npos) << c.args << "\n" << r.salida;
    }
    EXPECT_NE(ejecuta("--help").salida.find("--tiempo-proceso MIN"), std::string::npos);
}

}  // namespace

namespace {

// An extreme but valid F0 (Tref far below the process, a small z, a long
// process): every cell of the table keeps its column, and the table of the
// PDF shows each F0 whole. The cells are compared with the JSON of the same run.
TEST(CicloCli, UnF0ExtremoCabeEnSuColumna) {
    const std::string extremo = "--ciclo --tref 150 --z 5 --temperatura 260F --tiempo-proceso 600";
    const nlohmann::json j = json(extremo + " --json");
    const auto& etapas = j["ciclo"]["etapas"];
    ASSERT_EQ(etapas.size(), 4u);
    ASSERT_GT(etapas[2]["f0_min"].get<double>(), 1e20);  // the case is extreme indeed

    const Resultado r = ejecuta(extremo);
    ASSERT_EQ(r.estado, 0) << r.salida;
    std::vector<std::string> lineas;
    size_t inicio = r.salida.find(" Inicio (s) ");  // the table's heading
    ASSERT_NE(inicio, std::string::npos);
    inicio = r.salida.rfind('\n', inicio) + 1;
    for (size_t fin; (fin = r.salida.find('\n', inicio)) != std::string::npos; inicio = fin + 1)
        lineas.push_back(r.salida.substr(inicio, fin - inicio));
    // Columns as they show: "°" and "ó" take two bytes and one place.
    auto caracteres = [](const std::string& l) {
        size_t n = 0;
        for (unsigned char c : l) n += (c & 0xC0) != 0x80;
        return n;
    };
    const size_t ancho = caracteres(lineas[0]);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lineas[1 + i]);
        EXPECT_EQ(caracteres(lineas[1 + i]), ancho);
        const std::string celda = lineas[1 + i].substr(lineas[1 + i].size() - 11);
        if (etapas[i]["f0_min"].is_null()) {
            EXPECT_EQ(celda, std::string(10, ' ') + "-");
        } else {
            const double f0 = etapas[i]["f0_min"];
            EXPECT_NEAR(std::stod(celda), f0, std::fabs(f0) * 1e-4 + 5e-5);
        }
    }
    EXPECT_EQ(caracteres(lineas[5]), ancho);  // Total

    // The PDF: each stage's F0 whole in its row, 3 significant digits at least.
    const std::string pdf = "/tmp/autoclave-f0-extremo-" + std::to_string(::getpid()) + ".pdf";
    ASSERT_EQ(ejecuta(extremo + " --pdf " + pdf).estado, 0);
    const Resultado texto = pruebas::shell("pdftotext -layout " + pdf + " -");
    std::remove(pdf.c_str());
    const char* nombres[] = {"Venteo", "Estabilización", "Proceso"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i]);
        // The last row of the stage's name: the F0 table comes after the chart.
        // The stage's row of the F0 table: name, start, end, F0.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(texto.salida, m,
                                      std::regex(std::string("\\n\\s*") + nombres[i] + R"(\s+[\d.]+\s+[\d.]+\s+(\S+)\n)")))
            << texto.salida;
        const std::string ultima = m[1], linea = m[0];
        // As short as the column's other figures ("628.52"): a 28-digit figure was cut off by its cell.
        EXPECT_LE(ultima.size(), 9u) << linea;
        const double f0 = etapas[i]["f0_min"];
        EXPECT_NEAR(std::stod(ultima), f0, f0 * 5e-3) << linea;
    }
}

}  // namespace
