// Reading and judging a logger's file: a log of N rows with a date-time
// column and three temperature columns (the retort and two cans), read from
// a file and analysed, at several N to show the cost grows with the rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/registro.h"
#include "model/registro/analisis.h"

namespace {

using namespace autoclave;
namespace fs = std::filesystem;

// A run logged every 2 s: 10 min of come-up to 121 ºC, the hold, cooling.
std::string registroDe(int filas) {
    std::string s = "\"Fecha Tiempo, GMT+01:00\",\"Temp, °C (1)\",\"Temp, °C (2)\",\"Temp, °C (3)\"\r\n";
    char linea[160];
    const int total = filas * 2;
    for (int i = 0; i < filas; ++i) {
        const int t = i * 2;
        const double autoclave = t < 600 ? 20 + 101.0 * t / 600 : t < total * 0.8 ? 121 : 40;
        const double lata1 = 121 - 101 * 2 * std::exp(-t / 1500.0) + (t > total * 0.8 ? -30 : 0);
        const double lata2 = 121 - 101 * 2 * std::exp(-t / 2400.0) + (t > total * 0.8 ? -20 : 0);
        const long segundo = t % 60, minuto = t / 60 % 60, hora = 8 + t / 3600 % 16, dia = 1 + t / 57600;
        std::snprintf(linea, sizeof linea, "%02ld/03/24 %02ld:%02ld:%02ld,%.2f,%.2f,%.2f\r\n", dia, hora, minuto, segundo,
                      autoclave, std::fmin(lata1, 121.0), std::fmin(lata2, 121.0));
        s += linea;
    }
    return s;
}

void BM_RegistroLeerYCalcular(benchmark::State& state) {
    const fs::path ruta = fs::temp_directory_path() / ("bench-registro-" + std::to_string(::getpid()) + ".csv");
    std::ofstream(ruta, std::ios::binary) << registroDe(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Registro r = leeRegistro(ruta.string(), {});
        const AnalisisRegistro a = analizaLecturas(r, {});
        benchmark::DoNotOptimize(a.columnas.back().f0Min);
    }
    fs::remove(ruta);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegistroLeerYCalcular)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
