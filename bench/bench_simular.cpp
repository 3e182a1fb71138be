// Speed of one full simulation, which reads and checks the four shipped
// tables once when it starts, and of one lookup in a steam table already read.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/propiedad.h"
#include "data/validacion.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "ejemplo.h"

namespace {

using namespace autoclave;

using bench::EjemploResuelto;

void BM_Simular(benchmark::State& state) {
    EstadoSim est = bench::estadoInicial();
    EjemploResuelto op;
    for (auto _ : state) {
        bool completa = simular(est, op);
        benchmark::DoNotOptimize(completa);
        est.ban = 0;
    }
}
BENCHMARK(BM_Simular)->Unit(benchmark::kMicrosecond);

void BM_Propiedad(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    const Tabla vapor = leeTabla(tablaVapor());
    float t = 234.71f;
    for (auto _ : state) {
        float h = propiedad(vapor, t, 0, 5);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_Propiedad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
