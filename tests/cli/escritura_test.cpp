// The report file of --salida: written whole through a temporary file of its
// own, through symbolic links, and straight into devices and FIFOs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "tests/comun/mensaje_error.h"
#include "cli/escritura.h"
#include "data/error.h"

namespace autoclave::cli {
namespace {

namespace fs = std::filesystem;

class Escritura : public ::testing::Test {
protected:
    fs::path dir_;
    void SetUp() override {
        // The folder carries the process id and the test's name, so each test and each concurrent
        // run gets a folder of its own. remove_all first clears any folder an earlier run left
        // before reaching TearDown.
        dir_ = fs::temp_directory_path() / ("autoclave-escritura-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string lee(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void escribe(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // Names in the folder: a temporary file left behind would show here.
    std::vector<std::string> nombres(const fs::path& carpeta) {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // Returns what mensajeDe reports for a write of "informe" to p, so each failure case can check
    // both the path and the reason in the message.
    std::string error(const fs::path& p) {
        return autoclave::prueba::mensajeDe([&] { escribeAtomico(p.string(), "informe", "el informe"); });
    }
};

TEST_F(Escritura, ArchivoNuevoYReemplazado) {
    const fs::path f = dir_ / "Resultados.txt";
    // A file already named as the target plus ".tmp". The writer must neither overwrite nor remove
    // it, so its temporary cannot simply be that name.
    escribe(dir_ / "Resultados.txt.tmp", "otro archivo");  // unrelated, must stay as it is
    escribeAtomico(f.string(), "uno\r\n", "el informe");
    EXPECT_EQ(lee(f), "uno\r\n");
    // Mode 0640 is set by hand so the next write can show that replacing the file keeps these
    // permissions rather than those of a fresh temporary.
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    escribeAtomico(f.string(), "dos", "el informe");
    EXPECT_EQ(lee(f), "dos");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(lee(dir_ / "Resultados.txt.tmp"), "otro archivo");
    EXPECT_EQ(nombres(dir_), (std::vector<std::string>{"Resultados.txt", "Resultados.txt.tmp"}));
    // The longest name a folder allows: the temporary file's name does not grow with it.
    const fs::path largo = dir_ / std::string(255, 'n');
    // A target name of 255 bytes. The write must still succeed, and three entries afterwards mean
    // no temporary was left beside it.
    escribeAtomico(largo.string(), "tres", "el informe");
    EXPECT_EQ(lee(largo), "tres");
    EXPECT_EQ(nombres(dir_).size(), 3u);
}

TEST_F(Escritura, EnlacesSimbolicosSiguenApuntando) {
    fs::create_directory(dir_ / "otra");
    const fs::path destino = dir_ / "otra" / "informe.txt";
    escribe(destino, "viejo");
    fs::create_symlink("otra/informe.txt", dir_ / "relativo");   // relative to the link's folder
    fs::create_symlink(dir_ / "relativo", dir_ / "cadena");      // a link to a link
    for (const char* enlace : {"relativo", "cadena"}) {
        escribeAtomico((dir_ / enlace).string(), enlace, "el informe");
        EXPECT_TRUE(fs::is_symlink(dir_ / enlace));
        EXPECT_EQ(lee(destino), enlace);
    }
    // The link keeps its relative text, and the target's folder holds only the target, so no
    // temporary was left there.
    EXPECT_EQ(fs::read_symlink(dir_ / "relativo"), "otra/informe.txt");
    EXPECT_EQ(nombres(dir_ / "otra"), std::vector<std::string>{"informe.txt"});
    // A link to a file not yet there creates that file.
    fs::create_symlink("otra/nuevo.txt", dir_ / "roto");
    escribeAtomico((dir_ / "roto").string(), "nuevo", "el informe");
    EXPECT_TRUE(fs::is_symlink(dir_ / "roto"));
    EXPECT_EQ(lee(dir_ / "otra" / "nuevo.txt"), "nuevo");
}

TEST_F(Escritura, FifoEscritaDirectamente) {
    const fs::path fifo = dir_ / "tuberia";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the reader runs on another
    // thread before the write. is_fifo afterwards shows the FIFO was written into, not renamed
    // over.
    auto lector = std::async(std::launch::async, [&] { return lee(fifo); });
    escribeAtomico(fifo.string(), "por la tuberia", "el informe");
    EXPECT_EQ(lector.get(), "por la tuberia");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"tuberia"});
}

TEST_F(Escritura, FallosNombranLaRutaYLaRazon) {
    struct Caso {
        fs::path ruta;
        const char* razon;
    } casos[] = {
        {dir_ / "no" / "x.txt", "al crear el archivo temporal): no existe"},
        {dir_, "es una carpeta"},
        {"/dev/full", "al escribir): no queda espacio en el dispositivo"},
        {dir_ / "bucle", "los enlaces simbólicos forman un bucle"},
    };
    // A link that names itself, so resolving it loops; this gives the fourth case its reason.
    fs::create_symlink("bucle", dir_ / "bucle");
    for (const auto& c : casos) {
        const std::string m = error(c.ruta);
        EXPECT_NE(m.find("No se pudo guardar el informe en \"" + c.ruta.string() + "\""), std::string::npos) << m;
        EXPECT_NE(m.find(c.razon), std::string::npos) << m;
    }
    // /dev/full must still be a character device, and the folder must hold only the loop link. No
    // failed case may leave a temporary or replace its target.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"bucle"});
}

}  // namespace
}  // namespace autoclave::cli
