#include "data/validacion.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "data/error.h"
#include "data/numeros.h"

namespace autoclave {

namespace {

// Closed range, or open at the bottom for quantities that must be positive.
struct Rango {
    const char* nombre;
    const char* unidad;
    double minimo, maximo;
    bool minimoAbierto = false;
};

constexpr double kMax = std::numeric_limits<float>::max();

std::string texto(double x) { return textoDefecto(static_cast<float>(x)); }

[[noreturn]] void danada(const Tabla& t, int fila, const std::string& que) {
    const int linea = fila < static_cast<int>(t.lineas.size()) ? t.lineas[static_cast<size_t>(fila)] : fila + 1;
    throw ErrorEjecucion("Tabla dañada en el archivo \"" + t.archivo + "\", línea " + std::to_string(linea) + ": " +
                         que);
}

void compruebaDimensiones(const Tabla& t, int filas, int columnas) {
    if (t.filas != filas || t.columnas != columnas || t.datos.size() != static_cast<size_t>(filas * columnas))
        throw ErrorEjecucion("La tabla de \"" + t.archivo + "\" no tiene " + std::to_string(filas) + " filas de " +
                             std::to_string(columnas) + " números");
}

bool dentro(double v, const Rango& r) { return (r.minimoAbierto ? v > r.minimo : v >= r.minimo) && v <= r.maximo; }

[[noreturn]] void fueraDeRango(const Tabla& t, int fila, int columna, const Rango& r) {
    danada(t, fila, std::string(r.nombre) + " = " + texto(t(fila, columna)) + " " + r.unidad +
                        " está fuera del intervalo " + (r.minimoAbierto ? "(" : "[") + texto(r.minimo) + ", " +
                        texto(r.maximo) + "]");
}

void enRango(const Tabla& t, int fila, int columna, const Rango& r) {
    if (!dentro(t(fila, columna), r)) fueraDeRango(t, fila, columna, r);
}

// Row by row, so that the first damaged line of the file is the one reported:
// each value within its range (`rangos`, one per column), then the key
// columns `claves` strictly above the row before, which the lookup relies on.
template <size_t N>
void filaEnRango(const Tabla& t, int fila, const Rango (&rangos)[N], std::initializer_list<int> claves) {
    for (int c = 0; c < static_cast<int>(N); ++c) enRango(t, fila, c, rangos[c]);
    if (fila == 0) return;
    for (int c : claves)
        if (!(t(fila, c) > t(fila - 1, c)))
            danada(t, fila, std::string(rangos[c].nombre) + " " + texto(t(fila, c)) +
                                " no es mayor que la de la fila anterior (" + texto(t(fila - 1, c)) + ")");
}

// A column that must equal what the others give, within a relative tolerance.
void identidad(const Tabla& t, int fila, const char* nombre, double leido, double calculado, const char* formula,
               double tolerancia) {
    if (!(std::fabs(leido - calculado) <= tolerancia * std::fabs(calculado)))
        danada(t, fila, std::string(nombre) + " = " + texto(leido) + " no concuerda con " + formula + " = " +
                            texto(calculado));
}

}  // namespace

void validaVapor(const Tabla& t) {
    compruebaDimensiones(t, 90, 7);
    // From the triple point (32.018 °F, 0.0887 psia) to the critical point
    // (705.1 °F, 3200.1 psia); English and IAPWS tables differ by a little.
    static constexpr Rango kRangos[] = {
        {"la temperatura", "°F", 32, 705.2},    {"la presión", "psia", 0, 3200.2, true},
        {"vf", "ft³/lb", 0, 0.06, true},         {"vg", "ft³/lb", 0, 3400, true},
        {"hf", "Btu/lb", -1, 910},              {"hfg", "Btu/lb", 0, 1080},
        {"hg", "Btu/lb", 890, 1210}};
    for (int i = 0; i < t.filas; ++i) {
        filaEnRango(t, i, kRangos, {0, 1});
        if (t(i, 3) < t(i, 2))
            danada(t, i, "vg = " + texto(t(i, 3)) + " ft³/lb es menor que vf = " + texto(t(i, 2)) + " ft³/lb");
        // hg = hf + hfg, up to the rounding of tables given to 0.1 Btu/lb.
        const double suma = static_cast<double>(t(i, 4)) + t(i, 5);
        if (!(std::fabs(t(i, 6) - suma) <= 0.2))
            danada(t, i, "hg = " + texto(t(i, 6)) + " Btu/lb no es hf + hfg = " + texto(suma) + " Btu/lb");
    }
}

void validaAire(const Tabla& t) {
    compruebaDimensiones(t, 15, 10);
    static constexpr Rango kRangos[] = {
        {"la temperatura", "°F", -459.67, 5000, true},
        {"la densidad", "lb/ft³", 0, kMax, true},
        {"cp", "Btu/(lb·°F)", 0, kMax, true},
        {"la viscosidad μ", "lb/(ft·s)", 0, kMax, true},
        {"la viscosidad ν", "ft²/s", 0, kMax, true},
        {"la conductividad k", "Btu/(h·ft·°F)", 0, kMax, true},
        {"la difusividad α", "ft²/h", 0, kMax, true},
        {"el número de Prandtl", "", 0, kMax, true},
        {"β", "1/°R", 0, kMax, true},
        {"g·β/ν²", "1/(ft³·°F)", 0, kMax, true}};
    // Each column follows from the others: a single wrong cell breaks one of
    // these. 3 % leaves room for tables rounded to few digits.
    constexpr double kTolerancia = 0.03;
    constexpr double kG = 32.174;  // ft/s²
    for (int i = 0; i < t.filas; ++i) {
        filaEnRango(t, i, kRangos, {0});
        const double rho = t(i, 1), cp = t(i, 2), mu = t(i, 3), nu = t(i, 4), k = t(i, 5), alfa = t(i, 6);
        const double pr = t(i, 7), beta = t(i, 8), g = t(i, 9);
        identidad(t, i, "μ", mu, rho * nu, "ρ·ν", kTolerancia);
        identidad(t, i, "α", alfa, k / (rho * cp), "k/(ρ·cp)", kTolerancia);
        identidad(t, i, "Pr", pr, 3600 * nu / alfa, "ν/α", kTolerancia);
        identidad(t, i, "β", beta, 1 / (t(i, 0) + 459.67), "1/T (gas ideal)", kTolerancia);
        identidad(t, i, "g·β/ν²", g, kG * beta / (nu * nu), "32.174·β/ν²", kTolerancia);
    }
}

void validaTemperatura(const Tabla& t) {
    compruebaDimensiones(t, 15, 5);
    // Mercury freezes at −38.8 °C; a barometer is not read above 60 °C.
    static constexpr Rango kCorreccion = {"la corrección", "mmHg", -10, 10};
    static constexpr Rango kRangos[] = {
        {"la temperatura", "°C", -40, 60}, kCorreccion, kCorreccion, kCorreccion, kCorreccion};
    for (int i = 0; i < t.filas; ++i) filaEnRango(t, i, kRangos, {0});
}

void validaLatitud(const Tabla& t) {
    compruebaDimensiones(t, 2, 6);
    enRango(t, 0, 0, {"la latitud de la cabecera", "grados", -90, 90});
    static constexpr float kLecturas[] = {680, 700, 720, 740};
    for (int c = 1; c <= 4; ++c)
        if (t(0, c) != kLecturas[c - 1])
            danada(t, 0, "la cabecera debe dar las lecturas 680, 700, 720 y 740 mmHg en las columnas 2 a 5, y en la "
                         "columna " + std::to_string(c + 1) + " hay " + texto(t(0, c)));
    enRango(t, 0, 5, {"la altitud de la cabecera", "m", -500, 9000});
    for (int c = 0; c < 4; ++c) enRango(t, 1, c, {"la corrección", "mmHg", -10, 10});
    enRango(t, 1, 4, {"la gravedad local", "m/s²", 9.7, 9.9});
    enRango(t, 1, 5, {"la gravedad normal", "m/s²", 9.7, 9.9});
}

const TablaPedida& tablaVapor() {
    static const TablaPedida t{kArchivoVapor, 90, 7, validaVapor};
    return t;
}

const TablaPedida& tablaAire() {
    static const TablaPedida t{kArchivoAire, 15, 10, validaAire};
    return t;
}

const TablaPedida& tablaTemperatura() {
    static const TablaPedida t{kArchivoTemperatura, 15, 5, validaTemperatura};
    return t;
}

const TablaPedida& tablaLatitud() {
    static const TablaPedida t{kArchivoLatitud, 2, 6, validaLatitud};
    return t;
}

}  // namespace autoclave
