#include "model/operador/transaccion.h"

namespace autoclave {

std::string Transaccion::texto(const std::string& caja) {
    for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it)
        if (!it->esSeleccion && it->control == caja) return it->texto;
    return destino_.texto(caja);
}

int Transaccion::indice(const std::string& lista) {
    for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it)
        if (it->esSeleccion && it->control == lista) return it->indice;
    return destino_.indice(lista);
}

void Transaccion::escribe(const std::string& caja, const std::string& texto) {
    cambios_.push_back({false, caja, texto, 0});
}

void Transaccion::selecciona(const std::string& lista, int indice) {
    cambios_.push_back({true, lista, {}, indice});
}

void Transaccion::mensaje(const std::string& texto, const std::string& titulo, bool critico) {
    destino_.mensaje(texto, titulo, critico);
}

std::optional<std::string> Transaccion::pregunta(const std::string& prompt, const std::string& titulo) {
    return destino_.pregunta(prompt, titulo);
}

bool Transaccion::aspersoresAbiertos() { return destino_.aspersoresAbiertos(); }

void Transaccion::confirma() {
    for (const Cambio& c : cambios_) {
        if (c.esSeleccion)
            destino_.selecciona(c.control, c.indice);
        else
            destino_.escribe(c.control, c.texto);
    }
    cambios_.clear();
}

}  // namespace autoclave
