// Speed of the cycle's profile and F0 from a completed run, to set against
// BM_Simular: one steam-table read and a point every 5 s or less; and of the
// F0 alone on a table already read, as each run of a study asks for it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/tablas.h"
#include "data/validacion.h"
#include "model/simulacion/carga.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/simular.h"
#include "ejemplo.h"

namespace {

using namespace autoclave;

// Process time in minutes as the argument: the default 20 and the longest, 600.
void BM_Ciclo(benchmark::State& state) {
    const std::optional<EstadoSim> est = bench::corridaDelEjemplo();
    if (!est) {
        state.SkipWithError("la corrida no terminó");
        return;
    }
    OpcionesCiclo opciones;
    opciones.tiempoProcesoMin = static_cast<float>(state.range(0));
    for (auto _ : state) {
        Ciclo c = calculaCiclo(*est, true, opciones);
        benchmark::DoNotOptimize(c.f0);
    }
}
BENCHMARK(BM_Ciclo)->Arg(20)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_F0Ciclo(benchmark::State& state) {
    const std::optional<EstadoSim> est = bench::corridaDelEjemplo();
    if (!est) {
        state.SkipWithError("la corrida no terminó");
        return;
    }
    const Tabla vapor = leeTabla(tablaVapor());
    OpcionesCiclo opciones;
    opciones.tiempoProcesoMin = static_cast<float>(state.range(0));
    for (auto _ : state) {
        std::optional<float> f0 = f0Ciclo(*est, true, opciones, vapor);
        benchmark::DoNotOptimize(f0);
    }
}
BENCHMARK(BM_F0Ciclo)->Arg(20)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
