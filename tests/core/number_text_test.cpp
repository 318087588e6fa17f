// Numbers to and from text without the process locale.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/rounding.h"

// General keeps at most 15 significant digits, which is why 0.1 + 0.2, stored as
// 0.30000000000000004, comes out as "0.3". The rows also fix where the exponent form takes over:
// 0.0001 and the 15-digit integer stay plain, while 1e-5 and the 16-digit 1.5e15 do not.
TEST(NumberText, WritesTheGeneralDecimalForm) {
  const struct {
    double x;
    const char* want;
  } cases[] = {
      {6, "6"},           {1.5, "1.5"},
      {-2.25, "-2.25"},   {0.23, "0.23"},
      {0.345, "0.345"},   {1e-5, "1E-05"},
      {0.0001, "0.0001"}, {1.5e15, "1.5E+15"},
      {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text::General(c.x), c.want) << c.x;
}

TEST(NumberText, WritesEveryFiniteValueInAFormThatReadsBackWithOrWithoutExponent) {
  const double largest = std::numeric_limits<double>::max();
  const std::string largestDigits = "179769313486231" + std::string(294, '0');  // 309 digits
  // Each row gives the two texts for one value. They may differ only in notation, so there is a
  // single back value, which is not x wherever digits beyond the 15th were rounded away.
  const struct {
    double x;
    const char* general;
    std::string plain;
    double back;  // what both texts read back as
    const char* catches;
  } cases[] = {
      {largest, "1.79769313486231E+308", largestDigits, 1.79769313486231e308,
       "rounding to 15 digits would carry past the largest double (…232E+308 does not read back)"},
      {-largest, "-1.79769313486231E+308", "-" + largestDigits, -1.79769313486231e308,
       "the same at the negative end"},
      {1.79769313486231e308, "1.79769313486231E+308", largestDigits, 1.79769313486231e308,
       "the largest 15-digit value in range is written as it is"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324",
       "0." + std::string(323, '0') + "494065645841247", 4.94065645841247e-324,
       "the smallest subnormal"},
      {1e-5, "1E-05", "0.00001", 1e-5, "a small value: exponent, or zeros after the point"},
      {-2.5e-7, "-2.5E-07", "-0.00000025", -2.5e-7, "negative and small"},
      {1.5e15, "1.5E+15", "1500000000000000", 1.5e15, "a large value: exponent, or zeros"},
      {123456789012345678.0, "1.23456789012346E+17", "123456789012346000", 1.23456789012346e17,
       "digits beyond the 15th are rounded, written out as zeros"},
      {999999999999999.75, "1E+15", "1000000000000000", 1e15, "rounding carries into a new digit"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_text::General(c.x), c.general) << c.catches;
    EXPECT_EQ(number_text::Plain(c.x), c.plain) << c.catches;
    for (const std::string& text : {std::string(c.general), c.plain}) {
      double back = 0;
      ASSERT_TRUE(number_text::Parse(text, back)) << text << ": " << c.catches;
      // Compared exactly: a tolerance of a few units in the last place, as EXPECT_DOUBLE_EQ
      // allows, would accept 0 for the smallest subnormal.
      EXPECT_EQ(back, c.back) << text << ": " << c.catches;
    }
  }
  EXPECT_EQ(number_text::Plain(1.5), "1.5") << "no exponent: General's text as it stands";
  EXPECT_EQ(number_text::Plain(-0.25), "-0.25");
}

TEST(NumberText, ParsesEveryFormTheFilesHold) {
  const struct {
    const char* text;
    double want;
  } cases[] = {{".6", 0.6}, {"-.25", -0.25}, {"1E-05", 1e-5}, {"0.6", 0.6}, {"+3", 3}, {"-0", 0}};
  for (const auto& c : cases) {
    // -99 is none of the wanted values, so a Parse that returned true without storing a number
    // would fail on the next check.
    double v = -99;
    EXPECT_TRUE(number_text::Parse(c.text, v)) << c.text;
    // -0 and 0 compare equal here, so the row "-0" checks that the text is accepted, not the sign
    // of the zero.
    EXPECT_EQ(v, c.want) << c.text;
  }
  // The whole text has to be a number: "1.5x" and "1,5" begin with one and are still refused. In
  // "+-9" a reader that merely dropped the leading plus would be left with a valid -9.
  for (const char* bad :
       {"", "1,5", "abc", "1.5x", " 1", "inf", "nan", "+", "+-9", "+-00", "++1"}) {
    double v = 42;
    EXPECT_FALSE(number_text::Parse(bad, v)) << bad;
    EXPECT_EQ(v, 42) << "a refused text leaves the value alone: " << bad;
  }
}

TEST(NumberText, IgnoresALocaleThatWritesADecimalComma) {
  // With a null pointer setlocale only reports the current locale. The name is copied into a
  // string because the setlocale calls that follow may overwrite the storage it points to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // A refused setlocale changes nothing, so skipping here leaves no locale to restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  double v = 0;
  // EXPECT rather than ASSERT throughout: an ASSERT that failed would leave the test before the
  // last line and keep the decimal comma for the tests run after it.
  EXPECT_EQ(number_text::General(1.5), "1.5");
  EXPECT_TRUE(number_text::Parse("1.5", v));
  EXPECT_EQ(v, 1.5);
  std::setlocale(LC_ALL, previous.c_str());
}

namespace {

// What to_chars writes for a value RoundHalfUp rounded: the reference the fast form must match.
std::string ToCharsFixed(double rounded, int decimals) {
  // The largest double has 309 digits before the point; with the point and the 7 decimals used at
  // most below, that is 317 characters.
  char buffer[400];
  // The sign is taken off here and put back only for values below zero, so a negative zero is
  // written without a minus.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded),
                               std::chars_format::fixed, decimals);
  return (rounded < 0 ? "-" : "") + std::string(buffer, r.ptr);
}

// Rounds first and then writes, the order FixedRounded is used in: 0.125 lies exactly halfway
// between two decimals, and rounding it up to 0.13 is RoundHalfUp's work. The text is returned as
// a string of its own because the buffer ends with this function.
std::string Fixed(double x, int decimals) {
  char buffer[number_text::FixedChars(22)];
  return std::string(number_text::FixedRounded(basToolsStd::RoundHalfUp(x, decimals), decimals,
                                               buffer, sizeof buffer));
}

}  // namespace

TEST(NumberText, WritesARoundedValueWithItsDecimalsAsToCharsDoes) {
  const struct {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {0.05, 2, "0.05"},
      {12.3, 2, "12.30"},
      {-3.14159, 3, "-3.142"},
      {0, 6, "0.000000"},
      {-0.0004, 3, "0.000"},  // rounds to zero: no sign
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.125, 2, "0.13"},
      {1234567.891, 3, "1234567.891"},  // 10^9 units of the last decimal: written from them
      {123456789.123456, 6, "123456789.123456"},  // 10^14 units: to_chars' own digits
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.x, c.decimals), c.text) << c.x;
  EXPECT_EQ(Fixed(1e300, 2), ToCharsFixed(1e300, 2)) << "every digit of the largest magnitudes";

  // Values of every magnitude a report or a figure prints, and far beyond.
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> mantissa(0, 10);
  long differ = 0;
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(random() % 8);
    // The exponent runs from -12 to 17, so magnitudes reach up to 10^18. With 7 decimals that is
    // 10^25 units of the last decimal, more than a 64-bit integer holds.
    double x = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 30) - 12);
    if (random() % 2) x = -x;
    const double rounded = basToolsStd::RoundHalfUp(x, decimals);
    // Differences are counted and checked once after the loop; an EXPECT in here could print up to
    // 200000 failures. A value that rounds to zero is expected without a sign, whichever side it
    // came from.
    if (Fixed(x, decimals) != ToCharsFixed(rounded == 0 ? 0 : rounded, decimals)) ++differ;
  }
  EXPECT_EQ(differ, 0);

  // "1.5" itself would fit into 8 characters. The refusal goes by the room the largest value would
  // need, so it does not depend on the number being written.
  char small[8];
  EXPECT_EQ(number_text::FixedRounded(1.5, 1, small, sizeof small), "")
      << "a buffer too small for the largest value is refused, not overrun";
}
