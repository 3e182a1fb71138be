// A run reads each table once, when it starts: a file edited while it runs
// does not reach it, and the next run sees the edit.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/error.h"
#include "data/tablascorrida.h"
#include "model/estudio/barrido.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

class TablasDeUnaCorrida : public prueba::CarpetaDatos {
public:
    // The shipped steam table with every pressure doubled: another, still
    // consistent, version of the file.
    std::string vaporConPresionesDobles() {
        std::ifstream original("propiedades.txt");
        std::string linea, tabla;
        while (std::getline(original, linea)) {
            const size_t a = linea.find(','), b = linea.find(',', a + 1);
            tabla += linea.substr(0, a + 1) + std::to_string(2 * std::stod(linea.substr(a + 1, b - a - 1))) +
                     linea.substr(b) + "\n";
        }
        return tabla;
    }
};

// The main window's operator, with something done to the files the first
// time the run writes a box.
class OperadorQueEdita : public prueba::OperadorFalso {
public:
    std::function<void()> alEscribir;
    void escribe(Caja caja, const std::string& t) override {
        if (alEscribir) std::exchange(alEscribir, nullptr)();
        OperadorFalso::escribe(caja, t);
    }
};

std::map<std::string, std::string> corre(OperadorQueEdita op) {
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    EXPECT_TRUE(simular(est, op));
    return op.cajas;
}

OperadorQueEdita ventanaInicial() {
    OperadorQueEdita op;
    static_cast<prueba::OperadorFalso&>(op) = prueba::OperadorFalso::ventanaInicial();
    return op;
}

TEST_F(TablasDeUnaCorrida, UnaEdicionDuranteLaCorridaNoLaAlcanza) {
    const auto sinEditar = corre(ventanaInicial());
    const std::string otra = vaporConPresionesDobles();
    // Edited, then removed: either would change the lookups made after it.
    for (bool borra : {false, true}) {
        OperadorQueEdita op = ventanaInicial();
        op.alEscribir = [&] { borra ? borraArchivo("propiedades.txt") : escribeArchivo("propiedades.txt", otra); };
        EXPECT_EQ(corre(op), sinEditar) << (borra ? "borrada" : "editada");
        escribeArchivo("propiedades.txt", otra);
        if (!borra) EXPECT_EQ(corre(ventanaInicial()).at("Text6"), "45.40");
        std::filesystem::copy_file(std::filesystem::path(AUTOCLAVE_SHARE) / "propiedades.txt", "propiedades.txt",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// Without the edit the worked example's internal pressure is 22.70 psia; the
// next run after an edit between runs sees the new table.
TEST_F(TablasDeUnaCorrida, LaCorridaSiguienteVeLaEdicion) {
    EXPECT_EQ(corre(ventanaInicial()).at("Text6"), "22.70");
    escribeArchivo("propiedades.txt", vaporConPresionesDobles());
    EXPECT_EQ(corre(ventanaInicial()).at("Text6"), "45.40");
}

TEST_F(TablasDeUnaCorrida, ElEstudioUsaLasTablasDeSuComienzo) {
    ParametrosBarrido p;
    p.desde = 218;
    p.hasta = 230;
    const auto sinEditar = barrido(p);
    ASSERT_TRUE(sinEditar);
    const std::string otra = vaporConPresionesDobles();
    ControlBarrido control;
    control.progreso = [&](std::size_t hechas, std::size_t) {
        if (hechas == 1) escribeArchivo("propiedades.txt", otra);
    };
    EXPECT_EQ(barrido(p, control), sinEditar);
    // The next study reads the edited table.
    const auto despues = barrido(p);
    ASSERT_TRUE(despues);
    EXPECT_FLOAT_EQ(despues->front().pint, 2 * sinEditar->front().pint);
}

// The four are read in a fixed order: with two of them broken, the first is reported.
TEST_F(TablasDeUnaCorrida, LaPrimeraTablaQueFallaEsLaQueSeNombra) {
    const TablasCorrida t = leeTablasCorrida();
    EXPECT_EQ(t.vapor.filas, 90);
    EXPECT_EQ(t.aire.filas, 15);
    EXPECT_EQ(t.temperatura.filas, 15);
    EXPECT_EQ(t.latitud.filas, 2);
    borraArchivo("latitud.txt");
    escribeArchivo("Propiedades del aire.txt", "1,2\n");
    prueba::esperaError([] { leeTablasCorrida(); }, "Propiedades del aire.txt");
    // A run that cannot read its tables asks nothing and changes nothing.
    OperadorQueEdita op = ventanaInicial();
    op.cajas["Text1"] = "999";
    EstadoSim est;
    EXPECT_THROW(simular(est, op), ErrorEjecucion);
    EXPECT_TRUE(op.dialogos.empty());
    EXPECT_TRUE(op.serie.empty());
    EXPECT_EQ(est, EstadoSim{});
}

}  // namespace
}  // namespace autoclave
