// The writer on POSIX systems: the temporary file reaches the disk before
// it is renamed, the replacement keeps the old file's owner and group, and
// FIFOs, devices and descriptor links are written where they are.
#include "data/sistema.h"

#ifdef AUTOCLAVE_POSIX

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "data/archivo.h"
#include "data/error.h"
#include "data/escritura.h"
#include "data/escritura_lote.h"

namespace autoclave {

namespace fs = std::filesystem;

using escritura::ultimoError;

namespace {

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

void sincronizaCarpeta(const std::string& carpeta) {
    // The rename itself reaches the disk with the folder; where a folder
    // cannot be opened or synced, the file's own fsync is all there is.
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace escritura {

void prepara(LoteEscritura::Pendiente& p) {
    using Modo = LoteEscritura::Pendiente::Modo;
    const Fallo falla(p.ruta, p.que);

    // Follows the chain of symbolic links to the file it names.
    std::string destino = p.ruta;
    struct stat st {};
    bool existe = false;
    for (int saltos = 0;; ++saltos) {
        if (::lstat(destino.c_str(), &st) != 0) {
            if (errno != ENOENT) falla("al examinar la ruta", ultimoError());
            break;
        }
        existe = true;
        if (!S_ISLNK(st.st_mode)) break;
        destino = sigueEnlace(destino, saltos, falla);
        existe = false;
        if (esEnlaceDeDescriptor(destino)) {
            // Written through the name given: the system resolves it to the open descriptor.
            if (::access(p.ruta.c_str(), W_OK) != 0) falla("al abrir", ultimoError());
            p.modo = Modo::EnSuSitio;
            p.destino = p.ruta;
            return;
        }
    }
    p.destino = destino;

    if (existe && S_ISDIR(st.st_mode)) falla("al abrir", std::make_error_code(std::errc::is_a_directory));
    if (existe && S_ISSOCK(st.st_mode)) falla("al abrir", std::make_error_code(std::errc::no_such_device_or_address));
    if (existe && (::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0))
        falla("al comprobar el permiso de escritura", ultimoError());
    if (existe && !S_ISREG(st.st_mode)) {
        // A FIFO or a device receives the bytes as they are written.
        p.modo = Modo::EnSuSitio;
        return;
    }

    // A short name of its own in the same folder: never an existing file,
    // never longer than the file system allows. Private until it is complete.
    int fd = -1;
    p.temporal = creaTemporal(carpetaDe(destino), existe, falla, [&](const std::string& temporal) {
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existe ? 0600 : 0666);
        return fd >= 0;
    });
    if (p.temporal.empty()) {
        // A file its user may write, in a folder they may not: rewritten where it is.
        p.modo = Modo::EnSuSitio;
        p.truncar = true;
        return;
    }
    auto quitaTemporal = [&] {
        ::close(fd);
        ::unlink(p.temporal.c_str());
        p.temporal.clear();
    };
    auto fallaQuitando = [&](const std::string& paso, std::error_code ec) {
        quitaTemporal();
        falla(paso, ec);
    };

    if (existe) {
        // The replacement is the same file to everyone else: owner, group
        // and permissions as they were. Only the owner (or root) can give a
        // file to its owner; anyone else rewrites it where it is.
        struct stat nuevo {};
        if (::fstat(fd, &nuevo) != 0) fallaQuitando("al crear el archivo temporal", ultimoError());
        if (nuevo.st_uid != st.st_uid || nuevo.st_gid != st.st_gid) {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
                // Not the owner, nor in the group: checked just below.
            }
            if (::fstat(fd, &nuevo) != 0) fallaQuitando("al crear el archivo temporal", ultimoError());
        }
        if (nuevo.st_uid != st.st_uid || nuevo.st_gid != st.st_gid || st.st_nlink > 1) {
            quitaTemporal();
            p.modo = Modo::EnSuSitio;
            p.truncar = true;
            return;
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0) fallaQuitando("al fijar los permisos", ultimoError());
    }
    // Every step checked: a full device reports it at the write, the sync or the close.
    if (const std::error_code ec = escribeTodo(fd, p.bytes)) fallaQuitando("al escribir", ec);
    if (::fsync(fd) != 0) fallaQuitando("al escribir", ultimoError());
    if (::close(fd) != 0) {
        const std::error_code ec = ultimoError();
        ::unlink(p.temporal.c_str());
        p.temporal.clear();
        falla("al escribir", ec);
    }
    p.modo = Modo::Reemplaza;
}

void escribeEnSuSitio(const LoteEscritura::Pendiente& p) {
    const Fallo falla(p.ruta, p.que);
    // Appending leaves what a descriptor link's file already holds.
    const int fd = ::open(p.destino.c_str(), O_WRONLY | O_CLOEXEC | (p.truncar ? O_TRUNC : O_APPEND));
    if (fd < 0) falla("al abrir", ultimoError());
    std::error_code ec = escribeTodo(fd, p.bytes);
    struct stat st {};
    if (!ec && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) ec = ultimoError();
    if (::close(fd) != 0 && !ec) ec = ultimoError();
    if (ec) falla("al escribir", ec);
}

void reemplaza(const LoteEscritura::Pendiente& p) {
    if (::rename(p.temporal.c_str(), p.destino.c_str()) != 0)
        Fallo(p.ruta, p.que)("al reemplazar el archivo", ultimoError());
    sincronizaCarpeta(carpetaDe(p.destino));
}

}  // namespace escritura

void escribeSalidaEstandar(const std::string& bytes) {
    if (const std::error_code ec = escribeTodo(STDOUT_FILENO, bytes))
        throw ErrorEjecucion("No se pudo escribir la salida estándar: " + razonDelSistema(ec));
}

}  // namespace autoclave

#endif  // AUTOCLAVE_POSIX
