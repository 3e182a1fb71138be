// autoclave-cli's arguments, one per NUL-separated piece of the input: a bad
// argument is refused with std::invalid_argument, anything accepted is sound.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/argumentos.h"

using namespace autoclave::cli;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < tamano; ++i) {
        if (datos[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(datos[i]);
    }
    try {
        const Argumentos a = leeArgumentos(args);
        for (int u : {a.unidadTemperatura, a.unidadAmbiente, a.unidadPresion}) exige(u >= 0 && u <= 2);
        for (const std::string* n : {&a.temperatura, &a.ambiente, &a.presion}) exige(!n->empty());
        const ArgumentosRegistro& r = a.registro;
        if (r.columnaAutoclave) exige(*r.columnaAutoclave >= 1);
        if (r.f0Objetivo) exige(*r.f0Objetivo > 0 && *r.f0Objetivo <= 1000);
        if (!r.archivo) exige(!r.columnaAutoclave && !r.unidad && !r.fecha && !r.f0Objetivo);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
