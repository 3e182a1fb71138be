#pragma once
// Standard cylindrical cans by their code: diameter × height, each written
// as whole inches and sixteenths (307 = 3 7/16 in = 87.31 mm).
#include <optional>
#include <string>
#include <vector>

namespace autoclave {

struct Envase {
    std::string codigo;  // "303x406"
    float diametroMm;
    float alturaMm;
};

// The cans offered, smallest first; the default is kEnvasePorDefecto.
const std::vector<Envase>& envasesNormalizados();
inline constexpr const char* kEnvasePorDefecto = "303x406";

// The can of that code among the offered ones; std::nullopt for any other.
std::optional<Envase> envasePorCodigo(const std::string& codigo);

// One dimension of a can code in mm: 307 → 3 7/16 in → 87.3125 mm.
double medidaDeCodigo(int codigo);

}  // namespace autoclave
