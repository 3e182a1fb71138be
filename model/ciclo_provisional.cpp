// Stage names until the cycle's own source lands on this branch; removed at that merge.
#include "model/ciclo.h"

namespace autoclave {

const std::string& nombreEtapa(EtapaCiclo e) {
    static const std::string nombres[] = {"Venteo", "Estabilizacion", "Proceso", "Enfriamiento"};
    return nombres[int(e)];
}

}  // namespace autoclave
