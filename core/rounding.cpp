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

}  // namespace

double RoundHalfUp(double x, long n) {
  const double a = std::fabs(checked::Finite(x));
  double m = 0;
  if (a >= 1 / PowerOfTen(n + 1)) {
    const double p = PowerOfTen(n);
    const double t = checked::Finite(a * p + 0.00001);
    // The general decimal text of t at 15 significant digits (number_text::General's form), made
    // in place: every stored result passes through here.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, t, std::chars_format::general, 15).ptr;
    const std::string_view s(buffer, end - buffer);
    const auto point = s.find('.');
    if (point == std::string_view::npos || s.find('e') != std::string_view::npos) {
      m = t / p;  // a whole number at 15 significant digits: nothing left to decide
    } else {
      const char d = point + 1 < s.size() ? s[point + 1] : '0';
      m = (d >= '5' ? std::trunc(t + 1) : std::trunc(t)) / p;
    }
  }
  return x >= 0 ? m : -m;
}

}  // namespace basToolsStd
