// The catalogue of results against what the run and the lists really do.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/simulacion/carga.h"
#include "model/simulacion/resultados.h"
#include "model/simulacion/simular.h"
#include "model/simulacion/unidades.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

// After the worked example's run, each result's box holds what its list
// converts to in the base unit, and the run left the list on that unit: the
// catalogue's base unit and box are the ones the run uses.
TEST(CatalogoResultados, LaCorridaEscribeCadaCajaEnSuUnidadBase) {
    prueba::OperadorFalso op = prueba::OperadorFalso::ventanaInicial();
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    ASSERT_TRUE(simular(est, op));
    for (const FichaResultado& f : resultados()) {
        if (f.id == Resultado::PresionCorregida) continue;  // written by "Corregir Presion" only
        EXPECT_EQ(op.listas.at(f.lista), f.base) << f.lista;
        const auto r = conversion(est, f.lista, f.base);
        ASSERT_TRUE(r) << f.lista;
        EXPECT_EQ(r->caja, f.caja);
        // The flow is the one result the run writes with fewer digits than its list.
        if (f.id == Resultado::FlujoCondensado)
            EXPECT_EQ(r->texto.substr(0, op.cajas.at(f.caja).size()), op.cajas.at(f.caja));
        else
            EXPECT_EQ(r->texto, op.cajas.at(f.caja)) << f.caja;
    }
}

// Every name a result goes by is its own: two results never share a box,
// a list, a CSV column, a JSON key or a spoken name, and every entry of a
// list converts.
TEST(CatalogoResultados, CadaResultadoTieneNombresPropios) {
    std::set<std::string> vistos;
    EstadoSim est;
    for (const FichaResultado& f : resultados()) {
        for (const char* nombre : {f.caja, f.lista, f.columnaCsv, f.claveJson, f.nombreAccesible})
            EXPECT_TRUE(vistos.insert(nombre).second) << nombre;
        EXPECT_EQ(fichaDeLista(f.lista), &f);
        const auto& e = entradasLista(f.lista);
        ASSERT_LT(f.base, static_cast<int>(e.size()));
        for (int i = 0; i < static_cast<int>(e.size()); ++i) EXPECT_TRUE(conversion(est, f.lista, i)) << f.lista << i;
        EXPECT_FALSE(conversion(est, f.lista, static_cast<int>(e.size())));
    }
    EXPECT_EQ(fichaDeLista("Combo5"), nullptr);
}

}  // namespace
}  // namespace autoclave
