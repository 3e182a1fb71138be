// The logger-file reader on arbitrary bytes. The first byte chooses the
// options (unit when no header names one, day/month order); the rest is the
// file. A file is refused with ErrorEjecucion or read into series that hold
// at least two readings each, at times that start at 0 and never go back,
// on lines after the header in increasing order.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/error.h"
#include "data/registro.h"

using namespace autoclave;

namespace {

void exige(bool condicion) {
    if (!condicion) std::abort();
}

void compruebaLectura(const Registro& r) {
    exige(r.filas >= 1);
    exige(!r.series.empty());
    exige(r.muestra.size() <= static_cast<size_t>(kFilasMuestra));
    exige(r.muestra.size() == std::min<size_t>(static_cast<size_t>(r.filas), kFilasMuestra));
    for (const auto& fila : r.muestra) exige(fila.size() <= r.columnas.size());
    for (const SerieTemperatura& s : r.series) {
        exige(s.columna >= 1 && static_cast<size_t>(s.columna) <= r.columnas.size());
        exige(r.columnas[static_cast<size_t>(s.columna - 1)].papel == PapelColumna::Temperatura);
        exige(s.t.size() >= 2 && s.t.size() == s.valor.size() && s.t.size() == s.linea.size());
        exige(s.t.size() <= static_cast<size_t>(r.filas));
        for (size_t i = 0; i < s.t.size(); ++i) {
            exige(std::isfinite(s.t[i]) && s.t[i] >= 0);
            exige(std::isfinite(s.valor[i]));
            exige(enFahrenheit(s.unidad, s.valor[i]) >= -459.68);
            exige(s.linea[i] > r.lineaEncabezado);
            if (i > 0) exige(s.t[i] >= s.t[i - 1] && s.linea[i] > s.linea[i - 1]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0) return 0;
    OpcionesLectura opciones;
    const unsigned eleccion = datos[0];
    if (eleccion % 3 == 1) opciones.unidad = UnidadRegistro::C;
    if (eleccion % 3 == 2) opciones.unidad = UnidadRegistro::F;
    opciones.fecha = (eleccion / 3) % 2 ? OrdenFecha::MesDia : OrdenFecha::DiaMes;
    const std::string contenido(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    try {
        compruebaLectura(analizaRegistro(contenido, "registro.csv", opciones));
    } catch (const ErrorEjecucion&) {
    }
    return 0;
}
