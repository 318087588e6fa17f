// Dimension lines and load arrows: what each call appends, point by point, against layouts
// worked out by hand from the measured points, offset, row and the settings.
#include "print/dimension_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_test_support.h"

using namespace basResOutPrnZ;

namespace {

// A structure figure's state (pitch 7.5, gaps 1, line style 1, text style 2 at 200 twips) whose
// drawing holds the given points.
FigureState WithPoints(std::initializer_list<FigPoint> points) {
  // Points are numbered from 1 in list order, so with two measured points a call's own points
  // start at number 3.
  FigureState f;
  f.TextStyles = ExampleTextStyles();
  f.Dim = kStructureFigureDimensions;
  for (const FigPoint& p : points) f.Fig.AddPoint(p.X, p.Y);
  return f;
}

// The points from number `first` on.
std::vector<FigPoint> PointsFrom(const FigureBuffer& fig, long first) {
  // Point numbers count from 1 and the vector from 0, so first = 3 skips two elements. `first`
  // must lie between 1 and the point count + 1, or the range leaves the vector.
  return {fig.Points().begin() + (first - 1), fig.Points().end()};
}

}  // namespace

TEST(AddDimensionAbove, MeasuresA40mmBaseOnRow2WithSixPointsThreeSegmentsTwoArrowsAndItsText) {
  FigureState f = WithPoints({{0, 0}, {40, 0}});
  AddDimensionAbove(f, 1, 2, 10, 2, "2350", "11111U");
  // Row 2: the line at 10 + 7.5 = 17.5; extension lines from 1 above each point to 1 beyond.
  EXPECT_EQ(PointsFrom(f.Fig, 3),
            (std::vector<FigPoint>{{0, 1}, {0, 17.5}, {0, 18.5}, {40, 1}, {40, 17.5}, {40, 18.5}}));
  // Numbered from the call's first point, 3: 1–3, 4–6, 2–5 are points 3–5, 6–8, 4–7.
  EXPECT_EQ(f.Fig.Lines(), (std::vector<FigLine>{{3, 5, 1}, {6, 8, 1}, {4, 7, 1}}));
  // The arrowheads sit on the two ends of the dimension line and point outward: left at x = 0,
  // right at x = 40.
  EXPECT_EQ(f.Fig.Arrows(), (std::vector<FigArrow>{{4, kArrowLeft, 1}, {7, kArrowRight, 1}}));
  // "2350" in style 2: four single-byte characters, w = 2 × 3.5278; "U" sets it on the line + 1.
  const double w = 2 * kSize200Mm;
  // An assertion rather than an expectation, because indexing an empty text list below would be
  // undefined.
  ASSERT_EQ(f.Fig.Texts().size(), 1u);
  // The text is centred by its start: w = 7.0556, so it begins at (40 − 7.0556) / 2 = 16.4722.
  EXPECT_EQ(f.Fig.Texts()[0], (FigText{"2350", 2, kTextHorizontal, (40 - w) / 2, 18.5}));
}

TEST(AddDimensionAbove, FlagsSwitchOffPartsButNeverThePointsOrTheText) {
  const struct {
    const char* flags;
    std::vector<FigLine> lines;
    std::vector<FigArrow> arrows;
    double textY;
    const char* catches;
  } cases[] = {
      {"00111U",
       {{4, 7, 1}},
       {{4, kArrowLeft, 1}, {7, kArrowRight, 1}},
       18.5,
       "no extension lines: only the dimension line and both arrows"},
      {"01111U",
       {{6, 8, 1}, {4, 7, 1}},
       {{4, kArrowLeft, 1}, {7, kArrowRight, 1}},
       18.5,
       "extension line 2 without extension line 1"},
      {"11100",
       {{3, 5, 1}, {6, 8, 1}, {4, 7, 1}},
       {},
       17.5 - 1 - kSize200Mm,
       "no arrows, and without U the text hangs below the line"},
      {"1", {{3, 5, 1}}, {}, 17.5 - 1 - kSize200Mm, "missing characters are off"},
      {"X1X1X",
       {{6, 8, 1}},
       {{4, kArrowLeft, 1}},
       17.5 - 1 - kSize200Mm,
       "only \"1\" switches a part on"},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh state: the expected lines and arrows count on the appended points
    // being numbers 3 to 8.
    FigureState f = WithPoints({{0, 0}, {40, 0}});
    AddDimensionAbove(f, 1, 2, 10, 2, "2350", c.flags);
    // The 2 measured points plus 6 appended ones, whatever the flags say; the numbering within a
    // dimension therefore does not shift when a part is off.
    EXPECT_EQ(f.Fig.PointCount(), 8) << c.catches;
    EXPECT_EQ(f.Fig.Lines(), c.lines) << c.catches;
    EXPECT_EQ(f.Fig.Arrows(), c.arrows) << c.catches;
    ASSERT_EQ(f.Fig.Texts().size(), 1u) << c.catches;
    EXPECT_DOUBLE_EQ(f.Fig.Texts()[0].Y, c.textY) << c.catches;
  }
}

TEST(AddDimensionLeft, MeasuresA30mmHeightWithAVerticalTextLeftOfTheLine) {
  FigureState f = WithPoints({{0, 0}, {0, 30}});
  // Row 1 adds no pitch, so the line lies at the offset −10 itself. The gaps point left, away from
  // the drawing: −1 beside the points and −11 past the line.
  AddDimensionLeft(f, 1, 2, -10, 1, "H = 3000", "11111U");
  EXPECT_EQ(PointsFrom(f.Fig, 3),
            (std::vector<FigPoint>{{-1, 0}, {-10, 0}, {-11, 0}, {-1, 30}, {-10, 30}, {-11, 30}}));
  EXPECT_EQ(f.Fig.Lines(), (std::vector<FigLine>{{3, 5, 1}, {6, 8, 1}, {4, 7, 1}}));
  EXPECT_EQ(f.Fig.Arrows(), (std::vector<FigArrow>{{4, kArrowDown, 1}, {7, kArrowUp, 1}}));
  // A vertical text runs along y, so its width of 14.1112 is centred in the height: it starts at
  // (30 − 14.1112) / 2 = 7.9444.
  const double w = 4 * kSize200Mm;  // eight single-byte characters
  EXPECT_EQ(f.Fig.Texts()[0], (FigText{"H = 3000", 2, kTextVertical, -11, (30 - w) / 2}));
}

TEST(AddDimension, BelowAndRightStepAwayFromTheDrawingAndTheirGapsPointOutward) {
  // Row 2 with pitch 7.5: below at -10 - 7.5, right at 50 + 7.5.
  FigureState below = WithPoints({{0, 0}, {40, -5}});
  // The measured points differ in height: each extension line starts 1 below its own point (−1 and
  // −6), while both end at the same −18.5.
  AddDimensionBelow(below, 1, 2, -10, 2, "40", "11111U");
  EXPECT_EQ(
      PointsFrom(below.Fig, 3),
      (std::vector<FigPoint>{{0, -1}, {0, -17.5}, {0, -18.5}, {40, -6}, {40, -17.5}, {40, -18.5}}));
  // "U" keeps its meaning below the drawing: −17.5 + 1, on the side toward the drawing here.
  EXPECT_EQ(below.Fig.Texts()[0].Y, -16.5) << "U: above the line by the gap";

  FigureState right = WithPoints({{40, 0}, {40, 20}});
  // Five flags only: every line and arrow is on, and the missing sixth puts the text on the other
  // side of the line.
  AddDimensionRight(right, 1, 2, 50, 2, "20", "11111");
  EXPECT_EQ(
      PointsFrom(right.Fig, 3),
      (std::vector<FigPoint>{{41, 0}, {57.5, 0}, {58.5, 0}, {41, 20}, {57.5, 20}, {58.5, 20}}));
  EXPECT_EQ(right.Fig.Texts()[0].X, 57.5 + 1 + kSize200Mm)
      << "without U a vertical text stands right of the line, its height away";
  EXPECT_EQ(right.Fig.Texts()[0].Anchor, kTextVertical);
}

TEST(AddDimension, FailsWithError9ForAMissingPointOrAStyleOutside1To2) {
  FigureState f = WithPoints({{0, 0}, {40, 0}});
  EXPECT_EQ(ErrorOf([&] { AddDimensionAbove(f, 1, 3, 10, 1, "a", "11111U"); }),
            kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { AddDimensionLeft(f, 0, 1, 10, 1, "a", "11111U"); }),
            kErrSubscriptOutOfRange);
  // The points 1 and 2 used next exist, so only the text style can cause this failure.
  f.Dim.gDimTextStyle = 3;
  EXPECT_EQ(ErrorOf([&] { AddDimensionBelow(f, 1, 2, 10, 1, "a", "11111U"); }),
            kErrSubscriptOutOfRange);
  // One check covers all three calls, since they share the same state.
  EXPECT_EQ(f.Fig.PointCount(), 2) << "nothing is appended before the failure";
}

TEST(AddLoadArrows, ArrowsEvery2mmFromTheStartAndNoneAtTheFarEnd) {
  const struct {
    double width;
    std::vector<double> arrowsAt;  // x of each arrow, from x0 = 5
    const char* catches;
  } cases[] = {
      {10, {5, 7, 9, 11, 13}, "five arrows over 10 mm: x0 + 10 is not below x0 + 10"},
      {1, {5}, "one arrow over 1 mm"},
      {0, {5}, "a width of 0 still marks the load at its start"},
  };
  for (const auto& c : cases) {
    FigureBuffer fig;
    fig.AddPoint(5, 20);
    AddLoadArrows(fig, 1, 5.0, c.width, 1, 2.0, 0);
    // The loop below indexes by the expected count, so a different number of arrows must end the
    // test here.
    ASSERT_EQ(fig.Arrows().size(), c.arrowsAt.size()) << c.catches;
    EXPECT_EQ(fig.Point(2), (FigPoint{5, 25})) << "the top line starts 5 mm above the point";
    EXPECT_EQ(fig.Point(3), (FigPoint{5 + c.width, 25})) << c.catches;
    EXPECT_EQ(fig.Lines()[0], (FigLine{2, 3, 1}));
    for (std::size_t i = 0; i < c.arrowsAt.size(); ++i) {
      // Point 1 is the load's, 2 and 3 the top line's, then each arrow adds its upper end and its
      // tip: arrow i = 2 has points 8 and 9.
      const long tip = 5 + 2 * static_cast<long>(i);  // points 4, 5 are the first arrow's pair
      EXPECT_EQ(fig.Point(tip - 1), (FigPoint{c.arrowsAt[i], 25})) << c.catches;
      EXPECT_EQ(fig.Point(tip), (FigPoint{c.arrowsAt[i], 20})) << c.catches;
      EXPECT_EQ(fig.Lines()[i + 1], (FigLine{tip - 1, tip, 1})) << c.catches;
      EXPECT_EQ(fig.Arrows()[i], (FigArrow{tip, kArrowDown, 1})) << c.catches;
    }
  }
}

TEST(AddLoadArrows, FollowsASlopeToTheRightOrRunsLevelToTheLeft) {
  FigureBuffer sloped;
  sloped.AddPoint(0, 0);
  // 45°: tan = 1 (to 1e-9 with π = 3.141592654).
  AddLoadArrows(sloped, 1, 5.0, 4, 1, 2.0, 3.141592654 / 4);
  EXPECT_NEAR(sloped.Point(3).Y, 9, 1e-8) << "the top line ends 4 up the slope and 5 above it";
  ASSERT_EQ(sloped.Arrows().size(), 2u);
  // Arrows stand at x = 0 and 2, none at the far end 4; the second pair is points 6 and 7.
  EXPECT_NEAR(sloped.Point(7).Y, 2, 1e-8) << "the second arrow's tip is on the slope at x = 2";

  FigureBuffer level;
  level.AddPoint(10, 0);
  // An angle of 1.0 would lift or lower the far end by 4 · tan 1 ≈ 6.2 if it were used, so a level
  // top line shows that it is not.
  AddLoadArrows(level, 1, 5.0, 4, 0, 2.0, 1.0);
  EXPECT_EQ(level.Point(3), (FigPoint{6, 5})) << "mode 0 runs left and ignores the angle";
  ASSERT_EQ(level.Arrows().size(), 2u);
  EXPECT_EQ(level.Point(level.Arrows()[1].Point), (FigPoint{8, 0}));
}

TEST(AddLoadArrows, ASpacingOf0OrLessFailsAtTheBufferBoundInsteadOfLooping) {
  // A step of 0 never advances and one of −2 moves away from the far end, so the end condition is
  // never met in either direction.
  for (double spacing : {0.0, -2.0}) {
    for (long mode : {1L, 0L}) {
      FigureBuffer fig;
      fig.AddPoint(0, 0);
      EXPECT_EQ(ErrorOf([&] { AddLoadArrows(fig, 1, 5.0, 10, mode, spacing, 0); }),
                kErrSubscriptOutOfRange)
          << "spacing " << spacing << ", mode " << mode;
      // Unlike a failing dimension, this failure leaves the points appended so far: the buffer is
      // full when the next one is refused.
      EXPECT_EQ(fig.PointCount(), kMaxFigPoints);
    }
  }
  // The buffer is empty and the spacing valid, so the error can only come from looking up point 1.
  FigureBuffer fig;
  EXPECT_EQ(ErrorOf([&] { AddLoadArrows(fig, 1, 5.0, 10, 1, 2.0, 0); }), kErrSubscriptOutOfRange)
      << "a start point that does not exist";
}
