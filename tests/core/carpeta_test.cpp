#include <gtest/gtest.h>
#include <sys/stat.h>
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
}

TEST_F(CarpetaInstalada, CualquierEntradaConElNombreCuentaComoPresente) {
    // Whatever stands under a data file's name keeps the working folder, and
    // reading it there reports what it is instead of taking the installed table.
    struct Caso {
        const char* nombre;
        void (*crea)(const fs::path&);
        const char* mensaje;
    } casos[] = {
        {"enlace roto", [](const fs::path& p) { fs::create_symlink("no-existe.txt", p); }, "es un enlace simbólico roto"},
        {"carpeta", [](const fs::path& p) { fs::create_directory(p); }, "es una carpeta"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "es una tubería (FIFO)"},
        {"dispositivo", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "es un dispositivo"},
    };
    fijaCarpetaPrograma(bin_);
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path trabajo = raiz_ / ("entrada" + std::to_string(n++));
        fs::create_directories(trabajo);
        c.crea(trabajo / kArchivoVapor);
        EXPECT_EQ(eligeCarpeta(trabajo, datos_), trabajo);
        fs::current_path(trabajo);
        const std::string m = mensajeDe([] { propiedad(218, 0, 4); });
        EXPECT_NE(m.find((trabajo / kArchivoVapor).string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
    }
}

TEST_F(CarpetaInstalada, DatosJuntoALosBinarios) {
    EXPECT_EQ(carpetaInstalada("/opt/quelvaro/bin"), fs::path("/opt/quelvaro/share/quelvaro"));
    EXPECT_EQ(carpetaInstalada("/usr/bin/"), fs::path("/usr/share/quelvaro"));
    EXPECT_EQ(carpetaInstalada(bin_), datos_.lexically_normal());
}

TEST_F(CarpetaInstalada, CarpetaDelEjecutableSinMirarLaRuta) {
    const fs::path b = raiz_ / "b", c = raiz_ / "c";
    escribe(b / "prog");
    fs::permissions(b / "prog", fs::perms::owner_exec, fs::perm_options::add);
    fs::create_directories(c);
    fs::create_symlink(b / "prog", c / "enlace");
    fs::create_symlink(b / "prog", raiz_ / "exe");  // what /proc/self/exe is to the system
    fs::current_path(raiz_);
    const std::vector<fs::path> sinProc = {raiz_ / "no-existe"};
    struct Caso {
        std::string argv0;
        std::vector<fs::path> enlaces;
        fs::path esperada;
    } casos[] = {
        // The system's link wins over whatever the program was called.
        {"prog", {raiz_ / "no-existe", raiz_ / "exe"}, b},
        {"otro/nombre", {raiz_ / "exe"}, b},
        // Without one, the name it was started by when that has a folder.
        {(b / "prog").string(), sinProc, b},
        {"b/prog", sinProc, b},  // relative to the current folder
        {"./b/../b/prog", sinProc, b},
        {"c/enlace", sinProc, b},  // a link leads to the real binary
        // A bare name is not looked up in PATH: unknown.
        {"prog", sinProc, {}},
        {"", sinProc, {}},
    };
    for (const Caso& k : casos) EXPECT_EQ(carpetaDelEjecutable(k.argv0, k.enlaces), k.esperada) << k.argv0;
    // This test's own binary, through the real links of the system.
    EXPECT_EQ(carpetaDelEjecutable("nombre-cualquiera"), fs::canonical("/proc/self/exe").parent_path());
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
