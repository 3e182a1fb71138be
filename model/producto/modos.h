#pragma once
// The conduction modes of the product's centre: the heat equation in a
// finite cylinder (Bessel J0 radial modes times cosine axial modes) or in a
// slab heated on both faces (cosine modes), with the surface held at zero.
// Each mode decays as e^(−λt) with λ = λr + λz, and weighs c = ar·az at the
// centre for a uniform unit excess.
#include <vector>

#include "model/producto/producto.h"

namespace autoclave {

struct ModosConduccion {
    std::vector<double> lr, ar;  // radial rates (1/s) and centre weights; {0} and {1} for the slab
    std::vector<double> lz, az;  // axial rates (1/s) and centre weights
    std::vector<int> nmax;       // for radial mode m, the axial modes kept are n < nmax[m]
    // Σ over every mode, kept or not, of c/λ (s): how far the centre lags
    // behind a surface rising at a steady unit rate.
    double retraso = 0;
    // Before this many seconds after a change at the surface, the centre has
    // not felt it (the diffusion length is a tenth of the distance to the
    // nearest face, and the change reaches the centre below 1e-11 of itself).
    // The modes kept are those that have not decayed below e^-36 by then.
    double sinEfecto = 0;
};

// The modes of a conduction product already validated.
ModosConduccion modosConduccion(const Producto& p);

}  // namespace autoclave
