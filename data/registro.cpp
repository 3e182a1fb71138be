/*
 * Turns a logger's text into a Registro: analizaRegistro detects the separator, splits rows and
 * lets Lector find the header row. Columns get roles from their header words: temperatures by
 * unit, then a date and time pair or a single time column, with the unit option used when no
 * header names one. Each row's time is read in one form fixed by the first timed row, dates take a
 * day/month order from the file when they can, and times become seconds from the first reading.
 * Each temperature column becomes a series of float times, values and lines; any fault raises
 * ErrorEjecucion naming file and line.
 */
#include "data/registro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "data/archivo.h"
#include "data/error.h"
#include "data/registro_texto.h"
#include "data/registro_tiempo.h"

namespace autoclave {

namespace {

// A row with no cells, or only empty ones, counts as blank.
bool vacia(const FilaTexto& f) {
    return std::all_of(f.celdas.begin(), f.celdas.end(), [](std::string_view c) { return c.empty(); });
}

// Cells up to the last one with something in it: separators at the end of a
// row, as some spreadsheets write them, add no cell.
size_t celdasUtiles(const FilaTexto& f) {
    // Example: cells "a", "b", "", "" give 2.
    size_t n = f.celdas.size();
    while (n > 0 && f.celdas[n - 1].empty()) --n;
    return n;
}

bool contiene(const std::string& texto, std::string_view parte) { return texto.find(parte) != std::string::npos; }

// The unit a header names, as loggers and spreadsheets write it.
std::optional<UnidadRegistro> unidadDelEncabezado(const std::string& nombre) {
    // Headers are compared in lower case, so "°F" and "°f" match alike.
    const std::string h = enMinusculas(nombre);
    static const std::array<std::string_view, 7> marcas = {"\xC2\xB0", "\xC2\xBA", "\xCB\x9A", "deg", "grados", "(", "["};
    // "°C", "ºC", "˚C", "deg C", "(C)", "[C]" (and F), with blanks allowed after the mark.
    for (size_t p = 0; p < h.size(); ++p) {
        for (std::string_view m : marcas) {
            // At each position each mark is tried, and after optional blanks a "c" or "f" must
            // follow. A bracket must close right after the letter; other marks need the letter to
            // end the word. "Temp (C)" and "deg F" give a unit; "Temp (Celsius)" and "degrees" do
            // not.
            if (h.compare(p, m.size(), m) != 0) continue;
            size_t q = p + m.size();
            while (q < h.size() && h[q] == ' ') ++q;
            if (q >= h.size() || (h[q] != 'c' && h[q] != 'f')) continue;
            const char u = h[q];
            const size_t r = q + 1;
            const bool cierra = (m == "(" && r < h.size() && h[r] == ')') || (m == "[" && r < h.size() && h[r] == ']');
            const bool suelta = r >= h.size() || !((h[r] >= 'a' && h[r] <= 'z') || (h[r] >= '0' && h[r] <= '9'));
            if (m == "(" || m == "[" ? cierra : suelta) return u == 'c' ? UnidadRegistro::C : UnidadRegistro::F;
        }
    }
    return std::nullopt;
}

// These are substring matches: "Timestamp" counts as naming a time, and "Fecha/Hora" names both.
bool diceFecha(const std::string& h) { return contiene(h, "fecha") || contiene(h, "date"); }
bool diceHora(const std::string& h) {
    return contiene(h, "tiempo") || contiene(h, "time") || contiene(h, "hora") || contiene(h, "hour");
}

// "#", "N.º", "No.", ...: a row number, not a measurement.
bool esNumeroDeFila(const std::string& nombre) {
    // The whole lower-cased header must equal one of these, so "N.º serie" does not count.
    static const std::array<std::string_view, 14> nombres = {
        "#", "n", "no", "no.", "n.", "nº", "n.º", "n°", "n.°", "num", "num.", "nro", "nro.", "numero"};
    const std::string h = enMinusculas(nombre);
    if (h == "n\xC3\xBAmero") return true;
    return std::find(nombres.begin(), nombres.end(), h) != nombres.end();
}

// The words of a header, for the unit of a numeric time column, in seconds:
// minutes unless the header names seconds or hours ("hora" alone is the
// column's name, not its unit). None when it names two units.
std::optional<double> segundosPorUnidad(const std::string& nombre) {
    static const std::array<std::pair<std::string_view, double>, 20> unidades = {{
        {"s", 1}, {"seg", 1}, {"segs", 1}, {"segundo", 1}, {"segundos", 1},
        {"sec", 1}, {"secs", 1}, {"second", 1}, {"seconds", 1},
        {"min", 60}, {"mins", 60}, {"minuto", 60}, {"minutos", 60}, {"minute", 60}, {"minutes", 60},
        {"h", 3600}, {"hr", 3600}, {"hrs", 3600}, {"horas", 3600}, {"hours", 3600},
    }};
    const std::string h = enMinusculas(nombre);
    std::optional<double> factor;
    bool ambigua = false;
    std::string palabra;
    // Splits the header into runs of ASCII lower-case letters and looks each one up whole: "Tiempo
    // (min)" gives 60, "Tiempo [s]" 1, and "Hora" none, so 60. "t (s) o (min)" is ambiguous; one
    // unit repeated, as in "seg s", is not.
    auto mira = [&]() {
        for (const auto& [u, f] : unidades)
            if (palabra == u) {
                ambigua = ambigua || (factor && *factor != f);
                factor = f;
            }
        palabra.clear();
    };
    for (char c : h) {
        if (c >= 'a' && c <= 'z') {
            palabra += c;
        } else {
            mira();
        }
    }
    mira();
    if (ambigua) return std::nullopt;
    return factor ? *factor : 60.0;
}

std::string nombreColumna(const std::vector<ColumnaLeida>& columnas, size_t c) {
    // The number is 1-based, with the header name when the column has one: "columna 3 («T2 °C»)".
    std::string r = "columna " + std::to_string(c + 1);
    if (c < columnas.size() && !columnas[c].nombre.empty()) r += " («" + columnas[c].nombre + "»)";
    return r;
}

// Holds the file name and options by reference and the Registro being built; fallaCelda names a
// column from r.columnas, so before the header is read only its number appears.
struct Lector {
    const std::string& archivo;
    const OpcionesLectura& opciones;
    Registro r;

    [[noreturn]] void falla(int linea, const std::string& que) const {
        throw ErrorEjecucion("Registro \"" + archivo + "\", línea " + std::to_string(linea) + ": " + que);
    }
    [[noreturn]] void fallaCelda(int linea, size_t c, const std::string& que) const {
        falla(linea, nombreColumna(r.columnas, c) + ": " + que);
    }

    // The header: the first row of two or more cells, as many as most rows
    // have, with no cell that is a number or a date (title lines precede it).
    size_t buscaEncabezado(const std::vector<FilaTexto>& filas) const {
        // Counts the cell totals of the first 60 non-blank rows and takes the most frequent total
        // of two or more; ties go to the smaller total, and 2 is used when no row has two cells.
        // Counts {1: 3, 4: 50, 5: 2} give 4.
        std::map<size_t, size_t> veces;
        size_t vistas = 0;
        for (const FilaTexto& f : filas) {
            if (vacia(f)) continue;
            ++veces[celdasUtiles(f)];
            if (++vistas == 60) break;
        }
        size_t moda = 2, masVeces = 0;
        for (const auto& [n, v] : veces)
            if (n >= 2 && v > masVeces) moda = n, masVeces = v;
        std::optional<size_t> primera;
        // Among the first 200 rows, those with fewer cells than the mode, or with any cell
        // readable as a number, date or time, are skipped. The first row left that names a unit,
        // date or time wins; otherwise the first row left at all.
        for (size_t i = 0; i < filas.size() && i < 200; ++i) {
            const FilaTexto& f = filas[i];
            if (vacia(f) || celdasUtiles(f) < moda) continue;
            const bool pareceDato = std::any_of(f.celdas.begin(), f.celdas.end(), [&](std::string_view c) {
                return numeroDeCelda(c, r.comaDecimal) || leeFecha(c) || leeFechaHora(c) || leeHora(c, true);
            });
            if (pareceDato) continue;
            const bool nombra = std::any_of(f.celdas.begin(), f.celdas.end(), [](std::string_view c) {
                return unidadDelEncabezado(std::string(c)) || diceFecha(enMinusculas(c)) || diceHora(enMinusculas(c));
            });
            if (nombra) return i;
            if (!primera) primera = i;
        }
        if (!primera)
            falla(filas.empty() ? 1 : filas.front().linea, "no se encontró la fila de encabezado que nombra las columnas");
        return *primera;
    }
};

}  // namespace

// 100 °C gives 212; a value in °F passes through unchanged.
double enFahrenheit(UnidadRegistro unidad, double valor) { return unidad == UnidadRegistro::F ? valor : valor * 1.8 + 32; }

Registro analizaRegistro(const std::string& bytes, const std::string& archivo, const OpcionesLectura& opciones) {
    Lector l{archivo, opciones, {}};
    Registro& r = l.r;
    r.archivo = archivo;
    const std::string texto = textoUtf8(bytes);
    const std::optional<char> sep = detectaSeparador(texto);
    if (!sep) l.falla(1, "no se reconoce el separador de columnas (coma, punto y coma o tabulador)");
    r.separador = *sep;
    // Comma is taken as the decimal mark whenever it is not the column separator.
    r.comaDecimal = *sep != ',';
    const TextoEnFilas enFilas = filasDelTexto(texto, *sep, archivo);
    const std::vector<FilaTexto>& filas = enFilas.filas;
    const size_t iEncabezado = l.buscaEncabezado(filas);
    const FilaTexto& encabezado = filas[iEncabezado];
    r.lineaEncabezado = encabezado.linea;
    const size_t nc = celdasUtiles(encabezado);
    // Columns end at the last non-empty header cell; each starts Ignorada until a role is found
    // below.
    for (size_t c = 0; c < nc; ++c)
        r.columnas.push_back({std::string(encabezado.celdas[c]), PapelColumna::Ignorada, std::nullopt});

    std::vector<const FilaTexto*> datos;
    for (size_t i = iEncabezado + 1; i < filas.size(); ++i) {
        if (vacia(filas[i])) continue;
        // A row longer than the header fails, naming column nc + 1, which has no header name;
        // shorter rows are kept, and their missing cells read as empty through celda.
        if (celdasUtiles(filas[i]) > nc)
            l.fallaCelda(filas[i].linea, nc, "la fila tiene " + std::to_string(celdasUtiles(filas[i])) +
                                                 " celdas y el encabezado " + std::to_string(nc));
        datos.push_back(&filas[i]);
    }
    if (datos.empty()) l.falla(r.lineaEncabezado, "no hay filas de datos después del encabezado");
    r.filas = static_cast<int>(datos.size());
    // The sample keeps the first kFilasMuestra rows, cut to the header's width.
    for (size_t i = 0; i < datos.size() && i < static_cast<size_t>(kFilasMuestra); ++i) {
        const auto& celdas = datos[i]->celdas;
        r.muestra.emplace_back(celdas.begin(), celdas.begin() + static_cast<std::ptrdiff_t>(std::min(nc, celdas.size())));
    }
    auto celda = [&](const FilaTexto& f, size_t c) -> std::string_view {
        return c < f.celdas.size() ? f.celdas[c] : std::string_view();
    };

    // Columns by their header: temperatures by unit, then the time.
    std::vector<std::string> bajos;
    for (const ColumnaLeida& c : r.columnas) bajos.push_back(enMinusculas(c.nombre));
    bool conUnidad = false;
    // Any header with a unit makes its column a temperature in that unit.
    for (size_t c = 0; c < nc; ++c) {
        r.columnas[c].unidad = unidadDelEncabezado(r.columnas[c].nombre);
        if (r.columnas[c].unidad) {
            r.columnas[c].papel = PapelColumna::Temperatura;
            conUnidad = true;
        }
    }
    std::optional<size_t> cTiempo, cFecha;
    // First choice: a date-only header followed by a time-only one, neither of them a temperature.
    // "Fecha;Hora;T1 °C" gives date 0 and time 1; "Fecha y hora" names both, so it is left to the
    // next rule.
    for (size_t c = 0; c + 1 < nc && !cTiempo; ++c) {
        const bool fechaSola = diceFecha(bajos[c]) && !diceHora(bajos[c]);
        const bool horaSola = diceHora(bajos[c + 1]) && !diceFecha(bajos[c + 1]);
        if (fechaSola && horaSola && !r.columnas[c].unidad && !r.columnas[c + 1].unidad) cFecha = c, cTiempo = c + 1;
    }
    // Next choice: the first non-temperature header naming a date or a time.
    for (size_t c = 0; c < nc && !cTiempo; ++c)
        if (!r.columnas[c].unidad && (diceFecha(bajos[c]) || diceHora(bajos[c]))) cTiempo = c;
    // Last choice: the first non-temperature column that is not a row number, so in "N.º;Lectura;T
    // °C" it is "Lectura".
    for (size_t c = 0; c < nc && !cTiempo; ++c)
        if (!r.columnas[c].unidad && !esNumeroDeFila(r.columnas[c].nombre)) cTiempo = c;
    if (!cTiempo) l.falla(r.lineaEncabezado, "ninguna columna da el tiempo de las lecturas");
    r.columnas[*cTiempo].papel = cFecha ? PapelColumna::Hora : PapelColumna::Tiempo;
    if (cFecha) r.columnas[*cFecha].papel = PapelColumna::Fecha;

    // Without unit headers the option gives the unit. A column still Ignorada and not a row number
    // becomes a temperature when its first non-empty cell is a number; the time and date columns
    // already hold roles and are skipped.
    if (!conUnidad) {
        if (!opciones.unidad)
            l.falla(r.lineaEncabezado,
                    "ninguna columna nombra una unidad de temperatura (°C o °F): indique la unidad del registro");
        // Every column whose first filled cell is a number.
        for (size_t c = 0; c < nc; ++c) {
            if (r.columnas[c].papel != PapelColumna::Ignorada || esNumeroDeFila(r.columnas[c].nombre)) continue;
            for (const FilaTexto* f : datos) {
                const std::string_view v = celda(*f, c);
                if (v.empty()) continue;
                if (numeroDeCelda(v, r.comaDecimal)) {
                    r.columnas[c].papel = PapelColumna::Temperatura;
                    r.columnas[c].unidad = opciones.unidad;
                }
                break;
            }
        }
    }
    std::vector<size_t> cTemperaturas;
    for (size_t c = 0; c < nc; ++c)
        if (r.columnas[c].papel == PapelColumna::Temperatura) cTemperaturas.push_back(c);
    if (cTemperaturas.empty()) l.falla(r.lineaEncabezado, "ninguna columna tiene temperaturas");

    // The time of each row, in s from some origin. Dates "nn/nn/yy" wait
    // until every row is seen: one with a part above 12 settles the order.
    struct Marca {
        std::optional<FechaEscrita> fecha;
        double segundos = 0;
    };
    // A row keeps nullopt when none of its time cells is filled.
    std::vector<std::optional<Marca>> marcas(datos.size());
    const std::string& nombreTiempo = r.columnas[*cTiempo].nombre;
    // Numbers only: a header such as "Tiempo (h:m:s)" names its form, not a unit.
    const std::optional<double> unidadTiempo = segundosPorUnidad(nombreTiempo);
    // The first timed row fixes the form, and later rows must match it. Tries run number, then
    // date and time, then h:m:s: "90" is a number and "01:30:00" an elapsed time, and once numbers
    // are seen "01:30" fails.
    int forma = -1;  // 0 number, 1 elapsed h:m:s, 2 date and time, 3 date column + time column
    for (size_t i = 0; i < datos.size(); ++i) {
        const FilaTexto& f = *datos[i];
        const std::string_view v = celda(f, *cTiempo);
        // A row is skipped only when both cells are empty; otherwise both must parse.
        if (cFecha) {
            const std::string_view d = celda(f, *cFecha);
            if (v.empty() && d.empty()) continue;
            const auto fecha = leeFecha(d);
            if (!fecha) l.fallaCelda(f.linea, *cFecha, "«" + std::string(d) + "» no es una fecha");
            const auto hora = leeHora(v, false);
            if (!hora) l.fallaCelda(f.linea, *cTiempo, "«" + std::string(v) + "» no es una hora");
            marcas[i] = Marca{fecha, *hora};
            forma = 3;
            continue;
        }
        if (v.empty()) continue;
        if (forma == -1 || forma == 0) {
            if (const auto x = numeroDeCelda(v, r.comaDecimal)) {
                // The header's unit ambiguity is raised only once a numeric time is actually met,
                // and it names the header line.
                if (!unidadTiempo)
                    l.fallaCelda(r.lineaEncabezado, *cTiempo,
                                 "el encabezado nombra más de una unidad de tiempo (s, min, h)");
                marcas[i] = Marca{std::nullopt, *x * *unidadTiempo};
                forma = 0;
                continue;
            }
        }
        if (forma == -1 || forma == 2) {
            if (const auto fh = leeFechaHora(v)) {
                marcas[i] = Marca{fh->fecha, fh->segundos};
                forma = 2;
                continue;
            }
        }
        if (forma == -1 || forma == 1) {
            if (const auto h = leeHora(v, true)) {
                marcas[i] = Marca{std::nullopt, *h};
                forma = 1;
                continue;
            }
        }
        l.fallaCelda(f.linea, *cTiempo, "«" + std::string(v) + "» no es un tiempo" +
                                            (forma == -1 ? std::string() : " con la forma de las filas anteriores"));
    }
    // Numeric times are labelled by their factor: 1 is "s", 60 is "min" and any other is "h";
    // forms 2 and 3 are "fecha y hora".
    r.formatoTiempo = forma == 0   ? (*unidadTiempo == 1 ? "s" : *unidadTiempo == 60 ? "min" : "h")
                      : forma == 1 ? "hh:mm:ss"
                                   : "fecha y hora";
    // Day/month order: settled by the file when a part passes 12, else the option.
    std::optional<OrdenFecha> orden;
    // Year-first dates need no order. A part above 12 can only be the day: "25/03/24" means
    // day/month and "03/25/24" month/day. Rows that decide opposite orders fail, and with no
    // deciding row opciones.fecha is used.
    for (size_t i = 0; i < datos.size(); ++i) {
        if (!marcas[i] || !marcas[i]->fecha || marcas[i]->fecha->anioPrimero) continue;
        const FechaEscrita& fe = *marcas[i]->fecha;
        std::optional<OrdenFecha> esta;
        if (fe.primero > 12) esta = OrdenFecha::DiaMes;
        if (fe.segundo > 12) esta = OrdenFecha::MesDia;
        if (!esta) continue;
        if (orden && *orden != *esta)
            l.fallaCelda(datos[i]->linea, cFecha ? *cFecha : *cTiempo,
                         "las fechas mezclan día/mes y mes/día");
        orden = esta;
    }
    if (!orden) orden = opciones.fecha;
    std::vector<double> tiempos(datos.size(), 0);
    std::optional<double> origen, anterior;
    for (size_t i = 0; i < datos.size(); ++i) {
        if (!marcas[i]) continue;
        double s = marcas[i]->segundos;
        if (marcas[i]->fecha) {
            const FechaEscrita& fe = *marcas[i]->fecha;
            // Year-first dates always read as year, month, day.
            const int mes = fe.anioPrimero || *orden == OrdenFecha::MesDia ? fe.primero : fe.segundo;
            const int dia = fe.anioPrimero || *orden == OrdenFecha::MesDia ? fe.segundo : fe.primero;
            const auto dias = diasDeFecha(fe.anio, mes, dia);
            if (!dias)
                l.fallaCelda(datos[i]->linea, cFecha ? *cFecha : *cTiempo,
                             "la fecha no existe (día " + std::to_string(dia) + ", mes " + std::to_string(mes) + ")");
            // The date adds whole days of 86400 s: 23:59:50 on one day and 00:00:10 on the next
            // are 20 s apart.
            s += static_cast<double>(*dias) * 86400.0;
        }
        // Equal times are allowed; only a decrease fails.
        if (anterior && s < *anterior)
            l.fallaCelda(datos[i]->linea, *cTiempo, "el tiempo retrocede respecto de la lectura anterior");
        if (!origen) origen = s;
        anterior = s;
        // Times count from the first timed row: readings at 08:00:00 and 08:00:30 give 0 and 30.
        tiempos[i] = s - *origen;
        // The series hold times as float: a larger one has no value there.
        if (tiempos[i] > std::numeric_limits<float>::max())
            l.fallaCelda(datos[i]->linea, *cTiempo, "el tiempo es demasiado grande para un registro");
    }

    // The readings of each temperature column.
    for (size_t c : cTemperaturas) {
        SerieTemperatura s;
        s.nombre = r.columnas[c].nombre;
        // The column number is 1-based, like the messages.
        s.columna = static_cast<int>(c + 1);
        s.unidad = *r.columnas[c].unidad;
        for (size_t i = 0; i < datos.size(); ++i) {
            const std::string_view v = celda(*datos[i], c);
            if (v.empty()) continue;
            const auto x = numeroDeCelda(v, r.comaDecimal);
            if (!x) l.fallaCelda(datos[i]->linea, c, "«" + std::string(v) + "» no es un número");
            // A reading in an untimed row fails rather than taking that row's placeholder time of
            // 0. Celsius is converted before the bound check: -300 °C is -508 °F, below -459.67,
            // and fails.
            if (!marcas[i]) l.fallaCelda(datos[i]->linea, *cTiempo, "la lectura no tiene tiempo");
            // Below absolute zero is not a temperature; a float must hold it.
            if (enFahrenheit(s.unidad, *x) < -459.67 || std::fabs(*x) > 1e6)
                l.fallaCelda(datos[i]->linea, c, "«" + std::string(v) + "» no es una temperatura posible");
            s.t.push_back(static_cast<float>(tiempos[i]));
            s.valor.push_back(static_cast<float>(*x));
            s.linea.push_back(datos[i]->linea);
        }
        // Fewer than two readings fail, and the error names the last data row's line.
        if (s.valor.size() < 2)
            l.fallaCelda(datos.back()->linea, c, "la columna tiene " + std::to_string(s.valor.size()) +
                                                     (s.valor.size() == 1 ? " lectura" : " lecturas") +
                                                     "; hacen falta al menos dos");
        r.series.push_back(std::move(s));
    }
    return r;
}

Registro leeRegistro(const std::string& ruta, const OpcionesLectura& opciones) {
    // The file is read under the kLimiteRegistro size limit, then parsed.
    return analizaRegistro(leeArchivo(ruta, kLimiteRegistro), ruta, opciones);
}

}  // namespace autoclave
