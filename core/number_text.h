// Numbers to and from text, independent of the process locale (a GUI toolkit may set one that
// writes a decimal comma): std::to_chars / std::from_chars only.
#pragma once

#include <string>
#include <string_view>

namespace number_text {

// The general decimal text of x: at most `digits` significant digits, trailing zeros dropped, a
// point as separator, exponent form "1E-05" / "1.5E+15" below 1E-04 or from 10^digits on.
std::string General(double x, int digits = 15);

// Parses a whole decimal number: at most one sign, digits with an optional point (".6", "-.25",
// "0.6"), an optional exponent ("1E-05"). False when the text is not entirely such a number.
bool Parse(std::string_view text, double& value);

}  // namespace number_text
