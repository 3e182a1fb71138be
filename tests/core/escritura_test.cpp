// The one writer of every output: files replaced whole through a temporary
// file of their own, keeping their permissions; symbolic links followed; a
// set of outputs written all or none. Built against both forms of the
// writer: the POSIX one here and the standard C++ one in tests/portable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "carpeta_escritura.h"
#include "data/error.h"
#include "data/escritura.h"

namespace autoclave {
namespace {

TEST_F(Escritura, ArchivoNuevoYReemplazado) {
    const fs::path f = dir_ / "Resultados.txt";
    escribe(dir_ / "Resultados.txt.tmp", "otro archivo");  // unrelated, must stay as it is
    escribeAtomico(f.string(), "uno\r\n", "el informe");
    EXPECT_EQ(lee(f), "uno\r\n");
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    escribeAtomico(f.string(), "dos", "el informe");
    EXPECT_EQ(lee(f), "dos");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(lee(dir_ / "Resultados.txt.tmp"), "otro archivo");
    EXPECT_EQ(nombres(dir_), (std::vector<std::string>{"Resultados.txt", "Resultados.txt.tmp"}));
    // The longest name a folder allows: the temporary file's name does not grow with it.
    const fs::path largo = dir_ / std::string(255, 'n');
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
    EXPECT_EQ(fs::read_symlink(dir_ / "relativo"), "otra/informe.txt");
    EXPECT_EQ(nombres(dir_ / "otra"), std::vector<std::string>{"informe.txt"});
    // A link to a file not yet there creates that file.
    fs::create_symlink("otra/nuevo.txt", dir_ / "roto");
    escribeAtomico((dir_ / "roto").string(), "nuevo", "el informe");
    EXPECT_TRUE(fs::is_symlink(dir_ / "roto"));
    EXPECT_EQ(lee(dir_ / "otra" / "nuevo.txt"), "nuevo");
}

TEST_F(Escritura, FallosNombranLaRutaYLaRazon) {
    struct Caso {
        fs::path ruta;
        const char* razon;
    } casos[] = {
        {dir_ / "no" / "x.txt", "al crear el archivo temporal): no existe"},
        {dir_, "es una carpeta"},
        {dir_ / "bucle", "los enlaces simbólicos forman un bucle"},
    };
    fs::create_symlink("bucle", dir_ / "bucle");
    for (const auto& c : casos) {
        const std::string m = error(c.ruta);
        EXPECT_NE(m.find("No se pudo guardar el informe en \"" + c.ruta.string() + "\""), std::string::npos) << m;
        EXPECT_NE(m.find(c.razon), std::string::npos) << m;
    }
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"bucle"});
}

TEST_F(Escritura, ArchivoConOtrosNombresSeReescribeEnSuSitio) {
    const fs::path f = dir_ / "informe.txt", otro = dir_ / "copia.txt";
    escribe(f, "viejo");
    fs::create_hard_link(f, otro);
    escribeAtomico(f.string(), "nuevo", "el informe");
    EXPECT_EQ(lee(otro), "nuevo");
    EXPECT_EQ(fs::hard_link_count(f), 2u);
}

TEST_F(Escritura, UnLoteSeEscribeEnteroONada) {
    const fs::path a = dir_ / "a.txt", b = dir_ / "b.txt";
    escribe(a, "a viejo");
    // The second output cannot be prepared: the first is not written either.
    {
        LoteEscritura lote;
        lote.agrega(a.string(), "a nuevo", "el informe");
        EXPECT_THROW(lote.agrega((dir_ / "no" / "b.txt").string(), "b", "el informe PDF"), ErrorEjecucion);
    }
    EXPECT_EQ(lee(a), "a viejo");
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"a.txt"});
    // All of them: written.
    LoteEscritura lote;
    lote.agrega(a.string(), "a nuevo", "el informe");
    lote.agrega(b.string(), "b nuevo", "el estudio");
    lote.confirma();
    EXPECT_EQ(lee(a), "a nuevo");
    EXPECT_EQ(lee(b), "b nuevo");
    EXPECT_EQ(nombres(dir_), (std::vector<std::string>{"a.txt", "b.txt"}));
}

}  // namespace
}  // namespace autoclave
