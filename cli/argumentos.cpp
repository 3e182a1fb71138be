/*
 * Turns the command-line words into an Argumentos and refuses anything doubtful by throwing
 * std::invalid_argument. leeArgumentos walks the words once, recording each option in `dadas` so a
 * repeat is refused, and sends each value to a helper: the log option reader is tried first, then
 * the built-in options (unit-suffixed numbers through valorConUnidad, the study range through
 * intervaloBarrido), then the product reader. After the loop it checks the cycle, log and product
 * options, and last compruebaContexto, which refuses options that have no effect in the chosen
 * mode. textoAyuda returns the help text.
 */
#include "cli/argumentos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/error.h"
#include "data/numeros.h"

namespace autoclave::cli {

namespace {

// Each byte goes through unsigned char because std::tolower on a negative char value is undefined;
// the length never changes, which valorConUnidad relies on when it cuts the original text.
std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "218F" → ("218", index of "F"). The unit is a suffix in any letter case;
// without one the number is taken in the unit given by `porDefecto`.
std::pair<std::string, int> valorConUnidad(const std::string& opcion, const std::string& texto,
                                           const std::vector<std::string>& unidades, int porDefecto) {
    // The suffix is matched on lowered copies, so "218f", "218F" and "14.2PSI" all match their
    // unit.
    const std::string bajo = minusculas(texto);
    int elegida = -1;
    size_t largo = 0;
    // The longest matching unit wins. The text must be strictly longer than the unit, so a unit
    // alone such as "F" never matches and at least one character is left for the number. Example:
    // "14.2psi" against {mmHg, Psi, KPa} matches only "psi", giving largo 3 and index 1.
    for (size_t i = 0; i < unidades.size(); ++i) {
        const std::string u = minusculas(unidades[i]);
        if (bajo.size() > u.size() && bajo.compare(bajo.size() - u.size(), u.size(), u) == 0 && u.size() > largo) {
            elegida = static_cast<int>(i);
            largo = u.size();
        }
    }
    // The number is cut from the original text, not the lowered one; this works because lowering
    // kept every byte in place.
    std::string numero = texto.substr(0, texto.size() - largo);
    // With no known unit, any letter other than e/E means an unknown unit ("218R" is refused). An
    // exponent such as "1e3" passes, but a trailing letter is refused even when it is e or E, so
    // "21e" counts as a bad unit and not as a malformed number.
    if (elegida < 0) {
        bool conLetra = std::any_of(numero.begin(), numero.end(), [](unsigned char c) {
            return std::isalpha(c) && c != 'e' && c != 'E';
        });
        if (conLetra || numero.empty() || std::isalpha(static_cast<unsigned char>(numero.back())))
            throw std::invalid_argument("unidad no reconocida en " + opcion + " " + texto);
        // A bare number takes the caller's default unit: index 2 (F) for --temperatura, 0 (C or
        // mmHg) for --ambiente and --presion.
        elegida = porDefecto;
    }
    if (numero.empty()) throw std::invalid_argument("falta el número en " + opcion + " " + texto);
    // Checked now, with the run's own reader, so that nothing runs on a text
    // that is not a number (nan, 1e400, letters).
    if (!leeSingle(numero)) throw std::invalid_argument("no es un número: " + opcion + " " + texto);
    // The number is returned as text, not as its parsed value; the unit is an index into
    // `unidades`.
    return {numero, elegida};
}

// "DESDE:HASTA:PASO" as three numbers; their ranges are the study's to check.
std::array<double, 3> intervaloBarrido(const std::string& texto) {
    // The first two fields end at the next ':', the third at the end of the text. A missing ':'
    // gives npos and hence no number, so the code throws before `inicio` is advanced from npos.
    std::array<double, 3> v{};
    size_t inicio = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t fin = i < 2 ? texto.find(':', inicio) : texto.size();
        const auto numero = fin == std::string::npos ? std::nullopt : leeDouble(texto.substr(inicio, fin - inicio));
        // For the third field, any ':' left over refuses extra fields. Example: "218:258:2" gives
        // {218, 258, 2}, while "218:258:2:1" and "218:258" both throw.
        if (!numero || (i == 2 && texto.find(':', inicio) != std::string::npos))
            throw std::invalid_argument("--barrido espera DESDE:HASTA:PASO en °F (por ejemplo 218:258:2), no " + texto);
        v[i] = *numero;
        inicio = fin + 1;
    }
    return v;
}

// Options a study uses; any other given with --barrido would be ignored.
bool usadaPorElEstudio(const std::string& op) {
    // The set is built once, on the first call, and shared by every later call.
    static const std::set<std::string> usadas = {"--barrido", "--aspersores", "--separador", "--ambiente",
                                                 "--presion", "--calores", "--salida", "--xlsx",
                                                 "--tiempo-proceso", "--tref", "--z"};
    return usadas.count(op) > 0;
}

// An option given where it has no effect is refused, never ignored silently.
void compruebaContexto(const Argumentos& a) {
    // --help returns before any context check, so asking for help alongside options that would
    // otherwise clash is not refused here.
    if (a.dadas.count("--help")) return;
    // A log is read, not simulated: its own options are checked with it.
    if (a.registro.archivo) return;
    // In a study, every option given must be in the study's list. --json gets its own message
    // because the study always writes CSV.
    if (a.barrido) {
        for (const std::string& op : a.dadas)
            if (!usadaPorElEstudio(op)) {
                if (op == "--json") throw std::invalid_argument("--json no se usa con --barrido: el estudio se escribe en CSV");
                throw std::invalid_argument(op + " no se usa con --barrido");
            }
        return;
    }
    // These options only make sense in a study; outside one they are refused, not ignored.
    if (a.aspersoresAmbos) throw std::invalid_argument("--aspersores ambos solo se usa con --barrido");
    if (a.dadas.count("--separador")) throw std::invalid_argument("--separador solo se usa con --barrido");
    // Each cycle option needs one of the modes that computes the cycle. Because a product turns on
    // `ciclo` before this check, it counts as one of those modes too.
    for (const char* op : {"--tiempo-proceso", "--tref", "--z"})
        if (a.dadas.count(op) && !a.ciclo && !a.pdf && !a.xlsx)
            throw std::invalid_argument(std::string(op) + " solo se usa con --ciclo, --pdf, --xlsx o --barrido");
    // Two outputs into one regular file: one would silently replace the other.
    const std::pair<const char*, const std::optional<std::string>*> salidas[] = {
        {"--salida", &a.salida}, {"--pdf", &a.pdf}, {"--xlsx", &a.xlsx}};
    // Each of the three pairs (salida/pdf, salida/xlsx, pdf/xlsx) is compared once, and only when
    // both are given.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 3; ++j) {
            const auto &x = *salidas[i].second, &y = *salidas[j].second;
            if (!x || !y) continue;
            namespace fs = std::filesystem;
            std::error_code ec;
            // Two names count as the same file when their normalised paths are equal or the
            // filesystem reports them as equivalent. equivalent reports its errors, for instance a
            // file that does not exist yet, through `ec`, and those cases count as different
            // files.
            const bool mismo = fs::path(*x).lexically_normal() == fs::path(*y).lexically_normal() || fs::equivalent(*x, *y, ec);
            // A character device or FIFO named by both, such as a terminal, is allowed, since
            // writing to it twice replaces nothing.
            if (mismo && !fs::is_character_file(*y, ec) && !fs::is_fifo(*y, ec))
                throw std::invalid_argument(std::string(salidas[i].first) + " y " + salidas[j].first +
                                            " nombran el mismo archivo: " + *y);
        }
}

}  // namespace

Argumentos leeArgumentos(const std::vector<std::string>& args) {
    // The unit lists are in the order the unit indexes in Argumentos refer to, so the same index
    // always means the same unit for every option.
    static const std::vector<std::string> temperaturas = {"C", "K", "F"};
    static const std::vector<std::string> presiones = {"mmHg", "Psi", "KPa"};
    Argumentos a;
    // The cycle's options as typed, checked before they are rounded to 32 bits.
    double tiempoProceso = a.opcionesCiclo.tiempoProcesoMin, tref = a.opcionesCiclo.trefF, z = a.opcionesCiclo.zF;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& op = args[i];
        // Every option once: a second value would silently replace the first.
        if (!a.dadas.insert(op == "-h" ? std::string("--help") : op).second)
            throw std::invalid_argument("la opción " + op + " se dio más de una vez");
        // valor() takes the next word as this option's value by advancing i, so the loop skips
        // that word. It throws when no word is left or the word is empty.
        auto valor = [&]() -> std::string {
            if (i + 1 >= args.size()) throw std::invalid_argument("falta el valor de " + op);
            if (args[i + 1].empty()) throw std::invalid_argument("el valor de " + op + " está vacío");
            return args[++i];
        };
        // The log reader gets the first chance at each option and can take its value through
        // valor().
        if (leeOpcionRegistro(a.registro, op, valor)) {
        } else if (op == "--help" || op == "-h") {
            a.ayuda = true;
        } else if (op == "--temperatura") {
            std::tie(a.temperatura, a.unidadTemperatura) = valorConUnidad(op, valor(), temperaturas, 2);
            a.temperaturaDada = true;
        } else if (op == "--ambiente") {
            std::tie(a.ambiente, a.unidadAmbiente) = valorConUnidad(op, valor(), temperaturas, 0);
        } else if (op == "--presion") {
            std::tie(a.presion, a.unidadPresion) = valorConUnidad(op, valor(), presiones, 0);
        } else if (op == "--aspersores") {
            // The value is compared in lowercase, so "Ambos" is accepted.
            std::string v = minusculas(valor());
            if (v != "abiertos" && v != "cerrados" && v != "ambos")
                throw std::invalid_argument("--aspersores admite abiertos, cerrados o ambos, no " + v);
            // "ambos" also sets aspersoresAbiertos, so the open state is the one that holds when
            // both are swept.
            a.aspersoresAbiertos = v != "cerrados";
            a.aspersoresAmbos = v == "ambos";
        } else if (op == "--calores") {
            std::string v = minusculas(valor());
            if (v != "ecuaciones" && v != "correlaciones")
                throw std::invalid_argument("--calores admite ecuaciones o correlaciones, no " + v);
            a.soloCorrelaciones = v == "correlaciones";
        } else if (op == "--json") {
            a.json = true;
        } else if (op == "--salida") {
            a.salida = valor();
        } else if (op == "--pdf") {
            a.pdf = valor();
        } else if (op == "--xlsx") {
            a.xlsx = valor();
        } else if (op == "--ciclo") {
            a.ciclo = true;
        } else if (op == "--tiempo-proceso" || op == "--tref" || op == "--z") {
            const std::string texto = valor();
            const auto x = leeDouble(texto);
            if (!x) throw std::invalid_argument("no es un número: " + op + " " + texto);
            // These references pick the matching exact double and float field, so all three
            // options share one parsing path.
            double& exacto = op == "--tiempo-proceso" ? tiempoProceso : op == "--tref" ? tref : z;
            float& destino = op == "--tiempo-proceso" ? a.opcionesCiclo.tiempoProcesoMin
                             : op == "--tref"         ? a.opcionesCiclo.trefF
                                                      : a.opcionesCiclo.zF;
            exacto = *x;
            // The float is the value the cycle uses; the double is kept only for the range check
            // after the loop.
            destino = static_cast<float>(*x);
        } else if (op == "--barrido") {
            a.barrido = intervaloBarrido(valor());
        } else if (op == "--separador") {
            std::string v = minusculas(valor());
            if (v != "coma" && v != "puntoycoma")
                throw std::invalid_argument("--separador admite coma o puntoycoma, no " + v);
            a.separadorPuntoYComa = v == "puntoycoma";
        } else if (leeOpcionProducto(op, valor, a.producto)) {
        } else {
            throw std::invalid_argument("argumento desconocido: " + op);
        }
    }
    // The range check runs once, after every option is read, so the order of the words does not
    // matter.
    try {
        validaOpciones(tiempoProceso, tref, z);
    } catch (const ErrorEjecucion& e) {
        // An out-of-range cycle value is raised again as invalid_argument, so it is reported like
        // every other bad argument.
        throw std::invalid_argument(e.what());
    }
    compruebaOpcionesRegistro(a.registro, a.dadas, a.producto);
    compruebaOpcionesProducto(a.producto);
    // This must come before compruebaContexto; otherwise --tiempo-proceso given with only a
    // product option would be refused as having no effect.
    if (a.producto.modelo) a.ciclo = true;  // the product goes through the cycle
    compruebaContexto(a);
    return a;
}

// The text is a string literal with static storage, so the pointer stays valid for the whole
// program. The defaults and ranges it lists are written in the text, not read from the code.
const char* textoAyuda() {
    return R"(Uso: autoclave-cli [opciones]

Simula un ciclo del autoclave vertical de vapor (venteo, cocción y
enfriamiento) con los archivos de datos del directorio actual
(propiedades.txt, "Propiedades del aire.txt", temperatura.txt, latitud.txt)
y escribe el informe de resultados de 20 líneas en la salida estándar.
Si el directorio actual no contiene ninguno de esos archivos ni las ayudas
(ayudautoclave.txt, ayudaProg.txt), usa los instalados junto al programa
(../share/quelvaro; /usr/share/quelvaro en el paquete).

Opciones (la unidad va pegada al número, en mayúsculas o minúsculas):
  --temperatura VALOR   temperatura seleccionada en el registrador,
                        en C, K o F (por defecto 218F; válida 110-260 °F)
  --ambiente VALOR      temperatura ambiente en C, K o F
                        (por defecto 29C; válida 20-34 °C)
  --presion VALOR       presión barométrica en mmHg, Psi o KPa
                        (por defecto 700mmHg; válida 680-740 mmHg)
  --aspersores abiertos|cerrados|ambos
                        estado de los aspersores (por defecto abiertos);
                        ambos solo con --barrido
  --calores ecuaciones|correlaciones
                        calores de la cocción por balances de calor
                        (ecuaciones, por defecto) o solo por correlaciones
  --json                escribe en su lugar un objeto JSON con cada campo
                        numérico del estado ("estadosim") y el texto de cada
                        caja escrita por la simulación ("cajas")
  --salida ARCHIVO      guarda además el informe como lo guarda el simulador
                        (Windows-1252, fin de línea CR LF); con --barrido,
                        guarda el CSV en ARCHIVO en lugar de escribirlo
  --pdf ARCHIVO         escribe el informe imprimible en PDF: entradas,
                        resultados por etapa, gráfica del ciclo y F0 (no
                        necesita pantalla)
  --xlsx ARCHIVO        escribe un libro de Excel (.xlsx) con los números
                        como números y las unidades en los encabezados: los
                        puntos del ciclo (con --tiempo-proceso, --tref y
                        --z) o, con --barrido, el estudio
  --ciclo               agrega el ciclo completo (venteo, estabilización,
                        proceso y enfriamiento): temperatura, presión y
                        nivel en el tiempo y la letalidad F0 de cada etapa;
                        con --json, el objeto "ciclo"; sin él, una tabla de
                        las etapas después del informe
  --tiempo-proceso MIN  tiempo de proceso a la temperatura interna, en
                        minutos (por defecto 20; válido 0-600)
  --tref F              temperatura de referencia de F0 en °F
                        (por defecto 250; válida 150-300)
  --z F                 valor z de F0 en °F (por defecto 18; válido 5-100)
                        --tiempo-proceso, --tref y --z solo con --ciclo,
                        --pdf, --xlsx o --barrido (--tref y --z también
                        con --registro)
  --help                muestra esta ayuda

Producto (implica --ciclo): el punto frío del producto durante el ciclo
  --producto conduccion|conveccion
                        conduccion: punto frío en el centro geométrico;
                        conveccion: producto agitado, una sola temperatura
  --envase CODIGO       lata normalizada: 211x300, 300x407, 303x406 (por
                        defecto), 307x409, 401x411 o 603x700 (conducción)
  --diametro MM --altura MM
                        cilindro de otras medidas (válidas 10-400 mm)
  --espesor MM          placa calentada por las dos caras: bolsas y
                        bandejas (válido 2-100 mm)
  --difusividad M2_S    difusividad térmica, por ejemplo 1.5e-7 (por
                        defecto; válida 0.5e-7 a 5e-7), conducción
  --fh MIN              fh del producto agitado (por defecto 10; válido
                        0.5-500), convección
  --temperatura-inicial VALOR
                        temperatura inicial del producto en C, K o F (sin
                        unidad, C; por defecto la ambiente; válida
                        32-212 °F)
  --f0-objetivo MIN     F0 que debe alcanzar el punto frío (por defecto 3;
                        válido 0.1-60): da el tiempo de proceso necesario

Estudio paramétrico:
  --barrido DESDE:HASTA:PASO
                        repite la simulación con la temperatura del
                        registrador DESDE, DESDE+PASO, ... hasta HASTA (°F,
                        dentro de 110-260) y escribe un CSV (RFC 4180, fin
                        de línea CR LF) con una fila por corrida: la
                        temperatura, los aspersores, cada resultado y el F0
                        del ciclo (con --tiempo-proceso, --tref y --z) con
                        el decimal más corto que se lee como el mismo valor;
                        celdas vacías donde no hay datos. Con --aspersores
                        ambos, cada temperatura abiertos y luego cerrados.
                        La primera temperatura es siempre DESDE; HASTA se
                        incluye, en lugar del último punto, cuando este
                        queda a PASO/1000 o menos de ella. Las temperaturas
                        se escriben con 6 decimales: un PASO que no da
                        temperaturas distintas con esa precisión (menor que
                        0.000001) se rechaza. Las tablas se leen una vez al
                        empezar. Un intervalo no válido, más de 1000000
                        corridas o un valor ambiental fuera de rango
                        terminan con estado 2 sin escribir filas. Con
                        --barrido solo se usan --aspersores, --separador,
                        --ambiente, --presion, --calores, --salida, --xlsx,
                        --tiempo-proceso, --tref y --z.
  --separador coma|puntoycoma
                        coma (por defecto): "," entre campos y "." decimal;
                        puntoycoma: ";" entre campos y "," decimal, como lo
                        abre directamente una hoja de cálculo en español

Registro de temperaturas medidas:
  --registro ARCHIVO    lee el archivo de un registrador de datos o de una
                        hoja de cálculo (CSV o texto con coma, punto y coma
                        o tabulador; UTF-8 o Windows-1252; hasta 20 MB) y
                        calcula, sin simular, el F0 de cada columna de
                        temperatura por el método general, la temperatura
                        del autoclave TRh, el tiempo de subida, fh y jh de
                        cada columna de producto y si cumple el F0 objetivo;
                        con --json, el objeto "registro". Las temperaturas
                        son las columnas cuyo encabezado nombra su unidad
                        (°C, (C), °F o (F), también con el ordinal en lugar
                        del signo de grado). Un tiempo en números va en
                        minutos, salvo que su encabezado diga s o h.
  --columna-autoclave N la N-ésima columna de temperatura es el autoclave
                        (por defecto, la de mayor temperatura máxima)
  --unidad-registro C|F unidad de todas las columnas numéricas cuando ningún
                        encabezado nombra una
  --fecha dma|mda       orden de día y mes de las fechas nn/nn/aa que el
                        archivo deja abierto (por defecto dma)
  --f0-objetivo MIN     F0 que debe recibir cada producto (por defecto 3;
                        válido 0.1-60)
  --tref y --z          como en el ciclo
  --producto y sus opciones
                        predicen el punto frío del producto bajo el
                        autoclave medido (desde la temperatura de la primera
                        lectura de la primera columna de producto, salvo
                        --temperatura-inicial): su F0, si cumple, su
                        temperatura final y la mayor diferencia con la
                        primera columna de producto ("prediccion" en JSON)
  Las opciones de la simulación no se usan con --registro.

El separador decimal es "." (también se acepta ",").
Si la temperatura del registrador queda por debajo de la de ebullición a la
presión barométrica corregida, un AVISO en la salida de errores lo dice.

Estado de salida:
  0  simulación completa
  1  error de ejecución (archivo de datos ausente o incompleto, ...), o
     una salida que no se pudo escribir (disco lleno, salida cerrada);
     entonces no se escribe ningún archivo
  2  argumentos no válidos (opción desconocida, repetida, sin efecto donde
     se da, valor vacío o que no es un número), o un valor fuera de rango:
     el mensaje y el intervalo válido se escriben en la salida de errores
     y no se escribe nada más

Ejemplos:
  autoclave-cli --temperatura 240F --ambiente 25C --presion 14.2Psi --json
  autoclave-cli --ciclo --tiempo-proceso 30 --tref 250 --z 18
  autoclave-cli --barrido 218:258:2 --aspersores ambos --salida estudio.csv
  autoclave-cli --barrido 218:258:2 --aspersores ambos --xlsx estudio.xlsx
)";
}

}  // namespace autoclave::cli
