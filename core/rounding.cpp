#include "core/rounding.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/checked.h"

namespace basToolsStd {

namespace {

// 10^k, exact for k up to 22; pow gives the same doubles, this is only faster.
double PowerOfTen(long k) {
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (k >= 0 && k <= 22) return kExact[k];
  return std::pow(10.0, k);
}

// Below this the fraction of a lifted value is read from the double itself: the 15-digit text of
// t moves its digits by at most t·10^-14, so a fraction farther than kTextReach·max(t, 1) from 0,
// 0.5 and 1 reads the same first decimal, and is neither shown as a whole number nor carried.
constexpr double kFastLimit = 1e13;
constexpr double kTextReach = 1e-12;

// The rule on the text: the first decimal of t's 15-digit general text decides; a text without
// one (a whole number, or exponent form) leaves t as it is.
double ScaledByText(double t) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, t, std::chars_format::general, 15).ptr;
  const std::string_view s(buffer, end - buffer);
  const auto point = s.find('.');
  if (point == std::string_view::npos || s.find('e') != std::string_view::npos) return t;
  const char d = point + 1 < s.size() ? s[point + 1] : '0';
  return d >= '5' ? std::trunc(t + 1) : std::trunc(t);
}

}  // namespace

namespace rounding_detail {

double RoundScaled(double t, bool byTextOnly) {
  if (!byTextOnly && t < kFastLimit) {
    const double whole = std::trunc(t);
    const double f = t - whole;  // exact: t < 2^52
    const double reach = kTextReach * (t > 1 ? t : 1);
    if (f > reach && f < 1 - reach && std::fabs(f - 0.5) > reach) {
      return f > 0.5 ? whole + 1 : whole;
    }
  }
  return ScaledByText(t);
}

}  // namespace rounding_detail

double RoundHalfUp(double x, long n) {
  const double a = std::fabs(checked::Finite(x));
  double m = 0;
  if (a >= 1 / PowerOfTen(n + 1)) {
    const double p = PowerOfTen(n);
    const double t = checked::Finite(a * p + 0.00001);
    m = rounding_detail::RoundScaled(t, false) / p;
  }
  return x >= 0 ? m : -m;
}

}  // namespace basToolsStd
