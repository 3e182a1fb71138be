/*
 * Parses the time written in a reading's cells: leeFecha, leeHora and leeFechaHora read dates,
 * clock times and elapsed times, and diasDeFecha turns a date into a day count so that a date and
 * its seconds fall on one scale. The parsers share entero, which consumes a bounded run of digits,
 * and meridiano, which classifies what trails a time. They return std::nullopt instead of
 * throwing, and leeFecha does not check that the day and month exist; diasDeFecha does.
 */
#include "data/registro_tiempo.h"

#include <string>

namespace autoclave {

namespace {

bool esCifra(char c) { return c >= '0' && c <= '9'; }

std::string_view sinBlancos(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Digits at the start of `s` (at most `maximo`), consumed.
std::optional<int> entero(std::string_view& s, size_t maximo, size_t* cifras = nullptr) {
    size_t i = 0;
    int v = 0;
    while (i < s.size() && i < maximo && esCifra(s[i])) v = v * 10 + (s[i++] - '0');
    // Fails when no digit was read or when more digits follow the first `maximo`, so "12345" with
    // maximo 4 is rejected rather than split; `s` is left untouched on failure.
    if (i == 0 || (i < s.size() && esCifra(s[i]))) return std::nullopt;
    if (cifras) *cifras = i;
    s.remove_prefix(i);
    return v;
}

// What follows a clock time: nothing, "Z", or AM/PM written in any of the
// usual ways (blanks, no-break spaces and dots ignored). 0 none, 1 am, 2 pm,
// -1 other.
int meridiano(std::string_view s) {
    // The remaining characters, lower-cased, without blanks, dots and the two no-break spaces: "p.
    // m." becomes "pm".
    std::string letras;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ' || c == '.' || c == '\t') continue;
        if (s.substr(i, 2) == "\xC2\xA0") {  // no-break space
            ++i;
            continue;
        }
        if (s.substr(i, 3) == "\xE2\x80\xAF") {  // narrow no-break space
            i += 2;
            continue;
        }
        letras += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // "Z": a time in UTC, as ISO 8601 writes it; the times only count from the first.
    if (letras.empty() || letras == "z") return 0;
    if (letras == "am") return 1;
    if (letras == "pm") return 2;
    return -1;
}

}  // namespace

std::optional<FechaEscrita> leeFecha(std::string_view texto) {
    std::string_view s = sinBlancos(texto);
    size_t cifras = 0;
    const auto a = entero(s, 4, &cifras);
    if (!a || s.empty()) return std::nullopt;
    const char sep = s.front();
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    s.remove_prefix(1);
    // Four digits first mean year, month, day; three are refused.
    const bool anioPrimero = cifras == 4;
    if (!anioPrimero && cifras > 2) return std::nullopt;
    size_t cifras2 = 0;
    const auto b = entero(s, 2, &cifras2);
    if (!b || s.empty() || s.front() != sep) return std::nullopt;
    s.remove_prefix(1);
    size_t cifras3 = 0;
    const auto c = entero(s, anioPrimero ? 2 : 4, &cifras3);
    if (!c || !s.empty()) return std::nullopt;
    FechaEscrita f;
    f.anioPrimero = anioPrimero;
    if (anioPrimero) {
        f.anio = *a, f.primero = *b, f.segundo = *c;
    } else {
        // A trailing year must have two or four digits; two give 2000 plus them.
        if (cifras3 != 2 && cifras3 != 4) return std::nullopt;
        f.primero = *a, f.segundo = *b;
        f.anio = cifras3 == 2 ? 2000 + *c : *c;
    }
    return f;
}

std::optional<double> leeHora(std::string_view texto, bool minutosSegundos) {
    std::string_view s = sinBlancos(texto);
    int partes[3] = {0, 0, 0};
    int cuantas = 0;
    double fraccion = 0;
    for (;;) {
        // With minutosSegundos the first part may take six digits, so an elapsed "125:30" fits.
        const auto v = entero(s, cuantas == 0 && minutosSegundos ? 6 : 2);
        if (!v) return std::nullopt;
        partes[cuantas++] = *v;
        if (!s.empty() && s.front() == ':' && cuantas < 3) {
            s.remove_prefix(1);
            continue;
        }
        break;
    }
    if (cuantas < 2) return std::nullopt;
    // Fractions of the last part's seconds: ".5", or ",5" as a decimal comma writes it.
    if (s.size() >= 2 && (s.front() == '.' || s.front() == ',') && esCifra(s[1])) {
        s.remove_prefix(1);
        double peso = 0.1;
        while (!s.empty() && esCifra(s.front())) {
            fraccion += (s.front() - '0') * peso;
            peso /= 10;
            s.remove_prefix(1);
        }
    }
    const int m = meridiano(s);
    if (m < 0) return std::nullopt;
    int h, mi, se;
    // Without AM/PM two parts are mm:ss with unbounded minutes: "125:30" gives 7530 s.
    if (cuantas == 2 && minutosSegundos && m == 0) {
        h = 0, mi = partes[0], se = partes[1];
        if (se > 59) return std::nullopt;
    } else {
        h = partes[0], mi = partes[1], se = cuantas == 3 ? partes[2] : 0;
        // A fraction belongs to seconds, so "12:30.5" read as hh:mm is refused.
        if (cuantas == 2 && fraccion > 0) return std::nullopt;
        if (mi > 59 || se > 59) return std::nullopt;
        if (m != 0) {
            if (h < 1 || h > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12, 3 PM becomes 15.
            h = h % 12 + (m == 2 ? 12 : 0);
        } else if (!minutosSegundos && h > 23) {
            return std::nullopt;
        }
    }
    return h * 3600.0 + mi * 60.0 + se + fraccion;
}

std::optional<FechaHoraEscrita> leeFechaHora(std::string_view texto) {
    std::string_view s = sinBlancos(texto);
    // The first space or 'T' splits date from time; leeHora gets false, so clock rules apply and a
    // trailing "Z" passes through meridiano.
    const size_t corte = s.find_first_of(" T");
    if (corte == std::string_view::npos) return std::nullopt;
    const auto fecha = leeFecha(s.substr(0, corte));
    if (!fecha) return std::nullopt;
    const auto hora = leeHora(s.substr(corte + 1), false);
    if (!hora) return std::nullopt;
    return FechaHoraEscrita{*fecha, *hora};
}

std::optional<long long> diasDeFecha(int anio, int mes, int dia) {
    if (mes < 1 || mes > 12 || dia < 1) return std::nullopt;
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: every fourth year, except centuries not divisible by 400.
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    if (dia > kDias[mes - 1] + (mes == 2 && bisiesto ? 1 : 0)) return std::nullopt;
    // Days from the civil calendar (proleptic Gregorian), counted from March.
    const long long y = anio - (mes <= 2 ? 1 : 0);
    // Rounds toward minus infinity so negative years fall into the right 400-year era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For year 1970, month 1, day 1: y=1969, era=4, yoe=369, doy=306, doe=135080, and
    // 4·146097+135080−719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace autoclave
