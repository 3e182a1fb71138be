// Speed of the product's cold spot through the worked example's 20-min
// cycle, and of the process-time design, to set against BM_Ciclo/20: the
// window redraws both whenever an input changes.
#include <benchmark/benchmark.h>

#include "ejemplo.h"
#include "model/ciclo/ciclo.h"
#include "model/producto/envases.h"
#include "model/producto/productociclo.h"

namespace {

using namespace autoclave;

// A 303x406 can of a conduction-heating product filled at 60 ºC.
Producto lata() {
    const Envase e = *envasePorCodigo("303x406");
    Producto p;
    p.diametroMm = e.diametroMm;
    p.alturaMm = e.alturaMm;
    p.temperaturaInicialF = 140;
    return p;
}

std::optional<Ciclo> cicloDelEjemplo(benchmark::State& state) {
    const std::optional<EstadoSim> est = bench::corridaDelEjemplo();
    if (!est) {
        state.SkipWithError("la corrida no terminó");
        return std::nullopt;
    }
    return calculaCiclo(*est, true, OpcionesCiclo{});
}

void BM_Producto303x406(benchmark::State& state) {
    const std::optional<Ciclo> c = cicloDelEjemplo(state);
    if (!c) return;
    const Producto p = lata();
    for (auto _ : state) {
        ProductoCiclo r = calculaProductoCiclo(*c, p, 3, false);
        benchmark::DoNotOptimize(r.f0);
    }
}
BENCHMARK(BM_Producto303x406)->Unit(benchmark::kMicrosecond);

void BM_TiempoNecesario303x406(benchmark::State& state) {
    const std::optional<Ciclo> c = cicloDelEjemplo(state);
    if (!c) return;
    const Producto p = lata();
    for (auto _ : state) {
        std::optional<float> t = tiempoProcesoNecesario(*c, p, 3);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TiempoNecesario303x406)->Unit(benchmark::kMicrosecond);

}  // namespace
