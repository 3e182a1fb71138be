// Speed of one full simulation and of one steam-table lookup, with the
// shipped data files, which every lookup reads afresh.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/operador.h"
#include "data/propiedad.h"
#include "model/carga.h"
#include "model/simular.h"

namespace {

using namespace autoclave;

// The main window's initial inputs; writes and selections go nowhere.
class OperadorMudo : public Operador {
public:
    std::string texto(const std::string& caja) override {
        if (caja == "Text1") return "218";
        if (caja == "Text3") return "29";
        if (caja == "Text4") return "700";
        return {};
    }
    int indice(const std::string& lista) override { return lista == "Combo5" ? 2 : 0; }
    void escribe(const std::string&, const std::string&) override {}
    void selecciona(const std::string&, int) override {}
    void mensaje(const std::string&, const std::string&, bool) override {}
    std::optional<std::string> pregunta(const std::string&, const std::string&) override { return std::nullopt; }
    bool aspersoresAbiertos() override { return true; }
};

void BM_Simular(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    OperadorMudo op;
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    for (auto _ : state) {
        bool completa = simular(est, op);
        benchmark::DoNotOptimize(completa);
        est.ban = 0;
    }
}
BENCHMARK(BM_Simular)->Unit(benchmark::kMicrosecond);

void BM_Propiedad(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    float t = 234.71f;
    for (auto _ : state) {
        float h = propiedad(t, 0, 5);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_Propiedad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
