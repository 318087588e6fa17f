// The program's only rounding rule: half away from zero, decided on the decimal text of the scaled
// value, as the reports print it. Results are rounded where they are stored, never in between.
#pragma once

namespace basToolsStd {

// x rounded half away from zero to n decimals. The scaled magnitude is lifted by 0.00001 before its
// 15-digit decimal text decides, so 2.675 (binary 2.67499…) gives 2.68; magnitudes below 10^-(n+1)
// give 0. Throws RunTimeError for a non-finite x.
double RoundHalfUp(double x, long n);

namespace rounding_detail {
// The decision on a lifted, scaled magnitude t >= 0: the first decimal of t's 15-digit text rounds
// it to a whole number (a text without decimals keeps t). Decided from the double where the text
// cannot differ, from the text itself near a half, a whole number, or beyond 10^13, or always
// when byTextOnly (the reference the fast decision is tested against).
double RoundScaled(double t, bool byTextOnly);
}  // namespace rounding_detail

}  // namespace basToolsStd
