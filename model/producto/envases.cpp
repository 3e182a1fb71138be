/*
 * Holds the fixed list of standard cans, built once on first use, and converts each code dimension
 * to millimetres.
 */
#include "model/producto/envases.h"

namespace autoclave {

namespace {

constexpr double kMmPorPulgada = 25.4;

Envase envase(int diametro, int altura) {
    return {std::to_string(diametro) + "x" + std::to_string(altura), static_cast<float>(medidaDeCodigo(diametro)),
            static_cast<float>(medidaDeCodigo(altura))};
}

}  // namespace

// Hundreds are whole inches and the last two digits are sixteenths: 211 → 2 + 11/16 = 2.6875 in →
// 68.2625 mm.
double medidaDeCodigo(int codigo) { return (codigo / 100 + (codigo % 100) / 16.0) * kMmPorPulgada; }

const std::vector<Envase>& envasesNormalizados() {
    static const std::vector<Envase> envases = {envase(211, 300), envase(300, 407), envase(303, 406),
                                                envase(307, 409), envase(401, 411), envase(603, 700)};
    return envases;
}

std::optional<Envase> envasePorCodigo(const std::string& codigo) {
    // Exact match on the code text; the can found is returned by value.
    for (const Envase& e : envasesNormalizados())
        if (e.codigo == codigo) return e;
    return std::nullopt;
}

}  // namespace autoclave
