// Speed of a parametric study: 110-260 ºF by 0.1 with both sprinkler states
// (3002 runs) on the shipped data files, read once for the whole study.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/estudio/barrido.h"

namespace {

using namespace autoclave;

void BM_Barrido(benchmark::State& state) {
    std::filesystem::current_path(AUTOCLAVE_SHARE);
    ParametrosBarrido p;
    p.desde = 110;
    p.hasta = 260;
    p.paso = 0.1;
    p.aspersores = AspersoresBarrido::Ambos;
    for (auto _ : state) {
        auto filas = barrido(p);
        if (!filas || filas->size() != 3002) state.SkipWithError("el estudio no dio 3002 filas");
        benchmark::DoNotOptimize(filas);
    }
}
BENCHMARK(BM_Barrido)->Unit(benchmark::kMillisecond);

}  // namespace
