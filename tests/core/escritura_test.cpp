// The one writer of every output: files replaced whole through a temporary
// file of their own, keeping owner and permissions; symbolic links followed;
// devices and FIFOs written in place; a set of outputs written all or none.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "data/error.h"
#include "data/escritura.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;

class Escritura : public ::testing::Test {
protected:
    fs::path dir_;
    void SetUp() override {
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
    std::string error(const fs::path& p) {
        try {
            escribeAtomico(p.string(), "informe", "el informe");
        } catch (const ErrorEjecucion& e) {
            return e.what();
        }
        return "(sin error)";
    }
};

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

TEST_F(Escritura, FifoEscritaDirectamente) {
    const fs::path fifo = dir_ / "tuberia";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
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
    fs::create_symlink("bucle", dir_ / "bucle");
    for (const auto& c : casos) {
        const std::string m = error(c.ruta);
        EXPECT_NE(m.find("No se pudo guardar el informe en \"" + c.ruta.string() + "\""), std::string::npos) << m;
        EXPECT_NE(m.find(c.razon), std::string::npos) << m;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"bucle"});
}

constexpr uid_t kOtro = 65534;  // nobody
constexpr gid_t kOtroGrupo = 65534;

// `accion` in a child process running as another user (nobody); its exit
// status: 0 when `accion` returned, 1 when it raised ErrorEjecucion (its
// message in `mensaje`), other values when the switch failed.
int comoOtroUsuario(const std::function<void()>& accion, std::string& mensaje) {
    int tubo[2];
    if (::pipe(tubo) != 0) return -1;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kOtroGrupo, kOtroGrupo, kOtroGrupo) != 0 ||
            ::setresuid(kOtro, kOtro, kOtro) != 0)
            ::_exit(3);
        try {
            accion();
        } catch (const ErrorEjecucion& e) {
            const std::string m = e.what();
            (void)!::write(tubo[1], m.data(), m.size());
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    char buf[512];
    ssize_t n;
    mensaje.clear();
    while ((n = ::read(tubo[0], buf, sizeof buf)) > 0) mensaje.append(buf, static_cast<size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST_F(Escritura, ReemplazoConservaDuenoGrupoYPermisos) {
    const fs::path f = dir_ / "informe.txt";
    escribe(f, "viejo");
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
    if (::chown(f.c_str(), kOtro, kOtroGrupo) != 0) GTEST_SKIP() << "sin permiso para dar un archivo a otro usuario";
    escribeAtomico(f.string(), "nuevo", "el informe");
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(lee(f), "nuevo");
    EXPECT_EQ(st.st_uid, kOtro);
    EXPECT_EQ(st.st_gid, kOtroGrupo);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"informe.txt"});
}

TEST_F(Escritura, OtroUsuarioNoReemplazaLoQueNoPuedeEscribir) {
    if (::geteuid() != 0) GTEST_SKIP() << "cambiar de usuario necesita root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);  // the folder lets anyone create the temporary file
    struct Caso {
        const char* nombre;
        mode_t modo;
        const char* contenido;  // what the file holds afterwards
        int estado;
    } casos[] = {
        // Read-only to its user: refused, not replaced by the writable folder.
        {"solo-lectura", 0444, "viejo", 1},
        // Someone else's, writable by all: rewritten where it is, so it stays theirs.
        {"ajeno-escribible", 0666, "nuevo", 0},
        // Someone else's, not writable by this user.
        {"ajeno", 0644, "viejo", 1},
    };
    // Writable by the user in a folder closed to them: rewritten where it is.
    const fs::path cerrada = dir_ / "cerrada";
    fs::create_directory(cerrada);
    escribe(cerrada / "informe.txt", "viejo");
    ASSERT_EQ(::chmod((cerrada / "informe.txt").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(cerrada.c_str(), 0755), 0);
    std::string m;
    EXPECT_EQ(comoOtroUsuario([&] { escribeAtomico((cerrada / "informe.txt").string(), "nuevo", "el informe"); }, m), 0) << m;
    EXPECT_EQ(lee(cerrada / "informe.txt"), "nuevo");
    EXPECT_EQ(nombres(cerrada), std::vector<std::string>{"informe.txt"});
    fs::remove_all(cerrada);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path f = dir_ / c.nombre;
        escribe(f, "viejo");
        ASSERT_EQ(::chmod(f.c_str(), c.modo), 0);
        if (std::string(c.nombre) == "solo-lectura") ASSERT_EQ(::chown(f.c_str(), kOtro, kOtroGrupo), 0);
        std::string mensaje;
        const int estado = comoOtroUsuario([&] { escribeAtomico(f.string(), "nuevo", "el informe"); }, mensaje);
        ASSERT_NE(estado, 3) << "no se pudo pasar al usuario nobody";
        EXPECT_EQ(estado, c.estado) << mensaje;
        if (c.estado == 1) EXPECT_NE(mensaje.find("permiso denegado"), std::string::npos) << mensaje;
        EXPECT_EQ(lee(f), c.contenido);
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modo);
        EXPECT_EQ(st.st_uid, std::string(c.nombre) == "solo-lectura" ? kOtro : 0u);
    }
    EXPECT_EQ(nombres(dir_), (std::vector<std::string>{"ajeno", "ajeno-escribible", "solo-lectura"}));
}

TEST_F(Escritura, ArchivoConOtrosNombresSeReescribeEnSuSitio) {
    const fs::path f = dir_ / "informe.txt", otro = dir_ / "copia.txt";
    escribe(f, "viejo");
    fs::create_hard_link(f, otro);
    escribeAtomico(f.string(), "nuevo", "el informe");
    EXPECT_EQ(lee(otro), "nuevo");
    EXPECT_EQ(fs::hard_link_count(f), 2u);
}

TEST_F(Escritura, DispositivoEscritoEnSuSitio) {
    const fs::path nulo = dir_ / "nulo";
    if (::mknod(nulo.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "no se puede crear un dispositivo aquí: " << std::strerror(errno);
    escribeAtomico(nulo.string(), "al vacío", "el informe");
    EXPECT_TRUE(fs::is_character_file(nulo));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"nulo"});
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
    // An in-place output that fails at the end (a full device) stops the renames.
    {
        LoteEscritura lote;
        lote.agrega(a.string(), "a nuevo", "el informe");
        lote.agrega(b.string(), "b nuevo", "el estudio");
        lote.agrega("/dev/full", "x", "el informe PDF");
        EXPECT_THROW(lote.confirma(), ErrorEjecucion);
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
