/*
 * Live snapshots form a per-thread chain through anterior_, so they must be destroyed in reverse
 * order of creation.
 */
#include "data/instantanea.h"

namespace autoclave {

namespace {
// Each thread sees only the snapshots it made itself.
thread_local Instantanea* activa = nullptr;
}  // namespace

Instantanea::Instantanea(const std::vector<TablaPedida>& tablas) : anterior_(activa) {
    copias_.reserve(tablas.size());
    for (const TablaPedida& t : tablas) copias_.push_back({t, leeTabla(t)});
    // Set only after every table is read, so those reads go to the enclosing snapshot, and a throw
    // leaves activa untouched.
    activa = this;
}

Instantanea::~Instantanea() { activa = anterior_; }

const Tabla* tablaInstantanea(const std::string& nombre, int filas, int columnas) {
    if (!activa) return nullptr;
    for (const Instantanea::Copia& c : activa->copias_)
        if (c.pedida.filas == filas && c.pedida.columnas == columnas && c.pedida.nombre == nombre) return &c.tabla;
    return nullptr;
}

}  // namespace autoclave
