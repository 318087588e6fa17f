// The pressure diagrams on the wall: the earth-pressure, residual water-pressure and passive-
// pressure figures read back through their files: scales, values, arrows, elevations and
// dimensions on the edge cases, the mirrored passive diagram on its narrow page, the clipped user
// distribution, and the inputs that make no figure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pressure_figure_support.h"

using namespace basResOutPrnZ;

namespace {

using wedge_setup::Frame;

class PressureFigureTest : public FigureKindTest {
 protected:
  // The trial-wedge earth pressure of state 1 with the given layers, on a 125 × 80 page.
  std::string Earth(const std::vector<Piece>& layers, Frame frame = Frame::Stability) {
    auto sp = std::make_shared<clsSpAnt>();
    sp->Jiban = JibanOf(layers);
    (frame == Frame::Stability ? results.gSpAnt : results.gTateSpAnt)[1] = sp;
    return basZuSp::MakeEarthPressureFigure(run, frame, 1, 125, 80);
  }
  std::string Water(const std::vector<Piece>& pieces, double WU, double WL) {
    auto w = std::make_shared<clsRWp>();
    w->Pressure = ResultantOf(pieces, WU, WL);
    results.gRWp[1] = w;
    return basZuWp::MakeWaterPressureFigure(run, Frame::Stability, 1, 125, 90);
  }
  std::string Passive(const std::vector<Piece>& layers) {
    auto c = std::make_shared<CSpCoulomb>();
    c->Jiban = JibanOf(layers);
    results.gSpCoulomb[1] = c;
    return basZuSpp::MakePassivePressureFigure(run, 1, 100, 50);
  }
};

std::vector<std::string> TextsWith(const FigureBuffer& fig, const std::string& text) {
  std::vector<std::string> texts;
  for (const FigText& t : fig.Texts()) {
    if (t.Text == text) texts.push_back(t.Text);
  }
  return texts;
}

// The texts of one anchor in order: the thickness dimensions are the vertical ones.
std::vector<std::string> TextsOfAnchor(const FigureBuffer& fig, long anchor) {
  std::vector<std::string> texts;
  for (const FigText& t : fig.Texts()) {
    if (t.Anchor == anchor) texts.push_back(t.Text);
  }
  return texts;
}

long ArrowsPointing(const FigureBuffer& fig, long direction) {
  long n = 0;
  for (const FigArrow& a : fig.Arrows()) n += a.Direction == direction;
  return n;
}

const FigText* TextAt(const FigureBuffer& fig, const std::string& text, double y) {
  for (const FigText& t : fig.Texts()) {
    if (t.Text == text && std::fabs(t.Y - y) < 1e-4) return &t;
  }
  ADD_FAILURE() << "no text " << text << " at y " << y;
  return nullptr;
}

}  // namespace

TEST_F(PressureFigureTest, AnEarthPressureOfNoIntensityIsDrawnOnTheWallLine) {
  // Two layers of 0 from 4 m to 0, and one from 0 to −1 under a top at 0: no intensity gives no
  // scale, the blocks of no width lie on the wall line at any; the first top value and both
  // bottom values read 0.00, no arrow, no label.
  EXPECT_EQ(CircledLabelsOf(OneDrawing(Earth({{0, 1, 0, 0}}))).size(), 0u);
  const std::string page = Earth({{4, 2, 0, 0}, {2, 2, 0, 0}});
  const FigureBuffer fig = OneDrawing(page);
  EXPECT_EQ(TextsWith(fig, "0.00").size(), 3u) << "top of the first layer, both bottoms";
  EXPECT_EQ(ArrowsPointing(fig, kArrowLeft), 0);
  EXPECT_TRUE(CircledLabelsOf(fig).empty());
  for (const FigPoint& p : fig.Points()) {
    if (p.X > -1) {
      EXPECT_TRUE(p.X == 0 || p.X >= 70) << "blocks collapse onto the wall line";
    }
  }
  ExpectInsidePage(page, "no intensity");
}

TEST_F(PressureFigureTest, ValuesArrowsElevationsAndDimensionsFollowTheLayers) {
  // 4.0 → 1.0 from 0.05 to 20; 1.0 → 0.9 from 20 to 20.005 (thin); 0.9 → −0.3 at 30.
  // Pmax 30 (above the top elevation 4): K = 50 / 30; R = 4.3: D = 75 / 4.3 mm per m.
  const std::string page = Earth({{4, 3, 0.05, 20}, {1, 0.1, 20, 20.005}, {0.9, 1.2, 30, 30}});
  const FigureBuffer fig = OneDrawing(page);
  const double K = 50.0 / 30;
  const double D = 75 / 4.3;
  const double g = 1;

  // The wall line from the top to the bottom elevation, in line style 3.
  EXPECT_NEAR(fig.Point(1).Y, 4 * D, kFileMm);
  EXPECT_NEAR(fig.Point(2).Y, -0.3 * D, kFileMm);
  EXPECT_EQ(fig.Lines()[0], (FigLine{1, 2, 3}));

  // Top values: 0.05 (a first layer), none for the thin layer (it goes on at 20), 30.00.
  EXPECT_EQ(TextsWith(fig, "0.05").size(), 1u);
  EXPECT_EQ(TextsWith(fig, "20.00").size(), 1u) << "the bottom of the first layer only";
  EXPECT_EQ(TextsWith(fig, "30.00").size(), 2u);
  // Arrows onto the wall: no top arrow at 0.05 (not above 0.09); the first bottom, the thin
  // layer's top and bottom, the last layer's top and bottom.
  EXPECT_EQ(ArrowsPointing(fig, kArrowLeft), 5);

  // The thin layer (1.74 mm on paper, under two text heights) shows its bottom value inside the
  // block, ending 1 mm left of its corner; standing on the bottom edge it would be struck through
  // by the top edge, so it stands under the bottom edge, a quarter of its height clear of it.
  const double c = kZ / 4;
  const FigText* inside = TextAt(fig, "20.01", 0.9 * D - kZ - c);
  ASSERT_NE(inside, nullptr);
  EXPECT_NEAR(inside->X, K * 20.005 - NarrowWidth(5) - g, kFileMm);
  // The last layer's bottom value beside the block, 1 mm right of its corner, standing a quarter
  // of its height above the bottom edge's level.
  const FigText* beside = TextAt(fig, "30.00", -0.3 * D + c);
  ASSERT_NE(beside, nullptr);
  EXPECT_NEAR(beside->X, K * 30 + g, kFileMm);

  // Elevations with their sign and three decimals; right-aligned in the field 70 … 90, but left-
  // aligned (at 71) under the thin layer. Left-aligned on its tick it would still print over the
  // elevation above (two 10.6 mm texts in a 20 mm field, 1.7 mm apart in height): it stands
  // under its tick. On its tick or under it, each keeps a quarter of its height off it.
  const double w6 = NarrowWidth(6);
  const FigText* top = TextAt(fig, "+4.000", 4 * D + c);
  const FigText* underThin = TextAt(fig, "+0.900", 0.9 * D - kZ - c);
  const FigText* bottom = TextAt(fig, "-0.300", -0.3 * D + c);
  ASSERT_TRUE(top && underThin && bottom);
  EXPECT_NEAR(top->X, 90 - w6 - g, kFileMm);
  EXPECT_NEAR(underThin->X, 70 + g, kFileMm);
  EXPECT_NEAR(bottom->X, 90 - w6 - g, kFileMm);

  // One thickness dimension per layer, all in the column at x = −10.
  EXPECT_EQ(TextsOfAnchor(fig, kTextVertical),
            (std::vector<std::string>{"3.000", "0.100", "1.200"}));
  int diagonals = 0;
  for (const FigLine& l : fig.Lines()) diagonals += l.Style == 4;
  EXPECT_EQ(diagonals, 1) << "only the first layer differs by 0.1 or more";
  EXPECT_EQ(CircledLabelsOf(fig).size(), 5u) << "2 + 2 + 1 rows of the table";
  ExpectInsidePage(page, "layers");
  ExpectNoTextOverlaps(page, "layers");
}

TEST_F(PressureFigureTest, AUserDistributionIsDrawnAsTheSectionTakesIt) {
  // Rows entered from 4.6 m down to the base, but the stem ends at 0.6 m: the stem's figure ends
  // there, cut as its resultant cuts it, and labels only what the table lists.
  design.SpMethod.Method = 2;
  const std::vector<Piece> rows = {{4.6, 3.1, 0, 20}, {1.5, 1.5, 20, 29}};
  auto sp = std::make_shared<clsSpInp>();
  sp->ELGL = 4.6;
  sp->ELCL = 0.6;
  sp->Jiban = JibanOf(rows);
  sp->Pressure = ResultantOf(rows, 4.6, 0.6);
  results.gTateSpInp[1] = sp;
  const std::string page = basZuSp::MakeEarthPressureFigure(run, Frame::Stem, 1, 125, 80);
  const FigureBuffer fig = OneDrawing(page);
  const double D = 75 / 4.0;
  EXPECT_NEAR(fig.Point(2).Y, 0.6 * D, kFileMm) << "the wall line ends at the stem base";
  for (const FigPoint& p : fig.Points()) EXPECT_GE(p.Y, 0.6 * D - 1.0 - 1e-9);
  // At 0.6 m the second row's intensity is 20 + 9 × 0.9 / 1.5 = 25.4.
  EXPECT_EQ(TextsWith(fig, "25.40").size(), 1u);
  EXPECT_EQ(TextsWith(fig, "29.00").size(), 0u) << "nothing of the rows below the section";
  EXPECT_EQ(TextsWith(fig, "+0.600").size(), 1u);
  EXPECT_EQ(CircledLabelsOf(fig).size(), static_cast<std::size_t>(sp->Pressure.Detail.Count()));
  ExpectInsidePage(page, "clipped user distribution");
}

TEST_F(PressureFigureTest, TheResidualWaterShowsItsZeroPartWithoutLabel) {
  // No pressure from 4.6 to 1.5 m, a triangle to 6.86 at 0.8 m, then constant 6.86 to the base.
  const std::string page =
      Water({{4.6, 3.1, 0, 0}, {1.5, 0.7, 0, 6.86}, {0.8, 0.8, 6.86, 6.86}}, 4.6, 0);
  const FigureBuffer fig = OneDrawing(page);
  const std::vector<FigText> labels = CircledLabelsOf(fig);
  ASSERT_EQ(labels.size(), 2u) << "the triangle and the constant part";
  const double D = 85 / 4.6;
  // ① at the triangle's centroid: a third of its height above 0.8 m; ② in the constant part.
  EXPECT_NEAR(labels[0].Y + kZ / 2, D * (0.8 + 0.7 / 3), 1e-4);
  EXPECT_NEAR(labels[1].Y + kZ / 2, D * 0.4, 1e-4);
  // Every thickness has its dimension; the zero part's bottom value 0.00 is written, the
  // constant part's top value is not (it goes on at 6.86).
  EXPECT_EQ(TextsOfAnchor(fig, kTextVertical),
            (std::vector<std::string>{"3.100", "0.700", "0.800"}));
  for (const char* e : {"+4.600", "+1.500", "+0.800", "+0.000"}) {
    EXPECT_EQ(TextsWith(fig, e).size(), 1u) << e;
  }
  EXPECT_EQ(TextsWith(fig, "0.00").size(), 2u) << "the zero part's top and bottom";
  EXPECT_EQ(TextsWith(fig, "6.86").size(), 2u);
  int diagonals = 0;
  for (const FigLine& l : fig.Lines()) diagonals += l.Style == 4;
  EXPECT_EQ(diagonals, 1) << "the triangle only";
  ExpectInsidePage(page, "residual water");

  // A state without head difference: all 0, drawn at the scale of the top elevation.
  const std::string none = Water({}, 4.6, 0);
  const FigureBuffer flat = OneDrawing(none);
  EXPECT_TRUE(CircledLabelsOf(flat).empty());
  EXPECT_EQ(ArrowsPointing(flat, kArrowLeft), 0);
  EXPECT_EQ(TextsWith(flat, "0.00").size(), 2u) << "the top value and the bottom value";
}

TEST_F(PressureFigureTest, ThePassiveDiagramIsMirroredAndFitsItsNarrowPage) {
  // 1.0 m of front soil: a thin layer at 42 kN/m² on top, then 42 → 0 down to the base.
  const std::string page = Passive({{1.0, 0.05, 42, 42}, {0.95, 0.95, 42, 0}});
  const ReadBackPage r = ReadPage(page);
  ASSERT_EQ(r.Figures.size(), 1u);
  const FigureBuffer& fig = r.Figures[0].Drawing;
  // Blocks on the −x side, arrows pointing at the front face (+x): none at the base, where the
  // pressure is 0.
  EXPECT_EQ(ArrowsPointing(fig, kArrowLeft), 0);
  EXPECT_EQ(ArrowsPointing(fig, kArrowRight), 3);
  const double leftmostBlock = fig.Point(4).X;  // Q2 of the first layer, at 42
  const double K = -leftmostBlock / 42;
  // The depth takes the page's height less 5 mm: 45 mm per m.
  const double D = fig.Point(1).Y / 1.0;
  EXPECT_NEAR(D, 45, kFileMm);
  EXPECT_LT(leftmostBlock, 0);
  // The thickness dimensions right of the wall line: the thin layer's (its text longer than the
  // layer) on the second row at x = 21, the other on the first at x = 15.
  EXPECT_NEAR(fig.Point(8).X, 21, kFileMm);
  EXPECT_NEAR(fig.Point(20).X, 15, kFileMm);
  // At the full field (blocks up to 50 mm) the drawing would run from the elevation marks at
  // x = −90 to the second row's extension lines at +22: 112 mm on a 100 mm page. It is drawn
  // 12 mm narrower.
  EXPECT_NEAR(K * 42, 38, 0.02);
  EXPECT_LE(r.Figures[0].Extents.W, 100 + 1e-9);
  // The base's 0.00 beside the wall would be struck through by the slanted edge, the thin
  // layer's bottom value inside its block by its top edge: both stand clear of them.
  ExpectInsidePage(page, "passive");
  ExpectNoTextOverlaps(page, "passive");
  ExpectTextsClearOfLines(page, "passive");

  // No passive zone: depth range and intensities 0 are drawn at the scale of 1.
  const FigureBuffer none = OneDrawing(Passive({{0, 0, 0, 0}}));
  EXPECT_NEAR(none.Point(1).Y, 0, kFileMm);
  EXPECT_TRUE(CircledLabelsOf(none).empty());
}

TEST_F(PressureFigureTest, InputsThatMakeNoFigureGiveAnEmptyPathAndARecord) {
  const struct {
    const char* name;
    std::function<std::string()> make;
  } cases[] = {
      {"earth pressure, load state 0",
       [&] { return basZuSp::MakeEarthPressureFigure(run, Frame::Stability, 0, 125, 80); }},
      {"earth pressure, load state 3",
       [&] { return basZuSp::MakeEarthPressureFigure(run, Frame::Stability, 3, 125, 80); }},
      {"earth pressure not calculated",
       [&] { return basZuSp::MakeEarthPressureFigure(run, Frame::Stability, 1, 125, 80); }},
      {"no layers", [&] { return Earth({}); }},
      {"a depth range of 0",
       [&] {
         return Earth({{2, 0, 5, 5}});
       }},
      {"water, load state 3",
       [&] { return basZuWp::MakeWaterPressureFigure(run, Frame::Stability, 3, 125, 90); }},
      {"water not calculated",
       [&] { return basZuWp::MakeWaterPressureFigure(run, Frame::Stem, 1, 125, 90); }},
      {"passive, load state 0",
       [&] { return basZuSpp::MakePassivePressureFigure(run, 0, 100, 50); }},
      {"passive not calculated",
       [&] { return basZuSpp::MakePassivePressureFigure(run, 2, 100, 50); }},
      {"passive without layers", [&] { return Passive({}); }},
  };
  for (const auto& c : cases) {
    run.TakeFigureFailures();
    EXPECT_EQ(c.make(), "") << c.name;
    EXPECT_EQ(run.FigureFailures().size(), 1u) << c.name;
  }
  run.SetDesign(nullptr);
  EXPECT_EQ(basZuSp::MakeEarthPressureFigure(run, Frame::Stability, 1, 125, 80), "") << "no design";
}

TEST_F(PressureFigureTest, ThinLayersStepTheirThicknessesOutOfEachOthersWay) {
  // Ten slices of 0.46 m on a 125 × 90 page: 8.5 mm each on paper, their thickness texts 8.8 mm
  // long. In one column each text would run into the next: they alternate between rows 2 and 1,
  // 6 mm apart (a text's gap, height and clearance).
  std::vector<Piece> slices;
  for (int i = 0; i < 10; ++i) slices.push_back({4.6 - 0.46 * i, 0.46, 2.0 + i, 2.0 + i});
  auto sp = std::make_shared<clsSpAnt>();
  sp->Jiban = JibanOf(slices);
  results.gSpAnt[1] = sp;
  const std::string page = basZuSp::MakeEarthPressureFigure(run, Frame::Stability, 1, 125, 90);
  const FigureBuffer fig = OneDrawing(page);
  // Each layer's dimension line runs between its two arrows (down, then up, three points on).
  std::vector<double> columns;
  const std::vector<FigArrow>& a = fig.Arrows();
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    if (a[i].Direction == kArrowDown && a[i + 1].Direction == kArrowUp) {
      columns.push_back(fig.Point(a[i].Point).X);
    }
  }
  ASSERT_EQ(columns.size(), 10u);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_NEAR(columns[i], i % 2 == 0 ? -16 : -10, kFileMm) << "layer " << i + 1;
  }
  ExpectNoTextOverlaps(page, "ten slices");
  ExpectInsidePage(page, "ten slices");

  // Layers thick enough for their texts keep the one column.
  const FigureBuffer thick = OneDrawing(Earth({{4, 2, 0, 10}, {2, 2, 10, 20}}));
  for (const FigText& t : thick.Texts()) {
    if (t.Anchor == kTextVertical) {
      EXPECT_NEAR(t.X, -11, kFileMm) << t.Text;
    }
  }
}

TEST_F(PressureFigureTest, TheWidestBlockTakesTheFieldWhateverTheWallsHeight) {
  // The field is 50 mm wide: the largest intensity, of either sign, is drawn 50 mm from the wall
  // line. A scale that started from the top elevation (in m, as a number) would draw pressures
  // smaller than it squeezed: 1.96 kN/m² of water on a 4.6 m wall 21 mm wide.
  const struct {
    const char* name;
    std::function<std::string()> draw;
    double largest;  // kN/m², drawn 50 mm from the wall line
    double across;   // kN/m², the largest negative one, drawn across it
    const char* catches;
  } cases[] = {
      {"water",
       [&] {
         return Water({{4.6, 4.4, 0, 0}, {0.2, 0.2, 0, 1.96}}, 4.6, 0);
       },
       1.96, 0, "1.96 against 4.6 m"},
      {"earth",
       [&] {
         return Earth({{4.6, 4.6, 0, 3.0}});
       },
       3.0, 0, "3 against 4.6 m"},
      {"earth",
       [&] {
         return Earth({{3.0, 3.0, 0, 40}});
       },
       40, 0, "larger than the height"},
      {"cohesive earth",
       [&] {
         return Earth({{4.6, 1.6, -3, 0}, {3.0, 3.0, 0, 6}});
       },
       6, -3, "a tension zone across the wall line, at the scale of the larger intensity"},
  };
  for (const auto& c : cases) {
    const std::string page = c.draw();
    const FigureBuffer fig = OneDrawing(page);
    // A block's top and bottom edges run level from the wall line (x = 0) to its intensities.
    double right = 0;
    double left = 0;
    for (const FigLine& l : fig.Lines()) {
      const FigPoint a = fig.Point(l.From);
      const FigPoint b = fig.Point(l.To);
      if (l.Style != 1 || a.Y != b.Y || (a.X != 0 && b.X != 0)) continue;
      const double x = a.X == 0 ? b.X : a.X;
      right = std::max(right, x);
      left = std::min(left, x);
    }
    // A diagram across the wall line is drawn narrower to fit its page (its thickness column
    // stands beyond its left side), at one scale for both sides.
    if (c.across == 0) {
      EXPECT_NEAR(right, 50, kFileMm) << c.name << ": " << c.catches;
    }
    EXPECT_NEAR(left, right * c.across / c.largest, 1e-5) << c.name << ": " << c.catches;
    ExpectInsidePage(page, c.name);
    ExpectNoTextOverlaps(page, c.name);
  }
}
