// autoclave-cli: one simulation with the simulator's own computation core,
// from the data files of the current directory, for scripts and batch studies.
#include <iostream>
#include <stdexcept>

#include "cli/argumentos.h"
#include "cli/barrido_cli.h"
#include "cli/escritura.h"
#include "cli/informe_pdf.h"
#include "cli/operador_cli.h"
#include "cli/registro_cli.h"
#include "cli/salida.h"
#include "cli/salidaciclo.h"
#include "cli/salidaproducto.h"
#include "data/carpeta.h"
#include "data/error.h"
#include "data/escritura.h"
#include "data/fallo.h"
#include "hoja/xlsx.h"
#include "model/ciclo/hojaciclo.h"
#include "model/simulacion/avisos.h"
#include "model/simulacion/carga.h"
#include "model/ciclo/ciclo.h"
#include "model/producto/productociclo.h"
#include "model/simulacion/informe.h"
#include "model/simulacion/simular.h"

using namespace autoclave;

int main(int argc, char** argv) {
    cli::Argumentos args;
    try {
        args = cli::leeArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "autoclave-cli: " << e.what() << "\nUse --help para ver las opciones.\n";
        return 2;
    } catch (...) {
        std::cerr << "ERROR: " << describeFallo(std::current_exception()) << "\n";
        return 1;
    }
    if (args.ayuda) {
        try {
            escribeSalidaEstandar(cli::textoAyuda());
        } catch (const ErrorEjecucion& e) {
            std::cerr << "ERROR: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    // An installed copy finds its data folder next to its binary.
    fijaCarpetaPrograma(carpetaDelEjecutable(argc > 0 ? argv[0] : ""));

    if (args.barrido) return cli::ejecutaBarrido(args, std::cerr);
    if (args.registro.archivo) return cli::ejecutaRegistro(args, std::cerr);

    EstadoSim est;
    est.ros = args.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(est);
    cli::OperadorCli op(args);
    try {
        const EntradaSim entrada = leeEntradas(op);
        // Read once: the run, its cycle and its report use the same tables.
        const TablasCorrida tablas = leeTablasCorrida();
        simular(est, op, tablas);
        // Results still go out, but the operator is told what they cannot stand for.
        if (auto aviso = avisoEbullicion(est, tablas.vapor)) std::cerr << "AVISO: " << *aviso << "\n";
        // Every output is made first and written only when all of them could be.
        LoteEscritura lote;
        if (args.salida) lote.agrega(*args.salida, informeArchivo(est), "el informe");
        std::optional<Ciclo> ciclo;
        if (args.ciclo) ciclo = calculaCiclo(est, args.aspersoresAbiertos, args.opcionesCiclo, tablas.vapor);
        std::optional<ProductoCiclo> producto;
        if (args.producto.modelo)
            producto = calculaProductoCiclo(*ciclo, cli::productoDe(args.producto, est.tempamb),
                                            args.producto.f0Objetivo.value_or(kF0ObjetivoPorDefecto));
        if (args.pdf)
            lote.agrega(*args.pdf,
                        cli::informePdf(est, entrada, op, args.opcionesCiclo, tablas.vapor,
                                        producto ? std::optional(cli::ProductoPedido{producto->producto, producto->f0ObjetivoMin})
                                                 : std::nullopt),
                        "el informe PDF");
        if (args.xlsx) {
            const Ciclo puntos = ciclo ? *ciclo : calculaCiclo(est, args.aspersoresAbiertos, args.opcionesCiclo, tablas.vapor);
            lote.agrega(*args.xlsx, libroXlsx({hojaCiclo(puntos, UnidadesCiclo::Inglesas)}), "el libro .xlsx del ciclo");
        }
        std::string texto;
        if (args.json) {
            texto = cli::comoJson(est, op.escritas());
            if (ciclo) texto = cli::conCiclo(texto, *ciclo);
            if (producto) texto = cli::conProducto(texto, *producto);
            texto += "\n";
        } else {
            for (const std::string& linea : lineasInforme(est)) texto += linea + "\n";
            if (ciclo) {
                texto += "\n";
                for (const std::string& linea : cli::tablaCiclo(*ciclo)) texto += linea + "\n";
            }
            if (producto) {
                texto += "\n";
                for (const std::string& linea : cli::bloqueProducto(*producto)) texto += linea + "\n";
            }
        }
        lote.agregaSalidaEstandar(std::move(texto));
        lote.confirma();
    } catch (const cli::FueraDeRango& f) {
        std::cerr << f.mensaje << "\n" << f.prompt << "\n";
        return 2;
    } catch (...) {
        // Whatever its kind, a failure is reported and nothing is written.
        std::cerr << "ERROR: " << describeFallo(std::current_exception()) << "\n";
        return 1;
    }
    return 0;
}
