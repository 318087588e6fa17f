// Numbers to and from text, independent of the process locale (a GUI toolkit may set one that
// writes a decimal comma): std::to_chars / std::from_chars only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace number_text {

// The general decimal text of x: at most `digits` significant digits, trailing zeros dropped, a
// point as separator, exponent form "1E-05" / "1.5E+15" below 1E-04 or from 10^digits on. Every
// finite x gets a text that reads back as a finite double: next to the largest double, where
// rounding would carry past it (1.7976931348623157E+308 to 1.79769313486232E+308), the digits
// are cut toward zero instead (1.79769313486231E+308).
std::string General(double x, int digits = 15);

// The same digits as General, written out without an exponent ("1E-05" is "0.00001", "1.5E+15"
// is "1500000000000000"): a value of finite x written in full that reads back as General's.
std::string Plain(double x, int digits = 15);

// Room FixedRounded needs for `decimals` decimals: the 309 whole digits of the largest double, a
// sign, the point and the decimals.
constexpr std::size_t FixedChars(int decimals) {
  return 312 + static_cast<std::size_t>(decimals > 0 ? decimals : 0);
}

// The fixed-point text with `decimals` decimals (0 to 22) of a value rounded to them by
// basToolsStd::RoundHalfUp, written into buffer (FixedChars(decimals) bytes): the text
// std::to_chars gives for it, "-" before a negative value, none before a zero. A value of fewer
// than 13 digits in all is written from its whole number of last decimals, which the rounding made
// exact, without to_chars' general digit search. Empty when buffer is too small.
std::string_view FixedRounded(double rounded, int decimals, char* buffer, std::size_t size);

// Parses a whole decimal number: at most one sign, digits with an optional point (".6", "-.25",
// "0.6"), an optional exponent ("1E-05"). False when the text is not entirely such a number.
bool Parse(std::string_view text, double& value);

}  // namespace number_text
