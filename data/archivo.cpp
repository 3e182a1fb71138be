#include "data/archivo.h"

#include <cstdio>
#include <memory>

#include "data/error.h"

namespace autoclave {

std::string leeArchivo(const std::string& ruta) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "rb"), std::fclose);
    if (!f) throw ErrorEjecucion("No se encontró el archivo \"" + ruta + "\"");
    std::string contenido;
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) contenido.append(buf, n);
    if (std::ferror(f.get())) throw ErrorEjecucion("Error al leer el archivo \"" + ruta + "\"");
    return contenido;
}

}  // namespace autoclave
