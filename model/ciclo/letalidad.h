#pragma once
// Lethality of a temperature history: F = (1/60)·∫10^((T − Tref)/z) dt, the
// minutes at the reference temperature Tref that kill as many spores of a
// given z value as the history does. Temperatures in °F, times in s.
#include <functional>

namespace autoclave {

struct Letalidad {
    double trefF;
    double zF;
};

// Lethal rate 10^((T − Tref)/z): minutes at Tref per minute at T.
double tasaLetal(const Letalidad& l, double T);

// F (min) of d seconds along a straight line from T = a to T = b, in closed
// form: d·L(a)·(e^x − 1)/x with x = ln10·(b − a)/z.
double letalidadRecta(const Letalidad& l, double a, double b, double d);

// F (min) of the curve T(t) from t0 to t1 (s), by adaptive Simpson
// integration to a relative accuracy of about 1e-5.
double letalidadCurva(const Letalidad& l, const std::function<double(double)>& T, double t0, double t1);

}  // namespace autoclave
