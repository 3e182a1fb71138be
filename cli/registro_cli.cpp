#include "cli/registro_cli.h"

#include "cli/escritura.h"
#include "cli/salidaregistro.h"
#include "data/error.h"
#include "data/fallo.h"
#include "data/registro.h"
#include "model/registro/analisis.h"
#include "model/registro/prediccion.h"
#include "cli/argumentos_producto.h"

namespace autoclave::cli {

int ejecutaRegistro(const Argumentos& args, std::ostream& errores) {
    const ArgumentosRegistro& r = args.registro;
    OpcionesLectura lectura;
    lectura.unidad = r.unidad;
    if (r.fecha) lectura.fecha = *r.fecha;
    OpcionesAnalisis opciones;
    opciones.trefF = args.opcionesCiclo.trefF;
    opciones.zF = args.opcionesCiclo.zF;
    if (r.f0Objetivo) opciones.f0ObjetivoMin = *r.f0Objetivo;
    if (r.columnaAutoclave) opciones.columnaAutoclave = *r.columnaAutoclave - 1;
    try {
        std::string texto;
        const Registro registro = leeRegistro(*r.archivo, lectura);
        // A column number beyond the file's is a bad argument, known only now.
        try {
            validaOpciones(opciones, registro.series.size());
        } catch (const ErrorEjecucion& e) {
            errores << "autoclave-cli: " << e.what() << "\nUse --help para ver las opciones.\n";
            return 2;
        }
        const AnalisisRegistro a = analizaLecturas(registro, opciones);
        // A product model given: its cold spot under the measured retort,
        // from the measured initial temperature unless one is given.
        std::optional<PrediccionRegistro> prediccion;
        if (args.producto.modelo)
            prediccion = prediceRegistro(registro, a, productoDe(args.producto, temperaturaInicialRegistro(registro, a)));
        if (args.json) {
            texto = registroJson(a, prediccion) + "\n";
        } else {
            for (const std::string& linea : tablaRegistro(registro, a, prediccion)) texto += linea + "\n";
        }
        // Nothing is written until the whole result is there.
        LoteEscritura lote;
        lote.agregaSalidaEstandar(std::move(texto));
        lote.confirma();
    } catch (const ErrorEjecucion& e) {
        errores << "ERROR: " << e.what() << "\n";
        return 1;
    } catch (...) {
        errores << "ERROR: " << describeFallo(std::current_exception()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace autoclave::cli
