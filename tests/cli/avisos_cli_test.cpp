// What autoclave-cli says beyond its figures: the warning below boiling on
// stderr, the empty cooling boxes in JSON, and its help text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/argumentos.h"
#include "orden.h"

namespace {

TEST(AvisosCli, BajoLaEbullicionAvisaEnErroresYEscribeLoDeSiempre) {
    const struct {
        const char* temperatura;
        bool aviso;
        bool cajasVacias;
    } casos[] = {{"150F", true, true}, {"218F", false, false}, {"258.1F", false, true}, {"95C", true, true}, {"100C", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.temperatura);
        // Standard error alone, then standard output alone.
        const auto errores = pruebas::shell("cd '" AUTOCLAVE_SHARE "' && '" AUTOCLAVE_CLI "' --json --temperatura " +
                                                std::string(c.temperatura) + " 2>&1 >/dev/null",
                                            false);
        const auto salida = pruebas::shell("cd '" AUTOCLAVE_SHARE "' && '" AUTOCLAVE_CLI "' --json --temperatura " +
                                               std::string(c.temperatura) + " 2>/dev/null",
                                           false);
        ASSERT_EQ(salida.estado, 0);
        EXPECT_EQ(errores.salida.rfind("AVISO: ", 0) == 0, c.aviso) << errores.salida;
        if (c.aviso) EXPECT_NE(errores.salida.find("ebullición"), std::string::npos) << errores.salida;
        const auto j = nlohmann::json::parse(salida.salida);
        EXPECT_EQ(j["cajas"]["Text14"] == "", c.cajasVacias);
        EXPECT_EQ(j["cajas"]["Text16"] == "", c.cajasVacias);
        EXPECT_NE(j["cajas"]["Text13"], "");
        // The record keeps its fields as they always were.
        if (c.cajasVacias) {
            EXPECT_EQ(j["estadosim"]["nivel"], 0.0);
            EXPECT_EQ(j["estadosim"]["tempenfria"], 0.0);
        }
    }
    // The text report says there is no data rather than 0.
    const auto texto = pruebas::autoclaveCli("--temperatura 150F");
    EXPECT_NE(texto.salida.find("Nivel de Agua final: sin datos\n"), std::string::npos) << texto.salida;
    EXPECT_NE(texto.salida.find("Temperatura interna final: sin datos\n"), std::string::npos) << texto.salida;
}

// Each option's description lies under that option: --z says only what z is.
TEST(AvisosCli, AyudaConCadaTextoBajoSuOpcion) {
    const std::string ayuda = autoclave::cli::textoAyuda();
    auto bloque = [&](const std::string& opcion) {
        const size_t i = ayuda.find("\n  " + opcion + " ");
        EXPECT_NE(i, std::string::npos) << opcion;
        const size_t fin = ayuda.find("\n  --", i + 1);
        return ayuda.substr(i, fin - i);
    };
    EXPECT_EQ(bloque("--z").find("Windows-1252"), std::string::npos) << bloque("--z");
    EXPECT_NE(bloque("--salida").find("con --barrido"), std::string::npos) << bloque("--salida");
    EXPECT_NE(bloque("--xlsx").find(".xlsx"), std::string::npos);
    for (const char* palabra : {"simulación", "cocción", "número", "válida", "°F"})
        EXPECT_NE(ayuda.find(palabra), std::string::npos) << palabra;
    EXPECT_EQ(ayuda.find("º"), std::string::npos) << "the degree sign is U+00B0";
}


// The PDF of a run at 150 °F: the warning on its first page, "sin datos" for
// the cooling results, and a pressure axis of round labels although the
// pressure stays at the barometer's (it used to print one label seven times).
TEST(AvisosCli, PdfBajoLaEbullicion) {
    const std::string pdf = "/tmp/autoclave-150F-" + std::to_string(::getpid()) + ".pdf";
    ASSERT_EQ(pruebas::autoclaveCli("--temperatura 150F --pdf " + pdf).estado, 0);
    const auto pagina1 = pruebas::shell("pdftotext -f 1 -l 1 " + pdf + " -");
    const auto pagina2 = pruebas::shell("pdftotext -f 2 -l 2 " + pdf + " -");
    std::remove(pdf.c_str());
    EXPECT_NE(pagina1.salida.find("ebullición"), std::string::npos) << pagina1.salida;
    size_t sinDatos = 0;
    for (size_t i = 0; (i = pagina1.salida.find("sin datos", i)) != std::string::npos; ++i) ++sinDatos;
    EXPECT_EQ(sinDatos, 4u) << "level and final temperature, in both columns";
    std::map<std::string, int> etiquetas;
    std::istringstream lineas(pagina2.salida);
    for (std::string l; std::getline(lineas, l);)
        if (!l.empty() && l.find_first_not_of("0123456789.") == std::string::npos) ++etiquetas[l];
    for (const auto& [texto, veces] : etiquetas) EXPECT_LE(veces, 2) << texto;
}

}  // namespace
