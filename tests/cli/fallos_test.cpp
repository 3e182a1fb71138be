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
        // One folder per process, not per test; each SetUp clears it first, so leftovers of a
        // killed run do not leak into this one.
        dir_ = fs::temp_directory_path() / ("autoclave-fallos-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Only the .txt tables are copied, giving a working folder whose tables the cases can
        // damage without touching the shipped ones.
        for (auto& f : fs::directory_iterator(AUTOCLAVE_SHARE))
            if (f.path().extension() == ".txt") fs::copy_file(f.path(), dir_ / f.path().filename());
    }
    void TearDown() override { fs::remove_all(dir_); }
    // timeout ends a run that hangs with a nonzero status instead of stalling the suite, for
    // instance one blocked opening a FIFO table.
    Resultado ejecuta(const std::string& args) {
        // Braced, so that a redirection of the standard output in `args` leaves the errors apart.
        return shell("{ cd '" + dir_.string() + "' && timeout 20 '" AUTOCLAVE_CLI "' " + args + "; }");
    }
    void reemplaza(const std::string& archivo, const std::string& de, const std::string& a) {
        std::ifstream f(dir_ / archivo, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), {});
        // Only the first occurrence is replaced. The ASSERT fails the test when the text is
        // absent, so a case never runs on an undamaged table.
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
             // A FIFO with no writer, where a reader would block. The test expects the file to be
             // refused by its type, within the timeout.
             fs::remove(f.dir_ / "latitud.txt");
             ASSERT_EQ(::mkfifo((f.dir_ / "latitud.txt").c_str(), 0600), 0);
         }, "es una tubería (FIFO)"},
        {"/dev/zero", [](Fallos& f) {
             // A link to /dev/zero, an endless source of bytes, which must be refused as a device.
             fs::remove(f.dir_ / "propiedades.txt");
             fs::create_symlink("/dev/zero", f.dir_ / "propiedades.txt");
         }, "es un dispositivo"},
        {"bucle", [](Fallos& f) {
             // A link that names itself, so resolving propiedades.txt loops.
             fs::remove(f.dir_ / "propiedades.txt");
             fs::create_symlink("propiedades.txt", f.dir_ / "propiedades.txt");
         }, "los enlaces simbólicos forman un bucle"},
    };
    // Each case damages the tables, so TearDown then SetUp restore a fresh copy before the next
    // case. Inserting "1," after "50," adds one number to that row, and the decimal comma turns
    // one number into two, so both are refused by their count.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.dana(*this);
        Resultado r = ejecuta("--salida informe.txt");
        EXPECT_EQ(r.estado, 1) << r.salida;
        // rfind at position 0 checks that the output starts with "ERROR: ", so nothing was printed
        // before the error.
        EXPECT_EQ(r.salida.rfind("ERROR: ", 0), 0u) << r.salida;
        EXPECT_NE(r.salida.find(c.mensaje), std::string::npos) << r.salida;
        EXPECT_FALSE(fs::exists(dir_ / "informe.txt"));
        TearDown();
        SetUp();
    }
}

TEST_F(Fallos, CarpetaDeTrabajoBorrada) {
    // The shell enters d and removes it, so the program starts in a working folder that no longer
    // exists and cannot open its relative table paths.
    Resultado r = shell("mkdir '" + dir_.string() + "/d' && cd '" + dir_.string() + "/d' && rmdir ../d && '" AUTOCLAVE_CLI "'");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("ERROR: No se pudo leer el archivo \"propiedades.txt\": la carpeta de trabajo no está disponible"),
              std::string::npos) << r.salida;
}

TEST_F(Fallos, SalidaQueNoSePuedeEscribir) {
    // Every text the program prints, into a full device and into a closed
    // standard output: status 1 and the reason, never a silent cut.
    struct Caso {
        const char* args;
        const char* redireccion;
        const char* mensaje;
    } casos[] = {
        {"", "> /dev/full", "ERROR: No se pudo escribir la salida estándar: no queda espacio en el dispositivo"},
        {"", ">&-", "ERROR: No se pudo escribir la salida estándar: la salida está cerrada"},
        {"--json --ciclo", "> /dev/full", "ERROR: No se pudo escribir la salida estándar: no queda espacio"},
        {"--barrido 218:258:0.5 --aspersores ambos", "> /dev/full",
         "ERROR: No se pudo escribir la salida estándar: no queda espacio"},
        {"--barrido 218:220:2", ">&-", "ERROR: No se pudo escribir la salida estándar: la salida está cerrada"},
        {"--help", "> /dev/full", "ERROR: No se pudo escribir la salida estándar: no queda espacio"},
        {"--salida /dev/full", "", "ERROR: No se pudo guardar el informe en \"/dev/full\" (al escribir): no queda espacio"},
        {"--barrido 218:220:2 --salida /dev/full", "",
         "ERROR: No se pudo guardar el estudio en \"/dev/full\" (al escribir): no queda espacio"},
        {"--pdf /dev/full", "", "ERROR: No se pudo guardar el informe PDF en \"/dev/full\" (al escribir): no queda espacio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.args) + " " + c.redireccion);
        // The 2>&1 after the braces sends standard error to the pipe, while the redirection inside
        // applies only to standard output. So the message survives a full device or a closed
        // standard output, and ">&-" is the case where fd 1 is closed.
        const Resultado r = shell("{ cd '" + dir_.string() + "' && '" AUTOCLAVE_CLI "' " + c.args + " " +
                                  c.redireccion + "; } 2>&1");
        EXPECT_EQ(r.estado, 1) << r.salida;
        EXPECT_NE(r.salida.find(c.mensaje), std::string::npos) << r.salida;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    // /dev/stdout is written in place: the report in Windows-1252, then the text.
    const Resultado r = ejecuta("--salida /dev/stdout");
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_EQ(r.salida.rfind("Resultado de la Simulacion\r\n", 0), 0u) << r.salida;
    EXPECT_NE(r.salida.find("\nResultado de la Simulacion\n"), std::string::npos) << r.salida;
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
}

TEST_F(Fallos, UnaSalidaQueFallaNoDejaLasOtras) {
    // Earlier files of the run stay as they were when a later output fails.
    const std::string viejo = "informe anterior";
    // R.txt holds known text, so any case that touched it before failing shows up as a change.
    std::ofstream(dir_ / "R.txt", std::ios::binary) << viejo;
    struct Caso {
        const char* args;
        const char* mensaje;
    } casos[] = {
        {"--salida R.txt --pdf no/x.pdf", "No se pudo guardar el informe PDF en \"no/x.pdf\""},
        {"--salida R.txt --pdf /dev/full", "no queda espacio"},
        {"--salida nuevo.txt --pdf no/x.pdf", "no existe"},
        {"--pdf nuevo.pdf --salida no/x.txt", "No se pudo guardar el informe en \"no/x.txt\""},
        {"--salida R.txt --pdf nuevo.pdf --ciclo > /dev/full", "No se pudo escribir la salida estándar"},
    };
    // The failing output comes after or before one that would succeed, and the last case fails
    // only at standard output. In each case R.txt keeps its old text and neither nuevo file
    // appears.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args);
        const Resultado r = ejecuta(c.args);
        EXPECT_EQ(r.estado, 1) << r.salida;
        EXPECT_NE(r.salida.find(c.mensaje), std::string::npos) << r.salida;
        std::ifstream f(dir_ / "R.txt", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), viejo);
        EXPECT_FALSE(fs::exists(dir_ / "nuevo.txt"));
        EXPECT_FALSE(fs::exists(dir_ / "nuevo.pdf"));
        // No entry may start with ".autoclave-"; a temporary left by a failed output would show
        // here.
        for (auto& e : fs::directory_iterator(dir_))
            EXPECT_EQ(e.path().filename().string().rfind(".autoclave-", 0), std::string::npos) << e.path();
    }
    // When all of them can be written, all of them are.
    const Resultado r = ejecuta("--salida R.txt --pdf nuevo.pdf");
    // The same pair with both paths writable gives status 0, a new nuevo.pdf, and R.txt replaced
    // by a report starting with the CRLF title line.
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_TRUE(fs::exists(dir_ / "nuevo.pdf"));
    std::ifstream f(dir_ / "R.txt", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}).rfind("Resultado de la Simulacion\r\n", 0), 0u);
}

}  // namespace
