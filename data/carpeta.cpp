/*
 * Chooses the folder the program reads its data files from. The working folder wins in three
 * cases: any of the known data files is present there, no installed folder is known, or the
 * installed folder does not exist. Otherwise the folder installed relative to the program is used.
 * fijaCarpetaPrograma must run before carpetaDatos for the installed folder to be considered at
 * all. carpetaDelEjecutable finds the program's folder from a /proc link or from argv[0].
 */
#include "data/carpeta.h"

#include <system_error>

#ifndef AUTOCLAVE_DATOS_RELATIVA
// The default data path relative to the program's folder, used only when the build does not define
// one.
#define AUTOCLAVE_DATOS_RELATIVA "../share/quelvaro"
#endif

namespace autoclave {

namespace fs = std::filesystem;

namespace {

fs::path programa;  // set once at start-up by the program's main

// Anything by that name: a broken link, a folder or a FIFO is there too.
bool presente(const fs::path& p) {
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(p, ec);
    // An entry that cannot even be examined is not known to be absent.
    return fs::exists(s) || (ec && ec != std::errc::no_such_file_or_directory);
}

fs::path carpetaReal(const fs::path& archivo) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(archivo, ec), ec);
    // Any failure gives an empty path, and an empty path leaves the installed folder unknown.
    return ec ? fs::path() : real.parent_path();
}

}  // namespace

const std::vector<std::string>& archivosDeDatos() {
    static const std::vector<std::string> nombres = {kArchivoVapor,   kArchivoAire,    kArchivoTemperatura,
                                                     kArchivoLatitud, kAyudaAutoclave, kAyudaPrograma};
    return nombres;
}

fs::path eligeCarpeta(const fs::path& trabajo, const fs::path& instalada) {
    if (instalada.empty()) return trabajo;
    for (const std::string& nombre : archivosDeDatos())
        if (presente(trabajo / nombre)) return trabajo;
    std::error_code ec;
    return fs::is_directory(instalada, ec) ? instalada : trabajo;
}

fs::path carpetaInstalada(const fs::path& carpetaPrograma) {
    // For example, a program in /usr/bin gives /usr/bin/../share/quelvaro, which is normalised to
    // /usr/share/quelvaro.
    return (carpetaPrograma / AUTOCLAVE_DATOS_RELATIVA).lexically_normal();
}

const std::vector<fs::path>& enlacesDelEjecutable() {
    static const std::vector<fs::path> enlaces = {"/proc/self/exe", "/proc/curproc/exe", "/proc/curproc/file"};
    return enlaces;
}

fs::path carpetaDelEjecutable(const std::string& argv0, const std::vector<fs::path>& enlaces) {
    for (const fs::path& enlace : enlaces) {
        std::error_code ec;
        // The first link that reads as an absolute path wins. On systems without these links,
        // read_symlink fails and the next link is tried.
        const fs::path binario = fs::read_symlink(enlace, ec);
        if (!ec && binario.is_absolute()) return binario.parent_path();
    }
    const fs::path nombre(argv0);
    // A bare name, as when the program is found through PATH, has no parent, so the result is
    // empty and only the working folder is used.
    return nombre.has_parent_path() ? carpetaReal(nombre) : fs::path();
}

void fijaCarpetaPrograma(const fs::path& carpeta) { programa = carpeta; }

fs::path carpetaDatos(const fs::path& trabajo) {
    return eligeCarpeta(trabajo, programa.empty() ? fs::path() : carpetaInstalada(programa));
}

}  // namespace autoclave
