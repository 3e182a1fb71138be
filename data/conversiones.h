#pragma once
// Every unit conversion factor of the program, named. Where the program has
// always used a factor that differs from the exact one, that legacy factor
// is kept (the figures shown, reported and written depend on it) and its
// comment says where it comes from and the exact value.
namespace autoclave {

// Temperature: °F = °C · 1.8 + 32, K = °C + 273.15.
inline constexpr double kFahrenheitPorCelsius = 1.8;
inline constexpr double kFahrenheitDelCero = 32;
inline constexpr double kKelvinDelCero = 273.15;

// Pressure. The legacy factors come from an atmosphere taken as 14.696 psi,
// 760 mmHg and 101.322 kPa (exactly 14.69595 psi and 101.325 kPa).
inline constexpr double kMmHgAPsi = 0.0193368421053;       // 14.696 / 760; exact 0.0193367747
inline constexpr double kMmHgAPsiCorta = 0.0193368421;     // the same to 10 decimals: the corrected pressure's
inline constexpr double kPsiAMmHg = 51.7147523136;         // 760 / 14.696; exact 51.7149326
inline constexpr double kPsiAMmHgCorta = 51.71475231;      // the same to 8 decimals: "Corregir Presion"'s
inline constexpr double kPsiAKPaHeredada = 6.8945291;      // the results' "KPa"; exact 6.894757293168
inline constexpr double kKPaAPsi = 0.145042537652;         // 1 / 6.8945291; exact 0.1450377377
inline constexpr double kPsiAKPa = 6.894757293168;         // exact: 1 lbf/in² (the cycle chart's)
inline constexpr double kMmHgAKPa = 0.133318421053;        // 101.322 / 760; exact 0.133322387
inline constexpr double kKPaAMmHg = 7.500838;              // 760 / 101.322; exact 7.50061683

// Heat flow: 1 W = 3.412142 Btu/h; the program has always used 3.413.
inline constexpr double kBtuHPorWatt = 3.413;
// Mass: the international avoirdupois pound, exact.
inline constexpr double kKgPorLibra = 0.45359237;
// Length: 1 ft = 30.48 cm, exact.
inline constexpr double kPiesPorCm = 0.03280839895;
inline constexpr int kCmPorM = 100;

// Time.
inline constexpr int kSegundosPorMinuto = 60;
inline constexpr int kSegundosPorHora = 3600;

}  // namespace autoclave
