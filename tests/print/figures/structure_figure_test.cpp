// What the structure figures share: the dimension text, the one scale, the start with the
// structure dimension settings, the wall outline's points, the block labels at their centroids
// and the finish that centres the one drawing on its page.
#include "print/figures/structure_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_model.h"
#include "print/dimension_lines.h"
#include "print/figures/text_placement.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;

TEST(DimensionText, IsTheLengthInWholeMillimetresRoundedHalfAwayFromZero) {
  const struct {
    double lengthM;
    const char* want;
    const char* catches;
  } cases[] = {
      {2.35, "2350", "the example: metres times 1000"},
      {1.0005, "1001", "1000.5 mm is 1000.4999… in binary: std::round(x * 1000) gives 1000"},
      {0.6, "600", "0.6 × 1000 is 600.0000000000001: no decimals shown"},
      {12.3456, "12346", "whole millimetres, no grouping separator"},
      {0.0004, "0", "below half a millimetre: at least one digit"},
      {0.0005, "1", "half a millimetre rounds up"},
      {-0.0004, "0", "a negative length below half a millimetre is not \"-0\""},
      {0, "0", "nothing is still a digit"},
  };
  for (const auto& c : cases) EXPECT_EQ(DimensionText(c.lengthM), c.want) << c.catches;
}

TEST(StructureScale, IsTheSmallerOfTheTwoAxisScalesAndFailsOnAnEmptyExtent) {
  const struct {
    double width, height, Ex, Ey, mx, my, want;
    const char* catches;
  } cases[] = {
      {120, 100, 2, 1, 20, 30, 50, "the default wall shape: sx 50, sy 70"},
      {120, 100, 2, 1, 15, 30, 52.5, "the default block division: sx 52.5, sy 70"},
      {120, 100, 3.5, 3.5, 20, 30, 20, "sy (70 / 3.5 = 20) below sx (100 / 3.5)"},
      {100, 100, 1, 1, 30, 30, 70, "equal scales: either"},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(StructureScale(c.width, c.height, c.Ex, c.Ey, c.mx, c.my), c.want)
        << c.catches;
  }
  EXPECT_EQ(ErrorOf([] { StructureScale(120, 100, 0, 1, 20, 30); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([] { StructureScale(120, 100, 2, 0, 20, 30); }), kErrDivisionByZero);
}

TEST(AddWallPoints, PlacesTheSevenOutlineCornersOfALeaningWallAtTheScale) {
  // Footing 0.6, body 4.0; toe 1.0, front batter 1.6, top 0.9, back 1.4: H 4.6, B 2.1; 10 mm/m.
  CInpKeijyo k;
  k.H1 = 0.6;
  k.H2 = 4.0;
  k.B1 = 1.0;
  k.B2 = 1.6;
  k.B3 = 0.9;
  k.B4 = 1.4;
  FigureBuffer fig;
  AddWallPoints(fig, k, 10);
  const std::vector<FigPoint> want = {{0, 0},   {0, 6},  {10, 6}, {26, 46},
                                      {35, 46}, {21, 6}, {21, 0}};
  ASSERT_EQ(fig.PointCount(), 7);
  for (long i = 1; i <= 7; ++i) {
    EXPECT_NEAR(fig.Point(i).X, want[i - 1].X, 1e-9) << "point " << i;
    EXPECT_NEAR(fig.Point(i).Y, want[i - 1].Y, 1e-9) << "point " << i;
  }
}

TEST_F(StructureFigureTest, ABlockLabelStandsCentredOnItsBlockOrBesideItWithALeader) {
  // A right triangle (0, 0), (30, 0), (0, 60) at scale 1: centroid (10, 20), either way round;
  // and a sliver (40, 0), (41, 0), (40, 6) no label fits in: centroid (40.33, 2).
  const auto draw = [](std::vector<long> triangle) {
    return [triangle](FigureState& g, double) {
      for (const FigPoint& p : {FigPoint{0, 0}, {30, 0}, {0, 60}, {40, 0}, {41, 0}, {40, 6}}) {
        g.Fig.AddPoint(p.X, p.Y);
      }
      for (long i : {1, 4}) {
        for (long j = 0; j < 3; ++j) g.Fig.AddLine(i + j, i + (j + 1) % 3, kOutlineLineStyle);
      }
      return std::vector<Block>{{"(1)", triangle}, {"(a)", {4, 5, 6}}};
    };
  };
  for (const std::vector<long>& order : {std::vector<long>{1, 2, 3}, {1, 3, 2}}) {
    const FigureState f = DrawStructureFigure(run, 120, 100, {1, 1, 0, 0}, draw(order));
    const std::vector<FigText>& t = f.Fig.Texts();
    ASSERT_EQ(t.size(), 2u);
    // "(1)": three single-byte characters in style 2, 3 × 1.7639 mm wide and 3.5278 mm high,
    // centred on the centroid: half its width left of it, half its height below it.
    const double w = 1.5 * kSize200Mm;
    EXPECT_EQ(t[0].Style, 2);
    EXPECT_EQ(t[0].Anchor, kTextHorizontal);
    EXPECT_NEAR(t[0].X, 10 - w / 2, 1e-9);
    EXPECT_NEAR(t[0].Y, 20 - kSize200Mm / 2, 1e-9);
    // "(a)" cannot stand inside its sliver: it stands clear of both blocks, and a leader runs
    // from its box to the sliver's centroid.
    const TextStyleTable styles = ExampleTextStyles();
    const TextBox a = BoxOf(t[1], styles);
    EXPECT_TRUE(a.X0 >= 41 || a.X1 <= 40 || a.Y0 >= 6 || a.Y1 <= 0) << "off the sliver";
    const FigLine& leader = f.Fig.Lines().back();
    EXPECT_EQ(f.Fig.Lines().size(), 7u) << "six sides and the leader";
    EXPECT_NEAR(f.Fig.Point(leader.To).X, 121.0 / 3, 1e-9);
    EXPECT_NEAR(f.Fig.Point(leader.To).Y, 2, 1e-9);
    // It starts a quarter of the label's height off its box: the clearance every text keeps.
    const FigPoint from = f.Fig.Point(leader.From);
    const double c = kSize200Mm / 4 + 1e-9;
    EXPECT_TRUE(from.X >= a.X0 - c && from.X <= a.X1 + c && from.Y >= a.Y0 - c &&
                from.Y <= a.Y1 + c)
        << "the leader starts at the label";
    constexpr double kHair = 1e-5;  // floating point's
    EXPECT_FALSE(from.X > a.X0 - c + kHair && from.X < a.X1 + c - kHair &&
                 from.Y > a.Y0 - c + kHair && from.Y < a.Y1 + c - kHair)
        << "not within its clearance";
  }
}

TEST_F(StructureFigureTest, StartAndFinishMakeOneCentredDrawingListedInTheRun) {
  run.SetFigureProducer("Brenholt");
  FigureState f = StructureFigureStart(run);
  EXPECT_EQ(f.Dim.gDimRowPitch, 7.5);
  EXPECT_EQ(f.Dim.gDimOffsetBelow, 10);
  EXPECT_EQ(f.TextStyles.Rows.size(), 2u) << "the shipped text styles";
  // A 40 × 30 mm box with its width below it.
  const long a = f.Fig.AddPoint(0, 0);
  const long b = f.Fig.AddPoint(40, 30);
  f.Fig.AddLine(a, b, kOutlineLineStyle);
  AddDimensionBelow(f, a, b, -10, 1, DimensionText(0.8), kFullDimension);
  const std::string page = StructureFigureFinish(run, f, "形状図", 120, 100);

  ASSERT_EQ(run.FigureFiles().size(), 2u) << "the figure file, then the page file";
  EXPECT_EQ(run.FigureFiles()[1], page);
  const ReadBackFigure r = ReadBack(page);
  EXPECT_EQ(r.Page.Title, "形状図");
  EXPECT_EQ(r.Page.Width, 120);
  EXPECT_EQ(r.Page.Height, 100);
  EXPECT_EQ(r.Figure.Producer, "Brenholt");
  EXPECT_EQ(r.Figure.Title, "形状図");
  EXPECT_EQ(TextsOf(r.Drawing()), std::vector<std::string>{"800"});
  const FigureExtents& e = r.Figure.Extents;
  EXPECT_NEAR(r.Page.Figures[0].X + e.Xmin + e.W / 2, 60, 0.01) << "centred across";
  EXPECT_NEAR(r.Page.Figures[0].Y + e.Ymin + e.H / 2, 50, 0.01) << "centred up and down";

  run.SetStyleFolder(TempPath("no_style_tables_here"));
  EXPECT_EQ(ErrorOf([&] { StructureFigureStart(run); }), kErrFileNotFound);
}

TEST_F(StructureFigureTest, TheDesignIsTheRunsAndARunWithoutOneFails) {
  EXPECT_EQ(&DesignOf(run), &design);
  basResOutPrn::ReportRun none;
  EXPECT_EQ(ErrorOf([&] { DesignOf(none); }), kErrObjectMissing);
}

TEST_F(StructureFigureTest, TextsOfOneRowThatOverlapAreSpreadAboutTheirCentreTheOthersStay) {
  // A 60 mm base cut at 20 and 25: "1000" (7.06 mm) over 0…20, "300" (5.29) over 20…25 and
  // "1200" over 25…60, all on one row below; and two vertical "200" on a 4 mm step, one column.
  const FigureState f =
      DrawStructureFigure(run, 120, 100, {1, 1, 0, 0}, [](FigureState& g, double) {
        const long a = g.Fig.AddPoint(0, 0);
        const long b = g.Fig.AddPoint(20, 0);
        const long c = g.Fig.AddPoint(25, 0);
        const long d = g.Fig.AddPoint(60, 0);
        const long e = g.Fig.AddPoint(0, 4);
        const long h = g.Fig.AddPoint(0, 8);
        AddDimensionBelow(g, a, b, -10, 1, "1000", kFullDimension);
        AddDimensionBelow(g, b, c, -10, 1, "300", kFullDimension);
        AddDimensionBelow(g, c, d, -10, 1, "1200", kFullDimension);
        AddDimensionLeft(g, a, e, -10, 1, "200", kFullDimension);
        AddDimensionLeft(g, e, h, -10, 1, "200", kFullDimension);
        return std::vector<Block>{};
      });
  const double w4 = 2 * kSize200Mm;    // four single-byte characters
  const double w3 = 1.5 * kSize200Mm;  // three
  const std::vector<FigText>& t = f.Fig.Texts();
  ASSERT_EQ(t.size(), 5u);
  // "1000" wants 6.47…13.53, "300" 19.85…25.15: apart, they stay. "1200" wants 38.47…45.53.
  EXPECT_DOUBLE_EQ(t[0].X, (20 - w4) / 2);
  EXPECT_DOUBLE_EQ(t[1].X, 20 + (5 - w3) / 2);
  EXPECT_DOUBLE_EQ(t[2].X, 25 + (35 - w4) / 2);
  // The two "200" want 2 ± w3/2 and 6 ± w3/2: they overlap, so they are laid 1 mm apart about
  // the mean of their centres, 4; there the extension line between them at 4 passes half a
  // millimetre from each, within a quarter of their height, so each goes on along its line, the
  // lower one down, the upper one up, until it keeps that clearance, and the two stand a
  // character's width (a text height) apart; each still reaches its own dimension.
  const double c = kSize200Mm / 4;
  EXPECT_LE(t[3].Y + w3, 4 - c + 1e-9);
  EXPECT_GE(t[4].Y, 4 + c - 1e-9);
  EXPECT_GE(t[4].Y - (t[3].Y + w3), kSize200Mm - 1e-9);
  EXPECT_GT(t[3].Y + w3, 0) << "over its dimension 0 … 4";
  EXPECT_LT(t[4].Y, 8) << "over its dimension 4 … 8";
  EXPECT_EQ(t[3].X, t[4].X) << "along the line only";
}

TEST_F(StructureFigureTest, ADrawingLargerThanItsPageIsDrawnAgainSmallerUntilItFits) {
  // A box Ex·s wide with a label 30 mm left of it that does not scale: at mx 0 the box alone
  // takes the page's 120 mm, so the drawing is redrawn with 30 mm more margin.
  std::vector<double> scales;
  const FigureState f =
      DrawStructureFigure(run, 120, 100, {3, 1, 0, 10}, [&](FigureState& g, double s) {
        scales.push_back(s);
        g.Fig.AddPoint(0, 0);
        g.Fig.AddPoint(3 * s, 1 * s);
        g.Fig.AddPoint(-30, 0);
        return std::vector<Block>{};
      });
  ASSERT_EQ(scales.size(), 2u);
  EXPECT_DOUBLE_EQ(scales[0], 40) << "the rule's scale first: 120 / 3";
  EXPECT_DOUBLE_EQ(scales[1], 30) << "then (120 - 30) / 3";
  EXPECT_LE(MeasureFigure(f.Fig, f.TextStyles).W, 120 + 1e-9);

  EXPECT_EQ(ErrorOf([&] {
              DrawStructureFigure(run, 120, 100, {3, 1, 130, 10},
                                  [](FigureState&, double) { return std::vector<Block>{}; });
            }),
            kErrInvalidCall)
      << "margins wider than the page leave no scale";
  EXPECT_EQ(ErrorOf([] { StructureScale(120, 100, -2, 1, 20, 30); }), kErrInvalidCall)
      << "a negative extent would draw the wall mirrored";
}
