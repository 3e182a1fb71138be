#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/comun/mensaje_error.h"
#include "data/carpeta.h"
#include "data/error.h"
#include "data/propiedad.h"
#include "data/tablas.h"
#include "model/simulacion/carga.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;

// An installed tree (usr/bin, usr/share/quelvaro with the shipped files) and
// an empty working folder beside it, which is the current directory.
class CarpetaInstalada : public ::testing::Test {
protected:
    fs::path anterior_, raiz_, trabajo_, bin_, datos_;

    void SetUp() override {
        anterior_ = fs::current_path();
        raiz_ = fs::temp_directory_path() / ("autoclave-instalada-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(raiz_);
        trabajo_ = raiz_ / "trabajo";
        bin_ = raiz_ / "usr" / "bin";
        datos_ = raiz_ / "usr" / "share" / "quelvaro";
        for (const fs::path& c : {trabajo_, bin_, datos_}) fs::create_directories(c);
        for (auto& f : fs::directory_iterator(AUTOCLAVE_SHARE))
            if (f.is_regular_file()) fs::copy_file(f.path(), datos_ / f.path().filename());
        raiz_ = fs::canonical(raiz_);
        trabajo_ = fs::canonical(trabajo_);
        fs::current_path(trabajo_);
    }
    void TearDown() override {
        fijaCarpetaPrograma({});
        fs::current_path(anterior_);
        fs::remove_all(raiz_);
    }
    void escribe(const fs::path& archivo, const std::string& texto = "1\n") {
        fs::create_directories(archivo.parent_path());
        std::ofstream(archivo, std::ios::binary) << texto;
    }
    static std::string mensajeDe(auto&& f) { return prueba::mensajeDe(f); }
};

TEST_F(CarpetaInstalada, SoloUnaCarpetaSinNingunArchivoDeDatosPasaALaInstalada) {
    struct Caso {
        std::vector<std::string> enTrabajo;
        bool hayInstalada;
        bool esperaInstalada;
    };
    const Caso casos[] = {
        {{}, true, true},
        {{"Resultados.txt", "notas.txt", "propiedades.txt.bak"}, true, true},
        {{}, false, false},
        // Any one of the six keeps the working folder: a missing table there
        // must be reported, not silently taken from the installed copy.
        {{"propiedades.txt"}, true, false},
        {{"Propiedades del aire.txt"}, true, false},
        {{"temperatura.txt"}, true, false},
        {{"latitud.txt"}, true, false},
        {{"ayudautoclave.txt"}, true, false},
        {{"ayudaProg.txt"}, true, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const fs::path trabajo = raiz_ / ("caso" + std::to_string(n++));
        fs::create_directories(trabajo);
        for (const std::string& a : c.enTrabajo) escribe(trabajo / a);
        const fs::path instalada = c.hayInstalada ? datos_ : raiz_ / "no-existe";
        const fs::path esperada = c.esperaInstalada ? instalada : trabajo;
        EXPECT_EQ(eligeCarpeta(trabajo, instalada), esperada) << "caso " << n - 1;
    }
    EXPECT_EQ(eligeCarpeta(trabajo_, fs::path()), trabajo_);
    // A folder named like a table is not a table.
    fs::create_directories(trabajo_ / "latitud.txt");
    EXPECT_EQ(eligeCarpeta(trabajo_, datos_), datos_);
}

TEST_F(CarpetaInstalada, DatosJuntoALosBinarios) {
    EXPECT_EQ(carpetaInstalada("/opt/quelvaro/bin"), fs::path("/opt/quelvaro/share/quelvaro"));
    EXPECT_EQ(carpetaInstalada("/usr/bin/"), fs::path("/usr/share/quelvaro"));
    EXPECT_EQ(carpetaInstalada(bin_), datos_.lexically_normal());
}

TEST_F(CarpetaInstalada, CarpetaDelProgramaPorSuNombreOPorLaRuta) {
    const fs::path a = raiz_ / "a", b = raiz_ / "b", c = raiz_ / "c";
    escribe(a / "prog");  // not executable
    escribe(b / "prog");
    fs::permissions(b / "prog", fs::perms::owner_exec, fs::perm_options::add);
    fs::create_directories(c);
    fs::create_symlink(b / "prog", c / "enlace");
    fs::current_path(raiz_);
    struct Caso {
        std::string argv0, ruta;
        fs::path esperada;
    };
    const Caso casos[] = {
        {(b / "prog").string(), "", b},
        {"b/prog", "", b},  // relative to the current folder
        {"./b/../b/prog", (a).string(), b},
        {"prog", a.string() + ":" + b.string(), b},  // a's copy cannot be run
        {"prog", (raiz_ / "x").string() + ":" + b.string() + ":" + a.string(), b},
        {"enlace", c.string(), b},  // a link leads to the real binary
        {"prog", a.string(), {}},
        {"prog", "", {}},
        {"", b.string(), {}},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(carpetaDelPrograma(k.argv0, k.ruta), k.esperada) << k.argv0 << " en " << k.ruta;
    fs::current_path(b);
    EXPECT_EQ(carpetaDelPrograma("prog", a.string() + "::"), b);  // an empty entry is the current folder
}

TEST_F(CarpetaInstalada, TablasYAyudasDeLaCarpetaInstalada) {
    fs::current_path(AUTOCLAVE_SHARE);
    const float enShare = propiedad(218, 0, 4);
    fs::current_path(trabajo_);

    // No program registered: the working folder, even when empty.
    EXPECT_EQ(fs::path(rutaDatos(kArchivoVapor)), trabajo_ / kArchivoVapor);

    fijaCarpetaPrograma(bin_);
    EXPECT_EQ(fs::path(rutaDatos(kArchivoLatitud)), datos_ / kArchivoLatitud);
    EXPECT_EQ(propiedad(218, 0, 4), enShare);
    EstadoSim e;
    cargaEstado(e, trabajo_.string());
    EXPECT_EQ(fs::path(e.direccc), datos_);
    EXPECT_NE(e.sContenido.find("autoclave"), std::string::npos);

    // One data file of its own: the working folder again, and what it lacks
    // is reported there.
    escribe(trabajo_ / kArchivoLatitud);
    const std::string falta = mensajeDe([] { propiedad(218, 0, 4); });
    EXPECT_NE(falta.find("No se encontró el archivo \"" + (trabajo_ / kArchivoVapor).string() + "\""),
              std::string::npos)
        << falta;
    const std::string faltaAyuda = mensajeDe([&] { cargaEstado(e, trabajo_.string()); });
    EXPECT_NE(faltaAyuda.find((trabajo_ / kAyudaAutoclave).string()), std::string::npos) << faltaAyuda;
}

}  // namespace
}  // namespace autoclave
