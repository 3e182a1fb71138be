#include <gtest/gtest.h>

#include <string>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/error.h"
#include "data/interpola.h"
#include "data/propiedad.h"
#include "data/tablas.h"

namespace autoclave {
namespace {

using prueba::CarpetaDatos;

using prueba::mensajeDe;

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

TEST_F(LectorTablas, FormasSanasDeEscribirUnaTabla) {
    // CR LF, LF or CR alone, blanks and tabs around the numbers or alone
    // between them, blank lines, signs, exponents, a last line without its
    // line end, a UTF-8 byte-order mark before and DOS end-of-file marks
    // (Ctrl-Z) after all read the same.
    const std::vector<float> esperado = {1, 2.5f, -3, 40, 5, 6, 7, 8, 0.9f};
    for (const char* contenido : {"1,2.5,-3\n40,5,6\n7,8,0.9\n", "1,2.5,-3\r\n40,5,6\r\n7,8,0.9\r\n",
                                  "1,2.5,-3\n40,5,6\n7,8,0.9", " 1 ,\t2.5, -3 \r\n\r\n4e1,5.,+6\n\n7,8,.9\n\n",
                                  "1,2.50,-3.0\r\n4.0E+01,5,6\n7,8,9e-1\r\n   \r\n",
                                  "1 2.5 -3\n40\t5\t6\n 7, 8  0.9\n", "1,2.5,-3\r40,5,6\r7,8,0.9\r",
                                  "\xEF\xBB\xBF" "1,2.5,-3\r\n40,5,6\r\n7,8,0.9\r\n\x1a",
                                  "\xEF\xBB\xBF" "1,2.5,-3\n40,5,6\n7,8,0.9\x1a\x1a"}) {
        escribeArchivo("t.txt", contenido);
        Tabla t = leeTabla("t.txt", 3, 3);
        EXPECT_EQ(t.datos, esperado) << contenido;
        EXPECT_EQ(t(2, 0), 7);
    }
    // Each row remembers its line, for the messages of the checks that follow.
    escribeArchivo("t.txt", "\n1,2,3\n\n4,5,6\n");
    EXPECT_EQ(leeTabla("t.txt", 2, 3).lineas, (std::vector<int>{2, 4}));
    // Lone CRs count lines as LFs do; CR LF is one line end.
    escribeArchivo("t.txt", "\r1,2,3\r\r\n4,5,6\r");
    EXPECT_EQ(leeTabla("t.txt", 2, 3).lineas, (std::vector<int>{2, 4}));
}

TEST_F(LectorTablas, TablaDanadaNombraArchivoLineaYFallo) {
    struct Caso {
        const char* contenido;
        const char* mensaje;
    } casos[] = {
        {"1,2,3\n4,5,6\n", "tiene 2 filas de las 3"},
        {"1,2,3\n4,5\n7,8,9\n", "línea 2: la fila tiene 2 números y debe tener 3"},
        {"1,2,3\n4,5,6,0\n7,8,9\n", "línea 2: la fila tiene 4 números y debe tener 3"},   // extra column
        {"1,2,3\n4,5,6\n7,8,9,\n", "línea 3: la fila tiene 4 números"},                  // trailing comma
        {"1,2,3\n4,5,6\n7,8,9\n10,11,12\n", "línea 4: sobra esta fila"},                 // extra row
        {"1,2,3\n4,5,6\n7,8,9\n\n1", "línea 5: sobra esta fila"},
        {"1,2,3\n4,x5,6\n7,8,9\n", "\"x5\" en el archivo"},
        {"1,2,3\n4,,6\n7,8,9\n", "Campo vacío"},
        {"1,2,3\n4;5,6,7\n7,8,9\n", "\"4;5\""},
        {"1,2,3\n4,5.6.7,8\n", "\"5.6.7\""},
        {"1,+-5,3\n4,5,6\n7,8,9\n", "\"+-5\""},   // a sign typed twice
        {"1,--5,3\n4,5,6\n7,8,9\n", "\"--5\""},
        {"1,-nan,3\n4,5,6\n7,8,9\n", "\"-nan\""},  // non-finite values, whatever their sign
        {"1,nan,3\n4,5,6\n7,8,9\n", "\"nan\""},
        {"1,-inf,3\n4,5,6\n7,8,9\n", "\"-inf\""},
        {"1,+inf,3\n4,5,6\n7,8,9\n", "\"+inf\""},
        {"1,-infinity,3\n4,5,6\n7,8,9\n", "\"-infinity\""},
        {"1,0x10,3\n4,5,6\n7,8,9\n", "\"0x10\""},
        {"1,2 5,3\n4,5,6\n7,8,9\n", "línea 1: la fila tiene 4 números"},  // a blank for a point
        {"1,2 x,3\n4,5,6\n7,8,9\n", "\"x\""},
        {"1,2e,3\n4,5,6\n7,8,9\n", "\"2e\""},
        {"1,.,3\n4,5,6\n7,8,9\n", "\".\""},
        {"1,2\r5,3\n4,5,6\n7,8,9\n", "línea 1: la fila tiene 2 números"},  // a lone CR ends a line
        {"1,2,3\r4,x,6\r7,8,9\r", "t.txt\", línea 2"},
        // A mark where it is no mark, or any control character, is named by its code.
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "1,2,3\n4,5,6\n7,8,9\n", "línea 1"},
        {"1,2,3\n4,5\x1a,6\n7,8,9\n", "\"5<0x1A>\" en el archivo"},
        {"1,2,3\n4,5,6\x01\n7,8,9\n", "\"6<0x01>\" en el archivo"},
        {"1,1e39,3\n4,5,6\n7,8,9\n", "precisión simple \"1e39\""},
        {"1,-1e39,3\n4,5,6\n7,8,9\n", "precisión simple"},
        {"1,1e-60,3\n4,5,6\n7,8,9\n", "precisión simple"},
    };
    for (const auto& c : casos) {
        escribeArchivo("t.txt", c.contenido);
        std::string m = mensajeDe([] { leeTabla("t.txt", 3, 3); });
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << c.contenido << " -> " << m;
        EXPECT_NE(m.find("t.txt"), std::string::npos) << m;
        EXPECT_EQ(m.find_first_of("\r\x01\x1a"), std::string::npos) << m;
    }
    EXPECT_NE(mensajeDe([] { leeTabla("no-existe.txt", 1, 1); }).find("no-existe.txt"), std::string::npos);
}

TEST_F(LectorTablas, ErrorDeInterpolacionNombraLaTabla) {
    escribeArchivo("t.txt", "1,10\n2,20\n");
    const Tabla t = leeTabla("t.txt", 2, 2);
    std::string m = mensajeDe([&] { interpolaEn(t, 2, 2, 1, 5, 3); });
    EXPECT_NE(m.find("División por cero"), std::string::npos) << m;
    EXPECT_NE(m.find("t.txt"), std::string::npos) << m;
    EXPECT_EQ(interpolaEn(t, 1, 2, 10, 20, 1.5f), 15);
}

using Propiedad = CarpetaDatos;

// A small steam table whose rows are easy to reason about: temperature k,
// pressure 10·k, hf = 400 + r, hfg = 500 + r and hg = hf + hfg in row r.
std::string tablaSencilla() {
    std::string s;
    for (int r = 0; r < 90; ++r) {
        const int k = 100 + 2 * r;
        s += std::to_string(k) + "," + std::to_string(10 * k) + ",0.02," + std::to_string(10 + r) + "," +
             std::to_string(400 + r) + "," + std::to_string(500 + r) + "," + std::to_string(900 + 2 * r) + "\r\n";
    }
    return s;
}

TEST_F(Propiedad, ReglasDeBusqueda) {
    escribeArchivo("propiedades.txt", tablaSencilla());
    EXPECT_EQ(propiedad(100, 0, 4), 400);        // first row, exact key
    EXPECT_EQ(propiedad(110, 0, 6), 910);        // an exact key gives the row itself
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
    otra.replace(otra.find("110,1100,0.02,15,405,505,910"), 28, "110,1100,0.02,15,399,505,904");
    escribeArchivo("propiedades.txt", otra);
    EXPECT_EQ(propiedad(110, 0, 4), 399);
    borraArchivo("propiedades.txt");
    EXPECT_NE(mensajeDe([] { propiedad(110, 0, 4); }).find("No se encontró el archivo"), std::string::npos);
    const std::string cinco = tablaSencilla();
    size_t corte = 0;
    for (int i = 0; i < 5; ++i) corte = cinco.find('\n', corte) + 1;
    escribeArchivo("propiedades.txt", cinco.substr(0, corte));
    EXPECT_NE(mensajeDe([] { propiedad(110, 0, 4); }).find("más allá del final"), std::string::npos);
}

}  // namespace
}  // namespace autoclave
