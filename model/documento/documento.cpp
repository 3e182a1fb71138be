#include "model/documento/documento.h"

#include "data/error.h"
#include "data/numeros.h"
#include "model/simulacion/avisos.h"
#include "model/catalogo/resultados.h"
#include "model/simulacion/unidades.h"

namespace autoclave {

namespace {

// The unit as printed: degrees get their sign, hours "h", pressures are
// absolute ("psia"), and the other entries are written as SI and custom write them.
std::string unidadLegible(const std::string& entrada) {
    static const std::map<std::string, std::string> legibles = {
        {"C", "°C"},       {"F", "°F"},     {"H", "h"},       {"Psi", "psia"},
        {"KPa", "kPa"},    {"Lb/s", "lb/s"}, {"Kg/s", "kg/s"}, {"Btu/H", "Btu/h"}};
    auto it = legibles.find(entrada);
    return it == legibles.end() ? entrada : it->second;
}

std::string unidadDe(Lista lista, int indice) {
    const std::vector<std::string>& e = entradasLista(lista);
    if (indice < 0 || indice >= static_cast<int>(e.size()))
        throw ErrorEjecucion("La lista " + std::string(nombre(lista)) + " no tiene la unidad " +
                             std::to_string(indice));
    return unidadLegible(e[static_cast<size_t>(indice)]);
}

std::string convertido(const EstadoSim& est, Resultado r, int indice) {
    auto texto = conversion(est, r, indice);
    if (!texto)
        throw ErrorEjecucion("La lista " + std::string(nombre(Lista(r))) + " no convierte a la unidad " +
                             std::to_string(indice));
    return *texto;
}

// A value and its unit; a result the run has no data for says so, without a unit.
void ponValor(std::string& valor, std::string& unidad, std::string texto, std::string u) {
    if (texto.empty()) {
        valor = kSinDatos;
        unidad.clear();
    } else {
        valor = std::move(texto);
        unidad = std::move(u);
    }
}

// A result in its base unit and in the unit chosen in its list (the base one
// included), with the box's digits.
FilaDocumento fila(const EstadoSim& est, const VistasCajas& vistas, Resultado id) {
    const FichaResultado& r = ficha(id);
    FilaDocumento f{r.etiqueta, {}, {}, {}, {}};
    ponValor(f.valor, f.unidad, convertido(est, id, r.base), unidadDe(id, r.base));
    auto v = vistas.find(id);
    if (v == vistas.end() || v->second.indice < 0) return f;
    const VistaCaja& vista = v->second;
    // An empty box is a result without data, whatever the list shows.
    const std::string enCaja = vista.texto ? *vista.texto : convertido(est, id, vista.indice);
    ponValor(f.valorElegido, f.unidadElegida, enCaja, unidadDe(id, vista.indice));
    if (vista.indice == r.base && !enCaja.empty()) f.valor = enCaja;
    return f;
}

// The run's own corrected pressure; the box shows only what "Corregir Presion" last wrote.
FilaDocumento filaCorregida(const EstadoSim& est, const VistasCajas& vistas) {
    const Resultado r = Resultado::PresionCorregida;
    auto v = vistas.find(r);
    return fila(est, {{r, {v != vistas.end() ? v->second.indice : 0, std::nullopt}}}, r);
}

std::string minutos(float segundos) { return formatea(segundos / 60.0, fijo(2)); }

// One fixed pattern down the column, so that the figures line up and read alike.
std::string f0Texto(const std::optional<float>& f0) {
    if (!f0) return kSinDatos;
    // Scientific only where fixed point would not fit its column: huge values
    // (Tref far below the process temperature with a small z).
    return formatea(*f0, *f0 >= 1e6f ? cientifico(2) : fijo(4));
}

}  // namespace

VistasCajas vistasDe(Operador& op) {
    VistasCajas v;
    for (const FichaResultado& f : resultados()) {
        std::string texto = op.texto(f.id);
        v[f.id] = {op.indice(f.id), texto.empty() ? std::nullopt : std::optional<std::string>(std::move(texto))};
    }
    return v;
}

std::string Documento::pagina(int n, int total) const {
    return "Página " + std::to_string(n) + " de " + std::to_string(total);
}

Documento documentoInforme(const EstadoSim& est, const EntradaSim& entrada, const VistasCajas& vistas,
                           const Ciclo& ciclo, const std::string& fechaHora) {
    Documento d;
    d.titulo = "Informe de la simulación del autoclave";
    d.subtitulo = "Corrida del " + fechaHora;
    d.programa = "Quelvaro · simulador de un autoclave vertical de vapor";

    d.tituloEntradas = "Condiciones de la corrida";
    d.entradas = {
        {"Temperatura seleccionada en el registrador", entrada.textoTemperatura, unidadDe(Entrada::TemperaturaRegistrador, entrada.unidadTemperatura), {}, {}},
        {"Temperatura ambiente", entrada.textoAmbiente, unidadDe(Entrada::TemperaturaAmbiente, entrada.unidadAmbiente), {}, {}},
        {"Presión barométrica", entrada.textoPresion, unidadDe(Entrada::PresionAmbiente, entrada.unidadPresion), {}, {}},
        {"Aspersores", entrada.aspersoresAbiertos ? "Abiertos" : "Cerrados", {}, {}, {}},
        {"Opción de calores", est.ros == 0 ? "Solamente Correlaciones" : "Correlacion-Ecuaciones", {}, {}, {}},
        filaCorregida(est, vistas),
    };
    // An input row shows the chosen unit only when it is another one.
    FilaDocumento& corregida = d.entradas.back();
    if (corregida.unidadElegida == corregida.unidad) {
        corregida.valorElegido.clear();
        corregida.unidadElegida.clear();
    }

    d.tituloResultados = "Resultados por etapa";
    d.columnasResultados = {"Magnitud", "Unidad base", "Unidad elegida"};
    using R = Resultado;
    auto filas = [&](std::initializer_list<Resultado> lista) {
        std::vector<FilaDocumento> v;
        for (Resultado r : lista) v.push_back(fila(est, vistas, r));
        return v;
    };
    d.etapas = {
        {"Etapa de Venteo", filas({R::TiempoVenteo})},
        {"Etapa de Cocción", filas({R::TemperaturaInterna, R::PresionInterna, R::TiempoEstabilizacion, R::CalorAmbiente,
                                   R::CalorAprovechable, R::FlujoCondensado, R::TemperaturaCondensado})},
        {"Etapa de Enfriamiento", filas({R::TiempoEnfriamiento, R::NivelFinal, R::TemperaturaFinal})},
    };

    d.tituloCiclo = "Ciclo completo y letalidad";
    d.ciclo = ciclo;
    const OpcionesCiclo& o = ciclo.opciones;
    d.parametrosCiclo = {
        {"Tiempo de proceso", textoDefecto(o.tiempoProcesoMin), "min", {}, {}},
        {"Temperatura de referencia (Tref)", textoDefecto(o.trefF), "°F", {}, {}},
        {"Valor z", textoDefecto(o.zF), "°F", {}, {}},
    };
    d.ejeTiempo = "Tiempo desde la entrada del vapor (min)";
    d.ejeTemperatura = "Temperatura interna (°F)";
    d.ejePresion = "Presión absoluta (psia)";
    d.leyendaTemperatura = "Temperatura interna";
    d.leyendaEsquematica = "Trazo discontinuo: tramo esquemático, no es un modelo";
    d.leyendaPresion = "Presión absoluta";

    d.columnasF0 = {"Etapa", "Inicio (min)", "Fin (min)", "F0 (min)"};
    for (const TramoCiclo& t : ciclo.tramos)
        d.f0.push_back({nombreEtapaLegible(t.etapa), minutos(t.inicio), minutos(t.fin), f0Texto(t.f0)});
    const float fin = ciclo.tramos.empty() ? 0.0f : ciclo.tramos.back().fin;
    d.f0.push_back({"Total", minutos(0), minutos(fin), f0Texto(ciclo.f0)});

    d.notas.push_back("F0 = (1/60) ∫ 10^((T − Tref)/z) dt, en minutos a Tref. Es la letalidad de la atmósfera del "
                      "autoclave: una cota superior de la que recibe el punto de calentamiento más lento de los envases.");
    d.notas.push_back("Las temperaturas del Venteo y de la Estabilización son rectas esquemáticas que muestran la "
                      "tendencia; no son un modelo del calentamiento.");
    if (!ciclo.enfriamientoConDatos)
        d.notas.push_back(notaEnfriamiento() + " En la gráfica el Enfriamiento no tiene temperatura, presión ni "
                                               "nivel, ni F0.");
    if (auto aviso = avisoEbullicion(est)) {
        d.avisos.push_back(*aviso);
        d.notas.insert(d.notas.begin(), *aviso);
    }
    return d;
}

}  // namespace autoclave
