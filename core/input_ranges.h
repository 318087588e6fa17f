// The range of a numeric input as its dialog box lets it be typed, and the most rows a dialog lets
// a design hold. A design read from a file may hold any value; the calculation takes one only
// within its range, since the report prints every input and result in fields laid out for them.
// The range of each input field is in its row of core/input_fields.h.
#pragma once

struct InputRange {
  double Minimum = 0;
  double Maximum = 0;
  // True for a value from Minimum to Maximum, both included; false for NaN.
  constexpr bool Holds(double value) const { return value >= Minimum && value <= Maximum; }
};

namespace input_ranges {

// Rows of a distribution and other loads.
inline constexpr long kMaxRows = 10;

}  // namespace input_ranges
