// The embankment figure: the ground surface of each shape behind the wall with its load symbols
// and the trapezoid's dimensions, worked out by hand on the default wall; the trapezoid without
// slope width drawn; a slope of 1:0 failing.
#include "print/figures/embankment_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "print/figure_buffer.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;
using Texts = std::vector<std::string>;

namespace {

// The load symbols of a drawing: each is a top line followed by downward arrows whose tips lie
// on the ground; returned as the x of every arrow tip (mm) per symbol, in order.
struct LoadSymbol {
  FigPoint TopStart, TopEnd;
  std::vector<FigPoint> Tips;
};

std::vector<LoadSymbol> LoadSymbolsOf(const FigureBuffer& fig) {
  std::vector<LoadSymbol> symbols;
  // An arrow of a load symbol points down on the second point of a pair whose first lies 5 mm
  // straight above it; a symbol's top line is the style-1 segment just before its first arrow's
  // pair. Dimension arrows never point down on such a pair.
  long previousTip = -10;
  for (const FigArrow& a : fig.Arrows()) {
    if (a.Direction != kArrowDown) continue;
    const FigPoint tip = fig.Point(a.Point);
    const FigPoint top = fig.Point(a.Point - 1);
    if (std::abs(top.X - tip.X) > 1e-6 || std::abs(top.Y - tip.Y - 5) > 1e-6) continue;
    if (a.Point != previousTip + 2) {
      LoadSymbol s;
      s.TopStart = fig.Point(a.Point - 3);
      s.TopEnd = fig.Point(a.Point - 2);
      symbols.push_back(s);
    }
    symbols.back().Tips.push_back(tip);
    previousTip = a.Point;
  }
  return symbols;
}

class EmbankmentFigure : public StructureFigureTest {
 protected:
  ReadBackFigure Draw() { return ReadBack(basZuMorido::MakeEmbankmentFigure(run, 120, 100)); }
  void Trapezoid(double X1, double X2, double Ho, double Q1, double Q2, double Q3) {
    design.Morido.Morido = 3;
    design.Morido.X1 = X1;
    design.Morido.X2 = X2;
    design.Morido.Ho = Ho;
    design.Morido.Q1 = Q1;
    design.Morido.Q2 = Q2;
    design.Morido.Q3 = Q3;
  }
};

}  // namespace

TEST_F(EmbankmentFigure, ALevelSurfaceCarriesItsSurchargeFromItsStartWhereItActs) {
  // The default wall (B1 0, B2 = B3 = B4 = 1, H 1): the back top corner 2 m from the toe. The
  // surface runs B = 1 m beyond the surcharge's start (1 m without one): Ex = 2 + run, Ey = 1,
  // margins 0 and 10, so s = 120 / (2 + run) (sy = 90 is larger).
  const struct {
    double Q, X, Qe, xe;
    std::optional<double> start;  // m behind the corner where the symbol starts; none: no symbol
    const char* catches;
  } cases[] = {
      {10, 0, 0, 0, 0.0, "the normal surcharge from the corner"},
      {0, 0, 0, 0, std::nullopt, "no surcharge in either state: no symbol"},
      {10, 0.5, 0, 0, 0.5, "the start X: not from the corner"},
      {0, 0, 10, 0.5, 0.5, "a seismic surcharge alone is shown too, from xe"},
      {10, 1.0, 5, 0.25, 0.25, "both states: from the nearer start"},
      {0.001, 0, 0, 0, std::nullopt, "no more than the presence tolerance is none"},
      {0.0011, 0, 0, 0, 0.0, "just above it acts"},
  };
  for (const auto& c : cases) {
    design.Morido.Q = c.Q;
    design.Morido.X = c.X;
    design.Morido.Qe = c.Qe;
    design.Morido.xe = c.xe;
    const ReadBackFigure r = Draw();
    const FigureBuffer& fig = r.Drawing();
    const double run = 1 + c.start.value_or(0);
    const double s = 120 / (2 + run);
    EXPECT_EQ(r.Figure.Title, "形状図");
    ExpectPoint(fig, 8, 2 * s, s);  // the back top corner
    ExpectPoint(fig, 9, (2 + run) * s, s);
    EXPECT_EQ(fig.Lines()[7], (FigLine{8, 9, 2}));
    EXPECT_TRUE(fig.Texts().empty()) << "no dimensions";
    const std::vector<LoadSymbol> loads = LoadSymbolsOf(fig);
    ASSERT_EQ(loads.size(), c.start ? 1u : 0u) << c.catches;
    if (!c.start) continue;
    // Arrows every 2 mm from the start to the end of the surface (none at the end itself).
    EXPECT_NEAR(loads[0].TopStart.X, (2 + *c.start) * s, 1e-6) << c.catches;
    EXPECT_NEAR(loads[0].TopEnd.X, (2 + run) * s, 1e-6) << c.catches;
    EXPECT_NEAR(loads[0].Tips.front().X, (2 + *c.start) * s, 1e-6) << c.catches;
    EXPECT_EQ(loads[0].Tips.size(), static_cast<std::size_t>(std::ceil(s / 2 - 1e-9))) << c.catches;
    // No horizontal margin: wall and ground exactly as wide as the page.
    EXPECT_NEAR(r.Page.Figures[0].X + r.Figure.Extents.Xmin, 0, 0.01);
    EXPECT_NEAR(r.Figure.Extents.W, 120, 0.01);
  }
}

TEST_F(EmbankmentFigure, AConstantSlopeCarriesItsSurchargeSymbolAlongTheSlope) {
  design.Morido.Morido = 2;
  design.Morido.N = 2;  // 1:2, tan β = 0.5: Ey = 1 + 0.5 = 1.5; sx = 40, sy = 90 / 1.5 = 60
  const FigureBuffer fig = Draw().Figure.Drawing;
  ExpectPoint(fig, 9, 120, 40 + 20);  // B·s = 40 across, 20 up
  const std::vector<LoadSymbol> loads = LoadSymbolsOf(fig);
  ASSERT_EQ(loads.size(), 1u) << "the surcharge the calculation applies is shown";
  EXPECT_NEAR(loads[0].TopStart.Y, 45, 1e-6) << "5 above the back top corner";
  EXPECT_NEAR(loads[0].TopEnd.Y, 65, 1e-6) << "and 5 above the slope's end";
  ASSERT_EQ(loads[0].Tips.size(), 20u);
  for (const FigPoint& tip : loads[0].Tips) {
    EXPECT_NEAR(tip.Y, 40 + (tip.X - 80) * 0.5, 1e-6) << "every tip on the slope";
  }

  // From its start X along the slope: 0.5 m behind the corner, the surface runs 1.5 m, s = 120 /
  // 3.5, and 0.75 m up at its end; the symbol starts 0.25 m up.
  design.Morido.X = 0.5;
  const double s = 120 / 3.5;
  const std::vector<LoadSymbol> along = LoadSymbolsOf(Draw().Figure.Drawing);
  ASSERT_EQ(along.size(), 1u);
  EXPECT_NEAR(along[0].Tips.front().X, 2.5 * s, 1e-6);
  EXPECT_NEAR(along[0].Tips.front().Y, (1 + 0.25) * s, 1e-6);
  design.Morido.Q = 0;
  EXPECT_TRUE(LoadSymbolsOf(Draw().Figure.Drawing).empty()) << "no surcharge, no symbol";
  design.Morido.X = 0;

  design.Morido.N = 999.9;  // the default: nearly level, Ey = 1 + 1 / 999.9
  const FigureBuffer nearlyLevel = Draw().Figure.Drawing;
  ExpectPoint(nearlyLevel, 9, 120, 40 + 40 / 999.9);
}

TEST_F(EmbankmentFigure, ATrapezoidHasItsDimensionsAndOneSymbolPerLoadedPart) {
  // Berm 0.5, slope 1.0 × 0.5, upper level 1.0: Ex = 2 + 0.5 + 2, Ey = 1.5, my 15:
  // sx = 120 / 4.5 = 26.67, sy = 85 / 1.5 = 56.67.
  Trapezoid(0.5, 1.0, 0.5, 5, 5, 5);
  const double s = 120 / 4.5;
  const FigureBuffer fig = Draw().Figure.Drawing;
  ExpectPoint(fig, 9, 2.5 * s, s);
  ExpectPoint(fig, 10, 3.5 * s, 1.5 * s);
  ExpectPoint(fig, 11, 4.5 * s, 1.5 * s);
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"500", "1000", "500"}));
  ExpectDimension(fig, "500", {2 * s, 1.5 * s + 10}, {2.5 * s, 1.5 * s + 10}, 1);
  ExpectDimension(fig, "1000", {2.5 * s, 1.5 * s + 10}, {3.5 * s, 1.5 * s + 10});
  ExpectDimension(fig, "500", {3.5 * s + 10, s}, {3.5 * s + 10, 1.5 * s}, 2);  // Ho, right
  const std::vector<LoadSymbol> loads = LoadSymbolsOf(fig);
  ASSERT_EQ(loads.size(), 3u) << "berm, slope, upper level";
  EXPECT_NEAR(loads[0].TopStart.X, 2 * s, 1e-6);
  EXPECT_NEAR(loads[1].TopStart.X, 2.5 * s, 1e-6);
  EXPECT_NEAR(loads[1].TopEnd.Y, 1.5 * s + 5, 1e-6) << "along the slope at atan(Ho / X2)";
  EXPECT_NEAR(loads[2].TopStart.X, 3.5 * s, 1e-6);
  EXPECT_NEAR(loads[2].TopEnd.X, 4.5 * s, 1e-6);

  // A part loaded in the seismic state alone shows its symbol too; an unloaded one none.
  Trapezoid(0.5, 1.0, 0.5, 0, 0, 0);
  design.Morido.Q1e = 5;
  const std::vector<LoadSymbol> seismic = LoadSymbolsOf(Draw().Figure.Drawing);
  ASSERT_EQ(seismic.size(), 1u) << "the berm's";
  EXPECT_NEAR(seismic[0].TopStart.X, 2 * s, 1e-6);
}

TEST_F(EmbankmentFigure, WhatATrapezoidsPartsGive) {
  const struct {
    double X1, X2, Ho, Q1, Q2, Q3;
    long shape;
    Texts dims;
    std::vector<double> loadStartsM;  // x of each symbol's start, m from the toe
    const char* catches;
  } cases[] = {
      {0, 1, 0.5, 10, 0, 0, 3, {"1000", "500"}, {}, "no berm: no X1 dimension, no berm symbol"},
      {0.5, 1, 0.5, 0, 0, 10, 3, {"500", "1000", "500"}, {3.5}, "only Q3: the upper level's"},
      {0.5, 1, 0.5, 0, 0, 10, 7, {"500", "1000", "500"}, {3.5}, "shape 7 is the trapezoid"},
  };
  for (const auto& c : cases) {
    design = {};
    Trapezoid(c.X1, c.X2, c.Ho, c.Q1, c.Q2, c.Q3);
    design.Morido.Morido = c.shape;
    const ReadBackFigure r = Draw();
    const FigureBuffer& fig = r.Drawing();
    EXPECT_EQ(DimensionTextsOf(fig), c.dims) << c.catches;
    const double s = 120 / (2 + c.X1 + 2 * c.X2);
    const std::vector<LoadSymbol> loads = LoadSymbolsOf(fig);
    ASSERT_EQ(loads.size(), c.loadStartsM.size()) << c.catches;
    for (std::size_t i = 0; i < loads.size(); ++i) {
      EXPECT_NEAR(loads[i].TopStart.X, c.loadStartsM[i] * s, 1e-6) << c.catches;
    }
  }
}

TEST_F(EmbankmentFigure, ATrapezoidWithoutSlopeWidthIsDrawnNotFailed) {
  // The dialog's default trapezoid: X1 = X2 = Ho = 0, Q3 = 10. The level behind the wall runs
  // over the base width with its surcharge, as the level shape's does: Ex 3, s = 40.
  Trapezoid(0, 0, 0, 0, 0, 10);
  const ReadBackFigure level = Draw();
  EXPECT_TRUE(run.FigureFailures().empty());
  ExpectPoint(level.Drawing(), 11, 120, 40);
  std::vector<LoadSymbol> loads = LoadSymbolsOf(level.Drawing());
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].Tips.size(), 20u);

  // A vertical step: berm 0.5, then 1.0 straight up, the upper level over B = 1:
  // Ex = 2 + 0.5 + 1, Ey = 2: sx = 120 / 3.5, sy = 85 / 2 = 42.5.
  Trapezoid(0.5, 0, 1.0, 0, 0, 10);
  const double s = 120 / 3.5;
  const FigureBuffer step = Draw().Figure.Drawing;
  ExpectPoint(step, 9, 2.5 * s, s);
  ExpectPoint(step, 10, 2.5 * s, 2 * s);
  ExpectPoint(step, 11, 3.5 * s, 2 * s);
  EXPECT_EQ(DimensionTextsOf(step), (Texts{"500", "1000"}));
  EXPECT_TRUE(run.FigureFailures().empty());
}

TEST_F(EmbankmentFigure, ASlopeOf1To0OrAWallOfNoHeightCannotBeDrawn) {
  design.Morido.Morido = 2;
  design.Morido.N = 0;
  EXPECT_EQ(basZuMorido::MakeEmbankmentFigure(run, 120, 100), "");
  design = {};
  design.Keijyo.H2 = 0;  // level backfill on a wall of no height: Ey = 0
  EXPECT_EQ(basZuMorido::MakeEmbankmentFigure(run, 120, 100), "");
  EXPECT_EQ(run.FigureFailures(),
            (std::vector<basResOutPrn::FigureFailure>{{"形状図（盛土）", kErrDivisionByZero},
                                                      {"形状図（盛土）", kErrDivisionByZero}}));
}
