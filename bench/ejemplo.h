#pragma once
// The operator of the benchmarks: the worked example's inputs (218 ºF, 29 ºC,
// 700 mmHg, sprinklers open); writes and selections go nowhere.
#include <filesystem>
#include <optional>

#include "model/operador/operador.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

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

// A state as the main window has it after loading, in the shipped data folder.
inline autoclave::EstadoSim estadoInicial() {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    autoclave::EstadoSim est;
    est.ros = 1;
    autoclave::fijaTiempoVenteo(est);
    return est;
}

// The state after the worked example's run; none when the run did not complete.
inline std::optional<autoclave::EstadoSim> corridaDelEjemplo() {
    autoclave::EstadoSim est = estadoInicial();
    EjemploResuelto op;
    if (!autoclave::simular(est, op)) return std::nullopt;
    return est;
}

}  // namespace bench
