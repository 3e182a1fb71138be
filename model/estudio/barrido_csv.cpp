#include "model/estudio/barrido_csv.h"

#include <charconv>

namespace autoclave {

std::string numeroCsv(double x, DialectoCsv dialecto) {
    if (x == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 9);
    std::string s(buf, r.ptr);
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
            csv += numeroCsv(c.valor(f), dialecto);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace autoclave
