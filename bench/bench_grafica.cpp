// How long the cycle chart takes to follow a change of the process time:
// the new cycle, the series and axes, and the charts painted into an image.
// A frame is about 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <filesystem>

#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "ui/ciclo/graficaciclo.h"
#include "ui/comun/interaccion.h"
#include "ejemplo.h"

namespace {

using namespace autoclave;

class Mudo : public Interaccion {
public:
    void mensaje(QWidget*, const QString&, const QString&, bool) override {}
    std::optional<QString> pregunta(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    void inicio() override {}
    void pitido() override {}
    void salir() override {}
    std::optional<QString> archivoGuardar(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> archivoAbrir(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    void imprime(QWidget*, const QPageLayout&, const std::function<void(QPrinter&)>&) override {}
};

// Alternates the process time between two values (minutes) and repaints.
void BM_RedibujaGrafica(benchmark::State& state) {
    const std::optional<EstadoSim> est = bench::corridaDelEjemplo();
    if (!est) {
        state.SkipWithError("la corrida no terminó");
        return;
    }
    Mudo io;
    GraficaCiclo g(io);
    g.show();
    g.muestraCorrida(*est, true);
    auto* tiempo = g.findChild<QDoubleSpinBox*>(QStringLiteral("tiempoProceso"));
    QWidget* graficas = g.findChild<QWidget*>(QStringLiteral("graficas"));
    const double a = double(state.range(0)), b = a + 1;
    bool alterna = false;
    for (auto _ : state) {
        tiempo->setValue((alterna = !alterna) ? b : a);
        QPixmap imagen = graficas->grab();
        benchmark::DoNotOptimize(imagen);
    }
}
BENCHMARK(BM_RedibujaGrafica)->Arg(20)->Arg(599)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
