#include "cli/escritura.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/error.h"

namespace autoclave::cli {

void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que) {
    const std::string temporal = ruta + ".tmp";
    auto falla = [&](const std::string& paso) {
        std::string razon = std::strerror(errno);
        std::remove(temporal.c_str());
        throw ErrorEjecucion("No se pudo guardar " + que + " en \"" + ruta + "\" (" + paso + "): " + razon);
    };
    FILE* f = std::fopen(temporal.c_str(), "wb");
    if (!f) falla("al crear el archivo");
    bool bien = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    bien = std::fclose(f) == 0 && bien;
    if (!bien) falla("al escribir");
    if (std::rename(temporal.c_str(), ruta.c_str()) != 0) falla("al reemplazar el archivo");
}

}  // namespace autoclave::cli
