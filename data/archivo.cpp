/*
 * Reads a whole regular file into memory and explains every refusal in Spanish. leeArchivo first
 * asks the file system what the path is, so a folder, FIFO or device is refused before it is
 * opened. On POSIX it then opens the file without blocking and checks type and size again on the
 * open descriptor. On other systems it checks the size by path and reads through stdio. Both ways
 * check the limit again as bytes accumulate. fallaApertura, compruebaTipoYTamano and fallaLectura
 * throw ErrorEjecucion, and razonDelSistema turns the error code into text.
 */
#include "data/archivo.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/error.h"
#include "data/sistema.h"

#ifdef AUTOCLAVE_POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace autoclave {

namespace fs = std::filesystem;

// Compares the code against portable std::errc conditions, so the same code from any platform gets
// the same text. Any code not listed falls through to its number.
std::string razonDelSistema(std::error_code ec) {
    using E = std::errc;
    if (ec == E::no_such_file_or_directory) return "no existe";
    if (ec == E::not_a_directory) return "una parte de la ruta no es una carpeta";
    if (ec == E::permission_denied || ec == E::operation_not_permitted) return "permiso denegado";
    if (ec == E::too_many_symbolic_link_levels) return "los enlaces simbólicos forman un bucle";
    if (ec == E::filename_too_long) return "el nombre es demasiado largo";
    if (ec == E::is_a_directory) return "es una carpeta";
    if (ec == E::no_space_on_device) return "no queda espacio en el dispositivo";
    if (ec == E::read_only_file_system) return "el sistema de archivos es de solo lectura";
    if (ec == E::io_error) return "error de entrada/salida";
    if (ec == E::not_enough_memory) return "memoria insuficiente";
    if (ec == E::bad_file_descriptor) return "la salida está cerrada";
    if (ec == E::broken_pipe) return "la tubería se cerró al otro lado";
    if (ec == E::no_such_device_or_address) return "no hay nadie al otro lado (una tubería sin lector o un socket)";
    if (ec == E::no_such_device) return "el dispositivo no existe";
    if (ec == E::device_or_resource_busy || ec == E::text_file_busy) return "el archivo está en uso";
    if (ec == E::file_too_large) return "el archivo es demasiado grande";
    if (ec == E::cross_device_link) return "la ruta está en otro sistema de archivos";
    if (ec == E::file_exists) return "ya existe";
    if (ec == E::too_many_files_open || ec == E::too_many_files_open_in_system) return "demasiados archivos abiertos";
    if (ec == E::invalid_argument) return "argumento no válido";
    if (ec == E::not_supported || ec == E::operation_not_supported) return "operación no admitida";
    if (ec == E::resource_unavailable_try_again) return "recurso no disponible por ahora";
    if (ec == E::interrupted) return "operación interrumpida";
#ifdef EDQUOT
    // EDQUOT has no std::errc name. It is compared as a generic condition, and only where the
    // system defines it.
    if (ec == std::error_condition(EDQUOT, std::generic_category())) return "se superó la cuota de disco";
#endif
    // Never the system's own text: it follows the user's language settings.
    return "error del sistema número " + std::to_string(ec.value());
}

namespace {

// For a missing path, this checks whether the entry itself is a link, to tell a broken link apart
// from a missing file. The error from that check is kept in otro so that the check cannot throw in
// its own right.
[[noreturn]] void fallaApertura(const std::string& ruta, std::error_code ec) {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        std::error_code otro;
        if (fs::is_symlink(fs::symlink_status(ruta, otro)))
            throw ErrorEjecucion("No se encontró el archivo \"" + ruta + "\": es un enlace simbólico roto");
        throw ErrorEjecucion("No se encontró el archivo \"" + ruta + "\"");
    }
    throw ErrorEjecucion("No se pudo abrir el archivo \"" + ruta + "\": " + razonDelSistema(ec));
}

// Names a file type that is not regular. Any other type, including unknown, becomes "un archivo
// especial".
const char* queEs(fs::file_type tipo) {
    switch (tipo) {
        case fs::file_type::directory: return "una carpeta";
        case fs::file_type::fifo: return "una tubería (FIFO)";
        case fs::file_type::block:
        case fs::file_type::character: return "un dispositivo";
        case fs::file_type::socket: return "un socket";
        default: return "un archivo especial";
    }
}

// The type is checked before the size. The pre-open call passes 0 bytes and is made only for types
// that are not regular, so it always fails on the type.
void compruebaTipoYTamano(const std::string& ruta, fs::file_type tipo, std::uintmax_t bytes,
                          std::uintmax_t limite) {
    if (tipo != fs::file_type::regular)
        throw ErrorEjecucion("El archivo \"" + ruta + "\" no es un archivo normal: es " + queEs(tipo));
    if (bytes > limite)
        throw ErrorEjecucion("El archivo \"" + ruta + "\" es demasiado grande (" + std::to_string(bytes) +
                             " bytes; el límite es " + std::to_string(limite) + ")");
}

[[noreturn]] void fallaLectura(const std::string& ruta, std::error_code ec) {
    throw ErrorEjecucion("Error al leer el archivo \"" + ruta + "\": " + razonDelSistema(ec));
}

#ifdef AUTOCLAVE_POSIX
// Converts st_mode into fs::file_type, so the check on the open descriptor can reuse
// compruebaTipoYTamano.
fs::file_type tipoDe(mode_t modo) {
    if (S_ISREG(modo)) return fs::file_type::regular;
    if (S_ISDIR(modo)) return fs::file_type::directory;
    if (S_ISFIFO(modo)) return fs::file_type::fifo;
    if (S_ISCHR(modo)) return fs::file_type::character;
    if (S_ISBLK(modo)) return fs::file_type::block;
    if (S_ISSOCK(modo)) return fs::file_type::socket;
    return fs::file_type::unknown;
}
#endif

}  // namespace

std::string leeArchivo(const std::string& ruta) { return leeArchivo(ruta, kLimiteArchivo); }

std::string leeArchivo(const std::string& ruta, std::uintmax_t limite) {
    // What the path is, before opening it: opening a FIFO or some devices blocks.
    std::error_code ec;
    // fs::status follows links, so a link to a regular file is accepted. A broken link reports
    // no_such_file_or_directory, and fallaApertura then names it as such.
    const fs::file_status estado = fs::status(ruta, ec);
    if (ec) fallaApertura(ruta, ec);
    if (estado.type() != fs::file_type::regular) compruebaTipoYTamano(ruta, estado.type(), 0, limite);

    std::string contenido;
    char buf[16384];
#ifdef AUTOCLAVE_POSIX
    // Opened without blocking and checked again on the open file, in case the
    // path was replaced in between.
    struct Descriptor {
        int fd;
        // Closes the descriptor on every way out of the function, including the throws from
        // fallaLectura and compruebaTipoYTamano.
        ~Descriptor() {
            if (fd >= 0) ::close(fd);
        }
    } d{::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    const int fd = d.fd;
    if (fd < 0) fallaApertura(ruta, std::error_code(errno, std::generic_category()));
    struct stat st {};
    if (::fstat(fd, &st) != 0) fallaLectura(ruta, std::error_code(errno, std::generic_category()));
    compruebaTipoYTamano(ruta, tipoDe(st.st_mode), static_cast<std::uintmax_t>(st.st_size), limite);
    // Reserves the size fstat reported, so a regular file is usually read without reallocating.
    contenido.reserve(static_cast<size_t>(st.st_size));
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read interrupted by a signal is retried, not reported as a failure.
            if (errno == EINTR) continue;
            fallaLectura(ruta, std::error_code(errno, std::generic_category()));
        }
        if (n == 0) break;
        contenido.append(buf, static_cast<size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (contenido.size() > limite) compruebaTipoYTamano(ruta, fs::file_type::regular, contenido.size(), limite);
    }
#else
    compruebaTipoYTamano(ruta, estado.type(), fs::file_size(ruta, ec), limite);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "rb"), std::fclose);
    if (!f) fallaApertura(ruta, std::error_code(errno, std::generic_category()));
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
        contenido.append(buf, n);
        if (contenido.size() > limite) compruebaTipoYTamano(ruta, fs::file_type::regular, contenido.size(), limite);
    }
    // stdio gives no error code for a failed read, so the failure is reported as an input/output
    // error.
    if (std::ferror(f.get())) fallaLectura(ruta, std::error_code(EIO, std::generic_category()));
#endif
    return contenido;
}

}  // namespace autoclave
