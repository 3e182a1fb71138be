// Data and help files that exist but are not what they should be: each is
// an error that names the file and says what happened, without blocking,
// exhausting memory or ending the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/archivo.h"
#include "data/error.h"
#include "data/fallo.h"
#include "data/propiedad.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/estadosim.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;
using Archivos = prueba::CarpetaDatos;

using prueba::mensajeDe;

// Each case puts something that is not a regular file at propiedades.txt and asks propiedad for a
// value, which has to read that table. The message must hold the case's text and the table's path
// in quotes.
TEST_F(Archivos, LoQueNoEsUnArchivoNormalSeRechazaSinLeerlo) {
    const fs::path tabla = carpeta_ / "propiedades.txt";
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        const char* mensaje;
    } casos[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(tabla.c_str(), 0600), 0); }, "no es un archivo normal: es una tubería (FIFO)"},
        {"carpeta", [&] { fs::create_directory(tabla); }, "no es un archivo normal: es una carpeta"},
        {"/dev/zero", [&] { fs::create_symlink("/dev/zero", tabla); }, "no es un archivo normal: es un dispositivo"},
        {"bucle", [&] { fs::create_symlink("propiedades.txt", tabla); }, "los enlaces simbólicos forman un bucle"},
        {"enlace roto", [&] { fs::create_symlink("nada.txt", tabla); }, "No se encontró el archivo"},
        {"enorme", [&] { fs::resize_file(tabla, kLimiteArchivo + 1); }, "es demasiado grande (1048577 bytes"},
        {"no existe", [] {}, "No se encontró el archivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The table is deleted first so each preparation can create its own kind of entry at that
        // path.
        borraArchivo("propiedades.txt");
        // resize_file needs an existing file, so one is written and then grown, with zero bytes,
        // to one past kLimiteArchivo; the message reads 1048577, so the limit is 1048576 bytes.
        if (std::string(c.nombre) == "enorme") escribeArchivo("propiedades.txt", "32,1,1,1,1,1,1\n");
        c.prepara();
        const std::string m = mensajeDe([] { propiedad(218, 0, 1); });
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
        EXPECT_NE(m.find("\"" + tabla.string() + "\""), std::string::npos) << m;
        // remove_all, because the "carpeta" case leaves a directory at the path.
        fs::remove_all(tabla);
    }
    // A link to a regular file is read as that file.
    fs::copy_file(AUTOCLAVE_SHARE "/propiedades.txt", carpeta_ / "vapor.txt");
    // The relative target resolves from the link's own folder, where vapor.txt was copied.
    fs::create_symlink("vapor.txt", tabla);
    // 212 °F is water's boiling point at one atmosphere, about 14.7 psi, so the read went through
    // the link to the real table.
    EXPECT_NEAR(propiedad(212, 0, 1), 14.7, 0.01);
}

TEST_F(Archivos, SinPermisoDiceQueFaltaElPermiso) {
    // Root ignores permission bits, so mode 0 would not stop the read and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    ::chmod((carpeta_ / "propiedades.txt").c_str(), 0);
    const std::string m = mensajeDe([] { propiedad(218, 0, 1); });
    EXPECT_NE(m.find("permiso denegado"), std::string::npos) << m;
    EXPECT_NE(m.find("propiedades.txt"), std::string::npos) << m;
}

TEST_F(Archivos, CarpetaDeTrabajoBorrada) {
    const fs::path borrada = carpeta_ / "borrada";
    fs::create_directory(borrada);
    fs::current_path(borrada);
    // The process is left inside a folder that no longer exists, so a relative path to the table
    // cannot resolve.
    fs::remove(borrada);
    const std::string m = mensajeDe([] { propiedad(218, 0, 1); });
    EXPECT_NE(m.find("la carpeta de trabajo no está disponible"), std::string::npos) << m;
    EXPECT_NE(m.find("propiedades.txt"), std::string::npos) << m;
}

TEST_F(Archivos, AyudaEnormeOFifo) {
    EstadoSim est;
    fs::resize_file(carpeta_ / kAyudaAutoclave, kLimiteArchivo + 1);
    EXPECT_NE(mensajeDe([&] { cargaEstado(est, carpeta_.string()); }).find("demasiado grande"), std::string::npos);
    fs::remove(carpeta_ / kAyudaAutoclave);
    // Opening a FIFO for reading would wait for a writer; the expected message shows it is refused
    // instead.
    ASSERT_EQ(::mkfifo((carpeta_ / kAyudaAutoclave).c_str(), 0600), 0);
    EXPECT_NE(mensajeDe([&] { cargaEstado(est, carpeta_.string()); }).find("FIFO"), std::string::npos);
    // Exactly at the limit is still a help file.
    fs::remove(carpeta_ / kAyudaAutoclave);
    // A file of exactly kLimiteArchivo bytes loads in full into sContenido.
    escribeArchivo(kAyudaAutoclave, std::string(kLimiteArchivo, 'a'));
    EXPECT_NO_THROW(cargaEstado(est, carpeta_.string()));
    EXPECT_EQ(est.sContenido.size(), kLimiteArchivo);
}

// Whatever kind of failure reaches an event handler, the operator reads what happened.
TEST(DescribeFallo, CadaClaseDeFallo) {
    // Any exception is caught and handed to describeFallo as std::current_exception; "(sin error)"
    // marks a lambda that returned normally.
    auto describe = [](auto&& lanza) {
        try {
            lanza();
        } catch (...) {
            return describeFallo(std::current_exception());
        }
        return std::string("(sin error)");
    };
    EXPECT_EQ(describe([] { throw ErrorEjecucion("Número no válido \"x\""); }), "Número no válido \"x\"");
    EXPECT_EQ(describe([] { throw std::bad_alloc(); }), "Memoria insuficiente");
    // file_size on a missing path throws std::filesystem::error, whose text is given in Spanish
    // together with the quoted path.
    EXPECT_EQ(describe([] { (void)fs::file_size("/no/existe/carpeta"); }),
              "Error del sistema de archivos: no existe (\"/no/existe/carpeta\")");
    EXPECT_EQ(describe([] { throw std::out_of_range("vector"); }), "Error inesperado: vector");
    // An exception that is not derived from std::exception has no text, so only the label remains.
    EXPECT_EQ(describe([] { throw 7; }), "Error inesperado");
}

}  // namespace
}  // namespace autoclave
