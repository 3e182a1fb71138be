// Speed of the cycle's profile and F0 from a completed run, to set against
// BM_Simular: one steam-table read and a point every 5 s or less.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/operador.h"
#include "model/carga.h"
#include "model/ciclo.h"
#include "model/simular.h"

namespace {

using namespace autoclave;

// The worked example's inputs: 218 ºF, 29 ºC, 700 mmHg, sprinklers open.
class EjemploResuelto : public Operador {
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

// Process time in minutes as the argument: the default 20 and the longest, 600.
void BM_Ciclo(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    EjemploResuelto op;
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    if (!simular(est, op)) {
        state.SkipWithError("la corrida no terminó");
        return;
    }
    OpcionesCiclo opciones;
    opciones.tiempoProcesoMin = static_cast<float>(state.range(0));
    for (auto _ : state) {
        Ciclo c = calculaCiclo(est, true, opciones);
        benchmark::DoNotOptimize(c.f0);
    }
}
BENCHMARK(BM_Ciclo)->Arg(20)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
