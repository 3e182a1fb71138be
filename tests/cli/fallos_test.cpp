// autoclave-cli when something is wrong around it: damaged or unreadable
// tables, a removed working folder, an output that cannot be written. Each
// ends with status 1 and an ERROR line, and writes no report.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/cli/orden.h"

namespace {

namespace fs = std::filesystem;

using pruebas::Resultado;
using pruebas::shell;

class Fallos : public ::testing::Test {
public:
    fs::path dir_;
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("autoclave-fallos-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (auto& f : fs::directory_iterator(AUTOCLAVE_SHARE))
            if (f.path().extension() == ".txt") fs::copy_file(f.path(), dir_ / f.path().filename());
    }
    void TearDown() override { fs::remove_all(dir_); }
    Resultado ejecuta(const std::string& args) {
        return shell("cd '" + dir_.string() + "' && timeout 20 '" AUTOCLAVE_CLI "' " + args);
    }
    void reemplaza(const std::string& archivo, const std::string& de, const std::string& a) {
        std::ifstream f(dir_ / archivo, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), {});
        const size_t i = s.find(de);
        ASSERT_NE(i, std::string::npos) << de;
        s.replace(i, de.size(), a);
        std::ofstream(dir_ / archivo, std::ios::binary) << s;
    }
};

TEST_F(Fallos, TablaDanadaOIlegibleTerminaConEstado1) {
    struct Caso {
        const char* nombre;
        std::function<void(Fallos&)> dana;
        const char* mensaje;
    } casos[] = {
        {"columna de más", [](Fallos& f) { f.reemplaza("propiedades.txt", "\n50,", "\n50,1,"); },
         "propiedades.txt\", línea 3: la fila tiene 8 números"},
        {"coma decimal", [](Fallos& f) { f.reemplaza("propiedades.txt", "\n50,0.178", "\n50,0,178"); },
         "línea 3: la fila tiene 8 números"},
        {"celda absurda", [](Fallos& f) { f.reemplaza("propiedades.txt", ",180.17994,", ",-1e30,"); },
         "hf = -1E+30"},
        {"signo doble", [](Fallos& f) { f.reemplaza("temperatura.txt", "-2.21", "+-2.21"); }, "\"+-2.21\""},
        {"-nan", [](Fallos& f) { f.reemplaza("temperatura.txt", "-2.21", "-nan"); }, "\"-nan\""},
        {"-inf", [](Fallos& f) { f.reemplaza("latitud.txt", "1.7173", "-inf"); }, "\"-inf\""},
        {"-infinity", [](Fallos& f) { f.reemplaza("Propiedades del aire.txt", "0.71576989", "-infinity"); },
         "\"-infinity\""},
        {"latitud al revés", [](Fallos& f) {
             std::ifstream l(f.dir_ / "latitud.txt");
             std::string a, b;
             std::getline(l, a);
             std::getline(l, b);
             l.close();
             std::ofstream(f.dir_ / "latitud.txt") << b << "\n" << a << "\n";
         }, "latitud.txt\", línea 1: la cabecera"},
        {"FIFO", [](Fallos& f) {
             fs::remove(f.dir_ / "latitud.txt");
             ASSERT_EQ(::mkfifo((f.dir_ / "latitud.txt").c_str(), 0600), 0);
         }, "es una tubería (FIFO)"},
        {"/dev/zero", [](Fallos& f) {
             fs::remove(f.dir_ / "propiedades.txt");
             fs::create_symlink("/dev/zero", f.dir_ / "propiedades.txt");
         }, "es un dispositivo"},
        {"bucle", [](Fallos& f) {
             fs::remove(f.dir_ / "propiedades.txt");
             fs::create_symlink("propiedades.txt", f.dir_ / "propiedades.txt");
         }, "los enlaces simbólicos forman un bucle"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.dana(*this);
        Resultado r = ejecuta("--salida informe.txt");
        EXPECT_EQ(r.estado, 1) << r.salida;
        EXPECT_EQ(r.salida.rfind("ERROR: ", 0), 0u) << r.salida;
        EXPECT_NE(r.salida.find(c.mensaje), std::string::npos) << r.salida;
        EXPECT_FALSE(fs::exists(dir_ / "informe.txt"));
        TearDown();
        SetUp();
    }
}

TEST_F(Fallos, CarpetaDeTrabajoBorrada) {
    Resultado r = shell("mkdir '" + dir_.string() + "/d' && cd '" + dir_.string() + "/d' && rmdir ../d && '" AUTOCLAVE_CLI "'");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("ERROR: No se pudo leer el archivo \"propiedades.txt\": la carpeta de trabajo no está disponible"),
              std::string::npos) << r.salida;
}

TEST_F(Fallos, SalidaQueNoSePuedeEscribir) {
    // The report into a full device, and the standard output into one.
    Resultado r = ejecuta("--salida /dev/full");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("ERROR: No se pudo guardar el informe en \"/dev/full\" (al escribir): no queda espacio"),
              std::string::npos) << r.salida;
    r = shell("{ cd '" + dir_.string() + "' && '" AUTOCLAVE_CLI "' > /dev/full; }");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("ERROR: no se pudo escribir la salida estándar"), std::string::npos) << r.salida;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    // /dev/stdout is written in place: the report in Windows-1252, then the text.
    r = ejecuta("--salida /dev/stdout");
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_EQ(r.salida.rfind("Resultado de la Simulacion\r\n", 0), 0u) << r.salida;
    EXPECT_NE(r.salida.find("\nResultado de la Simulacion\n"), std::string::npos) << r.salida;
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
}

}  // namespace
