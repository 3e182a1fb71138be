#pragma once
// The heat-penetration straight line of a product thermocouple, as plotted on
// semi-log paper: log10(TRh − T) against time over the readings of the hold,
// fitted by least squares. fh is the minutes the line takes to cross one log
// cycle; jh the lag factor, its deficit at the corrected zero (0.58·CUT, the
// part of the come-up that counts as process) over the initial deficit.
#include <optional>
#include <string>
#include <vector>

namespace autoclave {

struct AjustePenetracion {
    std::optional<float> fhMin;  // min
    std::optional<float> jh;
    std::string motivo;          // why fh and jh are null
    int lecturas = 0;            // readings in the fit
    // log10(TRh − T) = ordenada + pendiente·t, t in min from the first reading.
    std::optional<float> ordenada, pendiente;
};

struct DatosPenetracion {
    const std::vector<double>* tMin;  // reading times, min from the log's first reading
    const std::vector<double>* tempF; // readings, °F
    double trhF;                      // retort hold temperature
    double cutMin;                    // come-up time
    double finMin;                    // end of heating
};

// The readings between CUT and the end of heating whose deficit TRh − T lies
// between 1 °F and half the initial deficit TRh − Ti (Ti: the first reading)
// are fitted. Null, with the reason, when fewer than 3 readings qualify or
// the line does not fall.
AjustePenetracion ajustaPenetracion(const DatosPenetracion& d);

}  // namespace autoclave
