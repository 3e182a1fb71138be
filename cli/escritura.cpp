#include "cli/escritura.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>

#include "data/archivo.h"
#include "data/error.h"

namespace autoclave::cli {

namespace fs = std::filesystem;

namespace {

// The error the last failed call left; EIO when it left none.
std::error_code errorC() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// Links into /proc stand for open descriptors (/dev/stdout, /dev/fd/N): the
// file behind one is in use by this or another process and is not replaced.
bool esEnlaceDeDescriptor(const fs::path& p) { return p.string().rfind("/proc/", 0) == 0; }

struct Destino {
    fs::path ruta;       // where the bytes go
    bool directo;        // written in place, not replaced
};

// Follows the chain of symbolic links from `ruta` to the file it names.
Destino resuelve(const fs::path& ruta, const std::function<void(const std::string&, std::error_code)>& falla) {
    fs::path p = ruta;
    std::error_code ec;
    for (int saltos = 0;; ++saltos) {
        const fs::file_status s = fs::symlink_status(p, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) falla("al examinar la ruta", ec);
        if (!fs::is_symlink(s)) break;
        if (saltos == 40) falla("al seguir los enlaces", std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const fs::path destino = fs::read_symlink(p, ec);
        if (ec) falla("al leer el enlace", ec);
        p = destino.is_absolute() ? destino : p.parent_path() / destino;
        if (esEnlaceDeDescriptor(p)) return {ruta, true};
    }
    const fs::file_status s = fs::status(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) falla("al examinar la ruta", ec);
    if (fs::is_directory(s)) falla("al abrir", std::make_error_code(std::errc::is_a_directory));
    const bool especial = fs::exists(s) && !fs::is_regular_file(s);
    return {especial ? ruta : p, especial};
}

}  // namespace

void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que) {
    fs::path temporal;
    auto falla = [&](const std::string& paso, std::error_code ec) {
        if (!temporal.empty()) {
            std::error_code ignorado;
            fs::remove(temporal, ignorado);
        }
        throw ErrorEjecucion("No se pudo guardar " + que + " en \"" + ruta + "\" (" + paso + "): " +
                             razonDelSistema(ec));
    };
    // Every step checked: a full device reports it at the flush or the close.
    auto escribe = [&](FILE* f) {
        std::error_code ec;
        if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) ec = errorC();
        if (std::fflush(f) != 0 && !ec) ec = errorC();
        if (std::fclose(f) != 0 && !ec) ec = errorC();
        if (ec) falla("al escribir", ec);
    };

    const Destino destino = resuelve(ruta, falla);
    if (destino.directo) {
        // A device or FIFO receives the bytes as they are written; appending
        // leaves what a descriptor link's file already holds.
        FILE* f = std::fopen(ruta.c_str(), "ab");
        if (!f) falla("al abrir", errorC());
        escribe(f);
        return;
    }

    // A short name of its own in the same folder: never an existing file,
    // never longer than the file system allows.
    const fs::path carpeta = destino.ruta.parent_path().empty() ? fs::path(".") : destino.ruta.parent_path();
    std::random_device azar;
    FILE* f = nullptr;
    for (int intento = 0; !f; ++intento) {
        char nombre[40];
        std::snprintf(nombre, sizeof nombre, ".autoclave-%08x%08x.tmp", azar(), azar());
        temporal = carpeta / nombre;
        f = std::fopen(temporal.string().c_str(), "wbx");
        if (!f) {
            const std::error_code ec = errorC();
            if (ec != std::errc::file_exists || intento == 100) {
                temporal.clear();
                falla("al crear el archivo temporal", ec);
            }
        }
    }
    escribe(f);
    std::error_code ec;
    const fs::file_status anterior = fs::status(destino.ruta, ec);
    if (!ec && fs::is_regular_file(anterior)) fs::permissions(temporal, anterior.permissions(), ec);
    fs::rename(temporal, destino.ruta, ec);
    if (ec) falla("al reemplazar el archivo", ec);
}

}  // namespace autoclave::cli
