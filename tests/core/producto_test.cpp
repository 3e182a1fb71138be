#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "data/error.h"
#include "model/ciclo/ciclo.h"
#include "model/producto/envases.h"
#include "model/producto/productociclo.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/simular.h"
#include "operador_falso.h"
#include "tests/comun/mensaje_error.h"

namespace autoclave {
namespace {

constexpr double kLn10 = std::numbers::ln10;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// An independent solution of the same heat equation, built another way: the
// centre's response to a unit step of the surface is the product of the
// infinite cylinder's and the slab's (each by its own series, the slab by
// its error-function image series at short times), the response to a unit
// ramp is the integral of that, tabulated, and a straight-piece history is
// the sum of a step or a ramp for each of its corners.

// n-th zero of J0 by bisection around (n − 1/4)π.
double ceroJ0(int n) {
    double a = (n - 0.25) * kPi - 0.5, b = (n - 0.25) * kPi + 0.5;
    for (int i = 0; i < 200 && b - a > 1e-14; ++i) {
        const double m = (a + b) / 2;
        (std::cyl_bessel_j(0.0, a) * std::cyl_bessel_j(0.0, m) <= 0 ? b : a) = m;
    }
    return (a + b) / 2;
}

// Infinite cylinder of radius R, centre, unit initial excess.
double escalonRadial(double alfa, double R, double t) {
    if (std::sqrt(alfa * t) < R / 15) return 1;
    static std::vector<double> ceros;
    double s = 0;
    for (int n = 1; n < 5000; ++n) {
        while (static_cast<int>(ceros.size()) < n) ceros.push_back(ceroJ0(static_cast<int>(ceros.size()) + 1));
        const double b = ceros[static_cast<size_t>(n - 1)];
        const double e = std::exp(-alfa * b * b * t / (R * R));
        s += 2 / (b * std::cyl_bessel_j(1.0, b)) * e;
        if (e < 1e-18) break;
    }
    return s;
}

// Slab of half-thickness L, centre, unit initial excess.
double escalonPlaca(double alfa, double L, double t) {
    if (t <= 0) return 1;
    const double x = alfa * t / (L * L);
    if (x < 0.2) {
        double s = 1;
        for (int k = 0; k < 20; ++k) s -= 2 * (k % 2 ? -1 : 1) * std::erfc((2 * k + 1) * L / (2 * std::sqrt(alfa * t)));
        return s;
    }
    double s = 0;
    for (int n = 1; n < 200; ++n) {
        const double g = (2 * n - 1) * kPi / 2;
        s += 2 * (n % 2 ? 1 : -1) / g * std::exp(-g * g * x);
    }
    return s;
}

struct Referencia {
    std::function<double(double)> escalon;  // unit excess left at the centre after t s
    double h = 0.5;
    std::vector<double> rampa;   // ∫0^t (1 − escalon), every h seconds
    std::vector<double> sentido;  // 1 − escalon there: the slope of rampa

    Referencia(std::function<double(double)> e, double tMax) : escalon(std::move(e)) {
        rampa.push_back(0);
        sentido.push_back(1 - escalon(0));
        for (double t = 0; t < tMax + 2 * h; t += h) {
            const double m = 1 - escalon(t + h / 2), b = 1 - escalon(t + h);
            rampa.push_back(rampa.back() + h / 6 * (sentido.back() + 4 * m + b));
            sentido.push_back(b);
        }
    }
    // Cubic Hermite between the tabulated values, with their known slopes.
    double respuestaRampa(double u) const {
        if (u <= 0) return 0;
        const auto i = static_cast<size_t>(u / h);
        const double s = (u - i * h) / h;
        const double y0 = rampa[i], y1 = rampa[i + 1];
        const double d0 = sentido[i] * h, d1 = sentido[i + 1] * h;
        const double s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * y0 + (s3 - 2 * s2 + s) * d0 + (-2 * s3 + 3 * s2) * y1 + (s3 - s2) * d1;
    }
    // Centre temperature at t under the history, from the uniform Ti.
    double centro(const std::vector<PuntoRetorta>& h, double Ti, double t) const {
        double T = Ti, pendiente = 0;
        for (size_t j = 0; j < h.size() && h[j].t <= t; ++j) {
            const double salto = j == 0 ? h[0].temperatura - Ti
                                        : (h[j].t == h[j - 1].t ? h[j].temperatura - h[j - 1].temperatura : 0.0);
            double siguiente = 0;
            if (j + 1 < h.size() && h[j + 1].t > h[j].t)
                siguiente = (h[j + 1].temperatura - h[j].temperatura) / (static_cast<double>(h[j + 1].t) - h[j].t);
            const double u = t - h[j].t;
            if (salto != 0) T += salto * (1 - escalon(u));
            T += (siguiente - pendiente) * respuestaRampa(u);
            pendiente = siguiente;
        }
        return T;
    }
};

Referencia referenciaCilindro(double alfa, double dMm, double hMm, double tMax) {
    const double R = dMm / 2000, L = hMm / 2000;
    return Referencia([=](double t) { return escalonRadial(alfa, R, t) * escalonPlaca(alfa, L, t); }, tMax);
}

Referencia referenciaPlaca(double alfa, double eMm, double tMax) {
    const double L = eMm / 2000;
    return Referencia([=](double t) { return escalonPlaca(alfa, L, t); }, tMax);
}

Producto cilindro(float d, float h, float alfa, float Ti) {
    Producto p;
    p.diametroMm = d;
    p.alturaMm = h;
    p.difusividad = alfa;
    p.temperaturaInicialF = Ti;
    return p;
}

Producto placa(float e, float alfa, float Ti) {
    Producto p = cilindro(80, 100, alfa, Ti);
    p.forma = FormaProducto::Placa;
    p.espesorMm = e;
    return p;
}

Producto conveccion(float fh, float Ti) {
    Producto p;
    p.modelo = ModeloProducto::Conveccion;
    p.fhMin = fh;
    p.temperaturaInicialF = Ti;
    return p;
}

// A history every `paso` seconds following f.
std::vector<PuntoRetorta> historia(double fin, double paso, const std::function<double(double)>& f) {
    std::vector<PuntoRetorta> h;
    for (double t = 0; t <= fin + 1e-9; t += paso) h.push_back({static_cast<float>(t), static_cast<float>(f(t))});
    return h;
}

const Letalidad kLetalidad{250, 18};

// A completed run of the worked example's ambient inputs.
EstadoSim corrida(const std::string& temperatura = "218") {
    EstadoSim est;
    est.ros = 1;
    fijaTiempoVenteo(est);
    prueba::OperadorFalso op = prueba::OperadorFalso::ventanaInicial();
    op.cajas["Text1"] = temperatura;
    EXPECT_TRUE(simular(est, op));
    return est;
}

// ---------------------------------------------------------------------------

TEST(Producto, PrimerModoFormasCerradas) {
    const Envase e = *envasePorCodigo("303x406");
    EXPECT_NEAR(e.diametroMm, (3 + 3 / 16.0) * 25.4, 1e-4);
    EXPECT_NEAR(e.alturaMm, (4 + 6 / 16.0) * 25.4, 1e-4);
    EXPECT_NEAR(medidaDeCodigo(307), 87.3125, 1e-9);
    EXPECT_FALSE(envasePorCodigo("303x407"));
    EXPECT_EQ(envasesNormalizados().size(), 6u);

    const Penetracion lata = penetracion(cilindro(e.diametroMm, e.alturaMm, 1.5e-7f, 80));
    EXPECT_NEAR(lata.fhMin, 59.1, 0.05);
    EXPECT_NEAR(lata.jh, 2.0397, 1e-4);

    struct Caso {
        float espesor, alfa;
    } casos[] = {{2, 5e-7f}, {20, 1.5e-7f}, {100, 0.5e-7f}};
    for (const auto& c : casos) {
        const Penetracion p = penetracion(placa(c.espesor, c.alfa, 80));
        const double e2 = std::pow(c.espesor / 1000.0, 2);
        EXPECT_NEAR(p.fhMin, kLn10 * e2 / (static_cast<double>(c.alfa) * kPi * kPi) / 60, 1e-5 * p.fhMin);
        EXPECT_NEAR(p.jh, 4 / kPi, 1e-6);
    }
    const Penetracion agitado = penetracion(conveccion(12.5f, 80));
    EXPECT_EQ(agitado.fhMin, 12.5f);
    EXPECT_EQ(agitado.jh, 1.0f);
}

TEST(Producto, EscalonDeLaSuperficieContraLaSerie) {
    // The retort jumps to 250 ºF at the start, and for the second half of the
    // cases drops to 200 ºF after 40 min: a step in the history.
    struct Caso {
        Producto p;
        bool bajada;
    } casos[] = {{cilindro(80.9625f, 111.125f, 1.5e-7f, 140), false},
                 {cilindro(68.2625f, 76.2f, 3e-7f, 60), false},
                 {cilindro(30, 300, 1e-7f, 100), true},
                 {cilindro(300, 20, 5e-7f, 60), true},
                 {placa(20, 1.5e-7f, 140), false},
                 {placa(3, 5e-7f, 40), true}};
    for (const auto& c : casos) {
        std::vector<PuntoRetorta> h = historia(2400, 10, [](double) { return 250; });
        if (c.bajada) {
            h.push_back({2400, 200});
            for (int i = 1; i <= 240; ++i) h.push_back({2400.0f + 10 * i, 200});
        }
        const Referencia ref = c.p.forma == FormaProducto::Placa
                                   ? referenciaPlaca(c.p.difusividad, c.p.espesorMm, 5000)
                                   : referenciaCilindro(c.p.difusividad, c.p.diametroMm, c.p.alturaMm, 5000);
        const std::vector<PuntoProducto> r = respuestaProducto(c.p, h, kLetalidad);
        ASSERT_EQ(r.size(), h.size());
        double peor = 0;
        for (size_t i = 0; i < h.size(); ++i) {
            EXPECT_EQ(r[i].t, h[i].t);
            peor = std::max(peor, std::abs(r[i].temperatura - ref.centro(h, c.p.temperaturaInicialF, h[i].t)));
        }
        EXPECT_LT(peor, 0.01) << c.p.diametroMm << " " << c.p.espesorMm;
    }
}

TEST(Producto, RampaRectaEnFormaCerrada) {
    // Slab whose faces rise at s from the product's own temperature:
    // Tc = T0 + s·[t − L²/2α + (16L²/απ³) Σ (−1)^n e^(−α(2n+1)²π²t/4L²)/(2n+1)³].
    const double s = 0.05, T0 = 100;
    for (const float e : {10.0f, 40.0f}) {
        const double alfa = 2e-7, L = e / 2000.0;
        const std::vector<PuntoRetorta> h = historia(3000, 60, [&](double t) { return T0 + s * t; });
        const std::vector<PuntoProducto> r = respuestaProducto(placa(e, 2e-7f, 100), h, kLetalidad);
        for (size_t i = 0; i < h.size(); ++i) {
            const double t = h[i].t;
            double serie = 0;
            for (int n = 0; n < 200; ++n)
                serie += (n % 2 ? -1 : 1) * std::exp(-alfa * std::pow((2 * n + 1) * kPi, 2) * t / (4 * L * L)) /
                         std::pow(2 * n + 1, 3);
            const double exacta = T0 + s * (t - L * L / (2 * alfa) + 16 * L * L / (alfa * std::pow(kPi, 3)) * serie);
            EXPECT_NEAR(r[i].temperatura, exacta, 2e-4) << e << " mm, t=" << t;
        }
    }
}

TEST(Producto, LimitesEntreConduccionYConveccion) {
    const std::vector<PuntoRetorta> escalon = historia(14400, 30, [](double) { return 250; });
    // Long after the start, conduction is its first mode: the distance to the
    // retort falls tenfold every fh from jh times the initial one. Convection
    // is the same with jh = 1, at every time.
    for (const Producto& p : {cilindro(80.9625f, 111.125f, 1.5e-7f, 140), placa(20, 1.5e-7f, 140),
                              conveccion(35, 140), conveccion(0.5f, 140)}) {
        const Penetracion pen = penetracion(p);
        const std::vector<PuntoProducto> r = respuestaProducto(p, escalon, kLetalidad);
        for (size_t i = 0; i < r.size(); ++i) {
            const double t = r[i].t / 60;
            if (p.modelo == ModeloProducto::Conduccion && t < 1.2 * pen.fhMin) continue;
            const double primerModo = 250 - pen.jh * 110 * std::pow(10.0, -t / pen.fhMin);
            EXPECT_NEAR(r[i].temperatura, primerModo, 0.01 * (250 - primerModo) + 2e-4) << pen.fhMin << " " << t;
        }
    }
    // A stirred product behind a steady ramp lags by s·fh/ln10 once settled;
    // a thin slab follows it with the conduction lag L²/2α.
    const std::vector<PuntoRetorta> rampa = historia(3600, 5, [](double t) { return 100 + 0.04 * t; });
    const std::vector<PuntoProducto> agitado = respuestaProducto(conveccion(2, 100), rampa, kLetalidad);
    EXPECT_NEAR(agitado.back().temperatura, rampa.back().temperatura - 0.04 * 120 / kLn10, 1e-3);
    const std::vector<PuntoProducto> fina = respuestaProducto(placa(2, 5e-7f, 100), rampa, kLetalidad);
    EXPECT_NEAR(fina.back().temperatura, rampa.back().temperatura - 0.04 * 1e-6 / (2 * 5e-7), 1e-3);
    // A product that is already at the retort's temperature stays there.
    for (const Producto& p : {cilindro(80.9625f, 111.125f, 1.5e-7f, 200), conveccion(10, 200)}) {
        for (const PuntoProducto& q : respuestaProducto(p, historia(3600, 5, [](double) { return 200; }), kLetalidad))
            EXPECT_NEAR(q.temperatura, 200, 1e-4);
    }
}

TEST(Producto, CicloDelEjemploContraLaReferencia) {
    const EstadoSim est = corrida();
    const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{});
    std::vector<PuntoRetorta> h;
    for (const PuntoCiclo& p : c.puntos) h.push_back({p.t, *p.temperatura});

    struct Caso {
        Producto p;
        Referencia ref;
    } casos[] = {{cilindro(80.9625f, 111.125f, 1.5e-7f, 140), referenciaCilindro(1.5e-7, 80.9625, 111.125, 2000)},
                 {cilindro(52.3875f, 76.2f, 5e-7f, 84.2f), referenciaCilindro(5e-7, 52.3875, 76.2, 2000)},
                 {placa(12, 2e-7f, 140), referenciaPlaca(2e-7, 12, 2000)}};
    for (const auto& caso : casos) {
        const ProductoCiclo r = calculaProductoCiclo(c, caso.p, 3);
        ASSERT_EQ(r.puntos.size(), c.puntos.size());
        const double Ti = caso.p.temperaturaInicialF;
        for (size_t i = 0; i < c.puntos.size(); ++i) {
            ASSERT_TRUE(r.puntos[i].temperatura);
            EXPECT_EQ(r.puntos[i].t, c.puntos[i].t);
            EXPECT_NEAR(*r.puntos[i].temperatura, caso.ref.centro(h, Ti, c.puntos[i].t), 0.01) << c.puntos[i].t;
        }
        // F by stage: Simpson on the reference every half second.
        double total = 0;
        for (size_t e = 0; e < 4; ++e) {
            const double a = c.tramos[e].inicio, b = c.tramos[e].fin;
            const int n = std::max(2, static_cast<int>((b - a) / 0.5));
            auto tasa = [&](double t) { return tasaLetal(kLetalidad, caso.ref.centro(h, Ti, t)); };
            double s = 0;
            for (int k = 0; k < n; ++k) {
                const double t0 = a + (b - a) * k / n, t1 = a + (b - a) * (k + 1) / n;
                s += (t1 - t0) / 6 * (tasa(t0) + 4 * tasa((t0 + t1) / 2) + tasa(t1));
            }
            s /= 60;
            total += s;
            ASSERT_TRUE(r.etapas[e].f0);
            EXPECT_NEAR(*r.etapas[e].f0, s, 0.005 * s) << nombreEtapa(c.tramos[e].etapa);
        }
        ASSERT_TRUE(r.f0);
        EXPECT_NEAR(*r.f0, total, 0.005 * total);
        EXPECT_EQ(*r.temperaturaFinal, *r.puntos.back().temperatura);
        EXPECT_EQ(r.letalidadPendiente, *r.temperaturaFinal > 250 - 4 * 18);
    }
}

TEST(Producto, TiempoDeProcesoNecesario) {
    const EstadoSim est = corrida();
    const Ciclo c20 = calculaCiclo(est, true, OpcionesCiclo{});
    struct Caso {
        Producto p;
        float objetivo;
    } casos[] = {{cilindro(80.9625f, 111.125f, 1.5e-7f, 140), 3},
                 {placa(15, 2e-7f, 84.2f), 0.5f},
                 {conveccion(8, 140), 6}};
    for (const auto& caso : casos) {
        const std::optional<float> P = tiempoProcesoNecesario(c20, caso.p, caso.objetivo);
        ASSERT_TRUE(P);
        ASSERT_GT(*P, 0.0f);
        EXPECT_FLOAT_EQ(*P * 10, std::round(*P * 10));
        // The full cycle with that hold reaches the target, a tenth less does not.
        auto f0Con = [&](float minutos) {
            const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{minutos, 250, 18});
            return *calculaProductoCiclo(c, caso.p, caso.objetivo).f0;
        };
        EXPECT_GE(f0Con(*P), caso.objetivo) << *P;
        EXPECT_LT(f0Con(*P - 0.1f), caso.objetivo) << *P;
        // The answer does not depend on the hold the cycle was drawn with.
        EXPECT_EQ(tiempoProcesoNecesario(calculaCiclo(est, true, OpcionesCiclo{400, 250, 18}), caso.p, caso.objetivo), P);
    }
    // 600 min that do not reach the target give no time; a target already
    // reached without a hold gives 0.
    EXPECT_FALSE(tiempoProcesoNecesario(c20, cilindro(400, 400, 0.5e-7f, 32), 60));
    EXPECT_EQ(tiempoProcesoNecesario(c20, conveccion(0.5f, 200), 0.1f), 0.0f);
}

TEST(Producto, SinDatosDeEnfriamiento) {
    const EstadoSim est = corrida("260");
    const Ciclo c = calculaCiclo(est, true, OpcionesCiclo{});
    ASSERT_FALSE(c.enfriamientoConDatos);
    const ProductoCiclo r = calculaProductoCiclo(c, cilindro(80.9625f, 111.125f, 1.5e-7f, 140), 3);
    EXPECT_FALSE(r.f0);
    EXPECT_FALSE(r.etapas[3].f0);
    for (size_t e = 0; e < 3; ++e) EXPECT_TRUE(r.etapas[e].f0) << e;
    EXPECT_TRUE(r.disenoSoloCalentamiento);
    for (size_t i = 0; i < c.puntos.size(); ++i)
        EXPECT_EQ(r.puntos[i].temperatura.has_value(), c.puntos[i].temperatura.has_value()) << i;
    const size_t ultimo = [&] {
        size_t u = 0;
        for (size_t i = 0; i < c.puntos.size(); ++i)
            if (c.puntos[i].temperatura) u = i;
        return u;
    }();
    EXPECT_EQ(r.temperaturaFinal, r.puntos[ultimo].temperatura);
    // At the hold's end the cold spot is still hot: lethality is pending.
    EXPECT_TRUE(r.letalidadPendiente);
    // Heating only: the design's hold gives the target over the first three stages.
    ASSERT_TRUE(r.tiempoProcesoNecesarioMin);
    const Ciclo justo = calculaCiclo(est, true, OpcionesCiclo{*r.tiempoProcesoNecesarioMin, 250, 18});
    const ProductoCiclo q = calculaProductoCiclo(justo, r.producto, 3);
    EXPECT_GE(*q.etapas[0].f0 + *q.etapas[1].f0 + *q.etapas[2].f0, 3.0f * (1 - 1e-6f));
}

TEST(Producto, EntradasNoValidasRechazadas) {
    struct Caso {
        Producto p;
        const char* rango;
    } casos[] = {
        {cilindro(9.9f, 100, 1.5e-7f, 80), "de 10 a 400 mm"},   {cilindro(100, 400.5f, 1.5e-7f, 80), "de 10 a 400 mm"},
        {cilindro(100, 100, 0.4e-7f, 80), "m²/s"},              {cilindro(100, 100, 6e-7f, 80), "m²/s"},
        {cilindro(100, 100, 1.5e-7f, 31), "de 32 a 212 ºF"},    {cilindro(100, 100, 1.5e-7f, NAN), "de 32 a 212 ºF"},
        {placa(1.9f, 1.5e-7f, 80), "de 2 a 100 mm"},            {placa(101, 1.5e-7f, 80), "de 2 a 100 mm"},
        {conveccion(0.4f, 80), "de 0.5 a 500 min"},             {conveccion(501, 80), "de 0.5 a 500 min"},
        {conveccion(10, 213), "de 32 a 212 ºF"}};
    const std::vector<PuntoRetorta> h = {{0, 100}, {60, 250}};
    for (const auto& c : casos) prueba::esperaError([&] { respuestaProducto(c.p, h, kLetalidad); }, c.rango);
    const Producto bueno = cilindro(100, 100, 1.5e-7f, 80);
    const std::vector<std::vector<PuntoRetorta>> malas = {
        {}, {{0, 100}, {60, NAN}}, {{0, 100}, {60, 200}, {59, 210}}, {{0, 100}, {INFINITY, 200}}};
    for (const auto& m : malas) EXPECT_THROW(respuestaProducto(bueno, m, kLetalidad), ErrorEjecucion);
    const Ciclo c = calculaCiclo(corrida(), true, OpcionesCiclo{});
    for (float objetivo : {0.09f, 60.1f, NAN}) {
        EXPECT_THROW(calculaProductoCiclo(c, bueno, objetivo), ErrorEjecucion) << objetivo;
        EXPECT_THROW(tiempoProcesoNecesario(c, bueno, objetivo), ErrorEjecucion) << objetivo;
    }
}

}  // namespace
}  // namespace autoclave
