#pragma once
// The only channel between the computation core and the operator: the main
// window implements it with real controls and dialogs, the tests with a fake.
#include <optional>
#include <string>

#include "model/catalogo/controles.h"

namespace autoclave {

class Operador {
public:
    virtual ~Operador() = default;

    // Text of a box.
    virtual std::string texto(Caja caja) = 0;
    // Selected index of a unit list; -1 when none.
    virtual int indice(Lista lista) = 0;
    // Replace the text of a box.
    virtual void escribe(Caja caja, const std::string& texto) = 0;
    // Select a list entry; the window runs that list's conversion at once,
    // even when the entry was already selected.
    virtual void selecciona(Lista lista, int indice) = 0;
    // Modal message box with one OK button.
    virtual void mensaje(const std::string& texto, const std::string& titulo, bool critico) = 0;
    // Modal input box with an empty default answer; std::nullopt when cancelled.
    virtual std::optional<std::string> pregunta(const std::string& prompt, const std::string& titulo) = 0;
    // Sprinkler option: true while "Abiertos" is selected.
    virtual bool aspersoresAbiertos() = 0;
    // Whether anyone sees what is written in the boxes and selected in the
    // lists. A study's runs throw it away, so they need not write it at all;
    // the state they leave is the same either way.
    virtual bool muestraCajas() { return true; }
};

// Title of the input boxes: the application's title.
inline const std::string kTituloAplicacion = "Quelvaro";

}  // namespace autoclave
