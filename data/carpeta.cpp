#include "data/carpeta.h"

#include <system_error>

#ifndef AUTOCLAVE_DATOS_RELATIVA
#define AUTOCLAVE_DATOS_RELATIVA "../share/quelvaro"
#endif

namespace autoclave {

namespace fs = std::filesystem;

namespace {

fs::path programa;  // set once at start-up by the program's main

bool esArchivo(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool esEjecutable(const fs::path& p) {
    std::error_code ec;
    const fs::file_status s = fs::status(p, ec);
    constexpr fs::perms ejecucion = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !ec && fs::is_regular_file(s) && (s.permissions() & ejecucion) != fs::perms::none;
}

fs::path carpetaReal(const fs::path& archivo) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(archivo, ec), ec);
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
        if (esArchivo(trabajo / nombre)) return trabajo;
    std::error_code ec;
    return fs::is_directory(instalada, ec) ? instalada : trabajo;
}

fs::path carpetaInstalada(const fs::path& carpetaPrograma) {
    return (carpetaPrograma / AUTOCLAVE_DATOS_RELATIVA).lexically_normal();
}

fs::path carpetaDelPrograma(const std::string& argv0, const std::string& ruta) {
    if (argv0.empty()) return {};
    const fs::path nombre(argv0);
    if (nombre.has_parent_path()) return carpetaReal(nombre);
    if (ruta.empty()) return {};
    size_t inicio = 0;
    while (inicio <= ruta.size()) {
        size_t fin = ruta.find(':', inicio);
        if (fin == std::string::npos) fin = ruta.size();
        // An empty entry of the search path is the current folder.
        const fs::path carpeta = fin == inicio ? fs::path(".") : fs::path(ruta.substr(inicio, fin - inicio));
        if (esEjecutable(carpeta / nombre)) return carpetaReal(carpeta / nombre);
        inicio = fin + 1;
    }
    return {};
}

void fijaCarpetaPrograma(const fs::path& carpeta) { programa = carpeta; }

fs::path carpetaDatos(const fs::path& trabajo) {
    return eligeCarpeta(trabajo, programa.empty() ? fs::path() : carpetaInstalada(programa));
}

}  // namespace autoclave
