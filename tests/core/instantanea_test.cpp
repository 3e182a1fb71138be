#include <gtest/gtest.h>

#include <thread>

#include "carpeta_datos.h"
#include "data/error.h"
#include "data/instantanea.h"
#include "data/tablas.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using Instantaneas = prueba::CarpetaDatos;

TEST_F(Instantaneas, SirveLaCopiaHastaQueTermina) {
    escribeArchivo("t.txt", "1,2\n3,4\n");
    {
        Instantanea copia({{"t.txt", 2, 2}});
        escribeArchivo("t.txt", "5,6\n");
        EXPECT_EQ(leeTabla("t.txt", 2, 2).datos, (std::vector<float>{1, 2, 3, 4}));
        // Asked with other dimensions it is another table: read from the file.
        EXPECT_EQ(leeTabla("t.txt", 1, 2).datos, (std::vector<float>{5, 6}));
        // Another thread has no snapshot of its own: it reads the one-row file.
        bool otroHiloLeyoElArchivo = false;
        std::thread([&] {
            try {
                leeTabla("t.txt", 2, 2);
            } catch (const ErrorEjecucion&) {
                otroHiloLeyoElArchivo = true;
            }
        }).join();
        EXPECT_TRUE(otroHiloLeyoElArchivo);
        {
            // A nested snapshot is made from the one around it, and gives way to it when it ends.
            Instantanea interior({{"t.txt", 2, 2}, {"t.txt", 1, 2}});
            EXPECT_EQ(leeTabla("t.txt", 2, 2).datos, (std::vector<float>{1, 2, 3, 4}));
            EXPECT_EQ(leeTabla("t.txt", 1, 2).datos, (std::vector<float>{5, 6}));
            escribeArchivo("t.txt", "9,9\n");
            EXPECT_EQ(leeTabla("t.txt", 1, 2).datos, (std::vector<float>{5, 6}));
        }
        EXPECT_EQ(leeTabla("t.txt", 1, 2).datos, (std::vector<float>{9, 9}));
        EXPECT_EQ(leeTabla("t.txt", 2, 2).datos, (std::vector<float>{1, 2, 3, 4}));
    }
    escribeArchivo("t.txt", "9,9\n9,9\n");
    EXPECT_EQ(leeTabla("t.txt", 2, 2).datos, (std::vector<float>{9, 9, 9, 9}));
}

TEST_F(Instantaneas, UnaTablaQueNoSeLeeNoDejaInstantanea) {
    escribeArchivo("t.txt", "1,2\n");
    EXPECT_THROW(Instantanea({{"t.txt", 2, 2}}), ErrorEjecucion);
    escribeArchivo("t.txt", "1,2\n3,4\n");
    EXPECT_EQ(leeTabla("t.txt", 2, 2).datos, (std::vector<float>{1, 2, 3, 4}));
}

// Without a snapshot every run reads the tables afresh: an edit between two
// runs shows in the second.
TEST_F(Instantaneas, UnaCorridaSueltaLeeLasTablasDeNuevo) {
    auto corre = [] {
        prueba::OperadorFalso op = prueba::OperadorFalso::ventanaInicial();
        EstadoSim est;
        est.ros = 1;
        fijaTiempoVenteo(est);
        EXPECT_TRUE(simular(est, op));
        return op.cajas["Text6"];
    };
    const std::string antes = corre();
    EXPECT_EQ(antes, "22.70");
    // Every pressure of the steam table doubled.
    std::ifstream original("propiedades.txt");
    std::string linea, tabla;
    while (std::getline(original, linea)) {
        const size_t a = linea.find(','), b = linea.find(',', a + 1);
        tabla += linea.substr(0, a + 1) + std::to_string(2 * std::stod(linea.substr(a + 1, b - a - 1))) +
                 linea.substr(b) + "\n";
    }
    escribeArchivo("propiedades.txt", tabla);
    EXPECT_EQ(corre(), "45.40");
}

}  // namespace
}  // namespace autoclave
