// How a figure settles the texts of its dimensions where a line runs through one, on small
// drawings worked out by hand: the text of a dimension narrower than it goes to the other side of
// its line, and a chain of thin layers stepped out into two rows keeps its inner texts where they
// stand, the outer row's extension lines broken around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "figure_rule.h"
#include "print/dimension_lines.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"

using namespace basResOutPrnZ;

namespace {

FigureState WithPoints(const DimensionSettings& dimensions,
                       std::initializer_list<FigPoint> points) {
  FigureState f;
  f.TextStyles = ExampleTextStyles();
  f.Dim = dimensions;
  for (const FigPoint& p : points) f.Fig.AddPoint(p.X, p.Y);
  return f;
}

// Whether any line of the drawing crosses the glyphs of text n (its box less 0.25 mm).
bool StruckThrough(const FigureState& f, long n) {
  TextBox b = BoxOf(f.Fig.Texts()[static_cast<std::size_t>(n - 1)], f.TextStyles);
  b = {b.X0 + 0.25, b.Y0 + 0.25, b.X1 - 0.25, b.Y1 - 0.25};
  for (const FigLine& l : f.Fig.Lines()) {
    if (b.CrossedBy(f.Fig.Point(l.From), f.Fig.Point(l.To))) return true;
  }
  return false;
}

}  // namespace

TEST(DimensionTexts, ATextWiderThanItsDimensionInsideItsExtensionLinesGoesToTheLinesOtherSide) {
  // A base 3 mm wide measured below it, the text above the line ("U"), between the base and the
  // line: "300" is 3 × 1.764 = 5.29 mm wide, so both extension lines (x 0 and 3, from y −1 to
  // −11) run through it. Row 1 at y −10: the text stands from y −9 up; on the other side it
  // stands from y −11 down (−14.53 … −11), where the extension lines end, centred on the base:
  // x −1.15 … 4.15.
  FigureState f = WithPoints(kStructureFigureDimensions, {{0, 0}, {3, 0}});
  AddDimensionBelow(f, 1, 2, -10, 1, "300", "11111U");
  ASSERT_TRUE(StruckThrough(f, 1)) << "the layout this test starts from";
  SettleTexts(f, {}, 1);
  const FigText& t = f.Fig.Texts()[0];
  EXPECT_NEAR(t.Y, -11 - kSize200Mm, 1e-9);
  EXPECT_NEAR(t.X + 0.75 * kSize200Mm, 1.5, 1e-9) << "centred on the base";
  EXPECT_FALSE(StruckThrough(f, 1));
  EXPECT_EQ(f.Fig.Lines().size(), 3u) << "no leader, no break";
}

TEST(DimensionTexts, AChainOfThinLayersBreaksTheOuterRowsExtensionLinesAroundTheInnerTexts) {
  // Three layers 7.5 mm high on a wall at x = 0 (y 0 … 22.5), their thicknesses "0.460" (8.82 mm)
  // on the left: the middle one on row 1 (x −10), the outer two on row 2 (x −16), as the
  // pressure diagram steps texts longer than their layers. The middle text (x −14.53 … −11,
  // y 7.5 − 0.66 … 15 + 0.66) reaches past both of its layer's ends, where the outer dimensions'
  // extension lines run out to x −17: each is broken around it, and the text keeps its place.
  FigureState f = WithPoints(kPressureFigureDimensions, {{0, 0}, {0, 7.5}, {0, 15}, {0, 22.5}});
  AddDimensionLeft(f, 1, 2, -10, 2, "0.460", "11111U");
  AddDimensionLeft(f, 2, 3, -10, 1, "0.460", "11111U");
  AddDimensionLeft(f, 3, 4, -10, 2, "0.460", "11111U");
  const FigText before = f.Fig.Texts()[1];
  ASSERT_TRUE(StruckThrough(f, 2)) << "the layout this test starts from";
  SettleTexts(f, {}, 1);
  EXPECT_EQ(f.Fig.Texts()[1], before) << "the inner text stays on its own dimension";
  for (long n = 1; n <= 3; ++n) EXPECT_FALSE(StruckThrough(f, n)) << "text " << n;
  // The outer extension line at y 7.5 still runs from the wall's side to its row, x −1 … −16,
  // only not through the text (x −14.53 … −11) and a quarter of its height (0.88) around it.
  double drawn = 0;
  for (const FigLine& l : f.Fig.Lines()) {
    const FigPoint a = f.Fig.Point(l.From);
    const FigPoint b = f.Fig.Point(l.To);
    if (a.Y == 7.5 && b.Y == 7.5 && std::min(a.X, b.X) < -11.5) {
      const double textLeft = -11 - kSize200Mm;  // the text's box, x −14.53 … −11
      const double c = kSize200Mm / 4;
      EXPECT_TRUE(std::max(a.X, b.X) <= textLeft - c + 1e-5 || std::min(a.X, b.X) >= -11 + c - 1e-5)
          << "a piece from " << a.X << " to " << b.X;
      drawn += std::fabs(b.X - a.X);
    }
  }
  EXPECT_GT(drawn, 0) << "the piece beyond the text, out to the outer row";
}
