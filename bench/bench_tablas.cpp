// Cost of reading a data table and of its physical checks, which every
// lookup pays: the checks must stay small beside the reading.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/tablas.h"
#include "data/validacion.h"

namespace {

using namespace autoclave;

void BM_LeeTablaVapor(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    for (auto _ : state) {
        Tabla t = leeTabla(kArchivoVapor, 90, 7);
        benchmark::DoNotOptimize(t.datos.data());
    }
}
BENCHMARK(BM_LeeTablaVapor)->Unit(benchmark::kMicrosecond);

void BM_ValidaVapor(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    const Tabla t = leeTabla(kArchivoVapor, 90, 7);
    for (auto _ : state) {
        validaVapor(t);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ValidaVapor)->Unit(benchmark::kMicrosecond);

void BM_ValidaAire(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    const Tabla t = leeTabla(kArchivoAire, 15, 10);
    for (auto _ : state) {
        validaAire(t);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ValidaAire)->Unit(benchmark::kMicrosecond);

}  // namespace
