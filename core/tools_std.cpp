/*
 * Centres names in report fields and intersects lines for the geometry code. The angle form only
 * takes the tangent and hands over to the slope form; both turn a RunTimeError from the checked
 * arithmetic into false with zeroed outputs.
 */
#include "core/tools_std.h"

#include <cmath>

#include "core/checked.h"
#include "core/cp932.h"
#include "core/run_time_error.h"

namespace basToolsStd {
namespace {
// Below this a line counts as vertical, and two slopes as parallel.
constexpr double kLineTolerance = 0.001;

// Characters of a UTF-8 text (its code points).
long CharacterCount(const std::string& s) {
  long n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

std::string PadByWidth(const std::string& s, const std::string& t) {
  std::string bytes;
  if (!cp932::TryEncode(s, bytes)) return s;
  // A field of 20 characters and a name of 9 bytes give (20 - 9) / 2 = 5 blanks; the odd one is
  // dropped.
  const long k = (CharacterCount(t) - static_cast<long>(bytes.size())) / 2;
  return k > 0 ? std::string(k, ' ') + s : s;
}

bool IntersectLineAtAngle(double x1, double y1, double x2, double y2, double x0, double y0,
                          double angleRad, double& outX, double& outY) {
  double tn = 0;
  try {
    tn = checked::Tan(angleRad);
  } catch (const RunTimeError&) {
    outX = 0;
    outY = 0;
    return false;
  }
  return IntersectLineAtSlope(x1, y1, x2, y2, x0, y0, tn, outX, outY);
}

bool IntersectLineAtSlope(double x1, double y1, double x2, double y2, double x0, double y0,
                          double tn, double& outX, double& outY) {
  outX = 0;
  outY = 0;
  try {
    if (std::fabs(x2 - x1) <= kLineTolerance) {
      const double y = checked::Finite(y0 + tn * (x1 - x0));
      outX = x1;
      outY = y;
      return true;
    }
    const double s = checked::Div(y2 - y1, x2 - x1);
    if (std::fabs(s - tn) < kLineTolerance) return false;
    // Both lines' y set equal and solved for x. Through (0,0) and (2,2), s is 1; with (0,4) and tn
    // -1, x = 4 / 2 = 2 and y = 4 - 2 = 2.
    const double x = checked::Div(s * x1 - y1 - tn * x0 + y0, s - tn);
    const double y = checked::Finite(y0 + tn * (x - x0));
    outX = x;
    outY = y;
    return true;
  } catch (const RunTimeError&) {
    outX = 0;
    outY = 0;
    return false;
  }
}

}  // namespace basToolsStd
