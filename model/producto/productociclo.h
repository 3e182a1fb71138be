#pragma once
// The product through the autoclave's own cycle: the retort temperature is
// the cycle's internal temperature, straight between its points; the product
// starts uniform when the steam goes on. F values at the cold spot with the
// cycle's Tref and z, by stage; and the hold that reaches a target F value.
#include <optional>
#include <vector>

#include "model/ciclo/ciclo.h"
#include "model/producto/producto.h"

namespace autoclave {

inline constexpr float kF0ObjetivoPorDefecto = 3;
inline constexpr float kF0ObjetivoMin = 0.1f, kF0ObjetivoMax = 60;  // min

// Raises ErrorEjecucion naming the target and its valid range.
void validaF0Objetivo(float f0Objetivo);

struct PuntoProductoCiclo {
    float t;                           // s, the cycle point's time
    std::optional<float> temperatura;  // °F at the cold spot; none where the retort has no data
    std::optional<float> f0;           // min, accumulated from steam on
};

struct EtapaProducto {
    EtapaCiclo etapa;
    std::optional<float> f0;  // min; none when the stage has no retort data
};

struct ProductoCiclo {
    Producto producto;
    Penetracion penetracion{};
    float f0ObjetivoMin = kF0ObjetivoPorDefecto;
    std::vector<PuntoProductoCiclo> puntos;  // one per cycle point, same times
    std::vector<EtapaProducto> etapas;       // the cycle's four stages
    std::optional<float> f0;                 // min, whole cycle; none when a stage has no data
    std::optional<float> temperaturaFinal;   // °F at the last point with data
    // The cold spot ends the cycle above Tref − 4z (lethal rate above 1e-4):
    // it keeps gaining lethality after the cycle, which the F value leaves out.
    bool letalidadPendiente = false;
    // Smallest hold, to 0.1 min in 0..600, whose F value reaches the target;
    // none when 600 min does not.
    std::optional<float> tiempoProcesoNecesarioMin;
    // The cycle has no cooling data: the design counts the heating only.
    bool disenoSoloCalentamiento = false;
};

// The product through `ciclo`; raises ErrorEjecucion for a product or target
// out of range. Without `conDiseno` the process-time design is left empty.
ProductoCiclo calculaProductoCiclo(const Ciclo& ciclo, const Producto& producto, float f0Objetivo,
                                   bool conDiseno = true);

// The process-time design alone: the cycle's own hold is replaced by each
// trial hold; venting, stabilization and the cooling curve stay as they are.
std::optional<float> tiempoProcesoNecesario(const Ciclo& ciclo, const Producto& producto, float f0Objetivo);

}  // namespace autoclave
