// The program's only rounding rule: half away from zero, decided on the decimal text of the scaled
// value, as the reports print it. Results are rounded where they are stored, never in between.
#pragma once

namespace basToolsStd {

// x rounded half away from zero to n decimals. The scaled magnitude is lifted by 0.00001 before its
// 15-digit decimal text decides, so 2.675 (binary 2.67499…) gives 2.68; magnitudes below 10^-(n+1)
// give 0. Throws RunTimeError for a non-finite x.
double RoundHalfUp(double x, long n);

}  // namespace basToolsStd
