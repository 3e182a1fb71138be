// Speed of a parametric study: 110-260 ºF by 0.1 with both sprinkler states
// (3002 runs) on the shipped data files, read once for the whole study; and
// of one run on tables already read, the part of each study row that is the
// run itself.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/tablascorrida.h"
#include "model/estudio/barrido.h"
#include "model/simulacion/simular.h"
#include "ejemplo.h"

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

void BM_SimularConTablas(benchmark::State& state) {
    EstadoSim est = bench::estadoInicial();
    const TablasCorrida tablas = leeTablasCorrida();
    bench::EjemploResuelto op;
    for (auto _ : state) {
        bool completa = simular(est, op, tablas);
        benchmark::DoNotOptimize(completa);
        est.ban = 0;
    }
}
BENCHMARK(BM_SimularConTablas)->Unit(benchmark::kMicrosecond);

}  // namespace
