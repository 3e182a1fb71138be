#pragma once
// Numbers written for other programs (CSV, spreadsheets): the shortest
// decimal text that reads back as the same value, so a 32-bit result such
// as 0.00492 is not written with the noise of its binary form
// (0.00492000021).
#include <string>

namespace autoclave {

// Shortest "." decimal (or exponent) text that reads back as exactly `x`.
std::string textoCorto(float x);
std::string textoCorto(double x);

// The double nearest to textoCorto(x): the number a spreadsheet cell should
// hold for a 32-bit value, which then shows the same digits.
double decimalDe(float x);

}  // namespace autoclave
