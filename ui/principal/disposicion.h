#pragma once
// Where the main window's rows of a label, a value box and its unit list sit,
// in twips of the original design. Each row is an input or a result of the
// catalogue; the boxes' and lists' names come from it.
#include <span>

#include "model/catalogo/controles.h"

namespace disposicion {

struct Pos {
    int x, y, ancho, alto;
};

// A value box and its unit list, named by what they hold.
struct Control {
    constexpr Control(autoclave::Entrada e) : caja(e), lista(e) {}
    constexpr Control(autoclave::Resultado r) : caja(r), lista(r) {}
    autoclave::Caja caja;
    autoclave::Lista lista;
};

// One row of a frame: a label (or none), a value box and its unit list.
struct Fila {
    const char* marco;
    const char* etiqueta;  // nullptr where the row has no label of its own
    const char* leyenda;
    Pos posEtiqueta;
    Control control;
    Pos posCaja;
    Pos posLista;
};

// The rows inside the frames (the recorder temperature sits on the picture).
std::span<const Fila> filas();

// The label that names a box's row; nullptr for the corrected pressure, named by its button.
const char* etiquetaDe(autoclave::Caja caja);

}  // namespace disposicion
