// The writer where POSIX is not there (Windows), with standard C++ alone:
// the same checks, links followed the same way, and a set written whole or
// not at all. Standard C++ cannot force bytes to the disk nor give a file to
// its owner, so a replaced file is as safe as the system's rename makes it
// and gets the old one's permissions only.
#include "data/sistema.h"

#ifndef AUTOCLAVE_POSIX

#include <cerrno>
#include <cstdio>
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

// Every byte to `f`, flushed to the system: the first failure.
std::error_code escribeTodo(std::FILE* f, const std::string& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) return ultimoError();
    return {};
}

// Closes `f` after writing `bytes` to it; the first failure.
std::error_code escribeYCierra(std::FILE* f, const std::string& bytes) {
    std::error_code ec = escribeTodo(f, bytes);
    errno = 0;
    if (std::fclose(f) != 0 && !ec) ec = ultimoError();
    return ec;
}

}  // namespace

namespace escritura {

void prepara(LoteEscritura::Pendiente& p) {
    using Modo = LoteEscritura::Pendiente::Modo;
    const Fallo falla(p.ruta, p.que);

    // Follows the chain of symbolic links to the file it names.
    std::string destino = p.ruta;
    fs::file_status estado;
    for (int saltos = 0;; ++saltos) {
        std::error_code ec;
        estado = fs::symlink_status(destino, ec);
        if (ec && estado.type() != fs::file_type::not_found) falla("al examinar la ruta", ec);
        if (!fs::is_symlink(estado)) break;
        destino = sigueEnlace(destino, saltos, falla);
    }
    p.destino = destino;
    const bool existe = fs::exists(estado);

    if (fs::is_directory(estado)) falla("al abrir", std::make_error_code(std::errc::is_a_directory));
    if (fs::is_socket(estado)) falla("al abrir", std::make_error_code(std::errc::no_such_device_or_address));
    std::error_code ec;
    if (existe && (!fs::is_regular_file(estado) || fs::hard_link_count(destino, ec) > 1)) {
        // A device receives the bytes as they are written; a file with other
        // names is rewritten where it is, so that they all still name it.
        p.modo = Modo::EnSuSitio;
        p.truncar = fs::is_regular_file(estado);
        return;
    }
    if (existe) {
        // Opened to append and closed unwritten: only the permission is tried.
        errno = 0;
        std::FILE* prueba = std::fopen(destino.c_str(), "ab");
        if (!prueba) falla("al comprobar el permiso de escritura", ultimoError());
        std::fclose(prueba);
    }

    // A short name of its own in the same folder, created only if it does not exist.
    std::FILE* f = nullptr;
    p.temporal = creaTemporal(carpetaDe(destino), existe, falla, [&](const std::string& temporal) {
        f = std::fopen(temporal.c_str(), "wbx");
        return f != nullptr;
    });
    if (p.temporal.empty()) {
        // A file its user may write, in a folder they may not: rewritten where it is.
        p.modo = Modo::EnSuSitio;
        p.truncar = true;
        return;
    }
    auto fallaQuitando = [&](const std::string& paso, std::error_code e) {
        fs::remove(p.temporal, ec);
        p.temporal.clear();
        falla(paso, e);
    };
    if (const std::error_code e = escribeYCierra(f, p.bytes)) fallaQuitando("al escribir", e);
    if (existe) {
        fs::permissions(p.temporal, estado.permissions(), ec);
        if (ec) fallaQuitando("al fijar los permisos", ec);
    }
    p.modo = Modo::Reemplaza;
}

void escribeEnSuSitio(const LoteEscritura::Pendiente& p) {
    const Fallo falla(p.ruta, p.que);
    errno = 0;
    std::FILE* f = std::fopen(p.destino.c_str(), p.truncar ? "wb" : "ab");
    if (!f) falla("al abrir", ultimoError());
    if (const std::error_code ec = escribeYCierra(f, p.bytes)) falla("al escribir", ec);
}

void reemplaza(const LoteEscritura::Pendiente& p) {
    std::error_code ec;
    fs::rename(p.temporal, p.destino, ec);
    if (ec) Fallo(p.ruta, p.que)("al reemplazar el archivo", ec);
}

}  // namespace escritura

void escribeSalidaEstandar(const std::string& bytes) {
    if (const std::error_code ec = escribeTodo(stdout, bytes))
        throw ErrorEjecucion("No se pudo escribir la salida estándar: " + razonDelSistema(ec));
}

}  // namespace autoclave

#endif  // !AUTOCLAVE_POSIX
