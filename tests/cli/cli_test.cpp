/*
 * Exercises the argument parser directly and the autoclave-cli binary as a child process, where
 * standard error is merged into salida. The process tests cover the solved example in JSON and
 * text, the saved report's bytes, and the exit statuses: 0 on success, 2 for invalid or
 * out-of-range arguments, and 1 for run-time failures such as missing data files or a folder that
 * does not exist. The last test builds the PDF report with every display variable unset. Temporary
 * folders carry the pid in their name and are removed at the end of each test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/argumentos.h"
#include "tests/cli/orden.h"
#include "tests/documento/poppler.h"

namespace autoclave::cli {
namespace {

using pruebas::Resultado;

// Runs autoclave-cli in `carpeta` with `args`; standard error goes to standard output.
Resultado ejecuta(const std::string& args, const std::string& carpeta = AUTOCLAVE_SHARE) {
    return pruebas::autoclaveCli(args, carpeta);
}

// A unit suffix is split off in any case while the number stays as text, decimal comma included;
// the indices checked here are C→0 and a bare value→2 for temperature, K→1 for ambient, and
// mmHg→0, Psi→1, kPa→2 for pressure.
TEST(Argumentos, UnidadesComoSufijos) {
    Argumentos a = leeArgumentos({"--temperatura", "100c", "--ambiente", "300K", "--presion", "13,5PSI",
                                  "--aspersores", "Cerrados", "--calores", "correlaciones", "--json"});
    EXPECT_EQ(a.temperatura, "100");
    EXPECT_EQ(a.unidadTemperatura, 0);
    EXPECT_EQ(a.ambiente, "300");
    EXPECT_EQ(a.unidadAmbiente, 1);
    EXPECT_EQ(a.presion, "13,5");
    EXPECT_EQ(a.unidadPresion, 1);
    EXPECT_FALSE(a.aspersoresAbiertos);
    EXPECT_TRUE(a.soloCorrelaciones);
    EXPECT_TRUE(a.json);
    EXPECT_EQ(leeArgumentos({"--presion", "95kpa"}).unidadPresion, 2);
    EXPECT_EQ(leeArgumentos({"--presion", "700mmhg"}).unidadPresion, 0);
    EXPECT_EQ(leeArgumentos({"--temperatura", "218"}).unidadTemperatura, 2);
    // Unknown suffix, missing value, unit with no number, unknown choice and unknown option must
    // each throw invalid_argument.
    for (auto malos : std::vector<std::vector<std::string>>{
             {"--temperatura", "218X"}, {"--temperatura"}, {"--presion", "mmHg"}, {"--aspersores", "medio"},
             {"--calores", "otro"}, {"--otra"}})
        EXPECT_THROW(leeArgumentos(malos), std::invalid_argument) << malos[0];
}

// With no options the solved example runs: cajas holds display strings with fixed decimals, while
// estadosim holds the raw numbers.
TEST(Programa, EjemploResueltoEnJsonYTexto) {
    Resultado r = ejecuta("--json");
    ASSERT_EQ(r.estado, 0) << r.salida;
    auto j = nlohmann::json::parse(r.salida);
    EXPECT_EQ(j["cajas"]["Text1"], "218.00");
    EXPECT_EQ(j["cajas"]["Text8"], "311.49");
    EXPECT_EQ(j["cajas"]["Text5"], "234.71");
    EXPECT_EQ(j["cajas"]["Text10"], "0.004920");
    EXPECT_EQ(j["cajas"]["Text12"], "177.18");
    EXPECT_EQ(j["estadosim"]["temp"], 218.0);
    EXPECT_EQ(j["estadosim"]["tempamb"], 84.1999969);  // 84.2 as a 32-bit float, 9 digits
    EXPECT_EQ(j["estadosim"]["testabiliza"], 311.486389);
    EXPECT_EQ(j["estadosim"]["ban"], 1);
    // estadosim must have exactly 21 keys, so adding or removing a state field breaks this check.
    EXPECT_EQ(j["estadosim"].size(), 21u);

    // Empty arguments give the text report, with four decimals for the time and one for the
    // ambient.
    Resultado texto = ejecuta("");
    ASSERT_EQ(texto.estado, 0);
    EXPECT_NE(texto.salida.find("\nTiempo de Estabilizacion: 311.4864 Seg\n"), std::string::npos);
    EXPECT_NE(texto.salida.find("\nTemperatura Ambiente 84.2 ºF\n"), std::string::npos);

    // Choosing correlaciones changes the heat boxes Text11 and Text9.
    Resultado corr = ejecuta("--calores correlaciones --json");
    auto jc = nlohmann::json::parse(corr.salida);
    EXPECT_EQ(jc["cajas"]["Text11"], "4.4613");
    EXPECT_EQ(jc["cajas"]["Text9"], "4.4526");
}

TEST(Programa, ArchivoDeInforme) {
    auto carpeta = std::filesystem::temp_directory_path() / ("autoclave-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / "Resultados.txt";
    Resultado r = ejecuta("--temperatura 240F --salida '" + archivo.string() + "'");
    ASSERT_EQ(r.estado, 0) << r.salida;
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    // rfind(…, 0) == 0 is a starts-with test; the literal is split after "\xBA" so that the 'F' is
    // not read as another hex digit of the escape.
    EXPECT_EQ(bytes.rfind("Resultado de la Simulacion\r\n\r\nTemperatura seleccionada en el Registrador 240 \xBA" "F\r\n", 0),
              0u);
    // 20 LF bytes and a final CR LF: twenty lines, each ended with CR LF, the last one included.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 20);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // No temporary file may be left beside the target.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "Resultados.txt.tmp"));
    // The same report on standard output, in UTF-8 with LF.
    std::string utf8 = bytes;
    // Erasing one byte at each match turns every CR LF into LF; the search restarts from 0 each
    // time, which only revisits text with no CR LF left.
    for (size_t i; (i = utf8.find("\r\n")) != std::string::npos;) utf8.erase(i, 1);
    // The single byte 0xBA (º in Latin-1) becomes the two-byte UTF-8 "º", so the search moves past
    // both inserted bytes.
    for (size_t i = 0; (i = utf8.find('\xBA', i)) != std::string::npos; i += 2) utf8.replace(i, 1, "º");
    EXPECT_EQ(r.salida, utf8);
    // A folder that does not exist: the save fails and says where.
    Resultado malo = ejecuta("--salida '" + (carpeta / "no" / "x.txt").string() + "'");
    EXPECT_EQ(malo.estado, 1);
    EXPECT_NE(malo.salida.find("x.txt"), std::string::npos);
    std::filesystem::remove_all(carpeta);
}

// Range and format errors and unknown options exit with 2 and show their message; --help exits
// with 0 and shows the usage text.
TEST(Programa, EstadosDeSalida) {
    struct Caso {
        const char* args;
        int estado;
        const char* texto;
    } casos[] = {
        {"--temperatura 300F", 2, "Introduzca una Temperatura valida en ºF. (110-260)"},
        {"--ambiente 40C", 2, "Introduzca una temperatura valida en ºC. (20-34)"},
        {"--presion 600mmHg", 2, "Introduzca una presion valida en mmHg. (680-740)"},
        {"--temperatura abcF", 2, "no es un número: --temperatura abcF"},
        {"--nada", 2, "argumento desconocido"},
        {"--help", 0, "Uso: autoclave-cli"},
    };
    for (const auto& c : casos) {
        Resultado r = ejecuta(c.args);
        EXPECT_EQ(r.estado, c.estado) << c.args << "\n" << r.salida;
        EXPECT_NE(r.salida.find(c.texto), std::string::npos) << c.args << "\n" << r.salida;
    }
    // No data files in the folder: a run-time error that names the file.
    auto vacia = std::filesystem::temp_directory_path() / ("autoclave-vacia-" + std::to_string(::getpid()));
    std::filesystem::create_directories(vacia);
    Resultado r = ejecuta("", vacia.string());
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.salida.find("propiedades.txt"), std::string::npos) << r.salida;
    std::filesystem::remove_all(vacia);
}

}  // namespace
}  // namespace autoclave::cli

namespace autoclave::cli {
namespace {

// The printable report without any display, as in CI.
TEST(Programa, InformePdfSinPantalla) {
    auto carpeta = std::filesystem::temp_directory_path() / ("autoclave-cli-pdf-" + std::to_string(::getpid()));
    // Clearing first keeps leftovers from an earlier run with the same pid out of the checks.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / "informe.pdf";
    // The program inherits this environment: no display of any kind, no platform chosen.
    std::map<std::string, std::string> antes;
    // Only the variables that are set are saved, so the restore puts back exactly those and leaves
    // the others unset.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* x = std::getenv(v)) antes[v] = x;
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);
    Resultado r = ejecuta("--temperatura 105C --aspersores cerrados --tiempo-proceso 30 --tref 240 --z 12 --pdf '" +
                          archivo.string() + "'");
    // The environment is restored before the first ASSERT, so a failing assertion cannot leave
    // later tests without a display.
    for (const auto& [v, x] : antes) ::setenv(v.c_str(), x.c_str(), 1);
    ASSERT_EQ(r.estado, 0) << r.salida;
    // --pdf does not replace the text report: standard output still starts with it, in LF form.
    EXPECT_EQ(r.salida.rfind("Resultado de la Simulacion\n", 0), 0u) << "the text report still goes to standard output";
    // Any QStandardPaths warning would land in the merged output, so its absence is checked here.
    EXPECT_EQ(r.salida.find("QStandardPaths"), std::string::npos) << r.salida;
    const std::string texto = prueba_pdf::texto(archivo.string());
    for (const char* e : {"Informe de la simulación del autoclave", "105 °C", "Cerrados", "Correlacion-Ecuaciones",
                          "Venteo", "Estabilización", "Proceso", "Enfriamiento", "F0 (min)", "Total", "Página 2 de 2",
                          "Tiempo de proceso: 30 min", "(Tref): 240 °F", "Valor z: 12 °F"})
        EXPECT_NE(texto.find(e), std::string::npos) << "falta \"" << e << "\"";
    // The report must take exactly two pages, matching the "Página 2 de 2" footer checked above.
    EXPECT_EQ(prueba_pdf::paginas(archivo.string()), 2);

    // A folder that does not exist: exit 1, a message naming the file, and nothing written.
    Resultado malo = ejecuta("--pdf '" + (carpeta / "no" / "informe.pdf").string() + "'");
    EXPECT_EQ(malo.estado, 1);
    EXPECT_NE(malo.salida.find("no/informe.pdf"), std::string::npos) << malo.salida;
    // A failed save creates no folders: "no" must still be missing.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "no"));
    std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace autoclave::cli
