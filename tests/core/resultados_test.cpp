// The catalogue of results against what the run and the lists really do.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/simulacion/carga.h"
#include "model/catalogo/controles.h"
#include "model/catalogo/resultados.h"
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
        const std::string caja = nombre(Caja(f.id)), lista = nombre(Lista(f.id));
        EXPECT_EQ(op.listas.at(lista), f.base) << lista;
        const auto r = conversion(est, f.id, f.base);
        ASSERT_TRUE(r) << lista;
        // The flow is the one result the run writes with fewer digits than its list.
        if (f.id == Resultado::FlujoCondensado)
            EXPECT_EQ(r->substr(0, op.cajas.at(caja).size()), op.cajas.at(caja));
        else
            EXPECT_EQ(*r, op.cajas.at(caja)) << caja;
    }
}

// Every name a result goes by is its own: two results never share a box,
// a list, a CSV column, a JSON key or a spoken name, and every entry of a
// list converts.
TEST(CatalogoResultados, CadaResultadoTieneNombresPropios) {
    std::set<std::string> vistos;
    EstadoSim est;
    for (const FichaResultado& f : resultados()) {
        for (const char* n : {f.columnaCsv, f.claveJson, f.nombreAccesible})
            EXPECT_TRUE(vistos.insert(n).second) << n;
        const auto& e = entradas(f.magnitud);
        ASSERT_LT(f.base, static_cast<int>(e.size()));
        for (int i = 0; i < static_cast<int>(e.size()); ++i) EXPECT_TRUE(conversion(est, f.id, i)) << f.etiqueta << i;
        EXPECT_FALSE(conversion(est, f.id, static_cast<int>(e.size())));
    }
}

// Every box and list the core reads or writes has its own control name, and
// the name leads back to it.
TEST(CatalogoResultados, CadaCajaYListaTieneSuNombre) {
    std::set<std::string> vistos;
    for (std::size_t i = 0; i < kNumCajas; ++i) {
        const Caja c = caja(i);
        EXPECT_EQ(c.indice(), i);
        EXPECT_TRUE(vistos.insert(nombre(c)).second) << nombre(c);
        EXPECT_EQ(cajaLlamada(nombre(c)), c) << nombre(c);
    }
    for (std::size_t i = 0; i < kNumListas; ++i) {
        const Lista l = lista(i);
        EXPECT_TRUE(vistos.insert(nombre(l)).second) << nombre(l);
        EXPECT_EQ(listaLlamada(nombre(l)), l) << nombre(l);
        EXPECT_EQ(l.resultado().has_value(), i >= kNumEntradas);
    }
    EXPECT_FALSE(cajaLlamada("Text2"));
    EXPECT_FALSE(listaLlamada("Combo6"));
    EXPECT_THROW(caja(kNumCajas), std::out_of_range);
}

}  // namespace
}  // namespace autoclave
