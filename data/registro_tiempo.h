#pragma once
// The time of a reading as loggers write it: "hh:mm:ss" or "mm:ss", clock
// times with AM/PM ("a. m."/"p. m." too), dates "dd/mm/yy[yy]" (or month
// first), "yyyy-mm-dd", and a date and a time together (" " or "T" between).
#include <optional>
#include <string_view>

namespace autoclave {

// A date as written: the two parts besides the year, in the file's order.
struct FechaEscrita {
    int primero = 0, segundo = 0;  // day and month in some order; month, day when anioPrimero
    int anio = 0;                  // four digits (two-digit years are 20yy)
    bool anioPrimero = false;      // "yyyy-mm-dd": the order is fixed
};

// "dd/mm/yy[yy]", "mm/dd/yy[yy]" ("-" or "." between too) or "yyyy-mm-dd".
std::optional<FechaEscrita> leeFecha(std::string_view texto);

// "hh:mm[:ss[.s]]" with an optional AM/PM ("am", "p.m.", "a. m.", ...): s
// since midnight. With `minutosSegundos`, two parts without AM/PM are mm:ss
// and the hours may pass 23 (an elapsed time, not a clock).
std::optional<double> leeHora(std::string_view texto, bool minutosSegundos);

struct FechaHoraEscrita {
    FechaEscrita fecha;
    double segundos = 0;  // since that day's midnight
};

// A date, then " " or "T", then a clock time (a final "Z" allowed).
std::optional<FechaHoraEscrita> leeFechaHora(std::string_view texto);

// Days from 1970-01-01 to a valid date; std::nullopt when the day or month
// does not exist.
std::optional<long long> diasDeFecha(int anio, int mes, int dia);

}  // namespace autoclave
