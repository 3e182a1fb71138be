#pragma once
// Parametric study: the run repeated over a range of recorder temperatures,
// for open, closed or both sprinkler states, at one ambient temperature and
// pressure and one heat option. Each point is the run the main window makes
// with that temperature typed in °F; the tables are read once, when the
// study starts.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/error.h"
#include "model/ciclo/ciclo.h"

namespace autoclave {

enum class AspersoresBarrido { Abiertos, Cerrados, Ambos };

struct ParametrosBarrido {
    double desde = 218, hasta = 258, paso = 2;  // recorder temperature, °F
    AspersoresBarrido aspersores = AspersoresBarrido::Ambos;
    std::string textoAmbiente = "29";  // as typed in Text3
    int unidadAmbiente = 0;            // Combo3: 0 "C", 1 "K", 2 "F"
    std::string textoPresion = "700";  // as typed in Text4
    int unidadPresion = 0;             // Combo4: 0 "mmHg", 1 "Psi", 2 "KPa"
    bool soloCorrelaciones = false;    // "Solamente Correlaciones"
    OpcionesCiclo ciclo;               // process time, Tref and z of each run's cycle F0
};

// A study refused before any run; the message says why.
class BarridoNoValido : public ErrorEjecucion {
public:
    using ErrorEjecucion::ErrorEjecucion;
};

inline constexpr double kTemperaturaMinima = 110, kTemperaturaMaxima = 260;  // °F
inline constexpr std::size_t kMaxCorridasBarrido = 1'000'000;

// The recorder temperatures DESDE + i·PASO (64-bit, rounded to 6 decimals)
// up to HASTA: the first is always DESDE, and the last becomes HASTA when it
// lies within PASO/1000 of it. Raises BarridoNoValido for bounds outside
// 110..260 °F, a PASO that is not positive, DESDE above HASTA, a PASO that
// gives the same temperature twice at 6 decimals (below 0.000001 °F) or more
// than `maximo` temperatures.
std::vector<double> temperaturasBarrido(double desde, double hasta, double paso,
                                        std::size_t maximo = kMaxCorridasBarrido);

// The text a temperature is typed with: at most 6 decimals, no trailing zeros.
std::string textoTemperatura(double f);

// The results of one run, as the state holds them after it.
struct FilaBarrido {
    double temperatura = 0;  // °F, as swept
    bool abiertos = true;
    double tventeo = 0;      // s
    float testabiliza = 0;   // s
    float tint = 0;          // °F
    float pint = 0;          // psia
    float calorAmbiente = 0; // Btu/s
    float caloraprove = 0;   // Btu/s
    float flujo2 = 0;        // condensate flow, lb/s
    float temconden = 0;     // °F
    float tenfria = 0;       // s
    float nivel = 0;         // cm
    float tempenfria = 0;    // °F
    float prescorr = 0;      // mmHg
    std::optional<float> f0; // min, the whole cycle's; none outside the cooling fits' band

    bool operator==(const FilaBarrido&) const = default;
};

// A result column: its CSV name, its heading and unit, and its value.
struct ColumnaBarrido {
    const char* csv;
    const char* titulo;
    const char* unidad;
    double (*valor)(const FilaBarrido&);
    bool soloEnBandaEnfriamiento = false;  // a cooling result the fits give only within their band
};

// The column's value for the row; std::nullopt for a cooling result outside
// the cooling fits' band, where the run has no data (the state holds 0).
std::optional<double> valorColumna(const ColumnaBarrido& c, const FilaBarrido& f);
// The results in the order of the CSV file, the cycle's F0 last.
const std::vector<ColumnaBarrido>& columnasBarrido();

// Checks the range, the number of runs, the cycle's options and the ambient
// inputs (as the run converts and checks them), without asking anything:
// raises BarridoNoValido.
// Reads the tables like a run does; their errors propagate.
void compruebaBarrido(const ParametrosBarrido& p);

struct ControlBarrido {
    const std::atomic<bool>* cancelar = nullptr;                // looked at before each run
    std::function<void(std::size_t hechas, std::size_t total)> progreso;  // after each run
    // When cancelled, receives the rows computed until then (the study still returns std::nullopt).
    std::vector<FilaBarrido>* hechasAlCancelar = nullptr;
};

// Every run of the study in order (each temperature open, then closed, for
// Ambos). std::nullopt when cancelled. Raises BarridoNoValido before any run
// for a refused study, and a run's ErrorEjecucion, naming the point, when a
// run fails: no rows then.
std::optional<std::vector<FilaBarrido>> barrido(const ParametrosBarrido& p, const ControlBarrido& control = {});

}  // namespace autoclave
