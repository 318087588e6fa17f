// The toe-slab design-load figure read back through its files: the outline and the stacked load
// diagrams of the worked page, the design load cut to the toe slab, the values, arrows and names
// of the diagrams, the scale that keeps a tall stack and a wall leaning past its heel on the page,
// and the inputs that make no figure.
#include "print/figures/toe_design_load_figure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/load_distribution.h"
#include "load_figure_support.h"

using namespace basResOutPrnZ;

namespace {

struct Q {
  double B, QL, QR;
};
struct Distribution {
  std::string Key;
  std::vector<Q> Segments;
};

class ToeDesignLoadFigureTest : public LoadFigureTest {
 protected:
  void SetUp() override {
    LoadFigureTest::SetUp();
    // H = 0.5 + 4.5 = 5 m, B = 1 + 0.5 + 1.5 − 0 = 3 m.
    design.Keijyo.H1 = 0.5;
    design.Keijyo.H2 = 4.5;
    design.Keijyo.B1 = 1.0;
    design.Keijyo.B2 = 0.5;
    design.Keijyo.B3 = 1.5;
    design.Keijyo.B4 = 0;
    run.SetFigureProducer("Brenholt");
  }
  // The loads of case 1, superposed, and its figure on a 120 × 200 page.
  std::string Figure(const std::vector<Distribution>& loads) {
    auto ld = std::make_shared<CCalcLd>();
    for (const Distribution& d : loads) {
      auto q = ld->Qi.Add(d.Key);
      for (const Q& s : d.Segments) q->Add(clsCalcLdQ::Make(s.B, s.QL, s.QR));
    }
    ld->Calc();
    EXPECT_EQ(ld->Error, 0);
    results.gMaeCalcLd[1] = ld;
    return basZuMaeLd::MakeToeDesignLoadFigure(run, 1, 120, 200);
  }
};

// The three loads of a case without buoyancy: soil and slab on the toe, the reaction on the base.
const std::vector<Distribution> kThreeLoads = {
    {"土砂自重", {{1.0, -10, -10}}},
    {"躯体自重", {{1.0, -12.5, -12.5}}},
    {"地盤反力", {{3.0, 50, 30}}},
};

std::vector<std::string> VerticalTexts(const FigureBuffer& fig) {
  std::vector<std::string> texts;
  for (const FigText& t : fig.Texts()) {
    if (t.Anchor == kTextVertical) texts.push_back(t.Text);
  }
  return texts;
}

}  // namespace

TEST_F(ToeDesignLoadFigureTest, TheOutlineAndTheLoadsStandOneUnderTheOther) {
  // 120 × 200, B 3, H 5, the loads reaching 3 m: the loads take the page's width less 30 mm,
  // Ls = 90 / 3 = 30 mm per m; the largest intensity 50 is drawn 20 mm from its line: Qs = 0.4.
  // The whole wall (150 mm) and the stack of diagrams do not fit the page's 200 mm: the outline,
  // at the same scale, is cut short with a break line where the page's room for it ends.
  const std::string page = Figure(kThreeLoads);
  const ReadBackPage r = ReadPage(page);
  EXPECT_EQ(r.Page.Title, "つま先版設計荷重図");
  ASSERT_EQ(r.Figures.size(), 5u) << "the outline, three loads, the design load";
  EXPECT_EQ(run.FigureFiles().size(), 6u);

  const FigureFile& outline = r.Figures[0];
  EXPECT_EQ(outline.Producer, "Brenholt");
  EXPECT_EQ(outline.Title, "躯体形状");
  const FigureBuffer& o = outline.Drawing;
  const double Ls = 30;
  ExpectPoint(o, 2, 0, 0.5 * Ls);         // toe top, H1·Ls
  ExpectPoint(o, 3, 1.0 * Ls, 0.5 * Ls);  // foot of the front face
  ExpectPoint(o, 6, 3 * Ls, 0.5 * Ls);    // foot of the back face
  ExpectPoint(o, 7, 3 * Ls, 0);           // heel
  ExpectPoint(o, 10, -20, 0);             // where the names start
  // Cut at yc: the front face (from (1, 0.5) toward (1.5, 5) m) and the back face (vertical, B4
  // 0) end there, and the break line with its zigzag joins them.
  const double yc = o.Point(4).Y / Ls;
  EXPECT_GT(yc, 0.5 + 10 / Ls) << "the footing and at least 10 mm of the stem";
  EXPECT_LT(yc, 5) << "cut below the top";
  ExpectPoint(o, 4, (1.0 + (yc - 0.5) / 4.5 * 0.5) * Ls, yc * Ls);
  ExpectPoint(o, 5, 3 * Ls, yc * Ls);
  int outlineLines = 0;
  int breakLines = 0;
  for (const FigLine& l : o.Lines()) {
    outlineLines += l.Style == 4;
    breakLines += l.Style == 1;
  }
  EXPECT_EQ(outlineLines, 6) << "the faces to the cut, the footing and the base, dashed";
  EXPECT_EQ(breakLines, 5) << "the break line and its zigzag, thin";
  EXPECT_TRUE(o.Texts().empty());

  const char* titles[] = {"", "土砂自重", "躯体自重", "地盤反力", "設計荷重"};
  for (std::size_t j = 1; j < r.Figures.size(); ++j) {
    EXPECT_EQ(r.Figures[j].Title, titles[j]) << "each diagram titled for the load it shows";
    EXPECT_EQ(r.Figures[j].Producer, "土圧の計算");
    // The toe at the same place; each diagram's top 5 mm under the bottom of the one above.
    const SubFigure& above = r.Page.Figures[j - 1];
    const SubFigure& here = r.Page.Figures[j];
    EXPECT_DOUBLE_EQ(here.X, r.Page.Figures[0].X);
    EXPECT_NEAR(here.Y + r.Figures[j].Extents.Ymax, above.Y + r.Figures[j - 1].Extents.Ymin - 5,
                1e-6);
  }
  // The outline against the left and top edges: 20 mm left of the toe is the page's edge; the
  // cut, with its zigzag 1.5 mm over it, at the top. The outline takes what the diagrams leave:
  // the last one ends at the page's foot.
  EXPECT_NEAR(r.Page.Figures[0].X, 20, 1e-9);
  EXPECT_NEAR(r.Page.Figures[0].Y + yc * Ls + 1.5, 200, 0.01) << "extents are stored to 0.01 mm";
  const SubFigure& last = r.Page.Figures.back();
  EXPECT_NEAR(last.Y + r.Figures.back().Extents.Ymin, 0, 0.02);

  // Only the first diagram carries dimensions (texts in the horizontal anchor besides its name).
  int dimensionTexts[5] = {};
  for (std::size_t j = 1; j < r.Figures.size(); ++j) {
    for (const FigText& t : r.Figures[j].Drawing.Texts()) {
      dimensionTexts[j] += t.Anchor == kTextHorizontal;
    }
  }
  EXPECT_EQ(dimensionTexts[1], 1 + 2) << "its name, 1.000 and 2.000 (the soil padded to 3 m)";
  EXPECT_EQ(dimensionTexts[2], 1);
  EXPECT_EQ(dimensionTexts[4], 1);

  // The reaction (50 − 20 × 1 / 3 = 43.33 at 1 m, where the soil ends): its values; its name
  // level with the middle of its blocks, which hang from its line down to 20 mm under it.
  const FigureBuffer& reaction = r.Figures[3].Drawing;
  EXPECT_EQ(VerticalTexts(reaction), (std::vector<std::string>{"50.00", "43.33", "30.00"}));
  const FigText name = TextNamed(reaction, "地盤反力");
  EXPECT_NEAR(name.X, -20, kFileMm);
  EXPECT_NEAR(name.Y + kZ / 2, -50 / 2.0 * 0.4, kFileMm);
  // The soil acts down: its blocks stand 4 mm above its line, its name level with their middle,
  // not under the line.
  EXPECT_NEAR(TextNamed(r.Figures[1].Drawing, "土砂自重").Y + kZ / 2, 10 / 2.0 * 0.4, kFileMm);

  // The design load: the sum on the toe slab (50 − 22.5 at the toe, 43.33 − 22.5 at 1 m); beyond
  // it the slab carries nothing, and the diagram's base line ends there.
  const FigureBuffer& sum = r.Figures[4].Drawing;
  EXPECT_EQ(VerticalTexts(sum), (std::vector<std::string>{"27.50", "20.83"}));
  ExpectPoint(sum, 4, Ls, 0);  // the toe slab ends at 1 m
  for (const FigLine& l : sum.Lines()) {
    EXPECT_LE(std::max(sum.Point(l.From).X, sum.Point(l.To).X), Ls + 1e-6) << "no line past it";
  }
  for (const FigArrow& a : sum.Arrows()) EXPECT_LE(a.Point, 4) << "no arrows past the slab";
  ExpectTextsClearOfLines(page, "worked page");
  ExpectInsidePage(page, "worked page");
  ExpectNoTextOverlaps(page, "worked page");
}

TEST_F(ToeDesignLoadFigureTest, ValuesAndArrowsKeepTheirThresholds) {
  const std::string page = Figure({
      {"A", {{1.0, 20, 20}, {1.0, 20, 0.05}, {1.0, 0.05, 30}}},
  });
  const ReadBackPage r = ReadPage(page);
  ASSERT_EQ(r.Figures.size(), 3u);
  const FigureBuffer& a = r.Figures[1].Drawing;
  // The second segment goes on at 20: no QL text. Its QR 0.05 has a text but no arrow (from
  // 0.09 at the right end); the third's QL 0.05 no text (it goes on) but an arrow (from 0.001).
  EXPECT_EQ(VerticalTexts(a), (std::vector<std::string>{"20.00", "20.00", "0.05", "30.00"}));
  const auto arrowsAt = [&](double x) {
    int n = 0;
    for (const FigArrow& arrow : a.Arrows()) {
      n += arrow.Direction == kArrowUp && std::fabs(a.Point(arrow.Point).X - x) < 1e-6 &&
           a.Point(arrow.Point).Y == 0;
    }
    return n;
  };
  const double Ls = 90 / 3.0;  // the loads, 3 m, over the page's width less 30 mm
  EXPECT_EQ(arrowsAt(0), 1);
  EXPECT_EQ(arrowsAt(Ls), 2) << "QR of the first and QL of the second";
  EXPECT_EQ(arrowsAt(2 * Ls), 1) << "QL 0.05 of the third only";
  EXPECT_EQ(arrowsAt(3 * Ls), 1);
  ExpectInsidePage(page, "thresholds");
}

TEST_F(ToeDesignLoadFigureTest, AFirstIntensityOfMinusOneIsWritten) {
  // −1 kN/m² at the toe is a value like any other: it is written, not taken for "no segment
  // before".
  const ReadBackPage r = ReadPage(Figure({{"A", {{1.0, -1, -3}, {2.0, -3, 5}}}}));
  ASSERT_EQ(r.Figures.size(), 3u);
  EXPECT_EQ(VerticalTexts(r.Figures[1].Drawing),
            (std::vector<std::string>{"-1.00", "-3.00", "5.00"}));
}

TEST_F(ToeDesignLoadFigureTest, TheScaleKeepsATallStackAndALeaningWallOnThePage) {
  // Four loads of both signs and the design load: at the loads' scale (30 mm per m) the stack
  // leaves the outline less than the footing and 10 mm of the stem: the scale is the largest at
  // which it has that much, the outline cut there.
  const std::vector<Distribution> four = {
      {"土砂自重", {{1.0, -40, -40}}},
      {"躯体自重", {{1.0, -12.5, -12.5}}},
      {"地盤反力", {{0.5, 0, 0}, {2.5, 0, 60}}},
      {"浮\u3000\u3000力", {{3.0, 35, -20}}},
  };
  const std::string tall = Figure(four);
  ReadBackPage r = ReadPage(tall);
  ASSERT_EQ(r.Figures.size(), 6u);
  EXPECT_LT(r.Figures[0].Drawing.Point(5).Y, 5 * 30) << "the outline cut short";
  ExpectInsidePage(tall, "tall stack");
  ExpectNoTextOverlaps(tall, "tall stack");
  ExpectTextsClearOfLines(tall, "tall stack");

  // A wall whose top reaches 1.5 m past its heel (B4 1.5, B 3 m): the loads keep their scale
  // (30 mm per m), and the outline, cut, keeps its back face within the page's right edge, 100 mm
  // right of the toe; one scale both ways.
  design.Keijyo.B3 = 3.0;
  design.Keijyo.B4 = 1.5;
  const std::string leaning = Figure(kThreeLoads);
  r = ReadPage(leaning);
  ASSERT_FALSE(r.Figures.empty());
  const FigureBuffer& o = r.Figures[0].Drawing;
  const double Ls = o.Point(7).X / 3;  // the heel
  EXPECT_NEAR(Ls, 30, 1e-6);
  EXPECT_LE(o.Point(5).X, 100 + 1e-6) << "the back face where it is cut";
  EXPECT_NEAR(o.Point(3).Y / o.Point(3).X, 0.5 / 1.0, 1e-6) << "the front foot, one scale";
  ExpectInsidePage(leaning, "leaning wall");
}

TEST_F(ToeDesignLoadFigureTest, TheLoadsTakeTwoThirdsOfThePagesWidthAndEndWhereTheyEnd) {
  // The soil and the slab weigh on the toe (1 m), the reaction acts over the base (3 m), the
  // uplift reaches 0.3 m past the heel: the loads run from the toe to 3.3 m, across the page's
  // width less the names' room on the left and the values' on the right (90 mm of 120). Each
  // diagram's base line ends where its own loads end; the first carries the widths of every
  // segment a load of the figure stands on.
  const std::string page = Figure({
      {"土砂自重", {{1.0, -10, -10}}},
      {"躯体自重", {{1.0, -12.5, -12.5}}},
      {"地盤反力", {{3.0, 50, 30}}},
      {"浮\u3000\u3000力", {{3.0, 8, 14}, {0.3, 8, 0}}},
  });
  const ReadBackPage r = ReadPage(page);
  ASSERT_EQ(r.Figures.size(), 6u);
  const auto reach = [&](std::size_t j) {  // of the drawing's base lines (style 2), on the page
    double x0 = 1e9, x1 = -1e9;
    for (const FigLine& l : r.Figures[j].Drawing.Lines()) {
      if (l.Style != 2) continue;
      for (long p : {l.From, l.To}) {
        x0 = std::min(x0, r.Page.Figures[j].X + r.Figures[j].Drawing.Point(p).X);
        x1 = std::max(x1, r.Page.Figures[j].X + r.Figures[j].Drawing.Point(p).X);
      }
    }
    return std::pair{x0, x1};
  };
  const double Ls = 90 / 3.3;
  const double toe = r.Page.Figures[1].X;
  const double ends[] = {1.0, 1.0, 3.0, 3.3, 1.0};  // soil, slab, reaction, uplift, design load
  double widest = 0;
  for (std::size_t j = 1; j < r.Figures.size(); ++j) {
    const auto [x0, x1] = reach(j);
    EXPECT_NEAR(x0, toe, 1e-5) << r.Figures[j].Title << ": from the toe";
    EXPECT_NEAR(x1, toe + ends[j - 1] * Ls, 1e-5) << r.Figures[j].Title << ": to its loads' end";
    widest = std::max(widest, x1);
  }
  EXPECT_GE(widest, 2.0 / 3 * 120) << "the drawing spans two thirds of the page's width";
  std::vector<std::string> widths;  // the horizontal texts but the name
  for (const FigText& t : r.Figures[1].Drawing.Texts()) {
    if (t.Anchor == kTextHorizontal && t.Text != "土砂自重") widths.push_back(t.Text);
  }
  EXPECT_EQ(widths, (std::vector<std::string>{"1.000", "2.000", "0.300"}));
  ExpectInsidePage(page, "loads past the heel");
  ExpectTextsClearOfLines(page, "loads past the heel");
}

TEST_F(ToeDesignLoadFigureTest, WidthsSpreadLeftOfTheNamesKeepTheStackOnThePage) {
  // A tall wall with a wide toe (B1 29.58 m) whose first diagram has segments of 0.531 and
  // 9.643 m beside wide ones: the widths spread along their row until one stands left of the
  // diagrams' names. The toe stays at one place for every diagram, and the leftmost text of any
  // of them, not the outline's left end, stands against the page's left edge.
  design.Keijyo.H1 = 7.5;
  design.Keijyo.H2 = 69.93;
  design.Keijyo.B1 = 29.58;
  design.Keijyo.B2 = 39.25;
  design.Keijyo.B3 = 1.78;
  design.Keijyo.B4 = 2.54;
  const std::vector<Q> rest = {{1.763, 0, 0}, {0.754, 0, 0}, {10.906, 0, 0}};
  const auto with = [&rest](std::vector<Q> segments) {
    segments.insert(segments.end(), rest.begin(), rest.end());
    return segments;
  };
  const std::string page = Figure({{"土砂自重", with({{0.531, -1716.28, -1716.28},
                                                      {29.049, -1716.28, -1716.28},
                                                      {9.643, 0, 0},
                                                      {28.847, 0, 0}})},
                                   {"躯体自重", with({{0.531, -638.25, -638.25},
                                                      {29.049, -638.25, -638.25},
                                                      {9.643, 0, 0},
                                                      {28.847, 0, 0}})},
                                   {"地盤反力", with({{0.531, 0, 0},
                                                      {29.049, 0, 1432.66},
                                                      {9.643, 1432.66, 1908.24},
                                                      {28.847, 1908.24, 3330.93}})},
                                   {"浮\u3000\u3000力",
                                    {{0.531, 1648.62, 1636.55},
                                     {29.049, 1636.55, 975.752},
                                     {9.643, 975.752, 756.398},
                                     {28.847, 756.398, 3533.39},
                                     {1.763, 3032.39, 0},
                                     {0.754, 0, -1297.96},
                                     {10.906, -1297.96, 0}}}});
  ExpectInsidePage(page, "widths spread left of the names");
}

TEST_F(ToeDesignLoadFigureTest, LoadsOfNoIntensityAreDrawnFlatOnTheirLines) {
  // A case whose slab weight and ground reaction are all 0.00 (a concrete of 0.01 kN/m³ on a
  // resultant off the base) still has its figure: the outline, each load and the design load with
  // their blocks on their base lines, no values or arrows (nothing present), the first load's
  // widths and every name. A scale divided by the largest intensity would fail the figure.
  const std::string page = Figure({{"躯体自重", {{1.0, 0, 0}}}, {"地盤反力", {{3.0, 0, 0}}}});
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(run.FigureFailures().empty());
  const ReadBackPage r = ReadPage(page);
  ASSERT_EQ(r.Figures.size(), 4u) << "the outline, two loads and the design load";
  const std::vector<std::string> names = {"躯体自重", "地盤反力", "設計荷重"};
  for (std::size_t k = 1; k < r.Figures.size(); ++k) {
    const FigureBuffer& fig = r.Figures[k].Drawing;
    for (const FigLine& l : fig.Lines()) {
      // The blocks' outlines and base lines; the first load's dimension stands above them.
      if (fig.Point(l.From).Y < 1 && fig.Point(l.To).Y < 1) {
        EXPECT_NEAR(fig.Point(l.From).Y, 0, kFileMm) << names[k - 1];
        EXPECT_NEAR(fig.Point(l.To).Y, 0, kFileMm) << names[k - 1];
      }
    }
    std::vector<std::string> texts;
    for (const FigText& t : fig.Texts()) texts.push_back(t.Text);
    const std::vector<std::string> want = k == 1
                                              ? std::vector<std::string>{"1.000", "2.000", names[0]}
                                              : std::vector<std::string>{names[k - 1]};
    EXPECT_EQ(texts, want);
    // The superposition runs every load over the whole base: the slab's weight from 0 to 1 m,
    // then 0 to 3 m; the first diagram's widths with two arrows each, no load arrow anywhere.
    EXPECT_EQ(fig.Arrows().size(), k == 1 ? 4u : 0u) << names[k - 1];
  }
  ExpectNoTextOverlaps(page, "no intensity anywhere");
  ExpectTextsClearOfLines(page, "no intensity anywhere");
  ExpectInsidePage(page, "no intensity anywhere");
}

TEST_F(ToeDesignLoadFigureTest, InputsThatMakeNoFigureGiveAnEmptyPathAndARecord) {
  std::vector<Distribution> five = kThreeLoads;
  five.push_back({"D", {{3.0, 1, 1}}});
  five.push_back({"E", {{3.0, 1, 1}}});
  std::vector<Q> many;
  for (int i = 0; i < 21; ++i) many.push_back({0.1, 5, 5});
  const struct {
    const char* name;
    std::function<std::string()> make;
  } cases[] = {
      {"stability case 0", [&] { return basZuMaeLd::MakeToeDesignLoadFigure(run, 0, 120, 200); }},
      {"stability case 5", [&] { return basZuMaeLd::MakeToeDesignLoadFigure(run, 5, 120, 200); }},
      {"no loads calculated",
       [&] { return basZuMaeLd::MakeToeDesignLoadFigure(run, 2, 120, 200); }},
      {"five input loads", [&] { return Figure(five); }},
      {"21 segments",
       [&] {
         return Figure({{"A", many}});
       }},
      {"no height",
       [&] {
         design.Keijyo.H1 = design.Keijyo.H2 = 0;
         return Figure(kThreeLoads);
       }},
      {"no base",
       [&] {
         design.Keijyo.B1 = design.Keijyo.B2 = design.Keijyo.B3 = 0;
         return Figure(kThreeLoads);
       }},
  };
  for (const auto& c : cases) {
    run.TakeFigureFailures();
    EXPECT_EQ(c.make(), "") << c.name;
    EXPECT_EQ(run.FigureFailures().size(), 1u) << c.name;
  }
}
