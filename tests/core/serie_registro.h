#pragma once
// Test support: a logger's temperature column built in memory, one reading
// per line from the file's second on (the first holds the headers).
#include <string>
#include <vector>

#include "data/registro.h"

namespace autoclave::pruebas {

namespace detalle {

// The readings `valor` at the times `t`, each `segundos` seconds long.
template <class Numero>
SerieTemperatura serie(const std::string& nombre, int columna, const std::vector<Numero>& t, Numero segundos,
                       const std::vector<Numero>& valor, UnidadRegistro unidad) {
    SerieTemperatura s;
    s.nombre = nombre;
    s.columna = columna;
    s.unidad = unidad;
    for (size_t i = 0; i < t.size(); ++i) {
        s.t.push_back(static_cast<float>(t[i] * segundos));
        s.valor.push_back(static_cast<float>(valor[i]));
        s.linea.push_back(static_cast<int>(i) + 2);
    }
    return s;
}

}  // namespace detalle

// Times in minutes, as a log written by hand; °F unless told.
inline SerieTemperatura serieMinutos(const std::string& nombre, int columna, const std::vector<float>& tMin,
                                     const std::vector<float>& valor, UnidadRegistro unidad = UnidadRegistro::F) {
    return detalle::serie(nombre, columna, tMin, 60.0f, valor, unidad);
}

// Times in seconds and readings in °F, as a closed form gives them.
inline SerieTemperatura serieSegundos(const std::string& nombre, int columna, const std::vector<double>& tS,
                                      const std::vector<double>& TF) {
    return detalle::serie(nombre, columna, tS, 1.0, TF, UnidadRegistro::F);
}

}  // namespace autoclave::pruebas
