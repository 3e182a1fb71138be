// Cost of reading a data table and of its physical checks, which every run
// pays once when it starts: the checks must stay small beside the reading.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/tablas.h"
#include "data/validacion.h"

namespace {

using namespace autoclave;

// The steam table read and checked, as a run reads it: a whole run
// (BM_Simular) must stay within a few times this.
void BM_LeeTablaVapor(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    for (auto _ : state) {
        Tabla t = leeTabla(tablaVapor());
        benchmark::DoNotOptimize(t.datos.data());
    }
}
BENCHMARK(BM_LeeTablaVapor)->Unit(benchmark::kMicrosecond);

// The checks alone, on a table already read.
void BM_Comprueba(benchmark::State& state, const TablaPedida& (*descripcion)()) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    const TablaPedida& pedida = descripcion();
    const Tabla t = leeTabla(pedida.nombre, pedida.filas, pedida.columnas);
    for (auto _ : state) {
        pedida.comprueba(t);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Comprueba, vapor, tablaVapor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Comprueba, aire, tablaAire)->Unit(benchmark::kMicrosecond);

}  // namespace
