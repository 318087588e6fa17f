// Numbers to and from text without the process locale.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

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

TEST(NumberText, ParsesEveryFormTheFilesHold) {
  const struct {
    const char* text;
    double want;
  } cases[] = {{".6", 0.6}, {"-.25", -0.25}, {"1E-05", 1e-5}, {"0.6", 0.6}, {"+3", 3}, {"-0", 0}};
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_TRUE(number_text::Parse(c.text, v)) << c.text;
    EXPECT_EQ(v, c.want) << c.text;
  }
  for (const char* bad :
       {"", "1,5", "abc", "1.5x", " 1", "inf", "nan", "+", "+-9", "+-00", "++1"}) {
    double v = 42;
    EXPECT_FALSE(number_text::Parse(bad, v)) << bad;
    EXPECT_EQ(v, 42) << "a refused text leaves the value alone: " << bad;
  }
}

TEST(NumberText, IgnoresALocaleThatWritesADecimalComma) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  double v = 0;
  EXPECT_EQ(number_text::General(1.5), "1.5");
  EXPECT_TRUE(number_text::Parse("1.5", v));
  EXPECT_EQ(v, 1.5);
  std::setlocale(LC_ALL, previous.c_str());
}
