// Every structure figure of a range of walls, as the viewer gets it: on its page whole, and no
// text drawn over another or over a line. The walls are those an engineer enters: the default, the
// realistic leaning wall with each backfill shape, a low wide wall on a footing with a key (its
// chains are wider than the margins the scale keeps), and a wall with thin soil layers on its toe.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "figure_rule.h"
#include "fixtures/realistic_wall.h"
#include "print/figures/block_figure.h"
#include "print/figures/embankment_figure.h"
#include "print/figures/shape_figure.h"
#include "print/figures/stem_block_figure.h"
#include "print/style_tables.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;

namespace {

// A rectangle in the drawing's millimetres, y upward. The overlap test below needs x0 ≤ x1 and y0
// ≤ y1, which BoxOfText gives for both text directions.
struct Box {
  double x0, y0, x1, y1;
};

// A horizontal text grows right and up from its anchor. A vertical one runs upward with its height
// to the left of the anchor, so the width goes to y and the height comes off x: 8 wide and 3 high
// at (20, 10), it covers (20, 10) to (28, 13) lying flat and (17, 10) to (20, 18) standing.
Box BoxOfText(const FigText& t, const TextStyleTable& styles) {
  const double w = TextWidthMm(styles, t.Style, t.Text);
  const double h = TextHeightMm(styles, t.Style);
  if (t.Anchor == kTextVertical) return {t.X - h, t.Y, t.X, t.Y + w};
  return {t.X, t.Y, t.X + w, t.Y + h};
}

// Each call changes a fresh copy, so a field that `change` leaves alone keeps the realistic wall's
// value and no case affects another. A plain function pointer takes only lambdas without captures.
InputDesign RealisticWith(void (*change)(InputDesign&)) {
  InputDesign d = RealisticLeaningWall();
  change(d);
  return d;
}

}  // namespace

TEST_F(StructureFigureTest, EveryFigureOfEveryWallLiesOnItsPageWithNoTextOverAnotherOrALine) {
  const struct {
    InputDesign d;
    const char* wall;
  } walls[] = {
      {InputDesign{}, "the default wall"},
      {RealisticLeaningWall(), "the realistic wall, level backfill"},
      {RealisticWith([](InputDesign& d) {
         d.Morido.Morido = 2;
         d.Morido.N = 1.5;
       }),
       "the realistic wall under a 1:1.5 slope"},
      {RealisticWith([](InputDesign& d) {
         d.Morido.Morido = 3;
         d.Morido.X1 = 1;
         d.Morido.X2 = 0.3;
         d.Morido.Ho = 1.5;
         d.Morido.Q1 = d.Morido.Q2 = d.Morido.Q3 = 10;
       }),
       "the realistic wall under a steep narrow trapezoid"},
      {[] {
         // Built in place because RealisticWith would start from the realistic wall, not from the
         // default one.
         InputDesign d;
         d.Morido.Morido = 3;
         d.Morido.X1 = 0.5;
         d.Morido.X2 = 0.2;
         d.Morido.Ho = 0.3;
         return d;
       }(),
       "the default wall under a narrow trapezoid: Ho's dimension stands beyond the upper level"},
      {RealisticWith([](InputDesign& d) {
         d.Keijyo.H1 = 0.5;
         d.Keijyo.H2 = 1.5;
         d.Keijyo.B1 = 1.5;
         d.Keijyo.B2 = 0.5;
         d.Keijyo.B3 = 1.0;
         d.Keijyo.B4 = 0.2;
         d.Keijyo.Hs = 1.0;
         d.Keijyo.Hwf = d.Keijyo.Hwfe = 0.7;
       }),
       "a low wide wall on a footing with a key: its height chains outgrow the margin"},
      {RealisticWith([](InputDesign& d) {
         // The dry layer is the difference of the two levels: 0.7 − 0.65 = 0.05.
         d.Keijyo.Hs = 0.7;
         d.Keijyo.Hwf = d.Keijyo.Hwfe = 0.65;
       }),
       "soil 0.1 on the toe, 0.05 of it dry"},
      {RealisticWith([](InputDesign& d) {
         d.Keijyo.H1 = 0.9;
         d.Keijyo.H2 = 1.5;
         d.Keijyo.B1 = 1.4;
         d.Keijyo.B2 = 1.37;
         d.Keijyo.B3 = 0.6;
         d.Keijyo.B4 = 0.72;
         d.Keijyo.Hs = 0.95;
         d.Keijyo.Hwf = d.Keijyo.Hwfe = 0.69;
       }),
       "a low wide wall whose height sets the scale: widening the width's margin by the excess "
       "alone never shrinks it"},
  };
  // The generic lambdas give makers with different parameters one signature. The 120 × 100 passed
  // here is the page size the limits below are checked against, so the two must change together.
  const struct {
    const char* name;
    std::function<std::string(basResOutPrn::ReportRun&)> make;
  } figures[] = {
      {"shape", [](auto& r) { return basZuKeijyo::MakeShapeFigure(r, 120, 100); }},
      {"embankment", [](auto& r) { return basZuMorido::MakeEmbankmentFigure(r, 120, 100); }},
      {"blocks, normal", [](auto& r) { return basZuBlock::MakeBlockFigure(r, 1, 120, 100); }},
      {"blocks, seismic", [](auto& r) { return basZuBlock::MakeBlockFigure(r, 2, 120, 100); }},
      {"stem blocks", [](auto& r) { return basZuBlockTate::MakeStemBlockFigure(r, 120, 100); }},
  };
  const TextStyleTable styles = ExampleTextStyles();
  for (const auto& w : walls) {
    // The makers are handed only `run`, so the wall has to be in the fixture's `design` before
    // `make` is called.
    design = w.d;
    for (const auto& fig : figures) {
      SCOPED_TRACE(std::string(w.wall) + ": " + fig.name);
      const std::string page = fig.make(run);
      const ReadBackFigure r = ReadBack(page);
      // An ASSERT, since Figures[0] is read next; a failure here ends the whole test, leaving the
      // later walls unchecked.
      ASSERT_EQ(r.Page.Figures.size(), 1u);
      const double x = r.Page.Figures[0].X;
      const double y = r.Page.Figures[0].Y;
      const FigureExtents& e = r.Figure.Extents;  // rounded to 0.01 in the file
      // Extents are relative to the drawing's origin, so the origin is added to get page
      // positions. With x = 30, an Xmax of 90.005 passes and 90.02 fails.
      EXPECT_GE(x + e.Xmin, -0.01);
      EXPECT_LE(x + e.Xmax, 120.01);
      EXPECT_GE(y + e.Ymin, -0.01);
      EXPECT_LE(y + e.Ymax, 100.01);
      const std::vector<FigText>& texts = r.Drawing().Texts();
      for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 takes each pair once and never sets a text against itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          const Box a = BoxOfText(texts[i], styles);
          const Box b = BoxOfText(texts[j], styles);
          // The length the two spans share, negative when there is a gap: 10–18 and 16–22 give 18
          // − 16 = 2, while 10–18 and 20–22 give −2.
          const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
          const double up = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
          // Texts collide only when they overlap both ways; side by side or stacked, one value is
          // zero or less. The 1e-6 lets boxes that merely touch pass despite floating-point error.
          EXPECT_FALSE(across > 1e-6 && up > 1e-6)
              << "\"" << texts[i].Text << "\" and \"" << texts[j].Text << "\" overlap";
        }
      }
      // Reads the page again from its file and covers lines, which the pairs above leave out.
      ExpectTextsClearOfLines(page, std::string(w.wall) + ": " + fig.name);
    }
  }
}
