// autoclave-cli --barrido: the CSV of a study, its dialects, its file, and
// the refusals that write no rows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/argumentos.h"
#include "tests/cli/orden.h"

namespace autoclave::cli {
namespace {

// Exit status and the two streams kept separate, so a test can require an empty standard error on
// success and an empty standard output on a refusal.
struct Salidas {
    int estado;
    std::string salida, errores;
};

// Reads in binary so CR LF line ends reach the comparison unchanged; when the file cannot be
// opened nothing is read and the result is an empty string.
std::string lee(const std::filesystem::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs autoclave-cli in `carpeta`, keeping standard output and standard error apart.
Salidas corre(const std::string& args, const std::string& carpeta = AUTOCLAVE_SHARE) {
    // The pid in the name keeps concurrent test processes from sharing one error file, and
    // removing it after reading means the next call starts with a fresh one.
    const auto errores = std::filesystem::temp_directory_path() / ("autoclave-err-" + std::to_string(::getpid()));
    // The folder, the binary and the error file are single-quoted for the shell, but `args` goes
    // in unquoted so a test can pass several options, with their own quotes, in one string.
    const std::string orden = "cd '" + carpeta + "' && '" AUTOCLAVE_CLI "' " + args + " 2>'" + errores.string() + "'";
    const pruebas::Resultado r = pruebas::shell(orden, false);
    Salidas s{r.estado, r.salida, lee(errores)};
    std::filesystem::remove(errores);
    return s;
}

// Splits on a separator of any length and always returns at least one part: "a\r\nb\r\n" gives
// {"a", "b", ""}, so a trailing separator shows up as a final empty part, and an empty text gives
// {""}.
std::vector<std::string> divide(const std::string& texto, const std::string& separador) {
    std::vector<std::string> partes;
    size_t inicio = 0, fin;
    while ((fin = texto.find(separador, inicio)) != std::string::npos) {
        partes.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + separador.size();
    }
    partes.push_back(texto.substr(inicio));
    return partes;
}

// The option table checks that the decimal comma is accepted inside the range, that choice values
// are matched without regard to case ("PuntoYComa"), and that each refusal is an invalid_argument
// whose message holds the listed fragment.
TEST(ArgumentosBarrido, IntervaloYOpciones) {
    Argumentos a = leeArgumentos({"--barrido", "218:258,5:0.5", "--aspersores", "ambos", "--separador", "PuntoYComa"});
    ASSERT_TRUE(a.barrido);
    // The array holds desde, hasta and paso in that order; "258,5" is read as 258.5.
    EXPECT_EQ(*a.barrido, (std::array<double, 3>{218, 258.5, 0.5}));
    EXPECT_TRUE(a.aspersoresAmbos);
    EXPECT_TRUE(a.separadorPuntoYComa);
    // "cerrados" leaves aspersoresAbiertos false, and "coma" leaves separadorPuntoYComa false.
    EXPECT_FALSE(leeArgumentos({"--barrido", "218:220:1", "--aspersores", "cerrados"}).aspersoresAbiertos);
    EXPECT_FALSE(leeArgumentos({"--barrido", "218:220:1", "--separador", "coma"}).separadorPuntoYComa);
    struct Malo {
        std::vector<std::string> args;
        const char* mensaje;
    } malos[] = {
        {{"--barrido", "218:258"}, "DESDE:HASTA:PASO"},
        {{"--barrido", "218:x:2"}, "DESDE:HASTA:PASO"},
        {{"--barrido", "218:258:2:1"}, "DESDE:HASTA:PASO"},
        {{"--barrido", "::"}, "DESDE:HASTA:PASO"},
        {{"--barrido"}, "falta el valor"},
        {{"--aspersores", "ambos"}, "ambos solo se usa con --barrido"},
        {{"--separador", "puntoycoma"}, "solo se usa con --barrido"},
        {{"--barrido", "218:220:1", "--separador", "tab"}, "coma o puntoycoma"},
        {{"--barrido", "218:220:1", "--temperatura", "218"}, "--temperatura no se usa"},
        {{"--barrido", "218:220:1", "--json"}, "--json no se usa"},
    };
    // An accepted list is reported through ADD_FAILURE with its first two arguments; any exception
    // other than invalid_argument escapes the loop and fails the test.
    for (const Malo& m : malos) {
        try {
            leeArgumentos(m.args);
            ADD_FAILURE() << m.args[0] << " " << (m.args.size() > 1 ? m.args[1] : "");
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(m.mensaje), std::string::npos) << e.what();
        }
    }
}

// Steps of 2 from 218 to 222 give three temperatures, and "ambos" doubles them into six rows.
TEST(ProgramaBarrido, FilasIgualesALasCorridasSueltas) {
    Salidas r = corre("--barrido 218:222:2 --aspersores ambos --ambiente 25C --presion 14.2Psi");
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.errores, "");
    // Rows end in CR LF, so the final separator leaves an empty last part: 1 header + 6 rows + 1
    // empty = 8.
    std::vector<std::string> lineas = divide(r.salida, "\r\n");
    ASSERT_EQ(lineas.size(), 8u) << "header, 6 rows, and nothing after the last CR LF";
    EXPECT_EQ(lineas.back(), "");
    const std::vector<std::string> campos = divide(lineas[0], ",");
    // The 15 columns are the temperature, the sprinklers, the 12 state values mapped below, and
    // f0_min last.
    ASSERT_EQ(campos.size(), 15u);
    EXPECT_EQ(campos[14], "f0_min");
    EXPECT_EQ(campos[0], "temperatura_F");
    // The JSON field each CSV column comes from.
    const std::map<std::string, std::string> desdeJson = {
        {"tventeo_s", "tventeo"},         {"testabiliza_s", "testabiliza"},
        {"tint_F", "tint"},               {"pint_psia", "pint"},
        {"calorAmbiente_btu_s", "calorAmbiente"}, {"caloraprove_btu_s", "caloraprove"},
        {"flujo_condensado_lb_s", "flujo2"}, {"temconden_F", "temconden"},
        {"tenfria_s", "tenfria"},         {"nivel_cm", "nivel"},
        {"tempenfria_F", "tempenfria"},   {"prescorr_mmHg", "prescorr"}};
    // Expected row order: temperature in the outer loop, and "abiertos" before "cerrados" within
    // each temperature.
    const char* orden[][2] = {{"218", "abiertos"}, {"218", "cerrados"}, {"220", "abiertos"},
                              {"220", "cerrados"}, {"222", "abiertos"}, {"222", "cerrados"}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(lineas[i + 1]);
        const std::vector<std::string> fila = divide(lineas[i + 1], ",");
        ASSERT_EQ(fila.size(), 15u);
        EXPECT_EQ(fila[0], orden[i][0]);
        EXPECT_EQ(fila[1], orden[i][1]);
        // Each row is checked against a standalone --json --ciclo run with the same ambient,
        // pressure, temperature and sprinklers.
        Salidas sola = corre(std::string("--json --ciclo --ambiente 25C --presion 14.2Psi --temperatura ") + orden[i][0] +
                             " --aspersores " + orden[i][1]);
        ASSERT_EQ(sola.estado, 0);
        // The 12 middle columns, k = 2..13, are looked up in estadosim through desdeJson by their
        // header name.
        const auto estado = nlohmann::json::parse(sola.salida)["estadosim"];
        // Each cell reads back as the run's own 32-bit value.
        for (size_t k = 2; k < 14; ++k)
            EXPECT_EQ(std::stof(fila[k]), static_cast<float>(estado[desdeJson.at(campos[k])].get<double>()))
                << campos[k];
        // The cycle's F0, with the default process time, Tref and z of --ciclo.
        EXPECT_EQ(std::stof(fila[14]),
                  static_cast<float>(nlohmann::json::parse(sola.salida)["ciclo"]["f0_min"].get<double>()));
    }
}

// Comparing dialects: the semicolon output must equal the comma output with every ',' turned into
// ';' and every '.' into ','.
TEST(ProgramaBarrido, DialectoEspanolYArchivo) {
    Salidas coma = corre("--barrido 240:241:1 --aspersores cerrados --calores correlaciones");
    Salidas puntoYComa = corre("--barrido 240:241:1 --aspersores cerrados --calores correlaciones --separador puntoycoma");
    ASSERT_EQ(coma.estado, 0) << coma.errores;
    ASSERT_EQ(puntoYComa.estado, 0) << puntoYComa.errores;
    // The same text with the two characters swapped.
    std::string esperado = coma.salida;
    // The nested conditional looks at each original character only once, so a ',' produced from
    // '.' is never turned into ';' afterwards.
    for (char& c : esperado) c = c == ',' ? ';' : c == '.' ? ',' : c;
    EXPECT_EQ(puntoYComa.salida, esperado);
    // The 241 °F closed row starts its data with 92.5 in the first numeric column.
    EXPECT_NE(coma.salida.find("\r\n241,cerrados,92.5,"), std::string::npos) << coma.salida;

    // Written to a file, the study leaves standard output empty and the file holds exactly the
    // bytes the semicolon run printed.
    auto carpeta = std::filesystem::temp_directory_path() / ("autoclave-barrido-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / "estudio.csv";
    Salidas aArchivo = corre("--barrido 240:241:1 --aspersores cerrados --calores correlaciones --separador puntoycoma "
                             "--salida '" + archivo.string() + "'");
    ASSERT_EQ(aArchivo.estado, 0) << aArchivo.errores;
    EXPECT_EQ(aArchivo.salida, "");
    EXPECT_EQ(lee(archivo), puntoYComa.salida);
    // A count of exactly one entry means only estudio.csv remains, with no temporary file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta), {}), 1) << "no temporary file left";
    std::filesystem::remove_all(carpeta);
}

// Each refusal exits with 2, writes nothing to standard output and never creates the --salida
// file; for example 110:260:0.0001 gives (260 − 110) / 0.0001 = 1,500,000 steps, over the maximum.
TEST(ProgramaBarrido, RechazosSinFilas) {
    auto carpeta = std::filesystem::temp_directory_path() / ("autoclave-rechazo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string archivo = (carpeta / "estudio.csv").string();
    struct Caso {
        const char* args;
        int estado;
        const char* razon;
    } casos[] = {
        {"--barrido 100:200:1", 2, "(100 °F) está fuera del intervalo 110-260"},
        {"--barrido 218:258:0", 2, "debe ser un número positivo"},
        {"--barrido 258:218:2", 2, "es mayor que la final"},
        {"--barrido 110:260:0.0001", 2, "el máximo es 1000000"},
        {"--barrido 218:220:1 --ambiente 40C", 2, "Introduzca una temperatura valida en ºC. (20-34)"},
        {"--barrido 218:220:1 --presion 600mmHg", 2, "(680-740)"},
        {"--barrido 218:220", 2, "DESDE:HASTA:PASO"},
        {"--aspersores ambos", 2, "solo se usa con --barrido"},
    };
    for (const Caso& c : casos) {
        // Running every case a second time with --salida shows the refusal comes before any output
        // file is opened.
        for (bool conArchivo : {false, true}) {
            Salidas r = corre(std::string(c.args) + (conArchivo ? " --salida '" + archivo + "'" : ""));
            EXPECT_EQ(r.estado, c.estado) << c.args;
            EXPECT_NE(r.errores.find(c.razon), std::string::npos) << c.args << "\n" << r.errores;
            EXPECT_EQ(r.salida, "") << c.args;
            EXPECT_FALSE(std::filesystem::exists(archivo)) << c.args;
        }
    }
    // No data files: a run-time error that names the file, and no rows.
    Salidas r = corre("--barrido 218:220:1", carpeta.string());
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.errores.find("propiedades.txt"), std::string::npos) << r.errores;
    EXPECT_EQ(r.salida, "");
    std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace autoclave::cli
