#pragma once
// The printable report of a completed run: every text, row and figure of the
// document, put together without any drawing. The inputs as the operator
// entered them, the results of the three stages in their base unit and in the
// unit chosen in each list, and the cycle with its lethality by stage.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/catalogo/resultados.h"
#include "model/operador/operador.h"
#include "model/ciclo/ciclo.h"
#include "model/documento/seccionproducto.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

namespace autoclave {

// What a result box shows: the entry selected in its unit list and, when
// known, the box's text (the run writes some boxes with other digits than
// the conversion of its list, so the box itself is the reference).
struct VistaCaja {
    int indice = -1;
    std::optional<std::string> texto;
};
// Keyed by result. A result missing here is shown in its base unit.
using VistasCajas = std::map<Resultado, VistaCaja>;

// A label and its value; a result row also carries the value in the unit
// the operator chose, when that is not the base unit.
struct FilaDocumento {
    std::string etiqueta;
    std::string valor;
    std::string unidad;
    std::string valorElegido;   // empty when the box shows the base unit
    std::string unidadElegida;
};

struct SeccionDocumento {
    std::string titulo;
    std::vector<FilaDocumento> filas;
};

// One row of the lethality table.
struct FilaF0 {
    std::string etapa;
    std::string inicio, fin;  // min from steam on
    std::string f0;           // min, or the text that says there is no data
};

struct Documento {
    std::string titulo;
    std::string subtitulo;   // date and time of the run
    std::string programa;    // footer
    std::string tituloEntradas;
    std::vector<FilaDocumento> entradas;
    std::string tituloResultados;
    std::vector<std::string> columnasResultados;  // magnitude, base unit value, chosen unit value
    std::vector<SeccionDocumento> etapas;

    std::string tituloCiclo;
    std::vector<FilaDocumento> parametrosCiclo;  // process time, Tref, z
    Ciclo ciclo;
    std::string ejeTiempo, ejeTemperatura, ejePresion;
    std::string leyendaTemperatura, leyendaEsquematica, leyendaPresion;
    std::vector<std::string> columnasF0;
    std::vector<FilaF0> f0;
    std::vector<std::string> notas;
    std::vector<std::string> avisos;  // what the first page says before the inputs

    // The product's page, when a product was set.
    std::optional<SeccionProducto> producto;

    // "Página 1 de 2".
    std::string pagina(int n, int total) const;
};

// The document of the run held in `est`, started with the inputs `entrada`,
// its result lists as `vistas`, at `fechaHora` (already written out), with
// the cycle `ciclo` computed from the same run.
Documento documentoInforme(const EstadoSim& est, const EntradaSim& entrada, const VistasCajas& vistas,
                           const Ciclo& ciclo, const std::string& fechaHora);

// The result lists' selections and their boxes' texts as `op` holds them now.
VistasCajas vistasDe(Operador& op);

}  // namespace autoclave
