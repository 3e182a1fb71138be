#pragma once
// An operator that holds back box writes and list selections until the
// operation that makes them has completed, so that an abandoned operation
// leaves the window as it was. Reads see the held-back changes; dialogs go
// straight through.
#include <string>
#include <variant>
#include <vector>

#include "model/operador/operador.h"

namespace autoclave {

class Transaccion : public Operador {
public:
    explicit Transaccion(Operador& destino) : destino_(destino) {}

    std::string texto(Caja caja) override;
    int indice(Lista lista) override;
    void escribe(Caja caja, const std::string& texto) override;
    void selecciona(Lista lista, int indice) override;
    void mensaje(const std::string& texto, const std::string& titulo, bool critico) override;
    std::optional<std::string> pregunta(const std::string& prompt, const std::string& titulo) override;
    bool aspersoresAbiertos() override;
    bool muestraCajas() override { return destino_.muestraCajas(); }

    // Replays the held-back changes, in their order, on the real operator.
    void confirma();

private:
    // A box write (its text) or a list selection (its index).
    struct Cambio {
        std::variant<Caja, Lista> control;
        std::string texto;
        int indice;
    };
    Operador& destino_;
    std::vector<Cambio> cambios_;
};

}  // namespace autoclave

#include "data/error.h"

namespace autoclave {

// Runs `pasos(copia, transaccion)` on a copy of the state and commits the
// copy and the held-back changes only when it completes. Returns false when
// the operator cancelled; a run-time error propagates and changes nothing.
template <typename Estado, typename Pasos>
bool todoONada(Estado& estado, Operador& op, Pasos pasos) {
    Estado copia = estado;
    Transaccion tx(op);
    try {
        pasos(copia, static_cast<Operador&>(tx));
    } catch (const OperacionCancelada&) {
        return false;
    }
    estado = std::move(copia);
    tx.confirma();
    return true;
}

}  // namespace autoclave
