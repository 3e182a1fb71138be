// autoclave-cli --registro: a measured log read and judged without a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/cli/orden.h"

namespace autoclave::cli {
namespace {

namespace fs = std::filesystem;
using pruebas::Resultado;

// Lethal rates at Tref 250 °F, z 18 °F chosen round: the retort's F0 is
// (0.1 + 1)/2 + (1 + 1)/2 + (1 + 10)/2 = 7.05 min, the can's
// 0.055 + 0.20811388 + 0.65811388 = 0.92122777 min.
constexpr const char* kRegistro =
    "Ensayo de la prueba\r\n"
    "Tiempo (min);Lata (°F);Autoclave (°F);Estado\r\n"
    "0;214;232;inicio\r\n"
    "1;232;250;\r\n"
    "2;241;250;\r\n"
    "3;250;268;fin\r\n";

// Each test gets its own folder under the system's temporary directory, holding ensayo.csv from
// kRegistro, and TearDown removes it with everything the test wrote there.
class RegistroCli : public ::testing::Test {
protected:
    // The process id keeps two test processes from sharing a folder; tests within one process
    // reuse the name, which works because TearDown removes the folder before the next SetUp
    // creates it.
    fs::path carpeta = fs::temp_directory_path() / ("registro-cli-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(carpeta);
        escribe("ensayo.csv", kRegistro);
    }
    void TearDown() override { fs::remove_all(carpeta); }
    void escribe(const std::string& nombre, const std::string& texto) {
        // Binary mode writes "\r\n" byte for byte, so kRegistro's CRLF line ends reach the program
        // unchanged; the temporary stream closes at the end of the statement, before any run reads
        // the file.
        std::ofstream(carpeta / nombre, std::ios::binary) << texto;
    }
    Resultado ejecuta(const std::string& args) { return pruebas::autoclaveCli(args, carpeta.string()); }
    Resultado soloSalida(const std::string& args) {
        // Standard error goes to /dev/null, so salida holds only what the program writes to
        // standard output; an empty salida means nothing at all went there.
        return pruebas::shell("cd '" + carpeta.string() + "' && '" AUTOCLAVE_CLI "' " + args + " 2>/dev/null", false);
    }
};

TEST_F(RegistroCli, JsonDelRegistro) {
    Resultado r = soloSalida("--registro ensayo.csv --json");
    ASSERT_EQ(r.estado, 0) << r.salida;
    // ordered_json keeps the keys in the order the program wrote them, so the key lists below
    // check the output's order as well as its contents.
    const auto j = nlohmann::ordered_json::parse(r.salida);
    ASSERT_EQ(j.size(), 1u);
    const auto& g = j["registro"];
    std::vector<std::string> claves;
    for (const auto& [k, v] : g.items()) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"filas", "tiempo_subida_min", "temperatura_autoclave_F", "columnas",
                                                "prediccion"}));
    // Four data rows: the title line and the header are not counted.
    EXPECT_EQ(g["filas"], 4);
    // The retort's top band is 268 °F alone, first reached at 3 min.
    EXPECT_EQ(g["temperatura_autoclave_F"], 268.0);
    EXPECT_EQ(g["tiempo_subida_min"], 3.0);
    // Without --producto nothing is predicted, so the key is present but null.
    EXPECT_TRUE(g["prediccion"].is_null());
    ASSERT_EQ(g["columnas"].size(), 2u);
    const auto& lata = g["columnas"][0];
    const auto& autoclave = g["columnas"][1];
    claves.clear();
    for (const auto& [k, v] : lata.items()) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"nombre", "papel", "f0_min", "temperatura_maxima_F", "fh_min", "jh",
                                                "cumple"}));
    EXPECT_EQ(lata["nombre"], "Lata (°F)");
    EXPECT_EQ(lata["papel"], "producto");
    EXPECT_NEAR(lata["f0_min"].get<double>(), 0.92122777, 1e-6);
    EXPECT_EQ(lata["temperatura_maxima_F"], 250.0);
    // For this log fh and jh come out null; TablaLegible checks that the readable text says they
    // have no value.
    EXPECT_TRUE(lata["fh_min"].is_null());
    EXPECT_TRUE(lata["jh"].is_null());
    // No --f0-objetivo was given, so the default target applies; TablaLegible shows it is 3 min,
    // and 0.92 < 3.
    EXPECT_EQ(lata["cumple"], false);
    EXPECT_EQ(autoclave["papel"], "autoclave");
    EXPECT_NEAR(autoclave["f0_min"].get<double>(), 7.05, 1e-5);
    // The retort column is not judged against the target, and it gets no fh either.
    EXPECT_TRUE(autoclave["cumple"].is_null());
    EXPECT_TRUE(autoclave["fh_min"].is_null());
}

// The options change what they name: the target, the retort column, Tref and z.
TEST_F(RegistroCli, OpcionesDelRegistro) {
    // EXPECT rather than ASSERT, because an ASSERT cannot return from a lambda that yields a
    // value; each call returns only the "registro" object.
    auto json = [&](const std::string& args) {
        Resultado r = soloSalida("--registro ensayo.csv --json " + args);
        EXPECT_EQ(r.estado, 0) << args;
        return nlohmann::json::parse(r.salida)["registro"];
    };
    // The can's F0 of 0.9212 lies between 0.92 and 0.93, so the verdict flips between these two
    // targets.
    EXPECT_EQ(json("--f0-objetivo 0.92")["columnas"][0]["cumple"], true);
    EXPECT_EQ(json("--f0-objetivo 0.93")["columnas"][0]["cumple"], false);
    // Column 1 is the can, so the roles swap and the retort's temperature becomes the can's peak
    // of 250 °F; 0 and 3 are refused in OpcionesRechazadas.
    const auto invertido = json("--columna-autoclave 1");
    EXPECT_EQ(invertido["columnas"][0]["papel"], "autoclave");
    EXPECT_EQ(invertido["columnas"][1]["papel"], "producto");
    EXPECT_EQ(invertido["temperatura_autoclave_F"], 250.0);
    // Tref 232 °F, z 9 °F: the can's readings 214, 232, 241, 250 give the
    // rates 0.01, 1, 10, 100, so F0 = 0.505 + 5.5 + 55.
    EXPECT_NEAR(json("--tref 232 --z 9")["columnas"][0]["f0_min"].get<double>(), 61.005, 1e-4);
}

// A product model given: its cold spot under the measured retort. The
// product was measured well stirred with fh 2 min from 70 °F under a retort
// at 250 °F: T = 250 − 180·10^(−t/2), written to 0.01 °F. The same model
// predicts it, and F0 = (1/60)∫10^((T − 250)/18) dt = 6.7744 min over the
// 10 min (Simpson on a fine grid).
TEST_F(RegistroCli, PrediccionConUnProducto) {
    // Plain "\n" line ends and no title line; each reading is the stated model rounded, e.g. t = 1
    // gives 250 − 180/√10 = 250 − 56.92 = 193.08.
    escribe("agitado.csv",
            "Tiempo (min);Autoclave (°F);Producto (°F)\n0;250;70\n1;250;193.08\n2;250;232\n3;250;244.31\n"
            "4;250;248.2\n5;250;249.43\n6;250;249.82\n7;250;249.94\n8;250;249.98\n9;250;249.99\n10;250;250\n");
    // A target of 6 lies below the predicted 6.77, so cumple is true; the run with 7 further down
    // lies above it and fails.
    Resultado r = soloSalida("--registro agitado.csv --json --producto conveccion --fh 2 --f0-objetivo 6");
    ASSERT_EQ(r.estado, 0) << r.salida;
    const auto p = nlohmann::ordered_json::parse(r.salida)["registro"]["prediccion"];
    ASSERT_TRUE(p.is_object()) << r.salida;
    std::vector<std::string> claves;
    for (const auto& [k, v] : p.items()) claves.push_back(k);
    EXPECT_EQ(claves, (std::vector<std::string>{"f0_min", "temperatura_final_F", "cumple", "diferencia_maxima_F"}));
    EXPECT_NEAR(p["f0_min"].get<double>(), 6.7744, 0.01);
    // At t = 10: 250 − 180·10^(−5) = 250 − 0.0018 = 249.9982 °F.
    EXPECT_NEAR(p["temperatura_final_F"].get<double>(), 249.9982, 0.001);
    EXPECT_EQ(p["cumple"], true);
    // The readings are the same model rounded to 0.01 °F, so prediction and readings differ by at
    // most half of that.
    EXPECT_LT(p["diferencia_maxima_F"].get<double>(), 0.01);
    EXPECT_EQ(nlohmann::json::parse(soloSalida("--registro agitado.csv --json --producto conveccion --fh 2 --f0-objetivo 7")
                                        .salida)["registro"]["prediccion"]["cumple"],
              false);
    // From another initial temperature the prediction parts from the readings.
    const auto otra = nlohmann::json::parse(
        soloSalida("--registro agitado.csv --json --producto conveccion --fh 2 --temperatura-inicial 100F").salida);
    // At t = 0 the prediction starts at 100 against a reading of 70, a gap of 30 °F; both curves
    // then close on 250, so that first gap is the largest.
    EXPECT_NEAR(otra["registro"]["prediccion"]["diferencia_maxima_F"].get<double>(), 30, 0.01);
    // Without --json the run prints the readable text, which announces the prediction under this
    // heading.
    Resultado texto = ejecuta("--registro agitado.csv --producto conveccion --fh 2");
    EXPECT_NE(texto.salida.find("Predicción del producto bajo el autoclave medido:"), std::string::npos) << texto.salida;
    // The product's options still need --producto; the target alone does not.
    EXPECT_EQ(ejecuta("--registro ensayo.csv --envase 303x406").estado, 2);
    EXPECT_EQ(ejecuta("--registro ensayo.csv --f0-objetivo 0.5 --fh 1").estado, 2);
    EXPECT_EQ(ejecuta("--registro ensayo.csv --f0-objetivo 0.5").estado, 0);
    // --temperatura is refused even alongside a product, because the retort's temperature comes
    // from the log.
    EXPECT_EQ(ejecuta("--registro ensayo.csv --producto conveccion --fh 1 --temperatura 240F").estado, 2);
}

TEST_F(RegistroCli, TablaLegible) {
    // With a target of 0.5 the can's 0.92 meets it.
    Resultado r = ejecuta("--registro ensayo.csv --f0-objetivo 0.5");
    ASSERT_EQ(r.estado, 0) << r.salida;
    // The retort's temperature is shown to one decimal and F0 to two.
    EXPECT_NE(r.salida.find("Temperatura del autoclave (TRh): 268.0 °F"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("Cumple (F0 0.92 ≥ 0.5 min)"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("fh y jh de «Lata (°F)» sin valor"), std::string::npos) << r.salida;
    Resultado no = ejecuta("--registro ensayo.csv");
    EXPECT_NE(no.salida.find("No cumple (F0 0.92 < 3 min)"), std::string::npos) << no.salida;
}

TEST_F(RegistroCli, OpcionesRechazadas) {
    // These are usage errors: run options given together with --registro, options of --registro
    // given without it, and values outside their range or not numbers. The list ends with
    // --registro missing its file.
    const std::vector<std::string> malas = {
        "--registro ensayo.csv --temperatura 240F",   "--registro ensayo.csv --ambiente 25C",
        "--registro ensayo.csv --presion 700",        "--registro ensayo.csv --aspersores cerrados",
        "--registro ensayo.csv --calores ecuaciones", "--registro ensayo.csv --salida x.txt",
        "--registro ensayo.csv --pdf x.pdf",          "--registro ensayo.csv --ciclo",
        "--registro ensayo.csv --xlsx x.xlsx",
        "--registro ensayo.csv --tiempo-proceso 30",  "--barrido 218:220:2 --registro ensayo.csv",
        "--registro ensayo.csv --separador coma",     "--columna-autoclave 1",
        "--unidad-registro C",                        "--fecha mda",
        "--f0-objetivo 3",                            "--registro ensayo.csv --unidad-registro K",
        "--registro ensayo.csv --fecha amd",          "--registro ensayo.csv --columna-autoclave 0",
        "--registro ensayo.csv --columna-autoclave 1.5", "--registro ensayo.csv --columna-autoclave 3",
        "--registro ensayo.csv --columna-autoclave 1e300", "--registro ensayo.csv --columna-autoclave -1e300",
        "--registro ensayo.csv --f0-objetivo 0",      "--registro ensayo.csv --f0-objetivo tres",
        "--registro ensayo.csv --tref 100",           "--registro ensayo.csv --z 200",
        "--registro",
    };
    for (const std::string& args : malas) {
        Resultado r = ejecuta(args);
        EXPECT_EQ(r.estado, 2) << args << "\n" << r.salida;
        // A second run without standard error shows that a refused command prints nothing on
        // standard output.
        EXPECT_EQ(soloSalida(args).salida, "") << args;
    }
    // The refusal comes before any output file is opened, so neither file exists afterwards.
    EXPECT_FALSE(fs::exists(carpeta / "x.txt"));
    EXPECT_FALSE(fs::exists(carpeta / "x.pdf"));
}

// A bad file: exit 1, the message names the file, line and column, and
// nothing goes to the standard output.
TEST_F(RegistroCli, ArchivoMalo) {
    escribe("malo.csv", "Tiempo (min),Autoclave (°C),Lata (°C)\n0,20,20\n1,121,abc\n");
    Resultado r = ejecuta("--registro malo.csv --json");
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.salida.find("\"malo.csv\", línea 3: columna 3 («Lata (°C)»): «abc» no es un número"), std::string::npos)
        << r.salida;
    // A file error leaves no partial JSON on standard output.
    EXPECT_EQ(soloSalida("--registro malo.csv --json").salida, "");
    Resultado falta = ejecuta("--registro no-existe.csv");
    EXPECT_EQ(falta.estado, 1);
    EXPECT_NE(falta.salida.find("no-existe.csv"), std::string::npos);
    // No header names a unit: --unidad-registro settles it.
    escribe("sin.csv", "t;A;B\n0;20;20\n1;121;30\n");
    // Without a unit the file cannot be read: exit 1 is a file error, unlike the 2 of a usage
    // error; the lowercase "c" is accepted.
    EXPECT_EQ(ejecuta("--registro sin.csv").estado, 1);
    EXPECT_EQ(ejecuta("--registro sin.csv --unidad-registro c").estado, 0);
}

}  // namespace
}  // namespace autoclave::cli
