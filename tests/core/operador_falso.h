#pragma once
// A scripted operator: boxes and lists in maps under the window's control
// names, the ordered series of box writes and list selections, and dialog
// answers taken from a script.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/operador/operador.h"
#include "model/simulacion/carga.h"

namespace autoclave::prueba {

struct Dialogo {
    std::string texto, titulo;
    bool critico = false;
    bool esPregunta = false;
};

class OperadorFalso : public Operador {
public:
    std::map<std::string, std::string> cajas;
    std::map<std::string, int> listas;
    bool abiertos = true;
    std::deque<std::optional<std::string>> respuestas;  // nullopt = Cancel
    std::vector<std::string> serie;                     // "Text1=218.00", "Combo5<2"
    std::vector<Dialogo> dialogos;

    // The main window's inputs and selections as they are after it loads.
    static OperadorFalso ventanaInicial() {
        OperadorFalso op;
        for (const FichaEntrada& e : entradas()) op.cajas[nombre(Caja(e.id))] = textoInicial(e.id);
        for (const Seleccion& s : seleccionesIniciales()) op.listas[nombre(s.lista)] = s.indice;
        return op;
    }

    std::string texto(Caja caja) override { return cajas[nombre(caja)]; }
    int indice(Lista lista) override {
        auto it = listas.find(nombre(lista));
        return it == listas.end() ? -1 : it->second;
    }
    void escribe(Caja caja, const std::string& t) override {
        cajas[nombre(caja)] = t;
        serie.push_back(nombre(caja) + ("=" + t));
    }
    void selecciona(Lista lista, int i) override {
        listas[nombre(lista)] = i;
        serie.push_back(nombre(lista) + ("<" + std::to_string(i)));
    }
    void mensaje(const std::string& t, const std::string& titulo, bool critico) override {
        dialogos.push_back({t, titulo, critico, false});
    }
    std::optional<std::string> pregunta(const std::string& prompt, const std::string& titulo) override {
        dialogos.push_back({prompt, titulo, false, true});
        if (respuestas.empty()) {
            ADD_FAILURE() << "input box not expected: " << prompt;
            return std::nullopt;
        }
        auto r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    bool aspersoresAbiertos() override { return abiertos; }
};

}  // namespace autoclave::prueba
