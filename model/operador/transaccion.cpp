/*
 * Keeps box writes and list selections in a log instead of passing them on. Reads answer from the
 * newest logged change for that control before asking the real operator, and confirma replays the
 * log.
 */
#include "model/operador/transaccion.h"

namespace autoclave {

std::string Transaccion::texto(Caja caja) {
    // Searched from the newest end, so a later write to the same box wins.
    for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it)
        if (it->control == std::variant<Caja, Lista>(caja)) return it->texto;
    return destino_.texto(caja);
}

int Transaccion::indice(Lista lista) {
    for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it)
        if (it->control == std::variant<Caja, Lista>(lista)) return it->indice;
    return destino_.indice(lista);
}

void Transaccion::escribe(Caja caja, const std::string& texto) { cambios_.push_back({caja, texto, 0}); }

void Transaccion::selecciona(Lista lista, int indice) { cambios_.push_back({lista, {}, indice}); }

void Transaccion::mensaje(const std::string& texto, const std::string& titulo, bool critico) {
    destino_.mensaje(texto, titulo, critico);
}

std::optional<std::string> Transaccion::pregunta(const std::string& prompt, const std::string& titulo) {
    return destino_.pregunta(prompt, titulo);
}

bool Transaccion::aspersoresAbiertos() { return destino_.aspersoresAbiertos(); }

void Transaccion::confirma() {
    // The recorded order is kept, since the window runs a list's conversion on each selection and
    // may then rewrite boxes.
    for (const Cambio& c : cambios_) {
        if (const Lista* l = std::get_if<Lista>(&c.control))
            destino_.selecciona(*l, c.indice);
        else
            destino_.escribe(std::get<Caja>(c.control), c.texto);
    }
    cambios_.clear();
}

}  // namespace autoclave
