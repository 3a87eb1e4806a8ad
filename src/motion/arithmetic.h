// Rounding as the scene uses it: to the nearest integer with halves away from zero, and
// truncation toward zero, both saturating instead of overflowing.
#pragma once

#include <climits>
#include <cmath>

namespace rotolamento {

inline int SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

inline int Round(double v) { return SaturateToInt(std::round(v)); }
inline int Trunc(double v) { return SaturateToInt(std::trunc(v)); }

// Pi as the program's formulas write it.
inline constexpr double kPi = 3.1415926536;

}  // namespace rotolamento
