#pragma once
// The operator of the benchmarks: the worked example's inputs (218 ºF, 29 ºC,
// 700 mmHg, sprinklers open); writes and selections go nowhere.
#include "data/operador.h"

namespace bench {

class EjemploResuelto : public autoclave::Operador {
public:
    std::string texto(const std::string& caja) override {
        return caja == "Text1" ? "218" : caja == "Text3" ? "29" : caja == "Text4" ? "700" : "";
    }
    int indice(const std::string& lista) override { return lista == "Combo5" ? 2 : 0; }
    void escribe(const std::string&, const std::string&) override {}
    void selecciona(const std::string&, int) override {}
    void mensaje(const std::string&, const std::string&, bool) override {}
    std::optional<std::string> pregunta(const std::string&, const std::string&) override { return std::nullopt; }
    bool aspersoresAbiertos() override { return true; }
};

}  // namespace bench
