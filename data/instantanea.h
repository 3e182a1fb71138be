#pragma once
// A snapshot of the data tables for one thread: while a snapshot is alive,
// every leeTabla on its thread for a table it holds returns the copy read
// when the snapshot was made, instead of reading the file again. A study of
// many runs works this way on the tables as they were when it started; a
// single run, without a snapshot, still reads each table afresh.
#include <string>
#include <vector>

#include "data/tablas.h"

namespace autoclave {

class Instantanea {
public:
    // Reads and checks every table now (through leeTabla, so an enclosing
    // snapshot on this thread serves it). Raises what leeTabla raises.
    explicit Instantanea(const std::vector<TablaPedida>& tablas);
    ~Instantanea();
    Instantanea(const Instantanea&) = delete;
    Instantanea& operator=(const Instantanea&) = delete;

private:
    friend const Tabla* tablaInstantanea(const std::string& nombre, int filas, int columnas);
    struct Copia {
        TablaPedida pedida;
        Tabla tabla;
    };
    std::vector<Copia> copias_;
    Instantanea* anterior_;
};

// The copy this thread's innermost live snapshot holds of the table asked
// for with these dimensions; nullptr when there is none.
const Tabla* tablaInstantanea(const std::string& nombre, int filas, int columnas);

}  // namespace autoclave
