#pragma once
// The printable section of a measured log: what was read, what the run
// delivered column by column with its verdict, the measured curves over the
// simulated cycle and each product's heat-penetration line. Texts and
// figures only; drawing is documento/'s.
#include <optional>
#include <string>
#include <vector>

#include "data/registro.h"
#include "model/ciclo/ciclo.h"
#include "model/documento/documento.h"
#include "model/registro/analisis.h"
#include "model/registro/prediccion.h"

namespace autoclave {

struct PuntoCurva {
    float x, y;
};

struct CurvaRegistro {
    std::string nombre;
    std::vector<PuntoCurva> puntos;  // min from steam on, °F; thinned for drawing
    bool simulada = false;           // the simulated cycle, not a reading
    bool autoclave = false;
    bool prevista = false;           // a product model's cold spot under the measured retort
};

// A product column on semi-log paper: its deficits TRh − T against time and
// the fitted line where there is one.
struct PenetracionRegistro {
    std::string nombre;
    // min from the first reading, °F (> 0 only); at most about 1500, one
    // reading in so many in a long log.
    std::vector<PuntoCurva> deficit;
    std::vector<bool> enAjuste;              // each point was in the fit
    std::optional<PuntoCurva> rectaDesde, rectaHasta;  // the line over the fit's readings
    std::string resumen;                     // "fh = ... min, jh = ..." or why there is none
};

struct DocumentoRegistro {
    std::string titulo;
    std::string archivo;
    std::vector<FilaDocumento> parametros;
    std::vector<std::string> columnas;             // the results table's header
    std::vector<std::vector<std::string>> filas;   // one per temperature column
    std::vector<std::optional<bool>> cumple;       // each row's verdict, for its colour
    std::vector<std::string> notas;
    std::vector<FilaDocumento> prediccion;         // the product model's, when there is one
    std::optional<bool> cumplePrediccion;
    std::string tituloCurvas, ejeTiempo, ejeTemperatura;
    std::vector<CurvaRegistro> curvas;
    std::string tituloPenetracion, ejeDeficit, ejeTiempoPenetracion;
    std::vector<PenetracionRegistro> penetraciones;
};

// "Cumple" or "No cumple".
std::string textoVeredicto(bool cumple);

// The section of `registro` analysed as `a`, with the simulated `ciclo`
// (when there is one) under the measured curves, aligned at steam on, and a
// product model's `prediccion` under the measured retort (when there is one).
DocumentoRegistro documentoRegistro(const Registro& registro, const AnalisisRegistro& a, const Ciclo* ciclo,
                                    const PrediccionRegistro* prediccion = nullptr);

}  // namespace autoclave
