// The file reader's standard C++ form: the same refusals, by the path's type
// and size, as the POSIX one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/archivo.h"
#include "data/error.h"
#include "data/sistema.h"
#include "tests/comun/mensaje_error.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;

#ifdef AUTOCLAVE_POSIX
#error "these tests are for the reader without POSIX"
#endif

// Runs the read through prueba::mensajeDe and returns the text it yields, so each case is compared
// by its error message.
std::string error(const std::string& ruta, std::uintmax_t limite) {
    return prueba::mensajeDe([&] { leeArchivo(ruta, limite); });
}

TEST(LecturaPortable, LeeLosBytesYRechazaLoQueNoEsUnArchivoPequeno) {
    // The random suffix keeps repeated or concurrent runs out of one another's folder.
    const fs::path dir = fs::temp_directory_path() / ("autoclave-lectura-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const fs::path f = dir / "tabla.txt";
    // Binary mode keeps the CRLF endings, so the file is exactly 10 bytes, one over the limit of 9
    // in the second case.
    std::ofstream(f, std::ios::binary) << "1,2\r\n3,4\r\n";
    EXPECT_EQ(leeArchivo(f.string(), 100), "1,2\r\n3,4\r\n");
    struct Caso {
        fs::path ruta;
        std::uintmax_t limite;
        std::string mensaje;
    } casos[] = {
        {dir, 100, "El archivo \"" + dir.string() + "\" no es un archivo normal: es una carpeta"},
        {f, 9, "El archivo \"" + f.string() + "\" es demasiado grande (10 bytes; el límite es 9)"},
        {dir / "no.txt", 100, "No se encontró el archivo \"" + (dir / "no.txt").string() + "\""},
    };
    // Three refusals: a folder, a file one byte too large and a missing path, each with its own
    // message.
    for (const auto& c : casos) EXPECT_EQ(error(c.ruta.string(), c.limite), c.mensaje);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace autoclave
