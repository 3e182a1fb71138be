// Reading a data logger's file: every format from small fixture files, and
// every bad input with the line and column it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "data/error.h"
#include "data/registro.h"
#include "tests/comun/mensaje_error.h"

namespace autoclave {
namespace {

namespace fs = std::filesystem;

// Folder of the fixture files, taken from the AUTOCLAVE_REGISTROS macro; each case's file name is
// joined onto it.
const fs::path kRegistros = AUTOCLAVE_REGISTROS;

// One column as the reading must return it. Times are in seconds whatever form the file wrote them
// in. Values stay in the column's own unit, with no conversion, so a °C column still holds 121.
struct SerieEsperada {
    std::string nombre;
    int columna;
    UnidadRegistro unidad;
    std::vector<float> t;      // s
    std::vector<float> valor;  // as written
};

// A fixture file, the options it is read with, and everything the reading must report. The same
// file may appear twice with different options, as sin_unidad.csv and fecha_abierta.csv do.
struct CasoFormato {
    std::string archivo;
    OpcionesLectura opciones;
    char separador;
    std::string formatoTiempo;
    int filas;
    std::vector<SerieEsperada> series;
};

constexpr auto C = UnidadRegistro::C;
constexpr auto F = UnidadRegistro::F;

// conUnidad supplies the unit for headers that name none, with day-first dates. conFecha leaves
// the unit to the headers and only chooses the order of day and month.
OpcionesLectura conUnidad(UnidadRegistro u) { return {u, OrdenFecha::DiaMes}; }
OpcionesLectura conFecha(OrdenFecha o) { return {std::nullopt, o}; }

// Worked numbers: 1:00:30 in hms.csv gives 3630 s, and 0.25 h in horas.csv gives 900 s. In
// fecha_abierta.csv, swapping day and month moves the second reading from 120 s to 30·86400 + 120
// s. Columns count from 1, so hobo_es's columns 4 and 5 are the two Temperatura roles at index 3
// and 4 below. A series with fewer readings than rows, such as 0, 30, 60, 120, skips empty cells
// and keeps each reading's own row time.
const std::vector<CasoFormato> kFormatos = {
    {"hobo_es.csv", {}, ',', "fecha y hora", 5,
     {{"Temp, °C (LGR S/N: 1, SEN S/N: 1)", 4, C, {0, 30, 60, 90, 120}, {25.5f, 60.25f, 121, 121.5f, 121}},
      {"Temp, °C (LGR S/N: 1, SEN S/N: 2)", 5, C, {0, 30, 60, 120}, {24, 30.5f, 45, 70}}}},
    {"hobo_en.csv", {}, ',', "fecha y hora", 3,
     {{"Temp, °F (LGR S/N: 2)", 3, F, {0, 40}, {80, 240}},
      {"Temp, °F (LGR S/N: 3)", 4, F, {0, 20, 40}, {79.5f, 90, 120}}}},
    {"hoja_es.csv", {}, ';', "min", 3,
     {{"Autoclave (ºC)", 2, C, {0, 30, 60}, {20.5f, 100.25f, 121.1f}},
      {"Lata 1 (ºC)", 3, C, {0, 30, 60}, {20, 21.5f, 30}}}},
    {"tabulado.txt", {}, '\t', "s", 3,
     {{"T1 (F)", 2, F, {0, 30, 60}, {70, 150.5f, 250}}, {"T2 (F)", 3, F, {0, 30, 60}, {69.5f, 70, 71}}}},
    {"hms.csv", {}, ',', "hh:mm:ss", 3,
     {{"Retorta ° C", 2, C, {0, 1800, 3630}, {20, 121, 121.5f}},
      {"Centro °C", 3, C, {0, 1800, 3630}, {20, 60, 118}}}},
    {"mmss.csv", {}, ',', "hh:mm:ss", 3, {{"Temp (°F)", 2, F, {0, 30, 735}, {70, 71, 250}}}},
    {"iso.csv", {}, ';', "fecha y hora", 3, {{"T [C]", 2, C, {0, 60, 150}, {20, 21.5f, 22}}}},
    {"sin_unidad.csv", conUnidad(F), ';', "min", 3,
     {{"A", 3, F, {0, 120, 240}, {70, 75, 80}}, {"B", 4, F, {0, 120, 240}, {68, 69, 70}}}},
    {"sin_unidad.csv", conUnidad(C), ';', "min", 3,
     {{"A", 3, C, {0, 120, 240}, {70, 75, 80}}, {"B", 4, C, {0, 120, 240}, {68, 69, 70}}}},
    {"fecha_abierta.csv", conFecha(OrdenFecha::DiaMes), ',', "fecha y hora", 2,
     {{"Sonda 1 (°C)", 3, C, {0, 120}, {20, 21}}}},
    {"fecha_abierta.csv", conFecha(OrdenFecha::MesDia), ',', "fecha y hora", 2,
     {{"Sonda 1 (°C)", 3, C, {0, 30 * 86400.f + 120}, {20, 21}}}},
    {"parentesis.csv", {}, ',', "s", 3,
     {{"Sonda (C)", 3, C, {0, 30}, {20.5f, 22.5f}}, {"Sonda 2 ºF", 5, F, {0, 15}, {70, 71}}}},
    {"separador_final.csv", {}, ';', "min", 3, {{"T (°C)", 2, C, {0, 60, 120}, {20, 21, 22}}}},
    {"horas.csv", {}, ';', "h", 3, {{"Autoclave (°C)", 2, C, {0, 900, 1800}, {20, 100, 121}}}},
    // A header that names the form of its times, not a unit.
    {"hms_unidades.csv", {}, ',', "hh:mm:ss", 3, {{"Temp (°F)", 2, F, {0, 30, 60}, {70, 71, 72}}}},
    {"fecha_24h.csv", {}, ',', "fecha y hora", 3,
     {{"Lata \"A\" (°C)", 2, C, {0, 120, 240}, {20, 40, 60}}, {"Autoclave (°C)", 3, C, {0, 120, 240}, {20, 110, 121}}}},
};

TEST(Registro, LeeCadaFormatoDeSuArchivo) {
    for (const CasoFormato& caso : kFormatos) {
        SCOPED_TRACE(caso.archivo);
        // SCOPED_TRACE above puts the file name in every failure inside this case.
        const Registro r = leeRegistro((kRegistros / caso.archivo).string(), caso.opciones);
        EXPECT_EQ(r.separador, caso.separador);
        EXPECT_EQ(r.formatoTiempo, caso.formatoTiempo);
        EXPECT_EQ(r.filas, caso.filas);
        ASSERT_EQ(r.series.size(), caso.series.size());
        for (size_t k = 0; k < caso.series.size(); ++k) {
            const SerieTemperatura& s = r.series[k];
            const SerieEsperada& e = caso.series[k];
            EXPECT_EQ(s.nombre, e.nombre);
            EXPECT_EQ(s.columna, e.columna);
            EXPECT_EQ(s.unidad, e.unidad);
            // The sizes are asserted first, so a short series stops this case before the loop
            // indexes past its end.
            ASSERT_EQ(s.t.size(), e.t.size());
            ASSERT_EQ(s.valor.size(), e.valor.size());
            for (size_t i = 0; i < e.t.size(); ++i) {
                // The tolerance is 1e-3·(1 + t). Near zero it is about 1e-3 s absolute. For the
                // 30-day time of about 2.59e6 s it is about 2.6 s, which float rounding of such a
                // large time needs.
                EXPECT_NEAR(s.t[i], e.t[i], 1e-3 * (1 + e.t[i])) << "lectura " << i;
                EXPECT_FLOAT_EQ(s.valor[i], e.valor[i]) << "lectura " << i;
            }
        }
    }
}

// The preview: roles of every column, the rows as text.
TEST(Registro, NombraElPapelDeCadaColumna) {
    const Registro r = leeRegistro((kRegistros / "hobo_es.csv").string(), {});
    EXPECT_EQ(r.lineaEncabezado, 2);
    std::vector<PapelColumna> papeles;
    for (const ColumnaLeida& c : r.columnas) papeles.push_back(c.papel);
    using P = PapelColumna;
    EXPECT_EQ(papeles, (std::vector<P>{P::Ignorada, P::Fecha, P::Hora, P::Temperatura, P::Temperatura, P::Ignorada,
                                       P::Ignorada}));
    // muestra keeps the cells as text, unparsed. This is why an ignored column's "Registrado" and
    // the 12-hour "12:00:00 p. m." appear exactly as written.
    ASSERT_EQ(r.muestra.size(), 5u);
    EXPECT_EQ(r.muestra[1][5], "Registrado");
    EXPECT_EQ(r.muestra[2][2], "12:00:00 p. m.");
    EXPECT_EQ(r.series[0].linea, (std::vector<int>{3, 4, 5, 6, 7}));
}

// Reading the same bytes in the other encoding gives the same result.
TEST(Registro, Windows1252YUtf8DanLoMismo) {
    // Both texts hold the same table. cp uses the single bytes 0xBA and 0xB0 for º and °. u8 has a
    // byte-order mark and the two-byte forms C2 BA and C2 B0. Both use ';' with a decimal comma,
    // so 121,5 reads as 121.5.
    const std::string cp = "Tiempo (min);Temp (\xBA" "C);Lata (\xB0" "C)\r\n0;20;20\r\n1;121,5;25\r\n";
    const std::string u8 = "\xEF\xBB\xBFTiempo (min);Temp (\xC2\xBA" "C);Lata (\xC2\xB0" "C)\r\n0;20;20\r\n1;121,5;25\r\n";
    const Registro a = analizaRegistro(cp, "a.csv", {});
    const Registro b = analizaRegistro(u8, "b.csv", {});
    ASSERT_EQ(a.series.size(), 2u);
    ASSERT_EQ(b.series.size(), 2u);
    EXPECT_EQ(a.series[0].nombre, "Temp (ºC)");
    EXPECT_EQ(b.series[0].nombre, a.series[0].nombre);
    EXPECT_EQ(b.series[1].nombre, "Lata (°C)");
    EXPECT_EQ(a.series[0].valor, b.series[0].valor);
}

// que labels the case in the trace. Every string in enMensaje must occur somewhere in the error
// message.
struct CasoMalo {
    std::string que;
    std::string texto;
    OpcionesLectura opciones;
    std::vector<std::string> enMensaje;
};

const std::vector<CasoMalo> kMalos = {
    {"temperatura que no es un número", "t (min),T (°C)\n0,20\n1,abc\n", {}, {"línea 3", "columna 2", "«abc»"}},
    {"tiempo que no es un tiempo", "t (min),T (°C)\n0,20\nluego,21\n", {}, {"línea 3", "columna 1"}},
    {"tiempo de otra forma que las filas anteriores", "t,T (°C)\n0,20\n00:10:00,21\n", {}, {"línea 3", "columna 1"}},
    {"más celdas que el encabezado", "t (min);T (°C)\n0;20\n1;21;5\n2;22\n", {}, {"línea 3", "columna 3"}},
    {"sin filas de datos", "Título\nt (min);T (°C)\n\n", {}, {"línea 2", "no hay filas de datos"}},
    {"una sola lectura", "t (min);A (°C);B (°C)\n0;20;\n1;21;22\n", {}, {"línea 3", "columna 3", "1 lectura"}},
    {"el tiempo retrocede", "t (s),T (°C)\n0,20\n10,21\n5,22\n", {}, {"línea 4", "columna 1", "retrocede"}},
    {"la fecha y hora retrocede", "Fecha,Hora,T (°C)\n12/03/24,10:00,20\n12/03/24,9:59,21\n", {},
     {"línea 3", "columna 2"}},
    {"ninguna unidad y ninguna opción", "t;A;B\n0;1;2\n1;2;3\n", {}, {"línea 1", "unidad"}},
    {"comillas sin cerrar", "t (min),T (°C)\n0,20\n\"1,21\n", {}, {"línea 3", "comillas"}},
    {"fecha que no existe", "Fecha,Hora,T (°C)\n30/02/24,10:00,20\n01/03/24,10:00,21\n", {},
     {"línea 2", "columna 1", "no existe"}},
    {"fechas en dos órdenes", "Fecha hora,T (°C)\n13/01/24 10:00,20\n01/13/24 10:00,21\n", {},
     {"línea 3", "columna 1"}},
    {"hora imposible", "Fecha,Hora,T (°C)\n12/03/24,25:00,20\n12/03/24,10:00,21\n", {}, {"línea 2", "columna 2"}},
    {"AM/PM con hora 13", "Fecha hora,T (°C)\n12/03/24 1:00 PM,20\n12/03/24 13:00 PM,21\n", {},
     {"línea 3", "columna 1"}},
    {"bajo el cero absoluto", "t (min),T (°F)\n0,20\n1,-500\n", {}, {"línea 3", "columna 2"}},
    {"lectura sin tiempo", "t (min),T (°C)\n0,20\n,21\n", {}, {"línea 3", "columna 1"}},
    {"una sola columna", "Temperatura (°C)\n20\n21\n", {}, {"línea 1", "separador"}},
    {"vacío", "", {}, {"línea 1"}},
    {"tiempo que no cabe en un float", "t (s),T (°C)\n0,20\n1e40,21\n", {}, {"línea 3", "columna 1", "demasiado grande"}},
    {"dos unidades de tiempo", "Tiempo (s) en min,T (°C)\n0,20\n1,21\n", {}, {"línea 1", "columna 1", "unidad de tiempo"}},
    {"coma decimal con coma separadora", "t (min),T (°C)\n0,20\n1,\"21,5\"\n", {}, {"línea 3", "columna 2"}},
};

TEST(Registro, CadaEntradaMalaNombraArchivoLineaYColumna) {
    for (const CasoMalo& caso : kMalos) {
        SCOPED_TRACE(caso.que);
        // The whole text is given to analizaRegistro directly. The name "ensayo.csv" must come
        // back quoted in the message, so the message points at the file as well as at the line and
        // column.
        const std::string m = prueba::mensajeDe([&] { analizaRegistro(caso.texto, "ensayo.csv", caso.opciones); });
        EXPECT_NE(m.find("\"ensayo.csv\""), std::string::npos) << m;
        for (const std::string& parte : caso.enMensaje) EXPECT_NE(m.find(parte), std::string::npos) << m;
    }
}

// A file too big or one that is not a regular file is refused unread; a file
// read is left as it was.
TEST(Registro, ArchivosQueNoSeLeen) {
    // The folder name carries the process id, so two processes running this test at once use
    // different folders.
    const fs::path dir = fs::temp_directory_path() / ("registro-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path grande = dir / "grande.csv";
    {
        std::ofstream f(grande, std::ios::binary);
        f << "t (min),T (°C)\n0,20\n1,21\n";
    }
    // The modification time is compared before and after the read, so opening the file must not
    // write to it.
    const auto antes = fs::last_write_time(grande);
    EXPECT_EQ(leeRegistro(grande.string(), {}).filas, 2);
    EXPECT_EQ(fs::last_write_time(grande), antes);
    // The file is grown with zero bytes to one byte over kLimiteRegistro, and must now be refused
    // with "demasiado grande".
    fs::resize_file(grande, kLimiteRegistro + 1);
    prueba::esperaError([&] { leeRegistro(grande.string(), {}); }, "demasiado grande");
    const fs::path fifo = dir / "tuberia.csv";
    // A named pipe with no writer. Opening it for reading would block, so this case only finishes
    // if the file is refused before it is read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(leeRegistro(fifo.string(), {}), ErrorEjecucion);
    // /dev/zero is a device with no end rather than a regular file, so it takes the same refusal.
    EXPECT_THROW(leeRegistro("/dev/zero", {}), ErrorEjecucion);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace autoclave
