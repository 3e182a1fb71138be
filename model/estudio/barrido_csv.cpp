#include "model/estudio/barrido_csv.h"

#include <cmath>

#include "data/textocorto.h"

namespace autoclave {

std::string numeroCsv(double x, DialectoCsv dialecto) {
    // Results are 32-bit values carried as doubles: the shortest text of the
    // float; the swept temperatures and the venting time are 64-bit.
    const bool esFloat = std::isfinite(x) && static_cast<double>(static_cast<float>(x)) == x;
    std::string s = esFloat ? textoCorto(static_cast<float>(x)) : textoCorto(x);
    if (dialecto == DialectoCsv::PuntoYComa)
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

std::string csvBarrido(const std::vector<FilaBarrido>& filas, DialectoCsv dialecto) {
    const char separador = dialecto == DialectoCsv::PuntoYComa ? ';' : ',';
    const std::vector<ColumnaBarrido>& columnas = columnasBarrido();
    std::string csv = "temperatura_F";
    csv += separador;
    csv += "aspersores";
    for (const ColumnaBarrido& c : columnas) {
        csv += separador;
        csv += c.csv;
    }
    csv += "\r\n";
    for (const FilaBarrido& f : filas) {
        csv += numeroCsv(f.temperatura, dialecto);
        csv += separador;
        csv += f.abiertos ? "abiertos" : "cerrados";
        for (const ColumnaBarrido& c : columnas) {
            csv += separador;
            // An empty cell where the run has no data.
            if (auto x = valorColumna(c, f)) csv += numeroCsv(*x, dialecto);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace autoclave
