// autoclave-cli under a Spanish locale writes exactly what it writes under
// the C locale: numbers with ".", messages in Spanish, the same PDF text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/orden.h"

namespace {

namespace fs = std::filesystem;

using pruebas::Resultado;
using pruebas::shell;

const char* kEspanol = "es_ES.UTF-8";

bool hayLocale() { return shell("locale -a | grep -qix 'es_ES.utf8'").estado == 0; }

Resultado bajo(const std::string& locale, const std::string& args, const std::string& carpeta = AUTOCLAVE_SHARE) {
    return shell("cd '" + carpeta + "' && LANG=" + locale + " LC_ALL=" + locale + " '" AUTOCLAVE_CLI "' " + args);
}

// The PDF's text without its date and time, which differ between two runs.
std::string textoPdf(const fs::path& pdf) {
    const Resultado r = shell("pdftotext -layout '" + pdf.string() + "' -");
    return std::regex_replace(r.salida, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"), "FECHA");
}

TEST(Regional, LaSalidaNoDependeDeLaConfiguracionRegional) {
    if (!hayLocale())
        GTEST_SKIP() << "falta la configuración regional es_ES.UTF-8 (scripts/instalar.sh la genera)";
    const fs::path dir = fs::temp_directory_path() / ("autoclave-regional-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string pdf = (dir / "informe.pdf").string();
    for (const std::string& args : std::vector<std::string>{"--ciclo", "--json --ciclo", "--pdf '" + pdf + "' --ciclo", "--pdf '" + pdf + "' --ciclo --json",
          "--barrido 218:222:2 --aspersores ambos", "--barrido 218:222:2 --separador puntoycoma",
          "--ciclo --tref 150 --z 5 --temperatura 260F --tiempo-proceso 600",
          "--producto conduccion", "--producto conveccion --pdf '" + pdf + "'",
          // Messages, too: a refused value and files that cannot be written.
          "--ciclo --tref 149.5", "--pdf /no/existe/x.pdf", "--salida /no/existe/x.txt", "--pdf /dev/full"}) {
        SCOPED_TRACE(args);
        const Resultado c = bajo("C", args);
        const std::string textoC = fs::exists(pdf) ? textoPdf(pdf) : "";
        fs::remove(pdf);
        const Resultado es = bajo(kEspanol, args);
        const std::string textoEs = fs::exists(pdf) ? textoPdf(pdf) : "";
        fs::remove(pdf);
        EXPECT_EQ(es.estado, c.estado);
        EXPECT_EQ(es.salida, c.salida);
        EXPECT_EQ(textoEs, textoC);
        // Never the system's English texts.
        for (const char* ingles : {"No such file", "Unknown error", "No space left", "Permission denied"})
            EXPECT_EQ(es.salida.find(ingles), std::string::npos) << es.salida;
    }
    const Resultado tabla = bajo(kEspanol, "--pdf '" + pdf + "' --ciclo");
    EXPECT_NE(tabla.salida.find(" 92.50 "), std::string::npos) << tabla.salida;
    fs::remove_all(dir);
}

}  // namespace
