// The diagrams along the base: the uplift figure (blocks at their distances from the toe) and the
// toe-slab load figure (blocks side by side from the tip of the toe), read back through the page
// and figure files: the worked example whole, the texts, arrows and labels of the edge cases,
// and the inputs that make no figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "load_figure_support.h"
#include "print/figures/toe_load_figure.h"
#include "print/figures/uplift_figure.h"

using namespace basResOutPrnZ;

namespace {

class UpliftFigureTest : public LoadFigureTest {
 protected:
  std::string Uplift(std::initializer_list<Piece> pieces, double WU, double width = 125,
                     double height = 90) {
    results.gUpPressure[1] = PressureOf(pieces, WU, 0);
    return basZuUp::MakeUpliftFigure(run, 1, width, height);
  }
  std::string ToeLoad(std::initializer_list<Piece> pieces, double B1) {
    results.gMaePressure[1] = PressureOf(pieces, B1, 0);
    return basZuMaeMd::MakeToeLoadFigure(run, 1, 80, 80);
  }
};

// A resultant whose one used segment has no length (no calculation makes one; a figure must
// still not divide by it).
std::shared_ptr<clsPressure> WithoutLength() {
  auto pr = std::make_shared<clsPressure>();
  pr->Qdo.Add(clsPressureLoad::Make(0, 0, 5, 5));
  return pr;
}

void ExpectText(const FigText& t, const std::string& text, long anchor, double x, double y) {
  EXPECT_EQ(t.Text, text);
  EXPECT_EQ(t.Anchor, anchor) << text;
  EXPECT_EQ(t.Style, 2) << text;
  EXPECT_NEAR(t.X, x, kFileMm) << text;
  EXPECT_NEAR(t.Y, y, kFileMm) << text;
}

long ArrowsPointing(const FigureBuffer& fig, long direction, long onPoint) {
  long n = 0;
  for (const FigArrow& a : fig.Arrows()) n += a.Direction == direction && a.Point == onPoint;
  return n;
}

}  // namespace

TEST_F(UpliftFigureTest, TheWorkedExampleIsDrawnWhole) {
  // 125 × 90, one segment 0 … 2.3 m at 10 kN/m²: Ls = (125 − 10) / 2.3 = 50 mm/m, Ps = 50 / 10
  // = 5 mm per kN/m²; the block hangs 50 mm under the base line from x 5 to 120.
  const std::string page = Uplift({{2.3, 2.3, 10, 10}}, 2.3);
  const ReadBackPage r = ReadPage(page);
  ASSERT_EQ(r.Figures.size(), 1u);
  const FigureFile& file = r.Figures[0];
  const FigureBuffer& fig = file.Drawing;
  EXPECT_EQ(file.Producer, "土圧の計算");
  EXPECT_EQ(file.Title, "浮力分布図");
  EXPECT_EQ(r.Page.Title, "荷重分布図");
  EXPECT_EQ(run.FigureFiles().size(), 2u) << "the figure file and the page file";

  ASSERT_EQ(fig.PointCount(), 12) << "base line 2, block 4, dimension 6";
  ExpectPoint(fig, 1, 5, 0);
  ExpectPoint(fig, 2, 120, 0);
  ExpectPoint(fig, 3, 120, 0);    // P1 at EU = 2.3
  ExpectPoint(fig, 4, 120, -50);  // P2
  ExpectPoint(fig, 5, 5, -50);    // P3 at EL = 0
  ExpectPoint(fig, 6, 5, 0);      // P4
  ASSERT_GE(fig.Lines().size(), 4u);
  EXPECT_EQ(fig.Lines()[0], (FigLine{1, 2, 3})) << "the base line";
  EXPECT_EQ(fig.Lines()[1], (FigLine{3, 4, 1}));
  EXPECT_EQ(fig.Lines()[2], (FigLine{4, 5, 1}));
  EXPECT_EQ(fig.Lines()[3], (FigLine{5, 6, 1}));
  EXPECT_EQ(fig.Lines().size(), 7u) << "no diagonal for a uniform block; three of the dimension";

  // The dimension from P4 to P1 on the line y = 10 (10 mm above the highest point, the line).
  ExpectPoint(fig, 7, 5, 1);
  ExpectPoint(fig, 8, 5, 10);
  ExpectPoint(fig, 11, 120, 10);
  const double w10 = NarrowWidth(5);  // "10.00", "2.300"
  ASSERT_EQ(fig.Texts().size(), 4u);
  ExpectText(fig.Texts()[0], "10.00", kTextVertical, 119, -51 - w10);
  ExpectText(fig.Texts()[1], "10.00", kTextVertical, 6 + kZ, -51 - w10);
  ExpectText(fig.Texts()[2], "2.300", kTextHorizontal, 5 + (115 - w10) / 2, 11);
  // ① is a double-byte character: as wide as it is high.
  ExpectText(fig.Texts()[3], "①", kTextHorizontal, 62.5 - kZ / 2, -25 - kZ / 2);

  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, 3), 1) << "upward uplift at P1";
  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, 6), 1) << "and at P4";

  // The drawing's extents touch the page's left and top edges.
  const FigureExtents& e = file.Extents;
  EXPECT_NEAR(r.Page.Figures[0].X, -e.Xmin, 1e-9);
  EXPECT_NEAR(r.Page.Figures[0].Y + e.Ymax, 90, 1e-9);
  ExpectInsidePage(page, "the worked example");
}

TEST_F(UpliftFigureTest, TextsArrowsAndLabelsFollowTheIntensities) {
  // From the heel: a triangle 0 → 5 (2 m), a block 5 → 5.05 (1 m) continuing its intensity, a
  // downward block −4 (1 m): Pmax 5.05, Pmin −4, Ps = 50 / 9.05.
  const std::string page = Uplift({{4, 2, 0, 5}, {2, 1, 5, 5.05}, {1, 1, -4, -4}}, 4);
  const FigureBuffer fig = OneDrawing(page);
  ASSERT_GE(fig.PointCount(), 2 + 3 * 10);
  const double Ps = 50 / 9.05;
  const double Ls = 115.0 / 4;

  std::vector<std::string> values;
  for (const FigText& t : fig.Texts()) {
    if (t.Anchor == kTextVertical) values.push_back(t.Text);
  }
  // The triangle's PU 0.00 shows (nothing before it), the second block's PU does not (it goes on
  // from 5.00), the third's PU does (a step from 5.05 to −4).
  EXPECT_EQ(values, (std::vector<std::string>{"0.00", "5.00", "5.05", "-4.00", "-4.00"}));

  // Triangle: diagonal P1–P3, no arrow at P1 (PU 0), up at P4.
  const long t1 = 3;  // its P1
  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, t1), 0);
  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, t1 + 3), 1);
  // Points of each block: 4 and the dimension's 6.
  const long b2 = t1 + 10;
  const long b3 = b2 + 10;
  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, b2), 1);
  EXPECT_EQ(ArrowsPointing(fig, kArrowDown, b3), 1) << "a downward load points down";
  EXPECT_EQ(ArrowsPointing(fig, kArrowDown, b3 + 3), 1);
  ExpectPoint(fig, b3 + 1, 5 + Ls * 1, 4 * Ps);  // the downward block stands above the line

  int diagonals = 0;
  for (const FigLine& l : fig.Lines()) diagonals += l.Style == 4;
  EXPECT_EQ(diagonals, 1) << "only the triangle: 5 → 5.05 differs by less than 0.1";

  // Every dimension row lies 10 mm above the highest point, |Pmin|·Ps above the line.
  ExpectPoint(fig, t1 + 5, 5 + Ls * 2, 4 * Ps + 10);

  // Labels as the table's rows: the triangle one (kind 2), the near-uniform block two (its ends
  // 0.05 apart: kinds 1 and 2), the downward block one (kind 0).
  const std::vector<FigText> labels = CircledLabelsOf(fig);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0].Text, "①");
  EXPECT_EQ(labels[3].Text, "④");
  // ① at the centroid of P1 (x 120, 0), P3 (x 62.5, −5·Ps), P4 (62.5, 0).
  EXPECT_NEAR(labels[0].X + kZ / 2, (120 + 62.5 + 62.5) / 3, kFileMm);
  EXPECT_NEAR(labels[0].Y + kZ / 2, -5 * Ps / 3, kFileMm);
  // ④ at the centre of the downward block from x 5 to 33.75, 0 to 4·Ps.
  EXPECT_NEAR(labels[3].X + kZ / 2, 5 + Ls / 2, kFileMm);
  EXPECT_NEAR(labels[3].Y + kZ / 2, 2 * Ps, kFileMm);
  ExpectInsidePage(page, "mixed uplift");
}

TEST_F(UpliftFigureTest, InputsThatMakeNoFigureGiveAnEmptyPathAndARecord) {
  const struct {
    const char* name;
    std::function<std::string()> make;
  } cases[] = {
      {"load state 0", [&] { return basZuUp::MakeUpliftFigure(run, 0, 125, 90); }},
      {"load state 3", [&] { return basZuUp::MakeUpliftFigure(run, 3, 125, 90); }},
      {"no uplift calculated", [&] { return basZuUp::MakeUpliftFigure(run, 2, 125, 90); }},
      {"a base of no length",
       [&] {
         results.gUpPressure[1] = WithoutLength();
         return basZuUp::MakeUpliftFigure(run, 1, 125, 90);
       }},
      {"stability case 0", [&] { return basZuMaeMd::MakeToeLoadFigure(run, 0, 80, 80); }},
      {"stability case 5", [&] { return basZuMaeMd::MakeToeLoadFigure(run, 5, 80, 80); }},
      {"a toe of no length",
       [&] {
         results.gMaePressure[1] = WithoutLength();
         return basZuMaeMd::MakeToeLoadFigure(run, 1, 80, 80);
       }},
  };
  for (const auto& c : cases) {
    run.TakeFigureFailures();
    EXPECT_EQ(c.make(), "") << c.name;
    EXPECT_EQ(run.FigureFailures().size(), 1u) << c.name;
  }
  run.SetResults(nullptr);
  EXPECT_EQ(basZuUp::MakeUpliftFigure(run, 1, 125, 90), "") << "a run without results";
}

TEST_F(UpliftFigureTest, ALoadOfNoIntensityIsDrawnFlatOnTheBaseLineWithItsValues) {
  // A toe slab or a base that carries nothing (a concrete of 0.01 kN/m³: every intensity 0.00)
  // has a figure all the same: its blocks lie on the base line, its values read 0.00, its lengths
  // stand on their row 10 mm above the line; nothing to point at (no arrows) or to name (no
  // labels). A scale divided by the largest intensity would fail the figure.
  const struct {
    const char* figure;
    std::function<std::string()> make;
  } cases[] = {
      {"toe-slab load",
       [&] {
         return ToeLoad({{1, 0.6, 0, 0}, {0.4, 0.4, 0, 0}}, 1);
       }},
      {"uplift",
       [&] {
         return Uplift({{1, 0.6, 0, 0}, {0.4, 0.4, 0, 0}}, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    run.TakeFigureFailures();
    const std::string page = c.make();
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(run.FigureFailures().empty());
    const FigureBuffer fig = OneDrawing(page);
    // Base line (points 1, 2), then per block its four points, on the line, and its dimension's
    // six.
    for (long p : {3, 4, 5, 6, 13, 14, 15, 16}) {
      EXPECT_NEAR(fig.Point(p).Y, 0, kFileMm) << "point " << p;
    }
    std::vector<std::string> values;
    std::vector<std::string> lengths;
    for (const FigText& t : fig.Texts()) {
      (t.Anchor == kTextVertical ? values : lengths).push_back(t.Text);
    }
    // The first block's two ends; the second's start continues the first's end.
    EXPECT_EQ(values, (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(lengths, (std::vector<std::string>{"0.600", "0.400"}));
    EXPECT_TRUE(fig.Arrows().size() == 4u) << "only the dimensions' arrows";
    EXPECT_TRUE(CircledLabelsOf(fig).empty());
    ExpectNoTextOverlaps(page, c.figure);
    ExpectTextsClearOfLines(page, c.figure);
    ExpectInsidePage(page, c.figure);
  }
}

TEST_F(UpliftFigureTest, TheToeLoadLiesSideBySideFromTheTipOfTheToe) {
  // A uniform upward load over a toe of 1.2 m: one rectangle from x 5 to 75, 50 mm deep.
  const std::string uniform = ToeLoad({{1.2, 1.2, 30, 30}}, 1.2);
  FigureBuffer fig = OneDrawing(uniform);
  ASSERT_GE(fig.PointCount(), 12);
  ExpectPoint(fig, 3, 5, 0);
  ExpectPoint(fig, 4, 5, -50);
  ExpectPoint(fig, 5, 75, -50);
  ExpectPoint(fig, 6, 75, 0);
  EXPECT_EQ(CircledLabelsOf(fig).size(), 1u);
  ASSERT_GE(fig.Texts().size(), 3u);
  const double w = NarrowWidth(5);  // "30.00"
  // The end values against the inner side of the block's ends, a quarter of their height off them.
  const double c = kZ / 4;
  ExpectText(fig.Texts()[0], "30.00", kTextVertical, 5 + kZ + c, -51 - w);
  ExpectText(fig.Texts()[1], "30.00", kTextVertical, 75 - c, -51 - w);
  ExpectText(fig.Texts()[2], "1.200", kTextHorizontal, 5 + (70 - w) / 2, 11);
  ExpectInsidePage(uniform, "uniform toe load");

  // A load changing sign inside the toe (split there by the toe-slab step), listed from the tip:
  // 0.4 m up from 20 to 0, then 0.6 m down from 0 to −30. The blocks lie side by side by their
  // lengths, whatever their coordinates; 70 mm long, 50 mm from lowest to highest point.
  const std::string page = ToeLoad({{1.0, 0.4, 20, 0}, {0.6, 0.6, 0, -30}}, 1.0);
  fig = OneDrawing(page);
  ExpectPoint(fig, 3, 5, 0);
  ExpectPoint(fig, 4, 5, -20);
  ExpectPoint(fig, 5, 5 + 28, 0);
  ExpectPoint(fig, 13, 33, 0);  // the second block starts where the first ended
  ExpectPoint(fig, 15, 75, 30);
  EXPECT_EQ(ArrowsPointing(fig, kArrowUp, 3), 1);
  EXPECT_EQ(ArrowsPointing(fig, kArrowDown, 16), 1);
  // The dimension row 10 mm above the highest point (30 mm above the line).
  ExpectPoint(fig, 8, 5, 40);
  ExpectInsidePage(page, "toe load changing sign");
}

TEST_F(UpliftFigureTest, ShortBlocksKeepTheirTextsClear) {
  // Uplift along 3 m ending in two pieces of 0.2 m toward the toe, 7.7 mm each on paper: their
  // length texts (8.8 mm) do not fit; the first steps up to row 2 (6 mm further out: a text's
  // gap, height and clearance), its extension lines clear of row 1, the second keeps row 1, clear
  // of the first. Their value texts, each beside an end,
  // keep clear of each other.
  const std::string uplift = Uplift({{3, 2.6, 10, 10}, {0.4, 0.2, 10, 12}, {0.2, 0.2, 14, 14}}, 3);
  const FigureBuffer fig = OneDrawing(uplift);
  EXPECT_NEAR(TextNamed(fig, "2.600").Y, 11, kFileMm) << "the first row, 10 mm above the line";
  std::vector<double> shortRows;
  for (const FigText& t : fig.Texts()) {
    if (t.Text == "0.200") shortRows.push_back(t.Y);
  }
  ASSERT_EQ(shortRows.size(), 2u);
  EXPECT_NEAR(shortRows[0], 17, kFileMm) << "the second row, 6 mm above the first";
  EXPECT_NEAR(shortRows[1], 11, kFileMm);
  ExpectNoTextOverlaps(uplift, "short uplift blocks");
  ExpectInsidePage(uplift, "short uplift blocks");

  // A short downward block at the tip of the toe: its values read down from its top inside it;
  // its label, whose centroid they cover, stands clear of them inside the block.
  const std::string toe = ToeLoad({{1, 0.15, -20, -20}, {0.85, 0.85, -20, 30}}, 1);
  const FigureBuffer toeFig = OneDrawing(toe);
  const std::vector<FigText> labels = CircledLabelsOf(toeFig);
  ASSERT_FALSE(labels.empty());
  // Ps = 50 / 50, Ls = 70: the block stands 20 mm high over x 5 … 15.5.
  EXPECT_GE(labels[0].X, 5);
  EXPECT_LE(labels[0].X + kZ, 15.5);
  EXPECT_GE(labels[0].Y, 0);
  EXPECT_LE(labels[0].Y + kZ, 20);
  ExpectNoTextOverlaps(toe, "short toe block");
  ExpectTextsClearOfLines(toe, "short toe block");
  ExpectInsidePage(toe, "short toe block");
}

TEST_F(UpliftFigureTest, APartTooSmallForItsLabelIsLabelledBesideIt) {
  // 10 kN/m² over 2 m, then 1.5 mm of 0.002 kN/m²: the table lists it (its intensity is present),
  // but on paper it is 0.09 mm by 0.01 mm, too small for a centroid or a label. Its label ②
  // stands beside it at the toe end of the base line (the mean of its corners, x 5.04, y −0.005),
  // its whole box a quarter of its height clear of the base line and clear of the values there,
  // not at the figure's origin (0, 0).
  const std::string page = Uplift({{2.0015, 2, 10, 10}, {0.0015, 0.0015, 0.002, 0.002}}, 2.0015);
  const FigureBuffer fig = OneDrawing(page);
  const std::vector<FigText> labels = CircledLabelsOf(fig);
  ASSERT_EQ(labels.size(), 2u);
  const double x = 5 + 115 / 2.0015 * 0.00075;
  const double y = -0.002 * 50 / 10 / 2;
  const double dx = std::max({labels[1].X - x, 0.0, x - labels[1].X - kZ});
  const double dy = std::max({labels[1].Y - y, 0.0, y - labels[1].Y - kZ});
  EXPECT_LT(std::hypot(dx, dy), 1 + kZ / 4)
      << "the label's box reaches to within 1 mm and its clearance of its part";
  ExpectNoTextOverlaps(page, "a part too small for its label");
  // A zero-length segment of 0.028 m by a value 0.00: its label keeps off the value.
  const std::string thin = Uplift({{2.028, 0.028, 0, 0.3}, {2.0, 2.0, 0.3, 10}}, 2.028);
  ExpectNoTextOverlaps(thin, "a 0.028 m segment");
  ExpectTextsClearOfLines(thin, "a 0.028 m segment");
}
