/*
 * Runs a parametric study from the parsed arguments. It copies the sweep, the sprinkler choice,
 * the ambient and pressure texts with their units and the cycle options into ParametrosBarrido,
 * runs barrido and formats its rows as CSV. The CSV and the optional workbook are then queued in a
 * LoteEscritura and confirmed together, and each failure maps to an exit status.
 */
#include "cli/barrido_cli.h"

#include "cli/escritura.h"
#include "model/estudio/barrido.h"
#include "model/estudio/barrido_csv.h"
#include "model/estudio/barrido_hoja.h"
#include "hoja/xlsx.h"

namespace autoclave::cli {

// Requires a.barrido to hold a value, since it is dereferenced unchecked; its three numbers are
// read as desde, hasta and paso.
int ejecutaBarrido(const Argumentos& a, std::ostream& errores) {
    ParametrosBarrido p;
    p.desde = (*a.barrido)[0];
    p.hasta = (*a.barrido)[1];
    p.paso = (*a.barrido)[2];
    // "ambos" takes precedence over the open/closed flag.
    p.aspersores = a.aspersoresAmbos      ? AspersoresBarrido::Ambos
                   : a.aspersoresAbiertos ? AspersoresBarrido::Abiertos
                                          : AspersoresBarrido::Cerrados;
    p.textoAmbiente = a.ambiente;
    p.unidadAmbiente = a.unidadAmbiente;
    p.textoPresion = a.presion;
    p.unidadPresion = a.unidadPresion;
    p.soloCorrelaciones = a.soloCorrelaciones;
    p.ciclo = a.opcionesCiclo;
    try {
        // The whole study is computed before any output is queued, so a failing study leaves
        // nothing written.
        const auto filas = barrido(p);
        const std::string csv =
            csvBarrido(*filas, a.separadorPuntoYComa ? DialectoCsv::PuntoYComa : DialectoCsv::Coma);
        // Every output of the study written together, or none.
        LoteEscritura lote;
        if (a.xlsx) lote.agrega(*a.xlsx, libroXlsx({hojaBarrido(*filas)}), "el libro .xlsx del estudio");
        if (a.salida)
            lote.agrega(*a.salida, csv, "el estudio");
        else
            lote.agregaSalidaEstandar(csv);
        lote.confirma();
    } catch (const BarridoNoValido& e) {
        errores << "autoclave-cli: " << e.what() << "\n";
        return 2;
    } catch (const ErrorEjecucion& e) {
        errores << "ERROR: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace autoclave::cli
