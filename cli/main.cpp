// autoclave-cli: one simulation with the simulator's own computation core,
// from the data files of the current directory, for scripts and batch studies.
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "cli/argumentos.h"
#include "cli/barrido_cli.h"
#include "cli/informe_pdf.h"
#include "cli/operador_cli.h"
#include "cli/registro_cli.h"
#include "cli/salida.h"
#include "cli/salidaciclo.h"
#include "cli/salidaproducto.h"
#include "data/carpeta.h"
#include "data/error.h"
#include "data/fallo.h"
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
        std::cout << cli::textoAyuda();
        return 0;
    }
    // An installed copy finds its data folder next to its binary.
    const char* ruta = std::getenv("PATH");
    fijaCarpetaPrograma(carpetaDelPrograma(argc > 0 ? argv[0] : "", ruta ? ruta : ""));

    if (args.barrido) return cli::ejecutaBarrido(args, std::cout, std::cerr);
    if (args.registro.archivo) return cli::ejecutaRegistro(args, std::cout, std::cerr);

    EstadoSim est;
    est.ros = args.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(est);
    cli::OperadorCli op(args);
    std::optional<Ciclo> ciclo;
    std::optional<ProductoCiclo> producto;
    try {
        const EntradaSim entrada = leeEntradas(op);
        simular(est, op);
        if (args.salida) cli::guardaInforme(est, *args.salida);
        if (args.ciclo) ciclo = calculaCiclo(est, args.aspersoresAbiertos, args.opcionesCiclo);
        if (args.producto.modelo)
            producto = calculaProductoCiclo(*ciclo, cli::productoDe(args.producto, est.tempamb),
                                            args.producto.f0Objetivo.value_or(kF0ObjetivoPorDefecto));
        if (args.pdf)
            cli::escribeInformePdf(est, entrada, op, args.opcionesCiclo, *args.pdf,
                                   producto ? std::optional(cli::ProductoPedido{producto->producto, producto->f0ObjetivoMin})
                                            : std::nullopt);
    } catch (const cli::FueraDeRango& f) {
        std::cerr << f.mensaje << "\n" << f.prompt << "\n";
        return 2;
    } catch (const ErrorEjecucion& e) {
        std::cerr << "ERROR: " << e.what() << "\n";
        return 1;
    } catch (...) {
        // Whatever its kind, a failure is reported and nothing is written.
        std::cerr << "ERROR: " << describeFallo(std::current_exception()) << "\n";
        return 1;
    }

    try {
        if (args.json) {
            std::string json = cli::comoJson(est, op.escritas());
            if (ciclo) json = cli::conCiclo(json, *ciclo);
            if (producto) json = cli::conProducto(json, *producto);
            std::cout << json << "\n";
        } else {
            for (const std::string& linea : lineasInforme(est)) std::cout << linea << "\n";
            if (ciclo) {
                std::cout << "\n";
                for (const std::string& linea : cli::tablaCiclo(*ciclo)) std::cout << linea << "\n";
            }
            if (producto) {
                std::cout << "\n";
                for (const std::string& linea : cli::bloqueProducto(*producto)) std::cout << linea << "\n";
            }
        }
    } catch (...) {
        std::cerr << "ERROR: " << describeFallo(std::current_exception()) << "\n";
        return 1;
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (!std::cout.flush()) {
        std::cerr << "ERROR: no se pudo escribir la salida estándar\n";
        return 1;
    }
    return 0;
}
