#include "core/rounding.h"

#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/number_text.h"

namespace basToolsStd {

double RoundHalfUp(double x, long n) {
  const double a = std::fabs(checked::Finite(x));
  double m = 0;
  if (a >= 1 / std::pow(10.0, n + 1)) {
    const double p = std::pow(10.0, n);
    const double t = checked::Finite(a * p + 0.00001);
    const std::string s = number_text::General(t, 15);
    const auto point = s.find('.');
    if (point == std::string::npos || s.find('E') != std::string::npos) {
      m = t / p;  // a whole number at 15 significant digits: nothing left to decide
    } else {
      const char d = point + 1 < s.size() ? s[point + 1] : '0';
      m = (d >= '5' ? std::trunc(t + 1) : std::trunc(t)) / p;
    }
  }
  return x >= 0 ? m : -m;
}

}  // namespace basToolsStd
