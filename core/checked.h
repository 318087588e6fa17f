// Checked arithmetic: the operations that fail silently in floating point (a division by zero, the
// square root of a negative, an inverse trigonometric call outside its domain, an overflow to inf
// or an invalid NaN) throw RunTimeError here instead. Calculation code routes every such operation
// through these helpers, so a degenerate design ends its Calc with an error number, never a NaN.
#pragma once

#include <cmath>
#include <memory>

#include "core/run_time_error.h"

namespace checked {

// Throws the error of a non-finite value: kErrInvalidCall for NaN, kErrOverflow for ±inf.
[[noreturn]] void ThrowNotFinite(double x);

// x itself when it is finite; kErrOverflow for ±inf, kErrInvalidCall for NaN. Inline: the
// calculation tests nearly every value it forms.
inline double Finite(double x) {
  if (!std::isfinite(x)) ThrowNotFinite(x);
  return x;
}

// Throws kErrDivisionByZero.
[[noreturn]] void ThrowDivisionByZero();

// a / b; kErrDivisionByZero when b is 0 (0/0 included), kErrOverflow when the quotient is not
// finite. Inline as Finite: the calculation divides in nearly every formula.
inline double Div(double a, double b) {
  Finite(a);
  Finite(b);
  if (b == 0) ThrowDivisionByZero();
  return Finite(a / b);
}

// sqrt(x); kErrInvalidCall when x < 0.
double Sqrt(double x);

// asin(x), acos(x); kErrInvalidCall when |x| > 1.
double Asin(double x);
double Acos(double x);

// atan(x) of a finite x, atan2(y, x) with (0, 0) a division failure.
double Atan(double x);
double Atan2(double y, double x);

// tan(x), cos(x), sin(x), checked finite (tan of an angle near 90° is large but finite).
double Tan(double x);

// base^exponent; kErrInvalidCall for a negative base with a fractional exponent, kErrOverflow for
// inf.
double Pow(double base, double exponent);

// The item of a collection at a 1-based position; kErrObjectMissing when there is none there.
template <class Col>
auto Item(const Col& col, long index) -> decltype(col.Item(index)) {
  auto item = col.Item(index);
  if (!item) throw RunTimeError(kErrObjectMissing, "no item at that position");
  return item;
}

// The same item itself, valid while the collection keeps it, for a reader that only looks at it.
template <class Col>
const auto& At(const Col& col, long index) {
  const auto* item = col.Find(index);
  if (!item) throw RunTimeError(kErrObjectMissing, "no item at that position");
  return *item;
}

// The Error of a calculation object that must have succeeded: a failed object is a failure of the
// step that relies on it, with the object's own number.
inline void Succeeded(int error) {
  if (error != 0) throw RunTimeError(error, "a calculation it relies on failed");
}

// An object that must exist; kErrObjectMissing when the pointer is empty.
template <class P>
const P& Present(const P& p) {
  if (!p) throw RunTimeError(kErrObjectMissing, "missing object");
  return p;
}

}  // namespace checked
