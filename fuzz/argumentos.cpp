// autoclave-cli's arguments, one per NUL-separated piece of the input: a bad
// argument is refused with std::invalid_argument, anything accepted is sound.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "data/error.h"
#include "data/numeros.h"
#include "model/ciclo/ciclo.h"
#include "model/producto/productociclo.h"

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
        // Every value the run reads is a number it can read, checked before anything runs.
        for (const std::string* n : {&a.temperatura, &a.ambiente, &a.presion}) exige(autoclave::leeSingle(*n).has_value());
        try {
            autoclave::validaOpciones(a.opcionesCiclo);
        } catch (const autoclave::ErrorEjecucion&) {
            exige(false);
        }
        // Options only where they have an effect: the cycle's, for the cycle,
        // the PDF, the cycle's workbook or the study's F0 column.
        for (const char* op : {"--tiempo-proceso", "--tref", "--z"})
            exige(!a.dadas.count(op) || a.ayuda || a.ciclo || a.pdf || a.xlsx || a.barrido ||
                  (a.registro.archivo && std::string(op) != "--tiempo-proceso"));
        if (a.barrido && !a.ayuda) exige(!a.temperaturaDada && !a.pdf && !a.ciclo && !a.json);
        if (a.salida) exige(!a.salida->empty());
        if (a.pdf) exige(!a.pdf->empty());
        if (a.xlsx) exige(!a.xlsx->empty());
        const ArgumentosRegistro& r = a.registro;
        if (r.columnaAutoclave) exige(*r.columnaAutoclave >= 1);
        if (r.f0Objetivo) exige(*r.f0Objetivo >= autoclave::kF0ObjetivoMin && *r.f0Objetivo <= autoclave::kF0ObjetivoMax);
        if (!r.archivo) exige(!r.columnaAutoclave && !r.unidad && !r.fecha && !r.f0Objetivo);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
