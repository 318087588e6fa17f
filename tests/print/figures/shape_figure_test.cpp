// The wall shape figure: the outline with its key and the three chains, worked out by hand for
// the default wall and a wall with a footing and a key; the rows and prefixes that change with
// the footing and the key; a key narrower than its width's text; a wall it cannot draw.
#include "print/figures/shape_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figure_rule.h"
#include "fixtures/realistic_wall.h"
#include "print/figure_buffer.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;
using Texts = std::vector<std::string>;

namespace {

class ShapeFigure : public StructureFigureTest {
 protected:
  ReadBackFigure Draw() { return ReadBack(basZuKeijyo::MakeShapeFigure(run, 120, 100)); }
  void WallWithFooting() { design.Keijyo = FootingWall(); }  // the soil is not drawn here
};

}  // namespace

TEST_F(ShapeFigure, TheDefaultWallAt50mmPerMetreWithItsFourWidthsAndBareHeight) {
  // H1 0, H2 1, B1 0, B2 = B3 = B4 = 1, no key: Ex 2, Ey 1: sx = 100 / 2 = 50, sy = 70 / 1.
  const ReadBackFigure r = Draw();
  const FigureBuffer& fig = r.Drawing();
  EXPECT_EQ(r.Figure.Title, "形状図");
  ExpectPoint(fig, 4, 50, 50);
  ExpectPoint(fig, 5, 100, 50);
  ExpectPoint(fig, 7, 50, 0);
  for (long p = 8; p <= 11; ++p) ExpectPoint(fig, p, 0, 0);  // no key: its corners at the toe
  ASSERT_GE(fig.Lines().size(), 11u);
  EXPECT_EQ(fig.Lines()[10], (FigLine{11, 7, 2})) << "the base, toe to heel";
  for (int i = 0; i < 11; ++i) EXPECT_EQ(fig.Lines()[i].Style, 2) << "outline segment " << i;
  EXPECT_EQ(TextsOf(fig), (Texts{"1000", "1000", "1000", "1000", "B = 1000"}));
  ExpectDimension(fig, "1000", {-10, 0}, {-10, 50}, 1);    // the height, bare
  ExpectDimension(fig, "1000", {0, 60}, {50, 60}, 2);      // B2
  ExpectDimension(fig, "1000", {50, 60}, {100, 60}, 3);    // B3
  ExpectDimension(fig, "1000", {50, -10}, {100, -10}, 4);  // B4: foot of the back to its top
  ExpectDimension(fig, "B = 1000", {0, -10}, {50, -10});
}

TEST_F(ShapeFigure, AFootingAndAKeyGiveTheTotalsOnRow2AndTheKeyItsOwnDimensions) {
  WallWithFooting();
  design.Tokki.IsTokki = 1;  // X 0.3, B 0.3, H 0.3: the key 0.3 from the toe; Bt 1.2
  // Ex 2.1, Ey 3.8, my 35: sx = 100 / 2.1, sy = 65 / 3.8 = 17.105… at most; the key's two
  // widths, each 5.13 mm under a text 5.29 mm wide, take their texts beside the chain, and the
  // drawing is drawn a little smaller to keep them on the page.
  const ReadBackFigure r = Draw();
  const FigureBuffer& fig = r.Drawing();
  const double s = fig.Point(7).X / 1.8;  // the heel, B = 1.8 m from the toe
  EXPECT_LE(s, 65 / 3.8 + 1e-9);
  EXPECT_GT(s, 16);
  ExpectPoint(fig, 9, 0.3 * s, -0.3 * s);
  ExpectPoint(fig, 10, 0.6 * s, -0.3 * s);
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"H = 3500", "500", "3000", "300", "1000", "600", "500",
                                          "300", "B = 1800", "300", "300", "1200"}));
  ExpectDimension(fig, "H = 3500", {-17.5, 0}, {-17.5, 3.5 * s});
  ExpectDimension(fig, "500", {-10, 0}, {-10, 0.5 * s}, 1);
  ExpectDimension(fig, "300", {-10, -0.3 * s}, {-10, 0}, 1);  // the key's height, up to the base
  const double below = -0.3 * s - 10;                         // 10 below the key's bottom
  ExpectDimension(fig, "300", {1.8 * s, below}, {2.1 * s, below}, 2);  // B4
  ExpectDimension(fig, "B = 1800", {0, below - 7.5}, {1.8 * s, below - 7.5});
  ExpectDimension(fig, "300", {0, below}, {0.3 * s, below}, 3);
  ExpectDimension(fig, "300", {0.3 * s, below}, {0.6 * s, below}, 4);
  ExpectDimension(fig, "1200", {0.6 * s, below}, {1.8 * s, below});
  // The inner height dimensions draw no extension line where the outer one already does: reaching
  // left of the wall, one line at the base from the total (the key's height has its own, from the
  // key's bottom corner up to the base: two), one at the top of the footing from H1, one at the top
  // from the total.
  const auto extensionLinesAt = [&](double y) {
    int n = 0;
    for (const FigLine& l : fig.Lines()) {
      const FigPoint a = fig.Point(l.From);
      const FigPoint b = fig.Point(l.To);
      n += std::fabs(a.Y - y) < 1e-6 && std::fabs(b.Y - y) < 1e-6 && std::min(a.X, b.X) < 0;
    }
    return n;
  };
  EXPECT_EQ(extensionLinesAt(0), 2);
  EXPECT_EQ(extensionLinesAt(0.5 * s), 1);
  EXPECT_EQ(extensionLinesAt(3.5 * s), 1);
}

TEST_F(ShapeFigure, WhatTheFootingAndTheKeyChangeInTheChains) {
  const struct {
    void (*change)(InputDesign&);
    Texts dims;
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Tokki.IsTokki = 1; },
       {"1000", "300", "1000", "1000", "1000", "B = 1000", "300", "300", "400"},
       "no footing: one bare height; with a key the base total keeps its prefix on row 2"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 0;
         d.Tokki.B = 1.0;
       },
       {"1000", "300", "1000", "1000", "1000", "B = 1000", "1000"},
       "a key at the toe and flush with the heel: no Xk and no Bt dimension"},
      {[](InputDesign& d) {
         d.Keijyo.B4 = 0;
         d.Tokki.IsTokki = 0;
       },
       {"1000", "1000", "1000", "B = 2000"},
       "a vertical back: no B4"},
  };
  for (const auto& c : cases) {
    design = {};
    c.change(design);
    EXPECT_EQ(DimensionTextsOf(Draw().Drawing()), c.dims) << c.catches;
  }
}

TEST_F(ShapeFigure, ARepeatedCallDrawsTheSameAndTakesTwoMoreNames) {
  WallWithFooting();
  const ReadBackFigure first = Draw();
  const ReadBackFigure second = Draw();
  EXPECT_EQ(first.Drawing(), second.Drawing());
  EXPECT_EQ(run.FigureFiles().size(), 4u);
}

TEST_F(ShapeFigure, AWallOfNoWidthOrNoHeightFailsAndIsListed) {
  const struct {
    void (*change)(CInpKeijyo&);
    const char* catches;
  } cases[] = {
      {[](CInpKeijyo& k) { k.B2 = k.B3 = k.B4 = 0; }, "B1 + B2 + B3 = 0"},
      {[](CInpKeijyo& k) { k.H2 = 0; }, "H + Hk = 0"},
  };
  for (const auto& c : cases) {
    design = {};
    c.change(design.Keijyo);
    run.TakeFigureFailures();
    EXPECT_EQ(basZuKeijyo::MakeShapeFigure(run, 120, 100), "") << c.catches;
    EXPECT_EQ(run.FigureFailures(),
              (std::vector<basResOutPrn::FigureFailure>{{"形状図（躯体）", kErrDivisionByZero}}))
        << c.catches;
  }
}

TEST_F(ShapeFigure, AKeyNarrowerThanItsWidthsTextKeepsItClearOfItsExtensionLines) {
  // The realistic wall with a key 0.4 m wide: on paper (about 16 mm per m) 6.5 mm, under "400"
  // 5.3 mm wide with the key's position and the rest of the base on either side of it in the
  // chain. Centred between its extension lines, "400" would stand with less than a quarter of
  // its height (0.88 mm) to each: it keeps that clearance, as every text of the figure does from
  // every line.
  design = RealisticLeaningWall();
  design.Tokki.B = 0.4;
  const std::string page = basZuKeijyo::MakeShapeFigure(run, 120, 100);
  const ReadBackFigure r = ReadBack(page);
  EXPECT_EQ(TextNamed(r.Drawing(), "400").Text, "400");
  ExpectTextsClearOfLines(page, "the shape figure of a 0.4 m key");
  ExpectNoTextOverlaps(page, "the shape figure of a 0.4 m key");
  ExpectInsidePage(page, "the shape figure of a 0.4 m key");
}
