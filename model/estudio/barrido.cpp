#include "model/estudio/barrido.h"

#include <charconv>
#include <cmath>

#include "data/instantanea.h"
#include "data/numeros.h"
#include "data/tablas.h"
#include "data/validacion.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/enfriamiento.h"
#include "model/simulacion/estadosim.h"
#include "model/simulacion/simular.h"

namespace autoclave {

namespace {

// The tables a run reads, read and checked once for the whole study.
const std::vector<TablaPedida>& tablasDeUnaCorrida() {
    static const std::vector<TablaPedida> tablas = {tablaVapor(), tablaAire(), tablaTemperatura(), tablaLatitud()};
    return tablas;
}

std::string textoFijo6(double x) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

double redondea6(double x) {
    const std::string s = textoFijo6(x);
    double r = 0;
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}

// A bound exactly as the operator gave it, for the messages: never rounded
// to look like the bound it is compared with.
std::string cita(double x) { return textoExacto(x); }

// The temperatures are typed and written with 6 decimals.
constexpr double kPasoMinimo = 1e-6;

// The number of temperatures, after checking the bounds and the step.
double cuenta(double desde, double hasta, double paso) {
    for (auto [valor, nombre] : {std::pair{desde, "inicial"}, std::pair{hasta, "final"}})
        if (!(valor >= kTemperaturaMinima && valor <= kTemperaturaMaxima))
            throw BarridoNoValido(std::string("La temperatura ") + nombre + " del estudio (" + cita(valor) +
                                  " ºF) está fuera del intervalo 110-260 ºF");
    if (!(paso > 0) || !std::isfinite(paso))
        throw BarridoNoValido("El paso del estudio (" + cita(paso) + " ºF) debe ser un número positivo");
    if (paso < kPasoMinimo && hasta > desde)
        throw BarridoNoValido("El paso del estudio (" + cita(paso) +
                              " ºF) no da temperaturas distintas con 6 decimales: el mínimo es 0.000001 ºF");
    if (desde > hasta)
        throw BarridoNoValido("La temperatura inicial del estudio (" + cita(desde) +
                              " ºF) es mayor que la final (" + cita(hasta) + " ºF)");
    // HASTA counts when a step reaches it within a thousandth of the step.
    return std::floor((hasta - desde) / paso + 1e-3) + 1;
}

int estados(AspersoresBarrido a) { return a == AspersoresBarrido::Ambos ? 2 : 1; }

void compruebaCorridas(double n, std::size_t maximo) {
    if (n > static_cast<double>(maximo))
        throw BarridoNoValido("El estudio tendría " + textoDefecto(n) + " corridas; el máximo es " +
                              std::to_string(maximo));
}

// The main window as a study sees it: the temperature typed in °F, the
// ambient inputs as given, writes discarded, and a dialog that would ask
// for a valid value refuses the study instead.
class OperadorBarrido : public Operador {
public:
    explicit OperadorBarrido(const ParametrosBarrido& p) : p_(p) {}

    void prepara(const std::string& temperatura, bool abiertos) {
        temperatura_ = temperatura;
        abiertos_ = abiertos;
    }

    std::string texto(const std::string& caja) override {
        if (caja == "Text1") return temperatura_;
        if (caja == "Text3") return p_.textoAmbiente;
        if (caja == "Text4") return p_.textoPresion;
        return {};
    }
    int indice(const std::string& lista) override {
        if (lista == "Combo5") return 2;
        if (lista == "Combo3") return p_.unidadAmbiente;
        if (lista == "Combo4") return p_.unidadPresion;
        return 0;
    }
    void escribe(const std::string&, const std::string&) override {}
    void selecciona(const std::string&, int) override {}
    void mensaje(const std::string& texto, const std::string&, bool) override { mensaje_ = texto; }
    std::optional<std::string> pregunta(const std::string& prompt, const std::string&) override {
        throw BarridoNoValido(mensaje_ + ". " + prompt);
    }
    bool aspersoresAbiertos() override { return abiertos_; }

private:
    const ParametrosBarrido& p_;
    std::string temperatura_;
    bool abiertos_ = true;
    std::string mensaje_;
};

FilaBarrido corre(OperadorBarrido& op, const ParametrosBarrido& p, double temperatura, bool abiertos) {
    const std::string texto = textoTemperatura(temperatura);
    EstadoSim e;
    e.ros = p.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(e);
    op.prepara(texto, abiertos);
    try {
        simular(e, op);
    } catch (const BarridoNoValido&) {
        throw;
    } catch (const ErrorEjecucion& error) {
        throw ErrorEjecucion("Estudio detenido en " + texto + " °F, aspersores " +
                             (abiertos ? "abiertos" : "cerrados") + ": " + error.what());
    }
    FilaBarrido f;
    f.temperatura = temperatura;
    f.abiertos = abiertos;
    f.tventeo = e.tventeo.numero();
    f.testabiliza = static_cast<float>(e.testabiliza.numero());
    f.tint = static_cast<float>(e.tint.numero());
    f.pint = e.pint;
    f.calorAmbiente = static_cast<float>(e.calorAmbiente.numero());
    f.caloraprove = e.caloraprove;
    f.flujo2 = e.flujo2;
    f.temconden = e.temconden;
    f.tenfria = static_cast<float>(e.tenfria.numero());
    f.nivel = static_cast<float>(e.nivel.numero());
    f.tempenfria = e.tempenfria;
    f.prescorr = e.prescorr;
    // The F value of the run's whole cycle, from the same tables.
    try {
        f.f0 = calculaCiclo(e, abiertos, p.ciclo).f0;
    } catch (const ErrorEjecucion& error) {
        throw ErrorEjecucion("Estudio detenido en " + texto + " °F, aspersores " +
                             (abiertos ? "abiertos" : "cerrados") + ": " + error.what());
    }
    return f;
}

}  // namespace

std::string textoTemperatura(double f) {
    std::string s = textoFijo6(f);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::vector<double> temperaturasBarrido(double desde, double hasta, double paso, std::size_t maximo) {
    const double n = cuenta(desde, hasta, paso);
    compruebaCorridas(n, maximo);
    std::vector<double> t(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < t.size(); ++i) {
        double x = desde + static_cast<double>(i) * paso;
        // The last point snaps to HASTA; the first is always DESDE.
        if (i > 0 && i + 1 == t.size() && std::fabs(x - hasta) <= paso / 1000) x = hasta;
        t[i] = redondea6(x);
        if (i > 0 && !(t[i] > t[i - 1]))
            throw BarridoNoValido("El paso del estudio (" + cita(paso) + " ºF) da dos veces la temperatura " +
                                  textoTemperatura(t[i]) + " ºF con 6 decimales");
    }
    return t;
}

const std::vector<ColumnaBarrido>& columnasBarrido() {
    static const std::vector<ColumnaBarrido> columnas = {
        {"tventeo_s", "Tiempo de venteo", "s", [](const FilaBarrido& f) { return f.tventeo; }},
        {"testabiliza_s", "Tiempo de estabilización", "s", [](const FilaBarrido& f) { return double(f.testabiliza); }},
        {"tint_F", "Temperatura interna", "°F", [](const FilaBarrido& f) { return double(f.tint); }},
        {"pint_psia", "Presión interna", "psia", [](const FilaBarrido& f) { return double(f.pint); }},
        {"calorAmbiente_btu_s", "Calor perdido al ambiente", "Btu/s",
         [](const FilaBarrido& f) { return double(f.calorAmbiente); }},
        {"caloraprove_btu_s", "Calor aprovechable", "Btu/s", [](const FilaBarrido& f) { return double(f.caloraprove); }},
        {"flujo_condensado_lb_s", "Flujo de condensado", "lb/s", [](const FilaBarrido& f) { return double(f.flujo2); }},
        {"temconden_F", "Temperatura del condensado", "°F", [](const FilaBarrido& f) { return double(f.temconden); }},
        {"tenfria_s", "Tiempo de enfriamiento", "s", [](const FilaBarrido& f) { return double(f.tenfria); }},
        {"nivel_cm", "Nivel final del agua", "cm", [](const FilaBarrido& f) { return double(f.nivel); }, true},
        {"tempenfria_F", "Temperatura tras el enfriamiento", "°F", [](const FilaBarrido& f) { return double(f.tempenfria); },
         true},
        {"prescorr_mmHg", "Presión barométrica corregida", "mmHg", [](const FilaBarrido& f) { return double(f.prescorr); }},
        {"f0_min", "F0 del ciclo", "min", [](const FilaBarrido& f) { return double(f.f0.value_or(0)); }, true},
    };
    return columnas;
}

std::optional<double> valorColumna(const ColumnaBarrido& c, const FilaBarrido& f) {
    if (c.soloEnBandaEnfriamiento && !enfriamientoConDatos(static_cast<float>(f.temperatura))) return std::nullopt;
    return c.valor(f);
}

void compruebaBarrido(const ParametrosBarrido& p) {
    compruebaCorridas(cuenta(p.desde, p.hasta, p.paso) * estados(p.aspersores), kMaxCorridasBarrido);
    try {
        validaOpciones(p.ciclo);
    } catch (const ErrorEjecucion& e) {
        throw BarridoNoValido(e.what());
    }
    // The ambient inputs go through the run's own conversion and checks: one
    // run at the first temperature either passes them or refuses the study.
    OperadorBarrido op(p);
    corre(op, p, redondea6(p.desde), p.aspersores != AspersoresBarrido::Cerrados);
}

std::optional<std::vector<FilaBarrido>> barrido(const ParametrosBarrido& p, const ControlBarrido& control) {
    const int n = estados(p.aspersores);
    compruebaCorridas(cuenta(p.desde, p.hasta, p.paso) * n, kMaxCorridasBarrido);
    const std::vector<double> temperaturas = temperaturasBarrido(p.desde, p.hasta, p.paso);
    const Instantanea tablas(tablasDeUnaCorrida());
    compruebaBarrido(p);

    const std::size_t total = temperaturas.size() * static_cast<std::size_t>(n);
    std::vector<FilaBarrido> filas;
    filas.reserve(total);
    OperadorBarrido op(p);
    for (double t : temperaturas) {
        for (int k = 0; k < n; ++k) {
            if (control.cancelar && control.cancelar->load(std::memory_order_relaxed)) {
                if (control.hechasAlCancelar) *control.hechasAlCancelar = std::move(filas);
                return std::nullopt;
            }
            const bool abiertos = p.aspersores == AspersoresBarrido::Ambos ? k == 0
                                                                           : p.aspersores == AspersoresBarrido::Abiertos;
            filas.push_back(corre(op, p, t, abiertos));
            if (control.progreso) control.progreso(filas.size(), total);
        }
    }
    return filas;
}

}  // namespace autoclave
