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

std::string Form1::texto(const std::string& nombre) { return caja(nombre)->text().toStdString(); }

int Form1::indice(const std::string& nombre) { return lista(nombre)->currentIndex(); }

void Form1::escribe(const std::string& nombre, const std::string& texto) { caja(nombre)->setText(qs(texto)); }

void Form1::selecciona(const std::string& nombre, int i) {
    QComboBox* l = lista(nombre);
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
    auto r = autoclave::conversion(est_, l->objectName().toStdString(), l->currentIndex());
    if (r) escribe(r->caja, r->texto);
}
