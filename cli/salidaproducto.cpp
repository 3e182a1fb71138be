/*
 * Adds the cold-spot result of a product to the program's output, in one of two forms: a
 * "producto" member merged into an existing JSON object, or readable lines for the text report.
 * Both forms read one ProductoCiclo. The product's model and shape decide which dimensions apply.
 * A field that does not apply is passed on empty in the JSON and shown as "-" or left out in the
 * text. The incoming JSON is parsed again, so it must hold one valid object.
 */
#include "cli/salidaproducto.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/caracteres.h"
#include "cli/numerojson.h"
#include "data/numeros.h"

namespace autoclave::cli {

namespace {

// A missing value is shown as "-" in the table.
std::string celda(const std::optional<float>& x, Formato formato) { return x ? formatea(*x, formato) : "-"; }

bool esConduccion(const Producto& p) { return p.modelo == ModeloProducto::Conduccion; }
// Cylinder and plate count only for the conduction model. A convection product reports neither
// shape, whatever its forma holds.
bool esCilindro(const Producto& p) { return esConduccion(p) && p.forma == FormaProducto::Cilindro; }
bool esPlaca(const Producto& p) { return esConduccion(p) && p.forma == FormaProducto::Placa; }

// Empties a field that does not apply to this product, so the JSON receives no value for it.
std::optional<float> si(bool condicion, float x) { return condicion ? std::optional<float>(x) : std::nullopt; }

}  // namespace

std::string conProducto(const std::string& json, const ProductoCiclo& r) {
    const Producto& p = r.producto;
    Json todo = Json::parse(json);
    Json etapas = Json::array();
    for (const EtapaProducto& e : r.etapas) etapas.push_back({{"nombre", nombreEtapa(e.etapa)}, {"f0_min", numero(e.f0)}});
    Json puntos = Json::array();
    for (const PuntoProductoCiclo& q : r.puntos)
        puntos.push_back({{"t_s", numero(q.t)}, {"temperatura_F", numero(q.temperatura)}, {"f0_min", numero(q.f0)}});
    // For example, a conduction plate gets espesor_mm and difusividad_m2_s, while diametro_mm and
    // altura_mm are passed empty. A convection product gets all four passed empty.
    todo["producto"] = {{"modelo", esConduccion(p) ? "conduccion" : "conveccion"},
                        {"diametro_mm", numero(si(esCilindro(p), p.diametroMm))},
                        {"altura_mm", numero(si(esCilindro(p), p.alturaMm))},
                        {"espesor_mm", numero(si(esPlaca(p), p.espesorMm))},
                        {"difusividad_m2_s", numero(si(esConduccion(p), p.difusividad))},
                        {"fh_min", numero(r.penetracion.fhMin)},
                        {"jh", numero(r.penetracion.jh)},
                        {"temperatura_inicial_F", numero(p.temperaturaInicialF)},
                        {"f0_objetivo_min", numero(r.f0ObjetivoMin)},
                        {"f0_min", numero(r.f0)},
                        {"etapas", etapas},
                        {"temperatura_final_F", numero(r.temperaturaFinal)},
                        {"letalidad_pendiente", r.letalidadPendiente},
                        {"tiempo_proceso_necesario_min", numero(r.tiempoProcesoNecesarioMin)},
                        {"puntos", puntos}};
    return todo.dump(2);
}

std::vector<std::string> bloqueProducto(const ProductoCiclo& r) {
    const Producto& p = r.producto;
    std::vector<std::string> l;
    // Every line is formatted into this 200-byte buffer. snprintf cuts any longer line to fit.
    char buf[200];
    // Any product that is not a conduction cylinder or plate falls through to the convection line.
    if (esCilindro(p))
        std::snprintf(buf, sizeof buf, "Producto: conducción, cilindro de %.2f x %.2f mm, difusividad %s m2/s",
                      static_cast<double>(p.diametroMm), static_cast<double>(p.alturaMm),
                      textoDefecto(p.difusividad).c_str());
    else if (esPlaca(p))
        std::snprintf(buf, sizeof buf, "Producto: conducción, placa de %.2f mm, difusividad %s m2/s",
                      static_cast<double>(p.espesorMm), textoDefecto(p.difusividad).c_str());
    else
        std::snprintf(buf, sizeof buf, "Producto: convección (agitado)");
    l.push_back(buf);
    std::snprintf(buf, sizeof buf, "Temperatura inicial %.2f °F, fh %.2f min, jh %.3f",
                  static_cast<double>(p.temperaturaInicialF), static_cast<double>(r.penetracion.fhMin),
                  static_cast<double>(r.penetracion.jh));
    l.push_back(buf);
    std::snprintf(buf, sizeof buf, "%-15s %17s", "Etapa", "F0 producto (min)");
    l.push_back(buf);
    for (const EtapaProducto& e : r.etapas) {
        const std::string& nombre = nombreEtapaLegible(e.etapa);
        // Pads by bytes so the name fills 15 shown characters even when it has multibyte letters,
        // the same as in the cycle table.
        std::snprintf(buf, sizeof buf, "%-*s %17s", anchoEnBytes(nombre, 15), nombre.c_str(), celda(e.f0, significativas(4)).c_str());
        l.push_back(buf);
    }
    std::snprintf(buf, sizeof buf, "%-15s %17s", "Total", celda(r.f0, significativas(4)).c_str());
    l.push_back(buf);
    l.push_back("Temperatura final del punto frío: " + celda(r.temperaturaFinal, fijo(2)) + " °F");
    // This note appears only when the cold spot is still gaining lethality at the end of the
    // cycle.
    if (r.letalidadPendiente)
        l.push_back("El punto frío termina el ciclo aún caliente: sigue acumulando letalidad, que este F0 no "
                    "cuenta (queda del lado seguro).");
    const std::string objetivo = textoDefecto(r.f0ObjetivoMin);
    // When no process time is found, the text says the target is not reached within 600 min. That
    // figure appears only in this message.
    if (r.tiempoProcesoNecesarioMin)
        l.push_back("Tiempo de proceso necesario para F0 " + objetivo + " min: " +
                    celda(r.tiempoProcesoNecesarioMin, fijo(1)) + " min");
    else
        l.push_back("Tiempo de proceso necesario para F0 " + objetivo + " min: no se alcanza en 600 min");
    // Added after the process-time line. It tells the reader that the time counts heating only.
    if (r.disenoSoloCalentamiento)
        l.push_back("Sin datos de enfriamiento: el tiempo necesario cuenta solo el calentamiento.");
    return l;
}

}  // namespace autoclave::cli
