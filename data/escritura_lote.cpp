// What the writer's two forms share: the set itself, the messages, the
// temporary names, and one output written alone.
#include "data/escritura_lote.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "data/archivo.h"
#include "data/error.h"
#include "data/escritura.h"

namespace autoclave {

namespace fs = std::filesystem;
using escritura::Fallo;

namespace escritura {

// Never returns. With que "el informe", ruta "x.txt" and paso "al escribir" the message reads: No
// se pudo guardar el informe en "x.txt" (al escribir), then the system's reason.
void Fallo::operator()(const std::string& paso, std::error_code ec) const {
    throw ErrorEjecucion("No se pudo guardar " + que_ + " en \"" + ruta_ + "\" (" + paso + "): " +
                         razonDelSistema(ec));
}

// "informe.txt" gives ".", so its temporary file goes in the current folder.
std::string carpetaDe(const std::string& ruta) {
    const fs::path carpeta = fs::path(ruta).parent_path();
    return carpeta.empty() ? std::string(".") : carpeta.string();
}

// Two random 32-bit draws, 8 hex digits each, make a 31-character name whatever the target's name,
// well within the 40-byte buffer.
std::string nombreTemporal(const std::string& carpeta) {
    std::random_device azar;
    char nombre[40];
    std::snprintf(nombre, sizeof nombre, ".autoclave-%08x%08x.tmp", azar(), azar());
    return (fs::path(carpeta) / nombre).string();
}

// A relative target is taken from the link's own folder: link "d/l" pointing to "f" gives "d/f".
// `saltos` at 40 means 40 links were already followed.
std::string sigueEnlace(const std::string& ruta, int saltos, const Fallo& falla) {
    constexpr int kSaltosEnlace = 40;
    if (saltos == kSaltosEnlace)
        falla("al seguir los enlaces", std::make_error_code(std::errc::too_many_symbolic_link_levels));
    std::error_code ec;
    const fs::path enlace = fs::read_symlink(ruta, ec);
    if (ec) falla("al leer el enlace", ec);
    return (enlace.is_absolute() ? enlace : fs::path(ruta).parent_path() / enlace).string();
}

std::string creaTemporal(const std::string& carpeta, bool existe, const Fallo& falla,
                         const std::function<bool(const std::string&)>& crea) {
    for (int intento = 0;; ++intento) {
        const std::string temporal = nombreTemporal(carpeta);
        // Cleared so that a stale errno from an earlier call is not read as EACCES or EEXIST.
        errno = 0;
        if (crea(temporal)) return temporal;
        if (existe && (errno == EACCES || errno == EPERM)) return {};
        // Only a taken name is retried, at most 101 names in all; any other refusal is the
        // output's error.
        if (errno != EEXIST || intento == 100) falla("al crear el archivo temporal", ultimoError());
    }
}

}  // namespace escritura

LoteEscritura::LoteEscritura() = default;

// An unconfirmed set's temporary files go with it.
LoteEscritura::~LoteEscritura() { descarta(); }

// Removal errors are ignored, since this runs from the destructor and from a failure already being
// raised.
void LoteEscritura::descarta() noexcept {
    for (auto& p : pendientes_)
        if (!p->temporal.empty()) {
            std::error_code ec;
            fs::remove(p->temporal, ec);
            p->temporal.clear();
        }
    pendientes_.clear();
}

void LoteEscritura::confirma() {
    try {
        // What is written in place first: it is what can still fail (a
        // full device, a closed output), and nothing is replaced then.
        for (auto& p : pendientes_) {
            if (p->modo == Pendiente::Modo::SalidaEstandar) escribeSalidaEstandar(p->bytes);
            if (p->modo == Pendiente::Modo::EnSuSitio) escritura::escribeEnSuSitio(*p);
        }
        for (auto& p : pendientes_) {
            if (p->modo != Pendiente::Modo::Reemplaza) continue;
            escritura::reemplaza(*p);
            // The temporary name is gone after the rename; cleared so a later failure's descarta
            // does not remove it.
            p->temporal.clear();
        }
    } catch (...) {
        descarta();
        throw;
    }
    pendientes_.clear();
}

void LoteEscritura::agrega(const std::string& ruta, std::string bytes, const std::string& que) {
    auto p = std::make_unique<Pendiente>();
    p->ruta = ruta;
    p->que = que;
    p->bytes = std::move(bytes);
    if (ruta.empty()) Fallo(ruta, que)("al abrir", std::make_error_code(std::errc::no_such_file_or_directory));
    // Room first: once the temporary file exists, nothing may fail before it is registered.
    pendientes_.reserve(pendientes_.size() + 1);
    escritura::prepara(*p);
    // Its bytes are already in the temporary file, so their memory is released now.
    if (p->modo == Pendiente::Modo::Reemplaza) std::string().swap(p->bytes);  // already in its file
    pendientes_.push_back(std::move(p));
}

// No check here: the write, and any failure, happen at confirma.
void LoteEscritura::agregaSalidaEstandar(std::string bytes) {
    auto p = std::make_unique<Pendiente>();
    p->modo = Pendiente::Modo::SalidaEstandar;
    p->bytes = std::move(bytes);
    pendientes_.push_back(std::move(p));
}

// If agrega or confirma throws, the batch's destructor removes any temporary file.
void escribeAtomico(const std::string& ruta, const std::string& bytes, const std::string& que) {
    LoteEscritura lote;
    lote.agrega(ruta, bytes, que);
    lote.confirma();
}

}  // namespace autoclave
