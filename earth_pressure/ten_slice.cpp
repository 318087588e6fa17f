/*
 * Stateless arithmetic for the driver, which takes the levels first, then per level the thrust's
 * horizontal part and, from its increase over the level above, the slice intensity.
 */
#include "earth_pressure/ten_slice.h"

#include <cmath>

#include "core/angles.h"
#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"

using basToolsStd::RoundHalfUp;

namespace ten_slice {

std::array<double, kSlices + 1> Levels(double top, double bottom) {
  std::array<double, kSlices + 1> y{};
  y[0] = top;
  const double D = top - bottom;
  // Rounding can make heights differ: top 5, bottom 0.333 gives 4.533 and 4.067, so slices of
  // 0.467 and 0.466.
  for (int k = 1; k <= kSlices; ++k) y[k] = RoundHalfUp(top - D / kSlices * k, 3);
  return y;
}

double HorizontalThrust(double Pa, double deltaDeg, double jeiDeg) {
  return RoundHalfUp(checked::Finite(Pa * std::cos(ToRad(deltaDeg) + ToRad(jeiDeg))), 2);
}

double SliceIntensity(double deltaPah, double h) {
  // A vanishing slice would turn any change of thrust into an unbounded intensity.
  if (!(h > kMinSliceHeight)) {
    // The negated test brings a negative or NaN height here too.
    throw RunTimeError(kErrDivisionByZero, "slice of the ten-slice distribution has no height");
  }
  return RoundHalfUp(checked::Div(deltaPah, h), 2);
}

}  // namespace ten_slice
