/*
 * Runs a temperature study: recorder temperatures from desde to hasta in steps of paso, each
 * simulated with open sprinklers, closed sprinklers or both, with the run's results and the
 * cycle's F0 collected into one row per run. Each run drives simular through OperadorBarrido,
 * which supplies the typed temperature and the study's ambient inputs and turns any dialog asking
 * for a value into BarridoNoValido. Before the loop, the bounds, the step and the run count are
 * checked, and one trial run at the first temperature validates the ambient inputs. barrido reads
 * the tables once, so every run uses the same ones. Cancellation is polled before each run and
 * hands the finished rows to the caller.
 */
#include "model/estudio/barrido.h"

#include <charconv>
#include <cmath>

#include "data/numeros.h"
#include "data/tablascorrida.h"
#include "model/ciclo/ciclo.h"
#include "model/simulacion/carga.h"
#include "model/simulacion/enfriamiento.h"
#include "model/simulacion/estadosim.h"
#include "model/catalogo/resultados.h"
#include "model/simulacion/simular.h"

namespace autoclave {

namespace {

// 400 characters hold any finite double in fixed notation with 6 decimals, whose integer part has
// at most about 309 digits.
std::string textoFijo6(double x) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

// Returns the value that the 6-decimal text parses back to, so a temperature equals what its
// written form reads; 121.1000000001 becomes 121.1.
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
    // A NaN bound fails this test and is refused, just like one outside the range.
    for (auto [valor, nombre] : {std::pair{desde, "inicial"}, std::pair{hasta, "final"}})
        if (!(valor >= kTemperaturaMinima && valor <= kTemperaturaMaxima))
            throw BarridoNoValido(std::string("La temperatura ") + nombre + " del estudio (" + cita(valor) +
                                  " °F) está fuera del intervalo 110-260 °F");
    // Zero, negative, NaN and infinite steps are all refused here.
    if (!(paso > 0) || !std::isfinite(paso))
        throw BarridoNoValido("El paso del estudio (" + cita(paso) + " °F) debe ser un número positivo");
    // A step below 1e-6 is refused only when more than one temperature is asked for; with desde
    // equal to hasta, any positive step gives a single run.
    if (paso < kPasoMinimo && hasta > desde)
        throw BarridoNoValido("El paso del estudio (" + cita(paso) +
                              " °F) no da temperaturas distintas con 6 decimales: el mínimo es 0.000001 °F");
    // Once this check passes, the count is floor((hasta − desde)/paso + 0.001) + 1: 200 to 250 by
    // 10 gives 6, and 200 to 249.995 by 10 also gives 6, because 4.9995 + 0.001 floors to 5.
    if (desde > hasta)
        throw BarridoNoValido("La temperatura inicial del estudio (" + cita(desde) +
                              " °F) es mayor que la final (" + cita(hasta) + " °F)");
    // HASTA counts when a step reaches it within a thousandth of the step.
    return std::floor((hasta - desde) / paso + 1e-3) + 1;
}

// Ambos doubles the number of runs for each temperature.
int estados(AspersoresBarrido a) { return a == AspersoresBarrido::Ambos ? 2 : 1; }

// n is compared as a double, so a huge count is refused before anything narrows it to an integer.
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
    // p_ is held by reference, so the parameters must outlive the operator.
    explicit OperadorBarrido(const ParametrosBarrido& p) : p_(p) {}

    void prepara(const std::string& temperatura, bool abiertos) {
        temperatura_ = temperatura;
        abiertos_ = abiertos;
    }

    // Every other box reads as empty.
    std::string texto(Caja caja) override {
        if (caja == Entrada::TemperaturaRegistrador) return temperatura_;
        if (caja == Entrada::TemperaturaAmbiente) return p_.textoAmbiente;
        if (caja == Entrada::PresionAmbiente) return p_.textoPresion;
        return {};
    }
    int indice(Lista lista) override {
        // The recorder temperature list always reports °F, which matches the text built by
        // textoTemperatura.
        if (lista == Entrada::TemperaturaRegistrador) return 2;  // °F
        if (lista == Entrada::TemperaturaAmbiente) return p_.unidadAmbiente;
        if (lista == Entrada::PresionAmbiente) return p_.unidadPresion;
        return 0;
    }
    // Writes and selections are dropped, so a study's runs change no shown box or list.
    void escribe(Caja, const std::string&) override {}
    void selecciona(Lista, int) override {}
    // Only the last message is kept, so that pregunta can quote it when it refuses the study.
    void mensaje(const std::string& texto, const std::string&, bool) override { mensaje_ = texto; }
    // Any run that would ask the operator for a value stops the whole study, giving the pending
    // message and the prompt.
    std::optional<std::string> pregunta(const std::string& prompt, const std::string&) override {
        throw BarridoNoValido(mensaje_ + ". " + prompt);
    }
    bool aspersoresAbiertos() override { return abiertos_; }
    bool muestraCajas() override { return false; }

private:
    const ParametrosBarrido& p_;
    std::string temperatura_;
    bool abiertos_ = true;
    std::string mensaje_;
};

FilaBarrido corre(OperadorBarrido& op, const ParametrosBarrido& p, const TablasCorrida& tablas, double temperatura,
                  bool abiertos) {
    // The run reads the temperature as its trimmed 6-decimal text, exactly as it would if typed.
    const std::string texto = textoTemperatura(temperatura);
    EstadoSim e;
    // ros 0 selects correlations only, and 1 selects correlations with equations.
    e.ros = p.soloCorrelaciones ? 0 : 1;
    fijaTiempoVenteo(e);
    op.prepara(texto, abiertos);
    try {
        simular(e, op, tablas);
    } catch (const BarridoNoValido&) {
        throw;
    } catch (const ErrorEjecucion& error) {
        throw ErrorEjecucion("Estudio detenido en " + texto + " °F, aspersores " +
                             (abiertos ? "abiertos" : "cerrados") + ": " + error.what());
    }
    FilaBarrido f;
    f.temperatura = temperatura;
    f.abiertos = abiertos;
    // tventeo is stored as a double, while the other times are narrowed to float.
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
        // The cycle F0 uses the same tables as the run, and its errors get the same prefix as the
        // run's errors.
        f.f0 = f0Ciclo(e, abiertos, p.ciclo, tablas.vapor);
    } catch (const ErrorEjecucion& error) {
        throw ErrorEjecucion("Estudio detenido en " + texto + " °F, aspersores " +
                             (abiertos ? "abiertos" : "cerrados") + ": " + error.what());
    }
    return f;
}

}  // namespace

// Trailing zeros and a bare point are dropped: 121.500000 becomes "121.5", 250.000000 becomes
// "250", and -0.000000 becomes "0".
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
        // Each temperature is computed as desde + i·paso rather than by adding the step
        // repeatedly, so rounding error does not build up.
        double x = desde + static_cast<double>(i) * paso;
        // The last point snaps to HASTA; the first is always DESDE.
        if (i > 0 && i + 1 == t.size() && std::fabs(x - hasta) <= paso / 1000) x = hasta;
        t[i] = redondea6(x);
        // Temperatures must strictly increase after rounding; a step that would give two runs the
        // same 6-decimal text refuses the study.
        if (i > 0 && !(t[i] > t[i - 1]))
            throw BarridoNoValido("El paso del estudio (" + cita(paso) + " °F) da dos veces la temperatura " +
                                  textoTemperatura(t[i]) + " °F con 6 decimales");
    }
    return t;
}

const std::vector<ColumnaBarrido>& columnasBarrido() {
    using R = Resultado;
    // Each result's value in a row, and whether the cooling fits give it only
    // within their band; names, headings and units come from the catalogue.
    struct Valor {
        Resultado r;
        double (*valor)(const FilaBarrido&);
        bool soloEnBanda = false;
    };
    static const Valor kValores[] = {
        {R::TiempoVenteo, [](const FilaBarrido& f) { return f.tventeo; }},
        {R::TiempoEstabilizacion, [](const FilaBarrido& f) { return double(f.testabiliza); }},
        {R::TemperaturaInterna, [](const FilaBarrido& f) { return double(f.tint); }},
        {R::PresionInterna, [](const FilaBarrido& f) { return double(f.pint); }},
        {R::CalorAmbiente, [](const FilaBarrido& f) { return double(f.calorAmbiente); }},
        {R::CalorAprovechable, [](const FilaBarrido& f) { return double(f.caloraprove); }},
        {R::FlujoCondensado, [](const FilaBarrido& f) { return double(f.flujo2); }},
        {R::TemperaturaCondensado, [](const FilaBarrido& f) { return double(f.temconden); }},
        {R::TiempoEnfriamiento, [](const FilaBarrido& f) { return double(f.tenfria); }},
        {R::NivelFinal, [](const FilaBarrido& f) { return double(f.nivel); }, true},
        {R::TemperaturaFinal, [](const FilaBarrido& f) { return double(f.tempenfria); }, true},
        {R::PresionCorregida, [](const FilaBarrido& f) { return double(f.prescorr); }},
    };
    // The column list is built once, on first call, and reused afterwards.
    static const std::vector<ColumnaBarrido> columnas = [] {
        std::vector<ColumnaBarrido> v;
        for (const Valor& c : kValores) {
            const FichaResultado& f = ficha(c.r);
            v.push_back({f.columnaCsv, f.tituloEstudio, f.unidadEstudio, c.valor, c.soloEnBanda});
        }
        // Then the cycle's lethality, which is no result of the run itself.
        v.push_back({"f0_min", "F0 del ciclo", "min", [](const FilaBarrido& f) { return double(f.f0.value_or(0)); }, true});
        return v;
    }();
    return columnas;
}

std::optional<double> valorColumna(const ColumnaBarrido& c, const FilaBarrido& f) {
    // A band-limited column gives no value when the row's temperature lies outside the band in
    // which the cooling fits have data.
    if (c.soloEnBandaEnfriamiento && !enfriamientoConDatos(static_cast<float>(f.temperatura))) return std::nullopt;
    return c.valor(f);
}

namespace {

void compruebaCon(const ParametrosBarrido& p, const TablasCorrida& tablas) {
    compruebaCorridas(cuenta(p.desde, p.hasta, p.paso) * estados(p.aspersores), kMaxCorridasBarrido);
    try {
        validaOpciones(p.ciclo);
    } catch (const ErrorEjecucion& e) {
        throw BarridoNoValido(e.what());
    }
    // The ambient inputs go through the run's own conversion and checks: one
    // run at the first temperature either passes them or refuses the study.
    OperadorBarrido op(p);
    // The trial run uses the first temperature, rounded as the list's first entry, with closed
    // sprinklers only when the study asks for closed only and open otherwise.
    corre(op, p, tablas, redondea6(p.desde), p.aspersores != AspersoresBarrido::Cerrados);
}

}  // namespace

void compruebaBarrido(const ParametrosBarrido& p) {
    // The count is checked before the tables are read, so an oversized study is refused without
    // reading them.
    compruebaCorridas(cuenta(p.desde, p.hasta, p.paso) * estados(p.aspersores), kMaxCorridasBarrido);
    compruebaCon(p, leeTablasCorrida());
}

std::optional<std::vector<FilaBarrido>> barrido(const ParametrosBarrido& p, const ControlBarrido& control) {
    const int n = estados(p.aspersores);
    compruebaCorridas(cuenta(p.desde, p.hasta, p.paso) * n, kMaxCorridasBarrido);
    const std::vector<double> temperaturas = temperaturasBarrido(p.desde, p.hasta, p.paso);
    // Every run of the study works on the tables as they were when it started.
    const TablasCorrida tablas = leeTablasCorrida();
    compruebaCon(p, tablas);

    // total counts every run and is the denominator passed to progreso.
    const std::size_t total = temperaturas.size() * static_cast<std::size_t>(n);
    std::vector<FilaBarrido> filas;
    filas.reserve(total);
    OperadorBarrido op(p);
    for (double t : temperaturas) {
        for (int k = 0; k < n; ++k) {
            // Cancellation is checked only between runs, so a run already in progress always
            // finishes.
            if (control.cancelar && control.cancelar->load(std::memory_order_relaxed)) {
                // Finished rows are handed over only when the caller supplied somewhere to put
                // them; otherwise they are dropped.
                if (control.hechasAlCancelar) *control.hechasAlCancelar = std::move(filas);
                return std::nullopt;
            }
            // With Ambos, k 0 runs with open sprinklers and k 1 with closed ones, so each
            // temperature yields an open row followed by a closed row.
            const bool abiertos = p.aspersores == AspersoresBarrido::Ambos ? k == 0
                                                                           : p.aspersores == AspersoresBarrido::Abiertos;
            filas.push_back(corre(op, p, tablas, t, abiertos));
            if (control.progreso) control.progreso(filas.size(), total);
        }
    }
    return filas;
}

}  // namespace autoclave
