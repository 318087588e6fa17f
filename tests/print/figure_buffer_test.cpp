// The figure buffer: its bounds are hard errors that leave the buffer as it was, and an element
// can refer only to points that exist.
#include "print/figure_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "figure_test_support.h"

using namespace basResOutPrnZ;

// Drives a buffer into its refusals from two sides: first by filling its lists until the next
// element does not fit, then by offering elements that are wrong in themselves. ErrorOf turns each
// refused call into an error number to compare, and the counts read afterwards show that the
// refusal stored nothing. Points have to be added first, because segments, arrows and circles name
// them by number, counting from 1.
TEST(FigureBuffer, EveryListTakesItsBoundAndFailsWithError9OnTheNextLeavingTheCountAlone) {
  FigureBuffer fig;
  // The returned number is asserted because the segments and arrows below rely on numbers 1 to 600
  // existing.
  for (long i = 1; i <= 600; ++i) ASSERT_EQ(fig.AddPoint(i, -i), i);
  EXPECT_EQ(ErrorOf([&] { fig.AddPoint(0, 0); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(fig.PointCount(), 600);
  EXPECT_EQ(fig.Point(600), (FigPoint{600, -600}));

  // The ends run from (1, 600) to (600, 1), so both stay within the existing points and, 601 being
  // odd, never coincide.
  for (long i = 1; i <= 600; ++i) fig.AddLine(i, 601 - i, 1);
  // Points 1 and 2 exist, so only the full list can cause this refusal.
  EXPECT_EQ(ErrorOf([&] { fig.AddLine(1, 2, 1); }), kErrSubscriptOutOfRange);
  for (long i = 1; i <= 500; ++i) fig.AddArrow(i, kArrowDown, 1);
  EXPECT_EQ(ErrorOf([&] { fig.AddArrow(1, kArrowDown, 1); }), kErrSubscriptOutOfRange);
  for (long i = 1; i <= 500; ++i) fig.AddText("A", 2, kTextHorizontal, 0, 0);
  EXPECT_EQ(ErrorOf([&] { fig.AddText("A", 2, kTextHorizontal, 0, 0); }), kErrSubscriptOutOfRange);
  fig.AddRect({1, 2, 3, 4});
  fig.AddRect({1, 2, 3, 4});
  EXPECT_EQ(ErrorOf([&] { fig.AddRect({1, 2, 3, 4}); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(fig.Lines().size(), 600u);
  EXPECT_EQ(fig.Arrows().size(), 500u);
  EXPECT_EQ(fig.Texts().size(), 500u);
  EXPECT_EQ(fig.Rects().size(), 2u);
}

TEST(FigureBuffer, RefusesWhatWouldWriteABrokenFigureFile) {
  FigureBuffer fig;
  fig.AddPoint(0, 0);
  fig.AddPoint(10, 0);
  const double inf = std::numeric_limits<double>::infinity();
  // The lambdas hold fig by reference: all cases act on the one buffer, whose counts are checked
  // after the loop.
  const struct {
    std::function<void()> add;
    int error;
    const char* catches;
  } cases[] = {
      {[&] { fig.AddLine(1, 3, 1); }, kErrSubscriptOutOfRange, "a segment to a point not yet made"},
      {[&] { fig.AddLine(0, 1, 1); }, kErrSubscriptOutOfRange, "point number 0"},
      {[&] { fig.AddArrow(-1, kArrowUp, 1); }, kErrSubscriptOutOfRange, "a negative point number"},
      {[&] { fig.AddCircle(5, 1, 1); }, kErrSubscriptOutOfRange, "a circle round no point"},
      {[&] { fig.AddPoint(inf, 0); }, kErrOverflow, "an infinite coordinate written as inf"},
      {[&] { fig.AddPoint(0, std::nan("")); }, kErrInvalidCall, "a NaN coordinate written as nan"},
      {[&] { fig.AddText("a\r\nb", 2, kTextHorizontal, 0, 0); }, kErrInvalidCall,
       "a line break would end the text's line in the file"},
      {[&] { fig.AddText("a", 2, 2, 0, 0); }, kErrInvalidCall, "an anchor with no extents rule"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.add), c.error) << c.catches;
  EXPECT_EQ(fig.PointCount(), 2);
  EXPECT_TRUE(fig.Lines().empty() && fig.Arrows().empty() && fig.Texts().empty());
  EXPECT_EQ(ErrorOf([&] { fig.Point(3); }), kErrSubscriptOutOfRange);
}
