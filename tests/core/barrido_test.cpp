/*
 * Tests the temperature study (barrido), which repeats one run per temperature and sprinkler state
 * and collects the results as rows. Most tests build a ParametrosBarrido, run the study,
 * optionally with a ControlBarrido that receives progress and can cancel, and compare each row
 * with a single run set up as the main window would set it. Other tests check the temperature
 * sequence, the refusals raised before any run, a run that fails mid-study, cancellation, two
 * studies on separate threads, the tables being read once at the start, and the CSV text in both
 * dialects. The fixture works in a copy of the data folder, so tests may delete or rewrite
 * propiedades.txt.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <limits>
#include <sstream>

#include "tests/comun/mensaje_error.h"
#include "carpeta_datos.h"
#include "data/error.h"
#include "model/estudio/barrido.h"
#include "model/estudio/barrido_csv.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"
#include "tests/comun/vapor_recortado.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

using Barrido = prueba::CarpetaDatos;

// What a study with these inputs must produce at `t`: the main window's run
// with the temperature typed in °F.
EstadoSim corridaDeVentana(const ParametrosBarrido& p, double t, bool abiertos) {
    // Only the temperature box takes the text a study writes, textoTemperatura(t); the ambient
    // boxes and unit lists come from the study's parameters, so the two runs start from the same
    // inputs.
    OperadorFalso op = OperadorFalso::ventanaInicial();
    op.cajas["Text1"] = textoTemperatura(t);
    op.cajas["Text3"] = p.textoAmbiente;
    op.listas["Combo3"] = p.unidadAmbiente;
    op.cajas["Text4"] = p.textoPresion;
    op.listas["Combo4"] = p.unidadPresion;
    op.abiertos = abiertos;
    EstadoSim est;
    // ros is 0 for a correlations-only study and 1 otherwise, the split each study row must
    // follow.
    est.ros = p.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(est);
    EXPECT_TRUE(simular(est, op));
    // A study cannot answer questions, so a matching run must finish without raising any dialog.
    EXPECT_TRUE(op.dialogos.empty());
    return est;
}

// Exact equality on every field: a study row must reproduce the single run exactly, not merely
// come close.
void esperaIgual(const FilaBarrido& f, const EstadoSim& e) {
    EXPECT_EQ(f.tventeo, e.tventeo.numero());
    EXPECT_EQ(f.testabiliza, e.testabiliza.numero());
    EXPECT_EQ(f.tint, e.tint.numero());
    EXPECT_EQ(f.pint, e.pint);
    EXPECT_EQ(f.calorAmbiente, e.calorAmbiente.numero());
    EXPECT_EQ(f.caloraprove, e.caloraprove);
    EXPECT_EQ(f.flujo2, e.flujo2);
    EXPECT_EQ(f.temconden, e.temconden);
    EXPECT_EQ(f.tenfria, e.tenfria.numero());
    EXPECT_EQ(f.nivel, e.nivel.numero());
    EXPECT_EQ(f.tempenfria, e.tempenfria);
    EXPECT_EQ(f.prescorr, e.prescorr);
}

TEST_F(Barrido, CadaFilaEsLaCorridaDeLaVentana) {
    ParametrosBarrido base;
    base.desde = 110;
    base.hasta = 260;
    base.paso = 0.1;
    ParametrosBarrido otras = base;  // other ambient units and the correlations-only heats
    otras.textoAmbiente = "77";
    otras.unidadAmbiente = 2;
    otras.textoPresion = "13,9";
    otras.unidadPresion = 1;
    otras.soloCorrelaciones = true;
    // 110 and 260 are the accepted bounds; 218 and 258 bound the cooling fits.
    const double temperaturas[] = {110, 150.3, 217.9, 218, 258, 258.1, 260};
    for (const ParametrosBarrido& p : {base, otras}) {
        SCOPED_TRACE(p.textoAmbiente);
        auto filas = barrido(p);
        ASSERT_TRUE(filas);
        // 1501 temperatures from 110 to 260 in 0.1 steps, times the two sprinkler states, gives
        // 3002.
        ASSERT_EQ(filas->size(), 3002u);
        for (double t : temperaturas) {
            // Rows alternate open, closed for each temperature. For example 150.3 gives (150.3 −
            // 110) / 0.1 = 403, so its rows are 806 (open) and 807 (closed). lround absorbs the
            // floating-point error of the division.
            const auto i = static_cast<size_t>(std::lround((t - 110) / 0.1)) * 2;
            for (bool abiertos : {true, false}) {
                SCOPED_TRACE(testing::Message() << t << (abiertos ? " abiertos" : " cerrados"));
                const FilaBarrido& f = (*filas)[i + (abiertos ? 0 : 1)];
                EXPECT_EQ(f.temperatura, t);
                EXPECT_EQ(f.abiertos, abiertos);
                esperaIgual(f, corridaDeVentana(p, t, abiertos));
            }
        }
    }
}

TEST_F(Barrido, UnSoloEstadoDeLosAspersores) {
    ParametrosBarrido p;
    p.desde = 240;
    p.hasta = 244;
    p.paso = 2;
    for (bool abiertos : {true, false}) {
        p.aspersores = abiertos ? AspersoresBarrido::Abiertos : AspersoresBarrido::Cerrados;
        auto filas = barrido(p);
        ASSERT_TRUE(filas);
        // 240, 242 and 244 with a single sprinkler state give 3 rows.
        ASSERT_EQ(filas->size(), 3u);
        for (const FilaBarrido& f : *filas) {
            EXPECT_EQ(f.abiertos, abiertos);
            esperaIgual(f, corridaDeVentana(p, f.temperatura, abiertos));
        }
    }
}

TEST_F(Barrido, DosEstudiosALaVezNoSeMezclan) {
    // The window runs a study on a thread of its own while a single run may
    // read the tables on another: each keeps to its own snapshot. Run under
    // ThreadSanitizer too (scripts/hilos.sh).
    ParametrosBarrido a, b;
    // a has 11 temperatures in both states, 22 rows; b has 240, 243, …, 258, 7 rows with closed
    // sprinklers only.
    a.desde = 218, a.hasta = 238, a.paso = 2, a.aspersores = AspersoresBarrido::Ambos;
    b.desde = 240, b.hasta = 258, b.paso = 3, b.aspersores = AspersoresBarrido::Cerrados;
    // Reference rows, computed before any thread runs.
    const auto soloA = barrido(a), soloB = barrido(b);
    ASSERT_TRUE(soloA && soloB);
    std::optional<std::vector<FilaBarrido>> juntoA, juntoB;
    // The flag never turns true; it is there so the threaded study runs with a cancel flag and a
    // progress callback attached.
    std::atomic<bool> nunca{false};
    std::atomic<std::size_t> vistas{0};
    ControlBarrido control;
    control.cancelar = &nunca;
    control.progreso = [&](std::size_t hechas, std::size_t) { vistas = hechas; };
    std::thread hilo([&] { juntoA = barrido(a, control); });
    juntoB = barrido(b);
    hilo.join();
    ASSERT_TRUE(juntoA && juntoB);
    EXPECT_EQ(*juntoA, *soloA);
    EXPECT_EQ(*juntoB, *soloB);
    // The last progress call reports every row as done.
    EXPECT_EQ(vistas.load(), soloA->size());
}

TEST(TemperaturasBarrido, Secuencia) {
    struct Caso {
        double desde, hasta, paso;
        size_t cuantas;
        double primera, segunda, ultima;
    } casos[] = {
        {110, 260, 0.1, 1501, 110, 110.1, 260},
        {218, 218, 1, 1, 218, 218, 218},
        {218, 258, 2, 21, 218, 220, 258},
        {110.05, 110.35, 0.1, 4, 110.05, 110.15, 110.35},
        {110, 259.9995, 1, 151, 110, 111, 259.9995},  // HASTA reached within PASO/1000
        {110, 259.998, 1, 150, 110, 111, 259},        // not within: the last step below it
        {110, 260, 149.9, 2, 110, 260, 260},          // 259.9 is within 0.1499 of 260
        {110, 260, 150.1, 2, 110, 260, 260},          // a step just past HASTA gives HASTA
        {110, 260, 149.8, 2, 110, 259.8, 259.8},
        {200, 201, 1.0 / 3, 4, 200, 200.333333, 201},  // 6 decimals
        // The first point is DESDE even when HASTA lies within PASO/1000 of it.
        {218, 218.1, 100, 1, 218, 218, 218},
        {218, 218.0001, 0.5, 1, 218, 218, 218},
        {218, 218.000002, 0.000001, 3, 218, 218.000001, 218.000002},  // the finest step written
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desde << ":" << c.hasta << ":" << c.paso);
        // Points are DESDE plus multiples of PASO, rounded to 6 decimals. A last point within
        // PASO/1000 of HASTA becomes HASTA. For example, with a step of 149.8 the second point is
        // 259.8; its gap to 260 is 0.2, more than 0.1498, so 259.8 stays.
        const std::vector<double> t = temperaturasBarrido(c.desde, c.hasta, c.paso);
        ASSERT_EQ(t.size(), c.cuantas);
        EXPECT_EQ(t.front(), c.primera);
        // With a single point, the second value checked is the first one again.
        EXPECT_EQ(t[t.size() > 1 ? 1 : 0], c.segunda);
        EXPECT_EQ(t.back(), c.ultima);
    }
    // Temperatures are written with at most 6 decimals and no trailing zeros.
    EXPECT_EQ(textoTemperatura(110.1), "110.1");
    EXPECT_EQ(textoTemperatura(218), "218");
    EXPECT_EQ(textoTemperatura(200 + 1.0 / 3), "200.333333");
}

TEST_F(Barrido, RechazosAntesDeCorrer) {
    // Without the steam table any run would fail: a refusal shows nothing ran.
    borraArchivo("propiedades.txt");
    // A NaN bound or step fails the comparisons and must still be refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double desde, hasta, paso;
        AspersoresBarrido aspersores;
        const char* mensaje;
    } casos[] = {
        {109.99, 200, 1, AspersoresBarrido::Ambos, "inicial del estudio (109.99 °F) está fuera del intervalo 110-260"},
        {110, 260.01, 1, AspersoresBarrido::Ambos, "final del estudio (260.01 °F) está fuera"},
        {nan, 200, 1, AspersoresBarrido::Ambos, "fuera del intervalo"},
        {110, 200, 0, AspersoresBarrido::Ambos, "debe ser un número positivo"},
        {110, 200, -1, AspersoresBarrido::Ambos, "debe ser un número positivo"},
        {110, 200, nan, AspersoresBarrido::Ambos, "debe ser un número positivo"},
        {200, 150, 1, AspersoresBarrido::Ambos, "(200 °F) es mayor que la final (150 °F)"},
        // Bounds printed as given: never "219 es mayor que 219".
        {219.0000001, 219, 1, AspersoresBarrido::Ambos, "(219.0000001 °F) es mayor que la final (219 °F)"},
        {110, 260.0000001, 1, AspersoresBarrido::Ambos, "final del estudio (260.0000001 °F) está fuera"},
        // Steps that cannot give distinct temperatures at the 6 decimals written.
        {218, 219, 1e-7, AspersoresBarrido::Abiertos, "(1E-07 °F) no da temperaturas distintas con 6 decimales"},
        {218, 218.00001, 9e-7, AspersoresBarrido::Abiertos, "no da temperaturas distintas"},
        {110, 260, 0.0001, AspersoresBarrido::Abiertos, "tendría 1500001 corridas; el máximo es 1000000"},
        // 500001 temperatures are fine alone, not with both states.
        {110, 160, 0.0001, AspersoresBarrido::Ambos, "tendría 1000002 corridas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ParametrosBarrido p;
        p.desde = c.desde;
        p.hasta = c.hasta;
        p.paso = c.paso;
        p.aspersores = c.aspersores;
        int llamadas = 0;
        ControlBarrido control;
        // If the progress callback is never called, the refusal came before the first run.
        control.progreso = [&](size_t, size_t) { ++llamadas; };
        prueba::esperaError<BarridoNoValido>([&] { barrido(p, control); }, c.mensaje);
        EXPECT_EQ(llamadas, 0);
    }
    // One million runs is the limit itself.
    EXPECT_EQ(temperaturasBarrido(110, 209.9999, 0.0001).size(), 1000000u);
}

// Ambient values outside their ranges give the window's own messages as a refusal, without asking
// the operator. The checking function alone and the full study give the same message; converted
// units are checked too, for example 290 K and 15 psia.
TEST_F(Barrido, AmbienteFueraDeRangoRechazaSinPreguntar) {
    struct Caso {
        const char* ambiente;
        int unidadAmbiente;
        const char* presion;
        int unidadPresion;
        const char* mensaje;
    } casos[] = {
        {"35", 0, "700", 0, "Error en la Entrada de temperatura. Introduzca una temperatura valida en ºC. (20-34)"},
        {"19.9", 0, "700", 0, "(20-34)"},
        {"290", 1, "700", 0, "(20-34)"},  // 16.85 ºC
        {"29", 0, "741", 0, "Error en la Entrada de presion. Introduzca una presion valida en mmHg. (680-740)"},
        {"29", 0, "15", 1, "(680-740)"},  // 775.7 mmHg
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ambiente + std::string(" ") + c.presion);
        ParametrosBarrido p;
        p.textoAmbiente = c.ambiente;
        p.unidadAmbiente = c.unidadAmbiente;
        p.textoPresion = c.presion;
        p.unidadPresion = c.unidadPresion;
        prueba::esperaError<BarridoNoValido>([&] { compruebaBarrido(p); }, c.mensaje);
        prueba::esperaError<BarridoNoValido>([&] { barrido(p); }, c.mensaje);
    }
    ParametrosBarrido valido;
    valido.textoAmbiente = "20";
    valido.textoPresion = "740";
    // The range ends, 20 and 740, are accepted.
    EXPECT_NO_THROW(compruebaBarrido(valido));
}

// 21 temperatures from 190 to 210 in both states give 42 runs. The error must be an execution
// error, not a refusal, and its message must start with "Estudio detenido en ".
TEST_F(Barrido, UnaCorridaQueFallaDetieneElEstudio) {
    // Steam table without rows above 220 ºF: runs whose internal temperature
    // passes it cannot find their pressure.
    std::ifstream original("propiedades.txt");
    std::stringstream texto;
    texto << original.rdbuf();
    escribeArchivo("propiedades.txt", pruebas::vaporRecortado(texto.str(), 220));
    ParametrosBarrido p;
    p.desde = 190;
    p.hasta = 210;
    p.paso = 1;
    size_t hechas = 0;
    ControlBarrido control;
    control.progreso = [&](size_t n, size_t total) {
        hechas = n;
        EXPECT_EQ(total, 42u);
    };
    try {
        barrido(p, control);
        ADD_FAILURE() << "no error";
    } catch (const BarridoNoValido& e) {
        ADD_FAILURE() << "a failed run is not a refusal: " << e.what();
    } catch (const ErrorEjecucion& e) {
        const std::string m = e.what();
        // rfind at position 0 matches only at the start of the string, which makes this a prefix
        // check.
        EXPECT_EQ(m.rfind("Estudio detenido en ", 0), 0u) << m;
        EXPECT_NE(m.find("Subíndice fuera del intervalo"), std::string::npos) << m;
    }
    // The runs before the failing one completed and reported progress, but not all 42 did.
    EXPECT_GT(hechas, 0u) << "the first runs completed";
    EXPECT_LT(hechas, 42u);
}

// With 602 runs, cancelling at the tenth leaves no later progress and no rows: the optional result
// is empty.
TEST_F(Barrido, CancelarNoDaFilas) {
    ParametrosBarrido p;
    p.desde = 110;
    p.hasta = 260;
    p.paso = 0.5;
    std::atomic<bool> cancelar = false;
    size_t hechas = 0;
    ControlBarrido control;
    control.cancelar = &cancelar;
    control.progreso = [&](size_t n, size_t) {
        hechas = n;
        if (n == 10) cancelar = true;
    };
    EXPECT_FALSE(barrido(p, control));
    EXPECT_EQ(hechas, 10u);
}

// The tables are read when the study starts: a table changed while it runs
// does not change the runs that follow.
TEST_F(Barrido, LasTablasSeLeenAlEmpezar) {
    // 7 temperatures in both states give 14 rows. The table is overwritten after the first run;
    // the remaining runs must still use the snapshot taken at the start.
    ParametrosBarrido p;
    p.desde = 218;
    p.hasta = 230;
    p.paso = 2;
    const auto antes = barrido(p);
    ASSERT_TRUE(antes);
    ControlBarrido control;
    control.progreso = [&](size_t n, size_t) {
        if (n == 1) escribeArchivo("propiedades.txt", "roto");
    };
    const auto durante = barrido(p, control);
    ASSERT_TRUE(durante);
    EXPECT_EQ(*durante, *antes);
    EXPECT_THROW(barrido(p), ErrorEjecucion) << "the next study reads the damaged table";
}

// Both dialects end each line with CRLF. The comma dialect writes decimal points; the semicolon
// dialect writes decimal commas. Floats are written in their shortest form, e.g. 22.700819 and
// 1234567.9.
TEST(CsvBarrido, AmbosDialectosByteAByte) {
    FilaBarrido a;
    a.temperatura = 110.1;
    a.abiertos = true;
    a.tventeo = 92.5;
    a.testabiliza = 311.49f;
    a.tint = 234.71f;
    a.pint = 22.700819f;
    a.calorAmbiente = 4.4526f;
    a.caloraprove = -0.5f;
    a.flujo2 = 0.00492f;
    a.temconden = 177.18f;
    a.tenfria = 0;
    a.nivel = 1e-5f;
    a.tempenfria = 152.63162f;
    a.prescorr = 700;
    FilaBarrido b;
    b.temperatura = 218;
    b.abiertos = false;
    b.tventeo = 1234567.9f;
    b.testabiliza = 0.1f;
    // Outside the cooling band (110.1 °F) the level, final temperature and f0 fields are blank. At
    // 218 °F they are written even when they are zero.
    b.f0 = 3.25f;
    const std::string encabezado =
        "temperatura_F,aspersores,tventeo_s,testabiliza_s,tint_F,pint_psia,calorAmbiente_btu_s,"
        "caloraprove_btu_s,flujo_condensado_lb_s,temconden_F,tenfria_s,nivel_cm,tempenfria_F,prescorr_mmHg,f0_min\r\n";
    // 110.1 °F lies outside the cooling fits' band: no level nor final temperature.
    EXPECT_EQ(csvBarrido({a, b}, DialectoCsv::Coma),
              encabezado +
                  "110.1,abiertos,92.5,311.49,234.71,22.700819,4.4526,-0.5,0.00492,177.18,0,,,700,\r\n"
                  "218,cerrados,1234567.9,0.1,0,0,0,0,0,0,0,0,0,0,3.25\r\n");
    std::string encabezadoEs = encabezado;
    // The semicolon header is the comma header with its separators swapped.
    for (char& c : encabezadoEs)
        if (c == ',') c = ';';
    EXPECT_EQ(csvBarrido({a, b}, DialectoCsv::PuntoYComa),
              encabezadoEs +
                  "110,1;abiertos;92,5;311,49;234,71;22,700819;4,4526;-0,5;0,00492;177,18;0;;;700;\r\n"
                  "218;cerrados;1234567,9;0,1;0;0;0;0;0;0;0;0;0;0;3,25\r\n");
    a.temperatura = 218;
    // Inside the band, a's level appears as 1e-05 and its unset f0 as 0.
    EXPECT_NE(csvBarrido({a}, DialectoCsv::Coma).find(",0,1e-05,152.63162,700,0\r\n"), std::string::npos);
    // No rows gives the header alone.
    EXPECT_EQ(csvBarrido({}, DialectoCsv::Coma), encabezado);
}

}  // namespace
}  // namespace autoclave
