#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <sstream>
#include <numbers>

#include "tests/comun/mensaje_error.h"
#include "tests/comun/vapor_recortado.h"
#include "carpeta_datos.h"
#include "data/conversiones.h"
#include "data/error.h"
#include "data/propiedad.h"
#include "data/tablas.h"
#include "data/validacion.h"
#include "model/simulacion/carga.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/enfriamiento.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"

namespace autoclave {
namespace {

using prueba::OperadorFalso;

// A completed run with the main window's initial ambient inputs.
EstadoSim corrida(const std::string& temperatura = "218", bool abiertos = true) {
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    OperadorFalso op = OperadorFalso::ventanaInicial();
    op.cajas["Text1"] = temperatura;
    op.abiertos = abiertos;
    EXPECT_TRUE(simular(est, op));
    return est;
}

// F of a constant temperature held for d seconds, in minutes.
double f0Constante(double T, double d, double tref = 250, double z = 18) {
    return d * std::pow(10.0, (T - tref) / z) / 60;
}

// F of a straight line from a to b over d seconds: the antiderivative of
// 10^((T − Tref)/z) in T, divided by the slope.
double f0Rampa(double a, double b, double d, double tref = 250, double z = 18) {
    const double k = std::numbers::ln10 / z;
    return d / (b - a) * (std::pow(10.0, (b - tref) / z) - std::pow(10.0, (a - tref) / z)) / k / 60;
}

// Midpoint rule with a million pieces along the cooling curve, which the
// retort never follows above the hold temperature.
double f0EnfriamientoFuerzaBruta(const EstadoSim& est, bool abiertos, double tref, double z) {
    const int n = 1000000;
    const double d = est.tenfria.numero();
    const double tope = static_cast<float>(est.tint.numero());
    double suma = 0;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) * d / n;
        suma += std::pow(10.0, (std::min<double>(*temperaturaEnfriando(est.temp, abiertos, t), tope) - tref) / z);
    }
    return suma * d / n / 60;
}

const TramoCiclo& tramo(const Ciclo& c, EtapaCiclo e) { return c.tramos[static_cast<size_t>(e)]; }

TEST(Ciclo, EjemploResueltoEtapasYLetalidad) {
    const EstadoSim est = corrida();
    const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{});

    // Stage boundaries: 92.5 s venting, 311.4864 s stabilization, 20 min, 237.1677 s cooling.
    ASSERT_EQ(c.tramos.size(), 4u);
    const double limites[] = {0, 92.5, 403.9864, 1603.9864, 1841.1541};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.tramos[i].etapa, static_cast<EtapaCiclo>(i));
        EXPECT_NEAR(c.tramos[i].inicio, limites[i], 1e-3) << i;
        EXPECT_NEAR(c.tramos[i].fin, limites[i + 1], 1e-3) << i;
    }
    EXPECT_TRUE(tramo(c, EtapaCiclo::Venteo).esquematica);
    EXPECT_TRUE(tramo(c, EtapaCiclo::Estabilizacion).esquematica);
    EXPECT_FALSE(tramo(c, EtapaCiclo::Proceso).esquematica);
    EXPECT_FALSE(tramo(c, EtapaCiclo::Enfriamiento).esquematica);
    EXPECT_EQ(nombreEtapa(EtapaCiclo::Estabilizacion), "Estabilizacion");

    // Venting starts at the ambient 84.2 °F and ends at the boiling point at
    // the corrected barometer (about 13.3 psia, near 207 °F).
    const float pbar = static_cast<float>(est.prescorr * kMmHgAPsiCorta);
    const TramoCiclo& venteo = tramo(c, EtapaCiclo::Venteo);
    EXPECT_FLOAT_EQ(*venteo.temperaturaInicio, 84.2f);
    EXPECT_NEAR(*venteo.temperaturaFin, 207, 2);
    EXPECT_NEAR(propiedad(*venteo.temperaturaFin, 0, 1), pbar, 1e-3);
    EXPECT_EQ(*tramo(c, EtapaCiclo::Estabilizacion).temperaturaFin, est.tint.numero());
    EXPECT_NEAR(*tramo(c, EtapaCiclo::Estabilizacion).temperaturaFin, 234.71, 0.005);

    // Constant hold and straight ramps against their closed forms.
    const double tint = est.tint.numero();
    EXPECT_NEAR(*tramo(c, EtapaCiclo::Proceso).f0, f0Constante(tint, 1200), 1e-6 * f0Constante(tint, 1200));
    const double rampa = f0Rampa(*venteo.temperaturaFin, tint, est.testabiliza.numero());
    EXPECT_NEAR(*tramo(c, EtapaCiclo::Estabilizacion).f0, rampa, 1e-6 * rampa);
    const double ventilado = f0Rampa(84.2, *venteo.temperaturaFin, 92.5);
    EXPECT_NEAR(*venteo.f0, ventilado, 1e-6 * ventilado);

    // Cooling against a brute-force integral of the same curve.
    const double enfriado = f0EnfriamientoFuerzaBruta(est, true, 250, 18);
    EXPECT_NEAR(*tramo(c, EtapaCiclo::Enfriamiento).f0, enfriado, 1e-4 * enfriado);

    double suma = 0;
    for (const auto& t : c.tramos) suma += *t.f0;
    ASSERT_TRUE(c.f0);
    EXPECT_NEAR(*c.f0, suma, 1e-6 * suma);
    EXPECT_NEAR(*c.puntos.back().f0, *c.f0, 1e-6 * suma);
    EXPECT_TRUE(c.enfriamientoConDatos);
}

TEST(Ciclo, PuntosPresionesYNivel) {
    const EstadoSim est = corrida();
    const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{});
    const float pbar = static_cast<float>(est.prescorr * kMmHgAPsiCorta);

    size_t k = 0;
    float f0Previo = 0;
    for (const TramoCiclo& t : c.tramos) {
        // The stage's points run from its start to its end, at most 5 s apart.
        ASSERT_LT(k, c.puntos.size());
        EXPECT_FLOAT_EQ(c.puntos[k].t, t.inicio) << nombreEtapa(t.etapa);
        float anterior = c.puntos[k].t;
        for (; k < c.puntos.size() && c.puntos[k].etapa == t.etapa; ++k) {
            const PuntoCiclo& p = c.puntos[k];
            EXPECT_LE(p.t - anterior, 5.0f);
            EXPECT_GE(p.t, anterior);
            anterior = p.t;
            ASSERT_TRUE(p.temperatura && p.presion && p.f0);
            EXPECT_GE(*p.presion, pbar);
            EXPECT_GE(*p.f0, f0Previo);
            f0Previo = *p.f0;
            EXPECT_EQ(p.nivel.has_value(), t.etapa == EtapaCiclo::Enfriamiento);
            if (t.etapa == EtapaCiclo::Venteo) EXPECT_EQ(*p.presion, pbar);
            if (t.etapa == EtapaCiclo::Proceso) {
                EXPECT_EQ(*p.temperatura, est.tint.numero());
                EXPECT_EQ(*p.presion, est.pint);
            }
            if (t.etapa == EtapaCiclo::Estabilizacion && *p.temperatura > 215)
                EXPECT_NEAR(*p.presion, propiedad(*p.temperatura, 0, 1), 1e-4);
        }
        EXPECT_FLOAT_EQ(c.puntos[k - 1].t, t.fin) << nombreEtapa(t.etapa);
    }
    EXPECT_EQ(k, c.puntos.size());
}

TEST(Ciclo, EnfriamientoTerminaEnLosResultadosDeLaCorrida) {
    struct Caso {
        const char* temperatura;
        bool abiertos;
    } casos[] = {{"218", true}, {"224", true}, {"246", false}, {"254", false}, {"258", true}, {"258", false}};
    for (const auto& caso : casos) {
        const EstadoSim est = corrida(caso.temperatura, caso.abiertos);
        const Ciclo c = calculaCiclo(est, caso.abiertos, OpcionesCiclo{});
        const PuntoCiclo& fin = c.puntos.back();
        EXPECT_EQ(fin.etapa, EtapaCiclo::Enfriamiento);
        EXPECT_EQ(*fin.temperatura, est.tempenfria) << caso.temperatura << " " << caso.abiertos;
        EXPECT_EQ(*fin.nivel, static_cast<float>(est.nivel.numero())) << caso.temperatura << " " << caso.abiertos;
        EXPECT_EQ(*tramo(c, EtapaCiclo::Enfriamiento).temperaturaFin, est.tempenfria);
    }
}

TEST(Ciclo, EnfriamientoNoSubeSobreLaTemperaturaDelProceso) {
    // In part of the band the cooling fit starts above the hold: the retort
    // stays at the hold until the curve falls below it. Elsewhere the curve
    // starts below the hold, a step down that stays.
    struct Caso {
        const char* temperatura;
        bool abiertos;
    } casos[] = {{"218", true}, {"220", true}, {"224", false}, {"240", true}, {"258", false}};
    int conTope = 0, conEscalon = 0;
    for (const auto& caso : casos) {
        const EstadoSim est = corrida(caso.temperatura, caso.abiertos);
        const Ciclo c = calculaCiclo(est, caso.abiertos, OpcionesCiclo{});
        const float tint = static_cast<float>(est.tint.numero());
        const TramoCiclo& enfriamiento = tramo(c, EtapaCiclo::Enfriamiento);
        for (const PuntoCiclo& p : c.puntos) {
            if (p.etapa != EtapaCiclo::Enfriamiento) continue;
            const double t = p.t - enfriamiento.inicio;
            const float curva = *temperaturaEnfriando(est.temp, caso.abiertos, t);
            EXPECT_LE(*p.temperatura, tint) << caso.temperatura << " t=" << t;
            EXPECT_NEAR(*p.temperatura, std::min(curva, tint), 0.005) << caso.temperatura << " t=" << t;
        }
        const float inicial = *temperaturaEnfriando(est.temp, caso.abiertos, 0);
        (inicial > tint ? conTope : conEscalon)++;
        EXPECT_EQ(*enfriamiento.temperaturaInicio, std::min(inicial, tint)) << caso.temperatura;
    }
    EXPECT_GT(conTope, 0);
    EXPECT_GT(conEscalon, 0);
}

TEST(Ciclo, RegistradorFueraDeLaBandaDelEnfriamiento) {
    for (const char* temperatura : {"217.99", "200", "258.01", "260"}) {
        const EstadoSim est = corrida(temperatura);
        const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{});
        EXPECT_FALSE(c.enfriamientoConDatos) << temperatura;
        EXPECT_FALSE(c.f0) << temperatura;
        EXPECT_FALSE(tramo(c, EtapaCiclo::Enfriamiento).f0);
        EXPECT_FALSE(tramo(c, EtapaCiclo::Enfriamiento).temperaturaFin);
        EXPECT_TRUE(tramo(c, EtapaCiclo::Proceso).f0);
        for (const PuntoCiclo& p : c.puntos) {
            if (p.etapa == EtapaCiclo::Enfriamiento) {
                EXPECT_FALSE(p.temperatura || p.presion || p.nivel || p.f0) << p.t;
            } else {
                ASSERT_TRUE(p.temperatura && p.f0);
                EXPECT_GT(*p.temperatura, 80) << p.t;  // never the 0 °F of the run's box
            }
        }
        // The cooling stage still spans its time on the axis.
        EXPECT_NEAR(c.puntos.back().t, tramo(c, EtapaCiclo::Enfriamiento).inicio + est.tenfria.numero(), 1e-2);
    }
}

TEST(Ciclo, OpcionesCambianLaLetalidad) {
    const EstadoSim est = corrida("250", false);
    const double tint = est.tint.numero();
    struct Caso {
        float minutos, tref, z;
    } casos[] = {{0, 250, 18}, {600, 250, 18}, {20, 212, 60}, {45, 300, 5}, {5, 150, 100}};
    for (const auto& o : casos) {
        const Ciclo c = calculaCiclo(est, false, OpcionesCiclo{o.minutos, o.tref, o.z});
        const TramoCiclo& proceso = tramo(c, EtapaCiclo::Proceso);
        EXPECT_NEAR(proceso.fin - proceso.inicio, o.minutos * 60, 1e-2);
        const double esperado = f0Constante(tint, o.minutos * 60.0, o.tref, o.z);
        EXPECT_NEAR(*proceso.f0, esperado, 1e-6 * esperado + 1e-30) << o.minutos << " " << o.tref << " " << o.z;
        const double enfriado = f0EnfriamientoFuerzaBruta(est, false, o.tref, o.z);
        EXPECT_NEAR(*tramo(c, EtapaCiclo::Enfriamiento).f0, enfriado, 1e-4 * enfriado) << o.z;
    }
}

TEST(Ciclo, OpcionesFueraDeRango) {
    const EstadoSim est = corrida();
    struct Caso {
        OpcionesCiclo o;
        const char* rango;
    } casos[] = {{{-0.1f, 250, 18}, "de 0 a 600 min"}, {{600.1f, 250, 18}, "de 0 a 600 min"},
                 {{NAN, 250, 18}, "de 0 a 600 min"},   {{20, 149.9f, 18}, "de 150 a 300 °F"},
                 {{20, 301, 18}, "de 150 a 300 °F"},   {{20, 250, 4.9f}, "de 5 a 100 °F"},
                 {{20, 250, 0}, "de 5 a 100 °F"},      {{20, 250, 100.5f}, "de 5 a 100 °F"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.o.tiempoProcesoMin) + " " + std::to_string(caso.o.trefF) + " " +
                     std::to_string(caso.o.zF));
        prueba::esperaError([&] { calculaCiclo(est, true, caso.o); }, caso.rango);
    }
    // A state that no run has completed has no cycle.
    EXPECT_THROW(calculaCiclo(EstadoSim{}, true, OpcionesCiclo{}), ErrorEjecucion);
}

// The F0 alone is the whole cycle's F0 to the last bit: in and out of the
// cooling fits' band, both sprinkler states, no hold and the longest, other
// Tref and z, and another ambient (another venting and boiling point).
TEST(Ciclo, F0SoloEsElDelCicloEntero) {
    const Tabla vapor = leeTabla(tablaVapor());
    struct Ambiente {
        const char* temperatura;
        const char* presion;
    } ambientes[] = {{"29", "700"}, {"20", "740"}};
    const char* temperaturas[] = {"110", "200", "217.99", "218", "225.3", "241.7", "250", "258", "258.01", "260"};
    const OpcionesCiclo opciones[] = {{20, 250, 18},   {0, 250, 18},  {600, 250, 18},
                                      {7.3f, 212, 60}, {45, 300, 5}, {5, 150, 100}};
    int conF0 = 0, sinF0 = 0;
    for (const Ambiente& a : ambientes) {
        for (const char* temperatura : temperaturas) {
            for (bool abiertos : {true, false}) {
                EstadoSim est;
                est.ros = 1;
                fijaTiempoVenteo(est);
                OperadorFalso op = OperadorFalso::ventanaInicial();
                op.cajas["Text1"] = temperatura;
                op.cajas["Text3"] = a.temperatura;
                op.cajas["Text4"] = a.presion;
                op.abiertos = abiertos;
                ASSERT_TRUE(simular(est, op));
                for (const OpcionesCiclo& o : opciones) {
                    SCOPED_TRACE(std::string(temperatura) + " ºF, " + (abiertos ? "abiertos" : "cerrados") + ", " +
                                 a.temperatura + " ºC, " + std::to_string(o.tiempoProcesoMin) + " min, Tref " +
                                 std::to_string(o.trefF) + ", z " + std::to_string(o.zF));
                    const std::optional<float> solo = f0Ciclo(est, abiertos, o, vapor);
                    const std::optional<float> entero = calculaCiclo(est, abiertos, o, vapor).f0;
                    ASSERT_EQ(solo.has_value(), entero.has_value());
                    if (!solo) {
                        ++sinF0;
                        continue;
                    }
                    ++conF0;
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(*solo), std::bit_cast<std::uint32_t>(*entero))
                        << *solo << " " << *entero;
                }
            }
        }
    }
    EXPECT_GT(conF0, 0);
    EXPECT_GT(sinF0, 0);

    // Refused as the whole cycle is.
    const EstadoSim est = corrida();
    prueba::esperaError([&] { f0Ciclo(est, true, OpcionesCiclo{20, 250, 4.9f}, vapor); }, "de 5 a 100 °F");
    prueba::esperaError([&] { f0Ciclo(EstadoSim{}, true, OpcionesCiclo{}, vapor); }, "simulación completa");
    // 90 rows from 32 to 121 °F: the boiling point at the barometer is beyond them.
    std::string corta;
    for (int i = 0; i < 90; ++i)
        corta += std::to_string(32.0 + i) + "," + std::to_string(0.09 + 0.02 * i) + ",0.016,3000,1,1000,1001\n";
    const Tabla sinEbullicion = leeTablaDeTexto(corta, "propiedades.txt", 90, 7);
    prueba::esperaError([&] { f0Ciclo(est, true, OpcionesCiclo{}, sinEbullicion); }, "propiedades.txt");

    // From 150 °F up: the run's lookups and the boiling point are in it, the
    // end of a closed-sprinkler cooling from 230 °F is not. Both refuse it at
    // the same point of the cycle.
    std::ifstream archivo(rutaDatos("propiedades.txt"), std::ios::binary);
    std::stringstream texto;
    texto << archivo.rdbuf();
    const TablaPedida& pedida = tablaVapor();
    const Tabla desde150 = leeTablaDeTexto(
        pruebas::vaporRecortado(texto.str(), 1000, static_cast<size_t>(pedida.filas), 150), "propiedades.txt",
        pedida.filas, pedida.columnas);
    const EstadoSim cerrados230 = corrida("230", false);
    const std::string delCiclo =
        prueba::mensajeDe([&] { calculaCiclo(cerrados230, false, OpcionesCiclo{}, desde150); });
    EXPECT_NE(delCiclo.find("por debajo de la primera fila"), std::string::npos) << delCiclo;
    EXPECT_EQ(prueba::mensajeDe([&] { f0Ciclo(cerrados230, false, OpcionesCiclo{}, desde150); }), delCiclo);
    // Open sprinklers cool no lower than the table goes: both give the same F0.
    const EstadoSim abiertos230 = corrida("230", true);
    EXPECT_EQ(f0Ciclo(abiertos230, true, OpcionesCiclo{}, desde150),
              calculaCiclo(abiertos230, true, OpcionesCiclo{}, desde150).f0);
}

class CicloTabla : public prueba::CarpetaDatos {};

// The cycle of `est` is refused with an error that names the steam table.
void rechazaNombrandoLaTabla(const EstadoSim& est) {
    prueba::esperaError([&] { calculaCiclo(est, true, OpcionesCiclo{}); }, "propiedades.txt");
}

TEST_F(CicloTabla, TablaQueNoLlegaALasTemperaturasDelCiclo) {
    const EstadoSim est = corrida();
    // 90 rows from 32 to 121 °F: the boiling point at the barometer is beyond them.
    std::string tabla;
    for (int i = 0; i < 90; ++i) {
        const double T = 32 + i;
        tabla += std::to_string(T) + "," + std::to_string(0.09 + 0.02 * i) + ",0.016,3000,1,1000,1001\n";
    }
    escribeArchivo("propiedades.txt", tabla);
    rechazaNombrandoLaTabla(est);
    borraArchivo("propiedades.txt");
    EXPECT_THROW(calculaCiclo(est, true, OpcionesCiclo{}), ErrorEjecucion);
}

TEST_F(CicloTabla, TablaDanadaDespuesDeLaCorridaSeRechaza) {
    const EstadoSim est = corrida();
    // One enthalpy that cannot be: the table is refused as a run would refuse it.
    std::ifstream original("propiedades.txt");
    std::stringstream texto;
    texto << original.rdbuf();
    std::string tabla, linea;
    while (std::getline(texto, linea)) {
        if (linea.rfind("212,", 0) == 0) {
            // Columns: T, p, vf, vg, hf, hfg, hg; hf becomes −1e30.
            size_t inicio = 0;
            for (int c = 0; c < 4; ++c) inicio = linea.find(',', inicio) + 1;
            linea.replace(inicio, linea.find(',', inicio) - inicio, "-1e30");
        }
        tabla += linea + "\n";
    }
    escribeArchivo("propiedades.txt", tabla);
    rechazaNombrandoLaTabla(est);
}

}  // namespace
}  // namespace autoclave
