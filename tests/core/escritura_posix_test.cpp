// The writer on POSIX systems: FIFOs and devices written in place, owner
// and group kept, other users' files left as they are.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "carpeta_escritura.h"
#include "data/error.h"
#include "data/escritura.h"

namespace autoclave {
namespace {

TEST_F(Escritura, FifoEscritaDirectamente) {
    const fs::path fifo = dir_ / "tuberia";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto lector = std::async(std::launch::async, [&] { return lee(fifo); });
    escribeAtomico(fifo.string(), "por la tuberia", "el informe");
    EXPECT_EQ(lector.get(), "por la tuberia");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"tuberia"});
}

TEST_F(Escritura, DispositivoLlenoNombraLaRazon) {
    const std::string m = error("/dev/full");
    EXPECT_NE(m.find("No se pudo guardar el informe en \"/dev/full\""), std::string::npos) << m;
    EXPECT_NE(m.find("al escribir): no queda espacio en el dispositivo"), std::string::npos) << m;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(Escritura, UnDispositivoLlenoDetieneElLote) {
    const fs::path a = dir_ / "a.txt", b = dir_ / "b.txt";
    escribe(a, "a viejo");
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

TEST_F(Escritura, DispositivoEscritoEnSuSitio) {
    const fs::path nulo = dir_ / "nulo";
    if (::mknod(nulo.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "no se puede crear un dispositivo aquí: " << std::strerror(errno);
    escribeAtomico(nulo.string(), "al vacío", "el informe");
    EXPECT_TRUE(fs::is_character_file(nulo));
    EXPECT_EQ(nombres(dir_), std::vector<std::string>{"nulo"});
}

}  // namespace
}  // namespace autoclave
