/*
 * Runs autoclave-cli with --producto and checks the cold-point results it adds to each output.
 * These are the JSON object under "producto", the readable block after the cycle table, the extra
 * PDF page, and the refusals of its options. The JSON cases parse the printed output with key
 * order kept, so field order is checked as printed. They also compare the product's points and
 * stages with those of the cycle in the same output. Refusals must end with status 2 before any
 * JSON is printed or the --salida file is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/cli/orden.h"
#include "tests/documento/poppler.h"

namespace {

using pruebas::Resultado;

Resultado ejecuta(const std::string& args) { return pruebas::autoclaveCli(args); }

// EXPECT rather than ASSERT, so a failed run still reaches parse. parse throws on output that is
// not JSON and fails the test there.
nlohmann::ordered_json json(const std::string& args) {
    Resultado r = ejecuta(args);
    EXPECT_EQ(r.estado, 0) << r.salida;
    return nlohmann::ordered_json::parse(r.salida);
}

// Keys in printed order, since ordered_json keeps them as parsed.
std::vector<std::string> claves(const nlohmann::ordered_json& o) {
    std::vector<std::string> c;
    for (auto it = o.begin(); it != o.end(); ++it) c.push_back(it.key());
    return c;
}

TEST(ProductoCli, ObjetoJsonDeUnaLataEnElEjemplo) {
    auto j = json("--producto conduccion --envase 303x406 --temperatura-inicial 60C --json");
    ASSERT_TRUE(j.contains("ciclo"));  // --producto implies --ciclo
    const auto& p = j["producto"];
    EXPECT_EQ(claves(p), (std::vector<std::string>{"modelo", "diametro_mm", "altura_mm", "espesor_mm",
                                                   "difusividad_m2_s", "fh_min", "jh", "temperatura_inicial_F",
                                                   "f0_objetivo_min", "f0_min", "etapas", "temperatura_final_F",
                                                   "letalidad_pendiente", "tiempo_proceso_necesario_min", "puntos"}));
    EXPECT_EQ(p["modelo"], "conduccion");
    // The millimetres the program derives from --envase 303x406. 60C becomes 140 °F (60·9/5+32).
    EXPECT_NEAR(p["diametro_mm"].get<double>(), 80.9625, 1e-4);
    EXPECT_NEAR(p["altura_mm"].get<double>(), 111.125, 1e-4);
    EXPECT_TRUE(p["espesor_mm"].is_null());
    EXPECT_NEAR(p["difusividad_m2_s"].get<double>(), 1.5e-7, 1e-12);
    EXPECT_NEAR(p["fh_min"].get<double>(), 59.1, 0.05);
    EXPECT_NEAR(p["jh"].get<double>(), 2.040, 5e-4);
    EXPECT_NEAR(p["temperatura_inicial_F"].get<double>(), 140, 1e-4);
    EXPECT_EQ(p["f0_objetivo_min"], 3.0);

    // One point per cycle point, same times; F0 by stage adds up to the total,
    // which is well under a tenth of the atmosphere's.
    const auto& puntos = p["puntos"];
    // The product is followed at each time of the cycle, so both lists have the same length and
    // the same t_s values, entry by entry.
    ASSERT_EQ(puntos.size(), j["ciclo"]["puntos"].size());
    for (size_t i = 0; i < puntos.size(); ++i) {
        EXPECT_EQ(puntos[i]["t_s"], j["ciclo"]["puntos"][i]["t_s"]);
        EXPECT_EQ(claves(puntos[i]), (std::vector<std::string>{"t_s", "temperatura_F", "f0_min"}));
    }
    EXPECT_EQ(puntos[0]["temperatura_F"], 140.0);
    ASSERT_EQ(p["etapas"].size(), 4u);
    double suma = 0;
    // The four stages match the cycle's names in order. Their F0 values must add up to the total
    // within a relative 1e-5, and the 1e-9 covers a total of zero.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p["etapas"][i]["nombre"], j["ciclo"]["etapas"][i]["nombre"]);
        suma += p["etapas"][i]["f0_min"].get<double>();
    }
    EXPECT_NEAR(p["f0_min"].get<double>(), suma, 1e-5 * suma + 1e-9);
    EXPECT_LT(p["f0_min"].get<double>(), 0.1 * j["ciclo"]["f0_min"].get<double>());
    EXPECT_EQ(p["temperatura_final_F"], puntos.back()["temperatura_F"]);
    // letalidad_pendiente must be true exactly when the final cold-point temperature is above 178
    // °F (250 − 4·18).
    EXPECT_EQ(p["letalidad_pendiente"].get<bool>(), p["temperatura_final_F"].get<double>() > 250 - 4 * 18);

    // The time the design gives, set as the process time, reaches the target.
    const double necesario = p["tiempo_proceso_necesario_min"].get<double>();
    EXPECT_GT(necesario, 20);
    // The needed time is printed with one decimal and fed back as --tiempo-proceso, and 140F is
    // the first run's 60C. The rerun must reach F0 3 and report the same needed time, so that time
    // must not depend on the process time given.
    char tiempo[32];
    std::snprintf(tiempo, sizeof tiempo, "%.1f", necesario);
    auto justo = json(std::string("--producto conduccion --temperatura-inicial 140F --json --tiempo-proceso ") + tiempo);
    EXPECT_GE(justo["producto"]["f0_min"].get<double>(), 3.0);
    EXPECT_EQ(justo["producto"]["tiempo_proceso_necesario_min"].get<double>(), necesario);
}

TEST(ProductoCli, GeometriasYModelos) {
    struct Caso {
        const char* args;
        const char* nulos[4];
    } casos[] = {{"--producto conduccion --diametro 60 --altura 90 --difusividad 2e-7", {"espesor_mm"}},
                 {"--producto conduccion --espesor 15", {"diametro_mm", "altura_mm"}},
                 {"--producto conveccion --fh 12", {"diametro_mm", "altura_mm", "espesor_mm", "difusividad_m2_s"}}};
    for (const auto& c : casos) {
        auto j = json(std::string(c.args) + " --json --f0-objetivo 1.5");
        const auto& p = j["producto"];
        // Brace initialisation leaves the unnamed entries of nulos as null pointers, which the
        // check skips.
        for (const char* nulo : c.nulos)
            if (nulo) EXPECT_TRUE(p[nulo].is_null()) << c.args << " " << nulo;
        EXPECT_EQ(p["f0_objetivo_min"], 1.5);
        // Without --temperatura-inicial the product starts at the ambient 29 ºC.
        EXPECT_NEAR(p["temperatura_inicial_F"].get<double>(), 84.2, 1e-4) << c.args;
    }
    // With convection the given fh is reported as is and jh is 1.
    auto agitado = json("--producto conveccion --fh 12 --json")["producto"];
    EXPECT_EQ(agitado["fh_min"], 12.0);
    EXPECT_EQ(agitado["jh"], 1.0);
    // Outside the cooling band the cooling has no data, nor the product.
    auto sinEnfriamiento = json("--producto conduccion --temperatura 260F --json")["producto"];
    EXPECT_TRUE(sinEnfriamiento["f0_min"].is_null());
    EXPECT_TRUE(sinEnfriamiento["etapas"][3]["f0_min"].is_null());
    EXPECT_TRUE(sinEnfriamiento["puntos"].back()["temperatura_F"].is_null());
    // temperatura_final_F stays a number even though the last point's temperature is null.
    EXPECT_FALSE(sinEnfriamiento["temperatura_final_F"].is_null());
}

TEST(ProductoCli, BloqueLegibleTrasLaTablaDelCiclo) {
    Resultado r = ejecuta("--producto conduccion --temperatura-inicial 60C");
    ASSERT_EQ(r.estado, 0) << r.salida;
    const size_t ciclo = r.salida.find("Ciclo del autoclave");
    // The product block must come after the cycle table. 80.96 x 111.12 are the can's millimetres
    // at two decimals.
    const size_t producto = r.salida.find("Producto: conducción, cilindro de 80.96 x 111.12 mm");
    ASSERT_NE(ciclo, std::string::npos) << r.salida;
    ASSERT_NE(producto, std::string::npos) << r.salida;
    EXPECT_LT(ciclo, producto);
    for (const char* texto : {"fh 59.11 min, jh 2.040", "Temperatura inicial 140.00 °F", "Proceso", "Total",
                              "Temperatura final del punto frío:", "Tiempo de proceso necesario para F0 3 min: "})
        EXPECT_NE(r.salida.find(texto, producto), std::string::npos) << texto << "\n" << r.salida;
    // The stage names as the reader spells them, their figures in one column
    // whatever the bytes of an accent.
    const size_t venteo = r.salida.find("\nVenteo ", producto);
    const size_t estabiliza = r.salida.find("\nEstabilización ", producto);
    ASSERT_NE(venteo, std::string::npos) << r.salida;
    ASSERT_NE(estabiliza, std::string::npos) << r.salida;
    EXPECT_EQ(r.salida.find("Estabilizacion", producto), std::string::npos) << r.salida;
    // Both lengths run from the line's leading newline to the next one. "ó" takes two bytes in
    // UTF-8, so subtracting 1 from the Estabilización line makes equal values mean both lines have
    // the same length in characters.
    EXPECT_EQ(r.salida.find('\n', venteo + 1) - venteo, r.salida.find('\n', estabiliza + 1) - estabiliza - 1)
        << r.salida;
    // A large, slow-heating can with a high target, so the needed time is not reached within 600
    // min and the text says so.
    Resultado grande = ejecuta("--producto conduccion --diametro 400 --altura 400 --difusividad 0.5e-7 "
                               "--temperatura-inicial 32F --f0-objetivo 60");
    EXPECT_NE(grande.salida.find("no se alcanza en 600 min"), std::string::npos) << grande.salida;
}

TEST(ProductoCli, ElPdfGanaLaPaginaDelProducto) {
    const std::string con = ::testing::TempDir() + "informe_producto.pdf";
    const std::string sin = ::testing::TempDir() + "informe_sin_producto.pdf";
    ASSERT_EQ(ejecuta("--producto conveccion --fh 12 --temperatura-inicial 60C --pdf '" + con + "'").estado, 0);
    ASSERT_EQ(ejecuta("--ciclo --pdf '" + sin + "'").estado, 0);
    // The product adds exactly one page: three with it, two for the plain cycle.
    EXPECT_EQ(prueba_pdf::paginas(con), 3);
    EXPECT_EQ(prueba_pdf::paginas(sin), 2);
    const std::string texto = prueba_pdf::texto(con);
    for (const char* e : {"Producto: punto frío y tiempo de proceso", "convección (producto agitado)", "12.00 min",
                          "140.0 °F", "Tiempo de proceso necesario:", "F0 producto (min)", "Página 3 de 3"})
        EXPECT_NE(texto.find(e), std::string::npos) << "falta \"" << e << "\"";
    // The stages by their written names on every page, the product's included.
    EXPECT_EQ(texto.find("Estabilizacion"), std::string::npos);
}

TEST(ProductoCli, OpcionesEnConflictoOFueraDeRango) {
    const std::string salida = ::testing::TempDir() + "producto_no_escrito.txt";
    struct Caso {
        const char* args;
        const char* motivo;
    } casos[] = {
        {"--producto conduccion --envase 303x406 --espesor 10", "dos geometrías"},
        {"--producto conduccion --envase 303x406 --diametro 50 --altura 50", "dos geometrías"},
        {"--producto conduccion --diametro 50", "van juntos"},
        {"--producto conduccion --fh 10", "--fh no se usa"},
        {"--producto conveccion --difusividad 1e-7", "--difusividad no se usa"},
        {"--producto conveccion --envase 303x406", "no se usan con --producto conveccion"},
        {"--producto solido", "conduccion o conveccion"},
        {"--producto conduccion --envase 999x999", "303x406"},
        {"--producto conduccion --diametro 9 --altura 50", "de 10 a 400 mm"},
        {"--producto conduccion --espesor 101", "de 2 a 100 mm"},
        {"--producto conduccion --difusividad 6e-7", "m²/s"},
        {"--producto conveccion --fh 0.4", "de 0.5 a 500 min"},
        {"--producto conduccion --temperatura-inicial 101C", "de 32 a 212 ºF"},
        {"--producto conduccion --temperatura-inicial 250K", "de 32 a 212 ºF"},
        {"--producto conduccion --f0-objetivo 0", "de 0.1 a 60 min"},
        {"--producto conduccion --f0-objetivo tres", "no es un número"},
        {"--envase 303x406", "solo se usan con --producto"},
        {"--producto conduccion --barrido 218:220:2", "--barrido"},
    };
    for (const auto& c : casos) {
        // The file is removed before each case, so its absence afterwards shows that this case
        // wrote nothing.
        std::filesystem::remove(salida);
        Resultado r = ejecuta(std::string(c.args) + " --json --salida '" + salida + "'");
        EXPECT_EQ(r.estado, 2) << c.args << "\n" << r.salida;
        EXPECT_NE(r.salida.find(c.motivo), std::string::npos) << c.args << "\n" << r.salida;
        // No "{" in the output means no part of the JSON was printed before the refusal.
        EXPECT_EQ(r.salida.find("{"), std::string::npos) << c.args;
        EXPECT_FALSE(std::filesystem::exists(salida)) << c.args;
    }
}

}  // namespace
