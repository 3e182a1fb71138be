#pragma once
// Empirical correlations of the process in the recorder temperature (°F) and
// the heat balances of the cooking stage.

namespace autoclave {

float flujocond(float top);    // condensate flow, lb/s
float tempcond(float top);     // condensate temperature, °F
float estabiliza(float tope);  // stabilization time, s
float tinterna(float top2);    // internal temperature, °F
float temptrampa(float toop);  // steam-trap wall temperature, °F

// Heat given off by the steam trap (Btu/h): convection with coefficient `ho`
// (Btu/(h·ft²·°F)) plus radiation, over the trap's outer surface.
float calotrampa(float ho, float tw, float tamb);
// Total condensate flow (lb/s) from the condensate balance; `qt` in Btu/h.
float masaconden(float mcond, float hfts, float hgpamb, float hfpop, float qt);
// Heat lost to the surroundings (Btu/s).
float calorAmb(float masacon, float hfgtop);
// Usable heat (Btu/s).
float caloaprove(float masa, float hpop, float htint);

}  // namespace autoclave
