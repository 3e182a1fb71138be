#pragma once
// A scripted operator: boxes and lists in maps, the ordered series of box
// writes and list selections, and dialog answers taken from a script.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/operador/operador.h"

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

    // The main window's inputs as they are after it loads.
    static OperadorFalso ventanaInicial() {
        OperadorFalso op;
        op.cajas = {{"Text1", "218"}, {"Text3", "29"}, {"Text4", "700"}};
        op.listas = {{"Combo1", 2}, {"Combo2", 1}, {"Combo3", 0},  {"Combo4", 0},  {"Combo5", 2},
                     {"Combo7", 0}, {"Combo8", 0}, {"Combo9", 1},  {"Combo10", 0}, {"Combo11", 1},
                     {"Combo12", 0}, {"Combo13", 0}, {"Combo14", 0}, {"Combo15", 0}, {"Combo16", 2}};
        return op;
    }

    std::string texto(const std::string& caja) override { return cajas[caja]; }
    int indice(const std::string& lista) override {
        auto it = listas.find(lista);
        return it == listas.end() ? -1 : it->second;
    }
    void escribe(const std::string& caja, const std::string& t) override {
        cajas[caja] = t;
        serie.push_back(caja + "=" + t);
    }
    void selecciona(const std::string& lista, int i) override {
        listas[lista] = i;
        serie.push_back(lista + "<" + std::to_string(i));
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
