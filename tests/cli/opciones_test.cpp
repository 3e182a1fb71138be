// The rules every option of autoclave-cli follows: given once, with a value
// that is there and is a number where a number is asked, and only where it
// has an effect. A refusal is status 2, before anything runs or is written,
// and its message never makes the value look like the bound it broke.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "tests/cli/orden.h"

namespace autoclave::cli {
namespace {

namespace fs = std::filesystem;

std::string rechazo(const std::vector<std::string>& args) {
    try {
        leeArgumentos(args);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(aceptado)";
}

TEST(ReglasDeOpciones, SeRechazanAntesDeEmpezar) {
    struct Caso {
        std::vector<std::string> args;
        const char* mensaje;
    } casos[] = {
        // Not a number, whatever unit follows it.
        {{"--temperatura", "xyzF"}, "no es un número: --temperatura xyzF"},
        {{"--presion", "nanKPa"}, "no es un número: --presion nanKPa"},
        {{"--temperatura", "1e400F"}, "no es un número: --temperatura 1e400F"},
        {{"--ambiente", "infC"}, "no es un número: --ambiente infC"},
        {{"--ciclo", "--tref", "nan"}, "no es un número: --tref nan"},
        {{"--ciclo", "--z", "1e400"}, "no es un número: --z 1e400"},
        {{"--barrido", "218:nan:1"}, "DESDE:HASTA:PASO"},
        {{"--barrido", "218:220:1e400"}, "DESDE:HASTA:PASO"},
        // Empty values, file names included.
        {{"--salida", ""}, "el valor de --salida está vacío"},
        {{"--pdf", ""}, "el valor de --pdf está vacío"},
        {{"--temperatura", ""}, "el valor de --temperatura está vacío"},
        // Repeated: the second would silently replace the first.
        {{"--temperatura", "218", "--temperatura", "220"}, "la opción --temperatura se dio más de una vez"},
        {{"--ciclo", "--ciclo"}, "la opción --ciclo se dio más de una vez"},
        {{"--salida", "a", "--salida", "b"}, "la opción --salida se dio más de una vez"},
        {{"-h", "--help"}, "la opción --help se dio más de una vez"},
        // Without effect where they are given.
        // The cycle's options also set the study's F0 column and the cycle's workbook.
        {{"--tiempo-proceso", "30"}, "--tiempo-proceso solo se usa con --ciclo, --pdf, --xlsx o --barrido"},
        {{"--tref", "240"}, "--tref solo se usa con --ciclo, --pdf, --xlsx o --barrido"},
        {{"--z", "12", "--json"}, "--z solo se usa con --ciclo, --pdf, --xlsx o --barrido"},
        {{"--separador", "coma"}, "--separador solo se usa con --barrido"},
        {{"--barrido", "218:220:1", "--pdf", "x.pdf"}, "--pdf no se usa con --barrido"},
        {{"--xlsx", ""}, "el valor de --xlsx está vacío"},
        {{"--xlsx", "R.xlsx", "--pdf", "./R.xlsx"}, "--pdf y --xlsx nombran el mismo archivo"},
        {{"--barrido", "218:220:1", "--ciclo"}, "--ciclo no se usa con --barrido"},
        // Two outputs into one file.
        {{"--salida", "R.txt", "--pdf", "./R.txt"}, "--salida y --pdf nombran el mismo archivo"},
        // Just outside a bound: compared as typed, printed as typed.
        {{"--ciclo", "--tiempo-proceso", "600.00001"}, "Tiempo de proceso fuera de rango: 600.00001 min (válido de 0 a 600 min)"},
        {{"--ciclo", "--tref", "149.99999"}, "Temperatura de referencia fuera de rango: 149.99999 °F (válida de 150 a 300 °F)"},
        {{"--ciclo", "--tref", "300.0000000001"}, "fuera de rango: 300.0000000001 °F"},
        {{"--pdf", "x.pdf", "--z", "4.9999999"}, "Valor z fuera de rango: 4.9999999 °F (válido de 5 a 100 °F)"},
        {{"--producto", "conveccion", "--fh", "500.00001"}, "--fh fuera de rango: 500.00001 min (válido de 0.5 a 500 min)"},
        {{"--producto", "conduccion", "--difusividad", "4.9999999e-8"}, "--difusividad fuera de rango: 4.9999999E-08"},
        // The product's options follow the same rules.
        {{"--producto", "conduccion", "--envase", "211x300", "--envase", "303x406"}, "la opción --envase se dio más de una vez"},
        {{"--producto", "conveccion", "--fh", ""}, "el valor de --fh está vacío"},
        {{"--barrido", "218:220:1", "--producto", "conduccion"}, "--producto no se usa con --barrido"},
    };
    for (const Caso& c : casos) {
        std::string todo;
        for (const auto& a : c.args) todo += a + " ";
        EXPECT_NE(rechazo(c.args).find(c.mensaje), std::string::npos) << todo << "→ " << rechazo(c.args);
    }
}

TEST(ReglasDeOpciones, LoQueSiSeAcepta) {
    // The cycle's options with the cycle or the PDF, the bounds themselves, and what a study uses.
    const std::vector<std::vector<std::string>> buenos = {
        {"--ciclo", "--tiempo-proceso", "600", "--tref", "150", "--z", "100"},
        {"--pdf", "x.pdf", "--tref", "300", "--z", "5", "--tiempo-proceso", "0"},
        {"--barrido", "218:220:1", "--aspersores", "ambos", "--separador", "coma", "--ambiente", "25C",
         "--presion", "700", "--calores", "correlaciones", "--salida", "e.csv"},
        {"--temperatura", "1,5e2F"},
        // A bound typed as written is inside, whatever its float is.
        {"--producto", "conduccion", "--difusividad", "5e-8"},
        {"--producto", "conveccion", "--fh", "500", "--tref", "240"},  // the product runs the cycle
        {"--help", "--tref", "240"},  // the help is shown, whatever else is given
    };
    for (const auto& args : buenos) EXPECT_EQ(rechazo(args), "(aceptado)") << args[0] << " " << args[1];
}

TEST(ReglasDeOpciones, ElProgramaSaleCon2SinEscribirNada) {
    const fs::path dir = fs::temp_directory_path() / ("autoclave-opciones-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string salida = (dir / "R.txt").string();
    for (const std::string args : {"--tref 200", "--temperatura nanF", "--presion ''", "--ambiente 25C --ambiente 26C",
                                   "--ciclo --tiempo-proceso 600.00001"}) {
        const pruebas::Resultado r = pruebas::autoclaveCli("--salida '" + salida + "' " + args);
        EXPECT_EQ(r.estado, 2) << args << "\n" << r.salida;
        EXPECT_EQ(r.salida.rfind("autoclave-cli: ", 0), 0u) << r.salida;
        EXPECT_FALSE(fs::exists(salida)) << args;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace autoclave::cli
