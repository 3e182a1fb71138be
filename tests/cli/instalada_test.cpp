// autoclave-cli as installed: a copy of the binary in usr/bin of a tree whose
// usr/share/quelvaro holds the data files, run from a folder without them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/orden.h"

namespace {

namespace fs = std::filesystem;

using pruebas::Resultado;

Resultado ejecuta(const std::string& orden) { return pruebas::shell(orden); }

class CliInstalado : public ::testing::Test {
protected:
    fs::path raiz_, vacia_, bin_, datos_;

    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("autoclave-cli-instalado-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(raiz_);
        vacia_ = raiz_ / "vacia";
        bin_ = raiz_ / "usr" / "bin";
        datos_ = raiz_ / "usr" / "share" / "quelvaro";
        for (const fs::path& c : {vacia_, bin_, datos_}) fs::create_directories(c);
        fs::copy_file(AUTOCLAVE_CLI, bin_ / "autoclave-cli");
        for (auto& f : fs::directory_iterator(AUTOCLAVE_SHARE))
            if (f.is_regular_file()) fs::copy_file(f.path(), datos_ / f.path().filename());
    }
    void TearDown() override { fs::remove_all(raiz_); }

    std::string en(const fs::path& carpeta) { return "cd '" + carpeta.string() + "' && "; }
};

TEST_F(CliInstalado, DesdeUnaCarpetaVaciaUsaLosDatosInstalados) {
    const Resultado enShare = ejecuta(en(AUTOCLAVE_SHARE) + "'" AUTOCLAVE_CLI "' --json");
    ASSERT_EQ(enShare.estado, 0) << enShare.salida;

    // By its path, by its bare name through PATH as a shell starts it, and
    // by a bare name with no PATH at all: the binary itself says where it is.
    const std::string binario = (bin_ / "autoclave-cli").string();
    for (const std::string& programa : {"'" + binario + "'", "PATH='" + bin_.string() + ":/usr/bin:/bin' autoclave-cli",
                                        "env -u PATH bash -c 'exec -a autoclave-cli \"$0\" --json' '" + binario + "'",
                                        "PATH=/usr/bin:/bin bash -c 'exec -a otro-nombre \"$0\" --json' '" + binario + "'"}) {
        const Resultado r = ejecuta(en(vacia_) + programa + " --json");
        EXPECT_EQ(r.estado, 0) << programa << "\n" << r.salida;
        EXPECT_EQ(r.salida, enShare.salida) << programa;
    }

    // The build's own binary has no installed tree next to it: no fallback.
    const Resultado obra = ejecuta(en(vacia_) + "'" AUTOCLAVE_CLI "'");
    EXPECT_EQ(obra.estado, 1);
    EXPECT_NE(obra.salida.find("No se encontró el archivo \"" + (vacia_ / "propiedades.txt").string()),
              std::string::npos)
        << obra.salida;
}

TEST_F(CliInstalado, UnaEntradaRotaEnLaCarpetaActualSeInformaComoTal) {
    // A broken link where a table should be is that table, reported as what
    // it is, not replaced by the installed copy.
    fs::create_symlink("borrado.txt", vacia_ / "propiedades.txt");
    const Resultado r = ejecuta(en(vacia_) + "'" + (bin_ / "autoclave-cli").string() + "'");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("propiedades.txt\": es un enlace simbólico roto"), std::string::npos) << r.salida;
}

TEST_F(CliInstalado, UnaTablaPropiaMantieneLaCarpetaActual) {
    // A folder with a table of its own is the working folder: a table it
    // lacks is an error, not taken from the installed copy.
    fs::copy_file(fs::path(AUTOCLAVE_SHARE) / "latitud.txt", vacia_ / "latitud.txt");
    const Resultado r = ejecuta(en(vacia_) + "'" + (bin_ / "autoclave-cli").string() + "'");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("No se encontró el archivo \"" + (vacia_ / "propiedades.txt").string()),
              std::string::npos)
        << r.salida;
}

}  // namespace
