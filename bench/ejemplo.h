#pragma once
// The operator of the benchmarks: the worked example's inputs (218 °F, 29 °C,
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
    // The inputs as the window opens with them, the recorder in °F and the rest in their first unit.
    std::string texto(autoclave::Caja caja) override {
        for (const autoclave::FichaEntrada& e : autoclave::entradas())
            if (caja == e.id) return autoclave::textoInicial(e.id);
        return "";
    }
    int indice(autoclave::Lista lista) override { return lista == autoclave::Entrada::TemperaturaRegistrador ? 2 : 0; }
    void escribe(autoclave::Caja, const std::string&) override {}
    void selecciona(autoclave::Lista, int) override {}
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
