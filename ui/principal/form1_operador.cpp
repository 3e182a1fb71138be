// The main window as the operator the computation core talks to: its boxes,
// lists, dialogs and sprinkler option, and the conversion each unit list runs.
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "model/simulacion/unidades.h"
#include "ui/comun/interaccion.h"
#include "ui/principal/form1.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QLineEdit* Form1::caja(const std::string& nombre) const {
    auto it = cajas_.find(nombre);
    if (it == cajas_.end()) throw std::logic_error("no hay caja " + nombre);
    return it->second;
}

QComboBox* Form1::lista(const std::string& nombre) const {
    auto it = listas_.find(nombre);
    if (it == listas_.end()) throw std::logic_error("no hay lista " + nombre);
    return it->second;
}

// The core names a box or list by what it holds; the window finds it by its control name.
std::string Form1::texto(autoclave::Caja c) { return caja(c)->text().toStdString(); }

int Form1::indice(autoclave::Lista l) { return lista(l)->currentIndex(); }

void Form1::escribe(autoclave::Caja c, const std::string& texto) { caja(c)->setText(qs(texto)); }

void Form1::selecciona(autoclave::Lista cual, int i) {
    QComboBox* l = lista(cual);
    // Only the operator's choice is connected, so the conversion runs once here.
    l->setCurrentIndex(i);
    convierte(l);
}

void Form1::mensaje(const std::string& texto, const std::string& titulo, bool critico) {
    io_.mensaje(this, qs(texto), qs(titulo), critico);
}

std::optional<std::string> Form1::pregunta(const std::string& prompt, const std::string& titulo) {
    auto respuesta = io_.pregunta(this, qs(prompt), qs(titulo));
    if (!respuesta) return std::nullopt;
    return respuesta->toStdString();
}

bool Form1::aspersoresAbiertos() { return aspersores_->checkedId() == 0; }

void Form1::convierte(QComboBox* l) {
    // Only a result's list converts; the input lists leave their boxes as typed.
    auto cual = autoclave::listaLlamada(l->objectName().toStdString());
    if (!cual || !cual->resultado()) return;
    auto texto = autoclave::conversion(est_, *cual->resultado(), l->currentIndex());
    if (texto) escribe(*cual->resultado(), *texto);
}
