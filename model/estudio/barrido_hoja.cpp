/*
 * Builds the study's worksheet: two leading columns, then one per entry of columnasBarrido() in
 * that order, so the sheet has the CSV's columns. Each result cell is a number, or empty where
 * valorColumna gives none.
 */
#include "model/estudio/barrido_hoja.h"

#include <cmath>

#include "data/textocorto.h"

namespace autoclave {

namespace {
// A 32-bit result as the number its shortest text is; 64-bit values as they are.
double numero(double x) {
    // A value that survives the trip through float is a 32-bit result and becomes the decimal of
    // its shortest text, as the CSV writes it; NaN and infinities stay as they are.
    const bool esFloat = std::isfinite(x) && static_cast<double>(static_cast<float>(x)) == x;
    return esFloat ? decimalDe(static_cast<float>(x)) : x;
}
}  // namespace

Hoja hojaBarrido(const std::vector<FilaBarrido>& filas) {
    Hoja h;
    h.nombre = "Estudio";
    h.encabezados = {"Temperatura del registrador (°F)", "Aspersores"};
    const std::vector<ColumnaBarrido>& columnas = columnasBarrido();
    for (const ColumnaBarrido& c : columnas) h.encabezados.push_back(std::string(c.titulo) + " (" + c.unidad + ")");
    h.filas.reserve(filas.size());
    for (const FilaBarrido& f : filas) {
        std::vector<CeldaHoja> fila = {f.temperatura, std::string(f.abiertos ? "abiertos" : "cerrados")};
        for (const ColumnaBarrido& c : columnas) {
            const auto x = valorColumna(c, f);
            fila.push_back(x ? CeldaHoja(numero(*x)) : CeldaHoja());
        }
        h.filas.push_back(std::move(fila));
    }
    return h;
}

}  // namespace autoclave
