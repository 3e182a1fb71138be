/*
 * Presents the analysis of a logged run in two forms: a JSON object under "registro", and the
 * lines of a fixed-width table. Both forms walk the columns of AnalisisRegistro in order, and both
 * add the product prediction only when one is given. Table widths are counted in characters
 * through relleno, so names with accents or "°" stay aligned. The name column widens to fit the
 * longest name.
 */
#include "cli/salidaregistro.h"

#include <nlohmann/json.hpp>

#include "cli/caracteres.h"
#include "cli/numerojson.h"
#include "data/numeros.h"

namespace autoclave::cli {

namespace {

// Padded to `a` characters, not bytes, for the table's columns.
std::string relleno(const std::string& s, size_t a) {
    // A string already longer than `a` gets no padding and is not cut, so it pushes the later
    // columns to the right. For example, "Tmax (°F)" has 9 characters; padded to 11, it gains 2
    // spaces.
    const size_t n = cuentaCaracteres(s);
    return s + std::string(a > n ? a - n : 0, ' ');
}

}  // namespace

std::string registroJson(const AnalisisRegistro& a, const std::optional<PrediccionRegistro>& prediccion) {
    Json columnas = Json::array();
    for (const ResultadoColumna& c : a.columnas) {
        // Without a fit, fh and jh are written as null. With a fit, the fit's own values are
        // passed on, and they may themselves be empty.
        const bool conAjuste = c.ajuste.has_value();
        columnas.push_back({{"nombre", c.nombre},
                            {"papel", c.autoclave ? "autoclave" : "producto"},
                            {"f0_min", numero(c.f0Min)},
                            {"temperatura_maxima_F", numero(c.temperaturaMaximaF)},
                            {"fh_min", conAjuste ? numero(c.ajuste->fhMin) : Json(nullptr)},
                            {"jh", conAjuste ? numero(c.ajuste->jh) : Json(nullptr)},
                            {"cumple", c.cumple ? Json(*c.cumple) : Json(nullptr)}});
    }
    // The output has a single top-level key, "registro". "prediccion" is null when no product
    // model was given.
    Json todo = {{"registro",
                  {{"filas", a.filas},
                   {"tiempo_subida_min", numero(a.cutMin)},
                   {"temperatura_autoclave_F", numero(a.trhF)},
                   {"columnas", columnas},
                   {"prediccion", prediccion ? Json{{"f0_min", numero(prediccion->f0Min)},
                                                    {"temperatura_final_F", numero(prediccion->temperaturaFinalF)},
                                                    {"cumple", prediccion->cumple},
                                                    {"diferencia_maxima_F", numero(prediccion->diferenciaMaximaF)}}
                                             : Json(nullptr)}}}};
    return todo.dump(2);
}

std::vector<std::string> tablaRegistro(const Registro& r, const AnalisisRegistro& a,
                                       const std::optional<PrediccionRegistro>& prediccion) {
    const OpcionesAnalisis& o = a.opciones;
    std::vector<std::string> l;
    l.push_back("Registro: " + r.archivo + " (" + std::to_string(a.filas) + " filas, tiempo en " + r.formatoTiempo + ")");
    l.push_back("Tref " + textoDefecto(o.trefF) + " °F, z " + textoDefecto(o.zF) + " °F, F0 objetivo " +
                textoDefecto(o.f0ObjetivoMin) + " min");
    l.push_back("Temperatura del autoclave (TRh): " + formatea(a.trhF, fijo(1)) + " °F");
    l.push_back("Tiempo de subida (CUT): " + formatea(a.cutMin, fijo(1)) + " min");
    l.push_back("Fin del calentamiento: " + formatea(a.finCalentamientoMin, fijo(1)) + " min");
    l.push_back("");
    // The name column is at least as wide as its heading "Columna" (7 characters) and grows to the
    // longest column name. Two spaces are added after it in fila.
    size_t anchoNombre = cuentaCaracteres("Columna");
    for (const ResultadoColumna& c : a.columnas) anchoNombre = std::max(anchoNombre, cuentaCaracteres(c.nombre));
    auto fila = [&](const std::string& nombre, const std::string& papel, const std::string& f0, const std::string& tmax,
                    const std::string& fh, const std::string& jh, const std::string& veredicto) {
        // Cell widths are fixed at name + 2, then 11, 12, 11, 10 and 8 characters; the verdict
        // follows unpadded. Trailing spaces are trimmed, so a short last cell does not leave
        // blanks at the end of the line.
        std::string s = relleno(nombre, anchoNombre + 2) + relleno(papel, 11) + relleno(f0, 12) + relleno(tmax, 11) +
                        relleno(fh, 10) + relleno(jh, 8) + veredicto;
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    l.push_back(fila("Columna", "Papel", "F0 (min)", "Tmax (°F)", "fh (min)", "jh", "Veredicto"));
    std::vector<std::string> notas;
    for (const ResultadoColumna& c : a.columnas) {
        std::string fh = "-", jh = "-", veredicto = "-";
        // A fit without fh keeps "-" in both the fh and jh cells, and its reason is saved as a
        // note printed below the table. The code assumes jh is set whenever fhMin is, since it
        // reads jh without checking it.
        if (c.ajuste) {
            if (c.ajuste->fhMin) {
                fh = formatea(*c.ajuste->fhMin, fijo(2));
                jh = formatea(*c.ajuste->jh, fijo(3));
            } else {
                notas.push_back("fh y jh de «" + c.nombre + "» sin valor: " + c.ajuste->motivo);
            }
        }
        // Only columns that have a verdict get one. The verdict shows F0 with 2 decimals, while
        // the F0 column shows 3.
        if (c.cumple)
            veredicto = *c.cumple ? "Cumple (F0 " + formatea(c.f0Min, fijo(2)) + " ≥ " + textoDefecto(o.f0ObjetivoMin) + " min)"
                                  : "No cumple (F0 " + formatea(c.f0Min, fijo(2)) + " < " + textoDefecto(o.f0ObjetivoMin) + " min)";
        l.push_back(fila(c.nombre, c.autoclave ? "autoclave" : "producto", formatea(c.f0Min, fijo(3)), formatea(c.temperaturaMaximaF, fijo(1)),
                         fh, jh, veredicto));
    }
    // The blank line that separates the notes from the table is added only when there are notes.
    if (!notas.empty()) l.push_back("");
    for (const std::string& n : notas) l.push_back(n);
    // The prediction block is added only when a product model was given. Its verdict is phrased
    // the same way as the column verdicts.
    if (prediccion) {
        const PrediccionRegistro& p = *prediccion;
        l.push_back("");
        l.push_back("Predicción del producto bajo el autoclave medido:");
        l.push_back("  F0 en el punto frío: " + formatea(p.f0Min, fijo(3)) + " min — " +
                    (p.cumple ? "Cumple (F0 " + formatea(p.f0Min, fijo(2)) + " ≥ " + textoDefecto(o.f0ObjetivoMin) + " min)"
                              : "No cumple (F0 " + formatea(p.f0Min, fijo(2)) + " < " + textoDefecto(o.f0ObjetivoMin) + " min)"));
        l.push_back("  Temperatura final del punto frío: " + formatea(p.temperaturaFinalF, fijo(1)) + " °F");
        // This line appears only when the prediction has a measured product column to compare
        // against.
        if (p.diferenciaMaximaF)
            l.push_back("  Mayor diferencia con la primera columna de producto: " + formatea(*p.diferenciaMaximaF, fijo(1)) + " °F");
    }
    return l;
}

}  // namespace autoclave::cli
