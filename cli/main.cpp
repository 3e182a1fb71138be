// autoclave-cli: one simulation with the simulator's own computation core,
// from the data files of the current directory, for scripts and batch studies.
#include <iostream>
#include <stdexcept>

#include "cli/argumentos.h"
#include "cli/operador_cli.h"
#include "cli/salida.h"
#include "data/error.h"
#include "data/fallo.h"
#include "model/carga.h"
#include "model/informe.h"
#include "model/simular.h"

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

    EstadoSim est;
    est.ros = args.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(est);
    cli::OperadorCli op(args);
    try {
        simular(est, op);
        if (args.salida) cli::guardaInforme(est, *args.salida);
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
            std::cout << cli::comoJson(est, op.escritas()) << "\n";
        } else {
            for (const std::string& linea : lineasInforme(est)) std::cout << linea << "\n";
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
