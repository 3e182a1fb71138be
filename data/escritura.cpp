#include "data/escritura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "data/archivo.h"
#include "data/error.h"

namespace autoclave {

namespace fs = std::filesystem;

namespace {

std::error_code ultimoError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// Every byte to `fd`, retrying short writes and interruptions.
std::error_code escribeTodo(int fd, const std::string& bytes) {
    size_t hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ultimoError();
        }
        hecho += static_cast<size_t>(n);
    }
    return {};
}

// Links into /proc stand for open descriptors (/dev/stdout, /dev/fd/N): the
// file behind one is in use by this or another process and is not replaced.
bool esEnlaceDeDescriptor(const std::string& p) { return p.rfind("/proc/", 0) == 0; }

class Fallo {
public:
    Fallo(const std::string& ruta, const std::string& que) : ruta_(ruta), que_(que) {}
    [[noreturn]] void operator()(const std::string& paso, std::error_code ec) const {
        throw ErrorEjecucion("No se pudo guardar " + que_ + " en \"" + ruta_ + "\" (" + paso + "): " +
                             razonDelSistema(ec));
    }

private:
    // Copies: the message outlives the pending output it is about.
    std::string ruta_;
    std::string que_;
};

std::string carpetaDe(const std::string& p) {
    const fs::path carpeta = fs::path(p).parent_path();
    return carpeta.empty() ? std::string(".") : carpeta.string();
}

void sincronizaCarpeta(const std::string& carpeta) {
    // The rename itself reaches the disk with the folder; where a folder
    // cannot be opened or synced, the file's own fsync is all there is.
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

struct LoteEscritura::Pendiente {
    enum class Modo { Reemplaza, EnSuSitio, SalidaEstandar } modo;
    std::string ruta;      // as given, for the messages
    std::string que;
    std::string destino;   // the file renamed over, or opened in place
    std::string temporal;  // Reemplaza: the temporary file, already synced
    std::string bytes;     // EnSuSitio, SalidaEstandar: what is written at commit
    bool truncar = false;  // EnSuSitio: a regular file, rewritten from its start
};

LoteEscritura::LoteEscritura() = default;

LoteEscritura::~LoteEscritura() { descarta(); }

void LoteEscritura::descarta() noexcept {
    for (auto& p : pendientes_)
        if (!p->temporal.empty()) {
            ::unlink(p->temporal.c_str());
            p->temporal.clear();
        }
    pendientes_.clear();
}

void LoteEscritura::agrega(const std::string& ruta, std::string bytes, const std::string& que) {
    auto p = std::make_unique<Pendiente>();
    p->ruta = ruta;
    p->que = que;
    const Fallo falla(p->ruta, p->que);
    if (ruta.empty()) falla("al abrir", std::make_error_code(std::errc::no_such_file_or_directory));

    // Follows the chain of symbolic links to the file it names.
    std::string destino = ruta;
    struct stat st {};
    bool existe = false;
    for (int saltos = 0;; ++saltos) {
        if (::lstat(destino.c_str(), &st) != 0) {
            if (errno != ENOENT) falla("al examinar la ruta", ultimoError());
            break;
        }
        existe = true;
        if (!S_ISLNK(st.st_mode)) break;
        if (saltos == 40) falla("al seguir los enlaces", std::make_error_code(std::errc::too_many_symbolic_link_levels));
        std::error_code ec;
        const fs::path enlace = fs::read_symlink(destino, ec);
        if (ec) falla("al leer el enlace", ec);
        destino = (enlace.is_absolute() ? enlace : fs::path(destino).parent_path() / enlace).string();
        existe = false;
        if (esEnlaceDeDescriptor(destino)) {
            // Written through the name given: the system resolves it to the open descriptor.
            if (::access(ruta.c_str(), W_OK) != 0) falla("al abrir", ultimoError());
            p->modo = Pendiente::Modo::EnSuSitio;
            p->destino = ruta;
            p->bytes = std::move(bytes);
            pendientes_.push_back(std::move(p));
            return;
        }
    }
    p->destino = destino;

    if (existe && S_ISDIR(st.st_mode)) falla("al abrir", std::make_error_code(std::errc::is_a_directory));
    if (existe && S_ISSOCK(st.st_mode)) falla("al abrir", std::make_error_code(std::errc::no_such_device_or_address));
    if (existe && (::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0))
        falla("al comprobar el permiso de escritura", ultimoError());
    if (existe && !S_ISREG(st.st_mode)) {
        // A FIFO or a device receives the bytes as they are written.
        p->modo = Pendiente::Modo::EnSuSitio;
        p->bytes = std::move(bytes);
        pendientes_.push_back(std::move(p));
        return;
    }

    // A short name of its own in the same folder: never an existing file,
    // never longer than the file system allows. Private until it is complete.
    const std::string carpeta = carpetaDe(destino);
    std::random_device azar;
    int fd = -1;
    for (int intento = 0; fd < 0; ++intento) {
        char nombre[40];
        std::snprintf(nombre, sizeof nombre, ".autoclave-%08x%08x.tmp", azar(), azar());
        const std::string temporal = (fs::path(carpeta) / nombre).string();
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existe ? 0600 : 0666);
        if (fd >= 0) {
            p->temporal = temporal;
        } else if (existe && (errno == EACCES || errno == EPERM)) {
            // A file its user may write, in a folder they may not: rewritten where it is.
            p->modo = Pendiente::Modo::EnSuSitio;
            p->truncar = true;
            p->bytes = std::move(bytes);
            pendientes_.push_back(std::move(p));
            return;
        } else if (errno != EEXIST || intento == 100) {
            falla("al crear el archivo temporal", ultimoError());
        }
    }
    // Registered at once: a later failure removes the temporary file.
    Pendiente& q = *p;
    pendientes_.push_back(std::move(p));
    auto fallaCerrando = [&](const std::string& paso, std::error_code ec) {
        ::close(fd);
        ::unlink(q.temporal.c_str());
        q.temporal.clear();
        pendientes_.pop_back();
        falla(paso, ec);
    };

    q.modo = Pendiente::Modo::Reemplaza;
    if (existe) {
        // The replacement is the same file to everyone else: owner, group
        // and permissions as they were. Only the owner (or root) can give a
        // file to its owner; anyone else rewrites it where it is.
        struct stat nuevo {};
        if (::fstat(fd, &nuevo) != 0) fallaCerrando("al crear el archivo temporal", ultimoError());
        if (nuevo.st_uid != st.st_uid || nuevo.st_gid != st.st_gid) {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
                // Not the owner, nor in the group: checked just below.
            }
            if (::fstat(fd, &nuevo) != 0) fallaCerrando("al crear el archivo temporal", ultimoError());
        }
        if (nuevo.st_uid != st.st_uid || nuevo.st_gid != st.st_gid || st.st_nlink > 1) {
            ::close(fd);
            ::unlink(q.temporal.c_str());
            q.temporal.clear();
            q.modo = Pendiente::Modo::EnSuSitio;
            q.truncar = true;
            q.bytes = std::move(bytes);
            return;
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0) fallaCerrando("al fijar los permisos", ultimoError());
    }
    // Every step checked: a full device reports it at the write, the sync or the close.
    if (const std::error_code ec = escribeTodo(fd, bytes)) fallaCerrando("al escribir", ec);
    if (::fsync(fd) != 0) fallaCerrando("al escribir", ultimoError());
    if (::close(fd) != 0) {
        fd = -1;
        const std::error_code ec = ultimoError();
        ::unlink(q.temporal.c_str());
        q.temporal.clear();
        pendientes_.pop_back();
        falla("al escribir", ec);
    }
}

void LoteEscritura::agregaSalidaEstandar(std::string bytes) {
    auto p = std::make_unique<Pendiente>();
    p->modo = Pendiente::Modo::SalidaEstandar;
    p->bytes = std::move(bytes);
    pendientes_.push_back(std::move(p));
}

void LoteEscritura::confirma() {
    try {
        // What is written in place first: it is what can still fail (a
        // full device, a closed output), and nothing is replaced then.
        for (auto& p : pendientes_) {
            if (p->modo == Pendiente::Modo::SalidaEstandar) {
                escribeSalidaEstandar(p->bytes);
                continue;
            }
            if (p->modo != Pendiente::Modo::EnSuSitio) continue;
            const Fallo falla(p->ruta, p->que);
            // Appending leaves what a descriptor link's file already holds.
            const int fd = ::open(p->destino.c_str(), O_WRONLY | O_CLOEXEC | (p->truncar ? O_TRUNC : O_APPEND));
            if (fd < 0) falla("al abrir", ultimoError());
            std::error_code ec = escribeTodo(fd, p->bytes);
            struct stat st {};
            if (!ec && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) ec = ultimoError();
            if (::close(fd) != 0 && !ec) ec = ultimoError();
            if (ec) falla("al escribir", ec);
        }
        for (auto& p : pendientes_) {
            if (p->modo != Pendiente::Modo::Reemplaza) continue;
            if (::rename(p->temporal.c_str(), p->destino.c_str()) != 0)
                Fallo(p->ruta, p->que)("al reemplazar el archivo", ultimoError());
            p->temporal.clear();
            sincronizaCarpeta(carpetaDe(p->destino));
        }
    } catch (...) {
        descarta();
        throw;
    }
    pendientes_.clear();
}

void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que) {
    LoteEscritura lote;
    lote.agrega(ruta, bytes, que);
    lote.confirma();
}

void escribeSalidaEstandar(const std::string& bytes) {
    if (const std::error_code ec = escribeTodo(STDOUT_FILENO, bytes))
        throw ErrorEjecucion("No se pudo escribir la salida estándar: " + razonDelSistema(ec));
}

}  // namespace autoclave
