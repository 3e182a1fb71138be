// Every output of autoclave-cli onto every kind of target: each goes through
// the one writer, so a FIFO or a device is written in place, a link keeps
// pointing where it did, a loop is an error, and a file keeps its owner and
// permissions or is refused when its user may not write it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "tests/cli/orden.h"

namespace {

namespace fs = std::filesystem;

using pruebas::Resultado;
using pruebas::shell;

std::string lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Escritor {
    const char* nombre;
    std::string (*orden)(const std::string& destino);  // arguments writing to `destino`
    const char* inicio;                                // how its bytes start
    const char* que;                                   // what its messages call it
};

const Escritor kEscritores[] = {
    {"informe", [](const std::string& d) { return "--salida '" + d + "'"; }, "Resultado de la Simulacion\r\n",
     "el informe"},
    {"PDF", [](const std::string& d) { return "--pdf '" + d + "'"; }, "%PDF-", "el informe PDF"},
    {"estudio", [](const std::string& d) { return "--barrido 218:220:2 --salida '" + d + "'"; }, "temperatura_F,",
     "el estudio"},
};

class Destinos : public ::testing::Test {
protected:
    fs::path dir_;
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("autoclave-destinos-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (auto& f : fs::directory_iterator(AUTOCLAVE_SHARE))
            if (f.path().extension() == ".txt") fs::copy_file(f.path(), dir_ / f.path().filename());
        // Another user may work here too.
        fs::permissions(dir_, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(dir_); }
    Resultado ejecuta(const std::string& args, const std::string& usuario = "") {
        return shell("{ cd '" + dir_.string() + "' && timeout 60 " + usuario + " '" AUTOCLAVE_CLI "' " + args +
                     " > /dev/null; }");
    }
    std::vector<std::string> temporales() {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(".autoclave-", 0) == 0) r.push_back(e.path().string());
        return r;
    }
};

TEST_F(Destinos, CadaSalidaEnCadaClaseDeDestino) {
    for (const Escritor& w : kEscritores) {
        SCOPED_TRACE(w.nombre);

        // A new file, and a file replaced that keeps owner, group and permissions.
        const fs::path f = dir_ / "salida";
        Resultado r = ejecuta(w.orden(f.string()));
        ASSERT_EQ(r.estado, 0) << r.salida;
        EXPECT_EQ(lee(f).rfind(w.inicio, 0), 0u);
        std::ofstream(f) << "viejo";
        ASSERT_EQ(::chmod(f.c_str(), 0604), 0);
        const bool ajeno = ::chown(f.c_str(), 65534, 65534) == 0;
        r = ejecuta(w.orden(f.string()));
        ASSERT_EQ(r.estado, 0) << r.salida;
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        if (ajeno) EXPECT_EQ(st.st_uid, 65534u);
        if (ajeno) EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(lee(f).rfind(w.inicio, 0), 0u);

        // A symbolic link keeps pointing at its target, which gets the bytes.
        fs::create_directory(dir_ / "otra");
        fs::create_symlink("otra/destino", dir_ / "enlace");
        r = ejecuta(w.orden("enlace"));
        ASSERT_EQ(r.estado, 0) << r.salida;
        EXPECT_TRUE(fs::is_symlink(dir_ / "enlace"));
        EXPECT_EQ(lee(dir_ / "otra" / "destino").rfind(w.inicio, 0), 0u);

        // A FIFO with a reader stays a FIFO, and the reader gets everything.
        const fs::path fifo = dir_ / "tuberia";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
        auto lector = std::async(std::launch::async, [&] { return lee(fifo); });
        r = ejecuta(w.orden(fifo.string()));
        EXPECT_EQ(r.estado, 0) << r.salida;
        const std::string leido = lector.get();
        EXPECT_EQ(leido.rfind(w.inicio, 0), 0u) << leido.substr(0, 40);
        if (std::string(w.nombre) == "PDF") EXPECT_NE(leido.find("%%EOF"), std::string::npos);
        EXPECT_TRUE(fs::is_fifo(fifo));

        // A device node stays a device.
        const fs::path nulo = dir_ / "nulo";
        if (::mknod(nulo.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
            r = ejecuta(w.orden(nulo.string()));
            EXPECT_EQ(r.estado, 0) << r.salida;
            EXPECT_TRUE(fs::is_character_file(nulo));
        } else {
            std::cout << "[ AVISO ] sin permiso para crear un dispositivo: solo /dev/null\n";
        }
        r = ejecuta(w.orden("/dev/null"));
        EXPECT_EQ(r.estado, 0) << r.salida;
        EXPECT_TRUE(fs::is_character_file("/dev/null"));

        // A link loop is an error, and nothing is left behind.
        fs::create_symlink("bucle", dir_ / "bucle");
        r = ejecuta(w.orden("bucle"));
        EXPECT_EQ(r.estado, 1) << r.salida;
        EXPECT_NE(r.salida.find(std::string("No se pudo guardar ") + w.que + " en \"bucle\""), std::string::npos)
            << r.salida;
        EXPECT_NE(r.salida.find("los enlaces simbólicos forman un bucle"), std::string::npos) << r.salida;

        EXPECT_TRUE(temporales().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(Destinos, UnArchivoQueElUsuarioNoPuedeEscribirSeRechaza) {
    if (::geteuid() != 0) GTEST_SKIP() << "cambiar de usuario necesita root";
    if (shell("setpriv --version").estado != 0) GTEST_SKIP() << "falta setpriv";
    const std::string nadie = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (shell(nadie + " test -x '" AUTOCLAVE_CLI "'").estado != 0)
        GTEST_SKIP() << "el usuario nobody no puede ejecutar " AUTOCLAVE_CLI " (una carpeta cerrada en su ruta)";
    for (const Escritor& w : kEscritores) {
        SCOPED_TRACE(w.nombre);
        struct Caso {
            const char* archivo;
            mode_t modo;
            uid_t dueno;
            bool escrito;
        } casos[] = {
            {"suyo-solo-lectura", 0444, 65534, false},  // the folder is writable: still refused
            {"ajeno", 0644, 0, false},
            {"ajeno-escribible", 0666, 0, true},         // rewritten in place: stays root's
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.archivo);
            const fs::path f = dir_ / c.archivo;
            std::ofstream(f) << "viejo";
            ASSERT_EQ(::chown(f.c_str(), c.dueno, c.dueno), 0);
            ASSERT_EQ(::chmod(f.c_str(), c.modo), 0);
            const Resultado r = ejecuta(w.orden(f.string()), nadie);
            struct stat st {};
            ASSERT_EQ(::stat(f.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, c.dueno);
            EXPECT_EQ(st.st_mode & 07777, c.modo);
            if (c.escrito) {
                EXPECT_EQ(r.estado, 0) << r.salida;
                EXPECT_EQ(lee(f).rfind(w.inicio, 0), 0u);
            } else {
                EXPECT_EQ(r.estado, 1) << r.salida;
                EXPECT_NE(r.salida.find("permiso denegado"), std::string::npos) << r.salida;
                EXPECT_EQ(lee(f), "viejo");
            }
        }
        EXPECT_TRUE(temporales().empty());
    }
}

}  // namespace
