#include <gtest/gtest.h>

#include <string>

#include "carpeta_datos.h"
#include "data/error.h"
#include "data/interpola.h"
#include "data/propiedad.h"
#include "data/tablas.h"

namespace autoclave {
namespace {

using prueba::CarpetaDatos;

std::string mensajeDe(auto&& f) {
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.what();
    }
    return "(sin error)";
}

TEST(Interpola, RectaPorDosPuntos) {
    EXPECT_EQ(interpola(218, 230, 12.18811f, 12.34127f, 218), 12.18811f);
    EXPECT_NEAR(interpola(218, 230, 12.18811f, 12.34127f, 230), 12.34127f, 1e-5);
    EXPECT_NEAR(interpola(218, 230, 12.18811f, 12.34127f, 224), 12.26469f, 1e-5);
    EXPECT_NEAR(interpola(230, 218, 12.34127f, 12.18811f, 224), 12.26469f, 1e-5);  // either order
    EXPECT_FLOAT_EQ(interpola(0, 10, 100, 0, 5), 50);                               // falling line
    EXPECT_FLOAT_EQ(interpola(0, 10, 0, 100, 20), 200);                             // extrapolates
    EXPECT_FLOAT_EQ(interpola(0, 10, 0, 100, -5), -50);
    EXPECT_NE(mensajeDe([] { interpola(5, 5, 1, 2, 7); }).find("División por cero"), std::string::npos);
    EXPECT_NE(mensajeDe([] { interpola(5, 5, 1, 1, 7); }).find("no válida"), std::string::npos);
    EXPECT_NE(mensajeDe([] { interpola(0, 1e-30f, 0, 3e38f, 1e10f); }).find("Desbordamiento"), std::string::npos);
}

using LectorTablas = CarpetaDatos;

TEST_F(LectorTablas, SeparadoresYFinesDeLinea) {
    // Commas, blanks, tabs, CR LF and LF, blank lines, one number per line:
    // only the order of the numbers counts, and what follows is not read.
    escribeArchivo("t.txt", "1,2.5, -3\r\n\r\n  4e1\t5 ,6\n7\n+8\n9,basura,,");
    Tabla t = leeTabla("t.txt", 3, 3);
    std::vector<float> esperado = {1, 2.5f, -3, 40, 5, 6, 7, 8, 9};
    EXPECT_EQ(t.datos, esperado);
    EXPECT_EQ(t(2, 0), 7);
}

TEST_F(LectorTablas, ErroresNombranArchivoYLinea) {
    struct Caso {
        const char* contenido;
        const char* mensaje;
    } casos[] = {
        {"1,2,3\n4,5", "más allá del final"},
        {"1,2,3\n4,x5,6\n", "\"x5\""},
        {"1,2,3\n4,,6\n", "Campo vacío"},
        {"1,2,3\n4,5;6\n", "línea 2"},
        {"1,2,3\n4,5.6.7,8\n", "línea 2"},
    };
    for (const auto& c : casos) {
        escribeArchivo("t.txt", c.contenido);
        std::string m = mensajeDe([] { leeTabla("t.txt", 2, 3); });
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << c.contenido << " -> " << m;
        EXPECT_NE(m.find("t.txt"), std::string::npos) << m;
    }
    EXPECT_NE(mensajeDe([] { leeTabla("no-existe.txt", 1, 1); }).find("no-existe.txt"), std::string::npos);
}

using Propiedad = CarpetaDatos;

// A small steam table whose rows are easy to reason about: temperature k,
// pressure 10·k, and column c of row r holding 100·c + r.
std::string tablaSencilla() {
    std::string s;
    for (int r = 0; r < 90; ++r) {
        s += std::to_string(100 + 2 * r) + "," + std::to_string(10 * (100 + 2 * r));
        for (int c = 2; c < 7; ++c) s += "," + std::to_string(100 * c + r);
        s += "\r\n";
    }
    return s;
}

TEST_F(Propiedad, ReglasDeBusqueda) {
    escribeArchivo("propiedades.txt", tablaSencilla());
    EXPECT_EQ(propiedad(100, 0, 4), 400);        // first row, exact key
    EXPECT_EQ(propiedad(110, 0, 6), 605);        // an exact key gives the row itself
    EXPECT_EQ(propiedad(111, 0, 5), 505.5f);     // halfway: the mean of both rows
    EXPECT_EQ(propiedad(1110, 1, 4), 405.5f);    // keyed by pressure
    EXPECT_EQ(propiedad(111, 0, 1), 1110);
    EXPECT_EQ(propiedad(278, 0, 4), 489);        // last row
    EXPECT_EQ(propiedad(278.5f, 0, 4), 0);       // above the last row
    EXPECT_NE(mensajeDe([] { propiedad(99.9f, 0, 4); }).find("Subíndice fuera del intervalo"), std::string::npos);
    EXPECT_NE(mensajeDe([] { propiedad(999, 1, 4); }).find("propiedades.txt"), std::string::npos);
    EXPECT_NE(mensajeDe([] { propiedad(150, 0, 7); }).find("Subíndice"), std::string::npos);
    EXPECT_NE(mensajeDe([] { propiedad(150, -1, 4); }).find("Subíndice"), std::string::npos);
}

TEST_F(Propiedad, LeeElArchivoEnCadaLlamada) {
    escribeArchivo("propiedades.txt", tablaSencilla());
    EXPECT_EQ(propiedad(110, 0, 4), 405);
    std::string otra = tablaSencilla();
    otra.replace(otra.find("110,1100,205,305,405"), 20, "110,1100,205,305,999");
    escribeArchivo("propiedades.txt", otra);
    EXPECT_EQ(propiedad(110, 0, 4), 999);
    borraArchivo("propiedades.txt");
    EXPECT_NE(mensajeDe([] { propiedad(110, 0, 4); }).find("No se encontró el archivo"), std::string::npos);
    escribeArchivo("propiedades.txt", tablaSencilla().substr(0, 200));
    EXPECT_NE(mensajeDe([] { propiedad(110, 0, 4); }).find("más allá del final"), std::string::npos);
}

}  // namespace
}  // namespace autoclave
