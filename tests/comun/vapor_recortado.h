#pragma once
// A sound steam table that ends early: the shipped rows up to `hasta` (°F),
// and from `desde` on, filled back to its row count with rows halfway
// between neighbours (a straight line keeps hg = hf + hfg and every key
// increasing). Lookups above its last row find nothing, and below its first
// are out of range, as in a table that does not reach far enough.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace pruebas {

inline std::string vaporRecortado(const std::string& original, double hasta, size_t filas = 90,
                                  double desde = -1e30) {
    std::vector<std::vector<double>> tabla;
    std::istringstream entrada(original);
    std::string linea;
    while (std::getline(entrada, linea)) {
        std::vector<double> fila;
        std::istringstream campos(linea);
        std::string campo;
        while (std::getline(campos, campo, ',')) fila.push_back(std::stod(campo));
        if (!fila.empty() && fila[0] <= hasta && fila[0] >= desde) tabla.push_back(fila);
    }
    // Halfway rows from the top down, so the low end keeps its own rows.
    for (size_t k = tabla.size() - 1; tabla.size() < filas && k > 0; --k) {
        std::vector<double> medio(tabla[k].size());
        for (size_t c = 0; c < medio.size(); ++c) medio[c] = (tabla[k - 1][c] + tabla[k][c]) / 2;
        tabla.insert(tabla.begin() + static_cast<std::ptrdiff_t>(k), medio);
    }
    std::string texto;
    char numero[32];
    for (const auto& fila : tabla) {
        for (size_t c = 0; c < fila.size(); ++c) {
            std::snprintf(numero, sizeof numero, "%.9g", fila[c]);
            if (c) texto += ',';
            texto += numero;
        }
        texto += "\r\n";
    }
    return texto;
}

}  // namespace pruebas
