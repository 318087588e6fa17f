// RoundHalfUp: the decimal-text rule, its lift of 0.00001, its threshold, and its independence of
// the process locale.
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <string>
#include <vector>

#include "core/run_time_error.h"

using basToolsStd::RoundHalfUp;

namespace {

void ExpectRoundingTable() {
  const struct {
    double x;
    long n;
    double want;
    const char* catches;
  } cases[] = {
      {2.675, 2, 2.68, "2.675 is 2.67499… in binary: plain x*100 rounding gives 2.67"},
      {1.005, 2, 1.01, "1.005 is 1.00499… in binary"},
      {-1.005, 2, -1.01, "negative values round away from zero"},
      {99.995, 2, 100, "carry through every digit"},
      {1234.5645, 2, 1234.56, "only the first discarded digit decides"},
      {12.3455, 3, 12.346, "three decimals"},
      {0.12345, 3, 0.123, "a digit below 5 truncates"},
      {0.5, 0, 1, "half rounds up, not to even"},
      {2.5, 0, 3, "round-half-to-even gives 2"},
      {-2.5, 0, -3, "floor(x + 0.5) gives -2"},
      {0.0049999, 2, 0.01, "the lifted value 0.5 reads as a half"},
      {0.004999, 2, 0, "the lifted value 0.49991 stays below the half"},
      {0.00049999, 3, 0.001, "the 15-digit text of the lifted value is 0.5"},
      {0.0009, 2, 0, "below 10^-(n+1): zero through the threshold"},
      {75 * 1.667, 2, 125.03, "125.025 in binary lies below the half; the lift takes it up"},
      {74.99999998, 2, 75, "a search result just below a round value"},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundHalfUp(c.x, c.n), c.want) << c.x << " to " << c.n << ": " << c.catches;
  }
  const double negativeZero = RoundHalfUp(-0.0004, 2);
  EXPECT_EQ(negativeZero, 0) << "a negative value below the threshold equals zero";
}

}  // namespace

TEST(RoundHalfUp, RoundsHalvesAwayFromZeroOnTheDecimalText) { ExpectRoundingTable(); }

TEST(RoundHalfUp, IgnoresALocaleThatWritesADecimalComma) {
  const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* set = nullptr;
  for (const char* name : candidates) {
    if ((set = std::setlocale(LC_ALL, name))) break;
  }
  if (!set) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectRoundingTable();
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(RoundHalfUp, ANonFiniteValueIsARunTimeError) {
  EXPECT_THROW(RoundHalfUp(INFINITY, 2), RunTimeError);
  EXPECT_THROW(RoundHalfUp(NAN, 2), RunTimeError);
}

TEST(RoundHalfUp, TheDecisionFromTheDoubleEqualsTheDecisionOnTheText) {
  using basToolsStd::rounding_detail::RoundScaled;
  // Values an engineer's results take (a few decimals, scaled by 10^2 or 10^3 and lifted), values
  // that sit just around a half, a whole number and the fast range's end, and a sweep of random
  // magnitudes: the fast decision must give the very double the text gives.
  std::vector<double> values;
  for (double whole : {0.0, 1.0, 7.0, 125.0, 99999.0, 123456789.0, 9999999999999.0}) {
    for (double frac : {0.0, 0.1, 0.49999999999, 0.4999999999999999, 0.5, 0.5000000000001, 0.9,
                        0.99999999999, 0.9999999999999999, 1e-13, 1e-11}) {
      values.push_back(whole + frac);
      values.push_back(std::nextafter(whole + frac, 0.0));
      values.push_back(std::nextafter(whole + frac, 1e300));
    }
  }
  std::uint64_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double u = static_cast<double>(state >> 11) / 9007199254740992.0;
    const double magnitude = std::pow(10.0, -1 + 15 * u);  // 0.1 to 10^14
    values.push_back(magnitude);
    values.push_back(std::round(magnitude * 1000) / 1000 * 100 + 0.00001);  // a 3-decimal value
  }
  for (double t : values) {
    if (t < 0.1) continue;  // the threshold keeps smaller lifted values away from the rule
    EXPECT_EQ(RoundScaled(t, false), RoundScaled(t, true)) << std::setprecision(17) << t;
  }
}
