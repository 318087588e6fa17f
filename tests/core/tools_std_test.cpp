// PadByWidth centres names by CP932 bytes; IntersectLineAtAngle meets two lines.
#include "core/tools_std.h"

#include <gtest/gtest.h>

#include "core/angles.h"

using basToolsStd::IntersectLineAtAngle;
using basToolsStd::PadByWidth;

TEST(PadByWidth, CentresByBytesInTheTwelveCharacterField) {
  // The field is 12 wide: the two & signs and the ten blanks between them.
  const std::string field = "&          &";
  EXPECT_EQ(PadByWidth("躯体自重", field), "  躯体自重") << "8 bytes: (12 - 8) div 2 = 2 blanks";
  // Twelve double-byte characters take 24 bytes, so there is no room left to share out.
  EXPECT_EQ(PadByWidth("一二三四五六七八九十一二", field), "一二三四五六七八九十一二")
      << "wider than the field: unchanged, never cut";
  // Half of the 12 free places go in front and nothing is added behind, hence 6 blanks.
  EXPECT_EQ(PadByWidth("", field), "      ");
  EXPECT_EQ(PadByWidth("ABC", field), "    ABC") << "(12 - 3) div 2 = 4, the fraction cut";
}

TEST(IntersectLineAtAngle, MeetsOrReportsParallelLines) {
  double x = -1, y = -1;
  // The first line runs through (0, 0) and (1, 1), the second through (0, 1) at angle 0, so they
  // meet where y = 1.
  EXPECT_TRUE(IntersectLineAtAngle(0, 0, 1, 1, 0, 1, 0, x, y));
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  // The exact crossing would be at x = 0.0001; taken as vertical, the line gives x = 0.
  EXPECT_TRUE(IntersectLineAtAngle(0, 0, 0.0005, 5, 2, 1, 0, x, y))
      << "steep line counts as vertical";
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_FALSE(IntersectLineAtAngle(0, 0, 1, 1, 0, 1, kPi / 4, x, y)) << "parallel";
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Values other than 0 are put back so that the zeros below can only come from the call.
  x = y = -1;
  EXPECT_FALSE(IntersectLineAtAngle(0, 0, 0.01, 1e307, 2, 1, 0, x, y))
      << "slope 1e307 / 0.01 overflows: no intersection, not an infinite one";
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(Angles, ConvertWithTheFixedPi) {
  EXPECT_EQ(ToRad(180), 3.141592654);
  EXPECT_EQ(ToDeg(3.141592654), 180);
  EXPECT_EQ(ToRad(30), 30 * 3.141592654 / 180) << "one expression, one bit pattern";
}
