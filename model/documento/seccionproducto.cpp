/*
 * Builds the product page of the report from the cycle and the product's result through it. It
 * lists the product's model data, then a stage F0 table that pairs the cycle's stages with the
 * product's stages by index and ends with a total row, then notes chosen by the result's flags,
 * and finally three parallel series for the retort-versus-cold-spot chart. Autoclave F0 values are
 * printed with four fixed decimals, while product F0 values use four significant digits.
 */
#include "model/documento/seccionproducto.h"

#include "data/numeros.h"

namespace autoclave {

namespace {

// Four fixed decimals, with no switch to scientific notation for large values.
std::string f0Texto(const std::optional<float>& f0) { return f0 ? formatea(*f0, fijo(4)) : "sin datos"; }

// The product's F0, often thousands of times smaller, with four significant digits.
std::string f0ProductoTexto(const std::optional<float>& f0) {
    // With four fixed decimals, a value far below 0.0001 would print as zeros, so significant
    // digits are used here instead.
    return f0 ? formatea(*f0, significativas(4)) : "sin datos";
}

}  // namespace

SeccionProducto seccionProducto(const Ciclo& ciclo, const ProductoCiclo& r) {
    const Producto& p = r.producto;
    SeccionProducto s;
    s.titulo = "Producto: punto frío y tiempo de proceso";
    // The convection model has no geometry or diffusivity rows; only the conduction branch
    // describes shape and diffusivity.
    if (p.modelo == ModeloProducto::Conveccion) {
        s.datos.push_back({"Modelo", "convección (producto agitado)"});
    } else {
        s.datos.push_back({"Modelo", "conducción, punto frío en el centro geométrico"});
        // Any shape other than Placa is printed as a cylinder.
        if (p.forma == FormaProducto::Placa)
            s.datos.push_back({"Geometría", "placa de " + formatea(p.espesorMm, fijo(1)) + " mm, calentada por las dos caras"});
        else
            s.datos.push_back({"Geometría", "cilindro de " + formatea(p.diametroMm, fijo(2)) + " mm de diámetro y " +
                                                formatea(p.alturaMm, fijo(2)) + " mm de altura"});
        s.datos.push_back({"Difusividad térmica", textoDefecto(p.difusividad) + " m²/s"});
    }
    s.datos.push_back({"Temperatura inicial", formatea(p.temperaturaInicialF, fijo(1)) + " °F"});
    s.datos.push_back({"fh", formatea(r.penetracion.fhMin, fijo(2)) + " min"});
    s.datos.push_back({"jh", formatea(r.penetracion.jh, fijo(3))});
    s.datos.push_back({"F0 objetivo", textoDefecto(r.f0ObjetivoMin) + " min"});

    s.columnasF0 = {"Etapa", "F0 autoclave (min)", "F0 producto (min)"};
    // Rows stop at the shorter of the two stage lists; the total row below is always appended.
    for (size_t i = 0; i < ciclo.tramos.size() && i < r.etapas.size(); ++i)
        s.f0.push_back({nombreEtapaLegible(ciclo.tramos[i].etapa), f0Texto(ciclo.tramos[i].f0), f0ProductoTexto(r.etapas[i].f0)});
    s.f0.push_back({"Total", f0Texto(ciclo.f0), f0ProductoTexto(r.f0)});

    if (r.temperaturaFinal)
        s.notas.push_back("Punto frío al final del ciclo: " + formatea(*r.temperaturaFinal, fijo(1)) + " °F.");
    // An empty tiempoProcesoNecesarioMin is printed as "not reached within 600 min".
    s.notas.push_back(r.tiempoProcesoNecesarioMin
                          ? "Tiempo de proceso necesario: " + formatea(*r.tiempoProcesoNecesarioMin, fijo(1)) + " min."
                          : std::string("Tiempo de proceso necesario: no se alcanza en 600 min."));
    if (r.disenoSoloCalentamiento)
        s.notas.push_back("Sin datos de enfriamiento: el tiempo necesario cuenta solo el calentamiento.");
    if (r.letalidadPendiente)
        s.notas.push_back("El punto frío termina el ciclo aún caliente, por encima de Tref − 4z: sigue acumulando "
                          "letalidad que este F0 no cuenta, así que el F0 mostrado queda del lado seguro.");
    s.notas.push_back("La superficie del envase sigue la temperatura interna del autoclave (vapor que condensa); "
                      "el producto empieza uniforme al abrir el vapor.");

    for (size_t i = 0; i < ciclo.puntos.size() && i < r.puntos.size(); ++i) {
        // A point is kept only when both the retort and the cold spot have a temperature, so the
        // three vectors stay equal in length and aligned; the pairing by index assumes r.puntos
        // follows ciclo.puntos point for point.
        if (!ciclo.puntos[i].temperatura || !r.puntos[i].temperatura) continue;
        s.tiempos.push_back(static_cast<float>(ciclo.puntos[i].t / 60.0));
        s.retorta.push_back(*ciclo.puntos[i].temperatura);
        s.puntoFrio.push_back(*r.puntos[i].temperatura);
    }
    return s;
}

}  // namespace autoclave
