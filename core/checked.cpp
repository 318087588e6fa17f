/*
 * Tests each argument before the library call so that a domain error throws with its own number;
 * Finite comes first because NaN compares false with every bound and would slip past the range
 * tests.
 */
#include "core/checked.h"

#include <cmath>

namespace checked {

void ThrowNotFinite(double x) {
  if (std::isnan(x)) throw RunTimeError(kErrInvalidCall, "invalid operation");
  throw RunTimeError(kErrOverflow, "overflow");
}

void ThrowDivisionByZero() { throw RunTimeError(kErrDivisionByZero, "division by zero"); }

double Sqrt(double x) {
  if (Finite(x) < 0) throw RunTimeError(kErrInvalidCall, "square root of a negative number");
  return std::sqrt(x);
}

double Asin(double x) {
  // Nothing is clamped: a ratio that rounding leaves just above 1 throws too.
  if (std::fabs(Finite(x)) > 1) throw RunTimeError(kErrInvalidCall, "asin outside [-1, 1]");
  return std::asin(x);
}

double Acos(double x) {
  if (std::fabs(Finite(x)) > 1) throw RunTimeError(kErrInvalidCall, "acos outside [-1, 1]");
  return std::acos(x);
}

double Atan(double x) { return std::atan(Finite(x)); }

double Atan2(double y, double x) {
  Finite(y);
  Finite(x);
  // std::atan2 would return 0 or ±π here without any error.
  if (x == 0 && y == 0) throw RunTimeError(kErrDivisionByZero, "atan2 of (0, 0)");
  return std::atan2(y, x);
}

double Tan(double x) { return Finite(std::tan(Finite(x))); }

double Pow(double base, double exponent) {
  Finite(base);
  Finite(exponent);
  // A whole exponent passes: (-2)^3 gives -8, while (-2)^0.5 throws.
  if (base < 0 && exponent != std::trunc(exponent)) {
    throw RunTimeError(kErrInvalidCall, "fractional power of a negative number");
  }
  // Tested before std::pow, whose inf for 0^-1 would be reported as an overflow.
  if (base == 0 && exponent < 0) throw RunTimeError(kErrDivisionByZero, "negative power of zero");
  return Finite(std::pow(base, exponent));
}

}  // namespace checked
