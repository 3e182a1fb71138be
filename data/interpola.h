#pragma once

namespace autoclave {

// Ordinate at X of the straight line through (x1, y1) and (x2, y2); beyond
// the two points it extrapolates along the same line. Raises the division
// by zero (or invalid operation) error when x1 equals x2.
float interpola(float x1, float x2, float y1, float y2, float X);

}  // namespace autoclave
