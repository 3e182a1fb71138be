#include "data/validacion.h"

#include <cmath>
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

void enRango(const Tabla& t, int fila, int columna, const Rango& r) {
    const double v = t(fila, columna);
    const bool bien = (r.minimoAbierto ? v > r.minimo : v >= r.minimo) && v <= r.maximo;
    if (!bien)
        danada(t, fila, std::string(r.nombre) + " = " + texto(v) + " " + r.unidad + " está fuera del intervalo " +
                            (r.minimoAbierto ? "(" : "[") + texto(r.minimo) + ", " + texto(r.maximo) + "]");
}

void columnaEnRango(const Tabla& t, int columna, const Rango& r) {
    for (int i = 0; i < t.filas; ++i) enRango(t, i, columna, r);
}

// The lookup of every table relies on keys that strictly increase.
void creciente(const Tabla& t, int columna, const char* nombre) {
    for (int i = 1; i < t.filas; ++i)
        if (!(t(i, columna) > t(i - 1, columna)))
            danada(t, i, std::string(nombre) + " " + texto(t(i, columna)) +
                             " no es mayor que la de la fila anterior (" + texto(t(i - 1, columna)) + ")");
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
    creciente(t, 0, "la temperatura");
    creciente(t, 1, "la presión");
    columnaEnRango(t, 0, {"la temperatura", "°F", 32, 705.2});
    columnaEnRango(t, 1, {"la presión", "psia", 0, 3200.2, true});
    columnaEnRango(t, 2, {"vf", "ft³/lb", 0, 0.06, true});
    columnaEnRango(t, 3, {"vg", "ft³/lb", 0, 3400, true});
    columnaEnRango(t, 4, {"hf", "Btu/lb", -1, 910});
    columnaEnRango(t, 5, {"hfg", "Btu/lb", 0, 1080});
    columnaEnRango(t, 6, {"hg", "Btu/lb", 890, 1210});
    for (int i = 0; i < t.filas; ++i) {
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
    creciente(t, 0, "la temperatura");
    columnaEnRango(t, 0, {"la temperatura", "°F", -459.67, 5000, true});
    static constexpr Rango kPositivas[] = {
        {"la densidad", "lb/ft³", 0, kMax, true},     {"cp", "Btu/(lb·°F)", 0, kMax, true},
        {"la viscosidad μ", "lb/(ft·s)", 0, kMax, true}, {"la viscosidad ν", "ft²/s", 0, kMax, true},
        {"la conductividad k", "Btu/(h·ft·°F)", 0, kMax, true}, {"la difusividad α", "ft²/h", 0, kMax, true},
        {"el número de Prandtl", "", 0, kMax, true},  {"β", "1/°R", 0, kMax, true},
        {"g·β/ν²", "1/(ft³·°F)", 0, kMax, true}};
    for (int c = 1; c < 10; ++c) columnaEnRango(t, c, kPositivas[c - 1]);
    // Each column follows from the others: a single wrong cell breaks one of
    // these. 3 % leaves room for tables rounded to few digits.
    constexpr double kTolerancia = 0.03;
    constexpr double kG = 32.174;  // ft/s²
    for (int i = 0; i < t.filas; ++i) {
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
    creciente(t, 0, "la temperatura");
    columnaEnRango(t, 0, {"la temperatura", "°C", -40, 60});
    for (int c = 1; c < 5; ++c) columnaEnRango(t, c, {"la corrección", "mmHg", -10, 10});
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

}  // namespace autoclave
