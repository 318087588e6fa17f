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
  // 120 × 200, B 3, H 5: sx = 90 / 3 = 30, sy = 110 / 5 = 22, so Ls = 22 mm per m at most; the
  // largest intensity 50 is drawn 20 mm from its line: Qs = 0.4. The values of the soil and the
  // slab (4 and 5 mm high) stand beyond their blocks, so the stack of diagrams is taller than the
  // 90 mm the scale leaves it: the outline takes what is left, one scale for it and the loads.
  const std::string page = Figure(kThreeLoads);
  const ReadBackPage r = ReadPage(page);
  EXPECT_EQ(r.Page.Title, "つま先版設計荷重図");
  ASSERT_EQ(r.Figures.size(), 5u) << "the outline, three loads, the design load";
  EXPECT_EQ(run.FigureFiles().size(), 6u);

  const FigureFile& outline = r.Figures[0];
  EXPECT_EQ(outline.Producer, "Brenholt");
  EXPECT_EQ(outline.Title, "躯体形状");
  const FigureBuffer& o = outline.Drawing;
  ASSERT_EQ(o.PointCount(), 10);
  const double Ls = o.Point(7).X / 3;  // the heel at B = 3 m
  EXPECT_LT(Ls, 22);
  EXPECT_GT(Ls, 15) << "not smaller than the page needs";
  ExpectPoint(o, 2, 0, 0.5 * Ls);         // toe top, H1·Ls
  ExpectPoint(o, 4, 1.5 * Ls, 5 * Ls);    // front top corner, (B1 + B2)·Ls, H·Ls
  ExpectPoint(o, 5, 3 * Ls, 5 * Ls);      // back top corner
  ExpectPoint(o, 8, 1.5 * Ls, 0.5 * Ls);  // under the front top corner
  ExpectPoint(o, 9, 3 * Ls, 0.5 * Ls);    // under the back top corner
  ExpectPoint(o, 10, -20, 0);             // where the names start
  ASSERT_EQ(o.Lines().size(), 7u);
  EXPECT_EQ(o.Lines()[6], (FigLine{7, 1, 4}));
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
  // The outline against the left and top edges: 20 mm left of the toe is the page's edge.
  EXPECT_NEAR(r.Page.Figures[0].X, 20, 1e-9);
  EXPECT_NEAR(r.Page.Figures[0].Y + 5 * Ls, 200, 0.01) << "extents are stored to 0.01 mm";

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

  // The design load: the sum on the toe slab (50 − 22.5 at the toe, 43.33 − 22.5 at 1 m), flat
  // beyond it (the segment from 1 to 3 m).
  const FigureBuffer& sum = r.Figures[4].Drawing;
  EXPECT_EQ(VerticalTexts(sum), (std::vector<std::string>{"27.50", "20.83"}));
  ExpectPoint(sum, 6, Ls, 0);      // the toe slab ends at 1 m
  ExpectPoint(sum, 7, 3 * Ls, 0);  // the rest lies on the line
  for (const FigArrow& a : sum.Arrows()) EXPECT_LE(a.Point, 4) << "no arrows past the slab";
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
  const double Ls = 22;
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
  // Four loads of both signs and the design load stack taller than the 90 mm the page plan
  // leaves them: at Ls = 22 the outline (110 mm) and the stack would run past the page's foot.
  const std::vector<Distribution> four = {
      {"土砂自重", {{1.0, -40, -40}}},
      {"躯体自重", {{1.0, -12.5, -12.5}}},
      {"地盤反力", {{0.5, 0, 0}, {2.5, 0, 60}}},
      {"浮\u3000\u3000力", {{3.0, 35, -20}}},
  };
  const std::string tall = Figure(four);
  ReadBackPage r = ReadPage(tall);
  ASSERT_EQ(r.Figures.size(), 6u);
  EXPECT_LT(r.Figures[0].Drawing.Point(5).Y, 110) << "the outline drawn smaller than at 22";
  ExpectInsidePage(tall, "tall stack");
  ExpectNoTextOverlaps(tall, "tall stack");

  // A wall whose top reaches 1.5 m past its heel (B4 1.5, B 3 m): the base scale takes the top
  // corner at 4.5 m, 90 / 4.5 = 20 mm per m at most, or the top would run off the right edge.
  design.Keijyo.B3 = 3.0;
  design.Keijyo.B4 = 1.5;
  const std::string leaning = Figure(kThreeLoads);
  r = ReadPage(leaning);
  ASSERT_FALSE(r.Figures.empty());
  const FigureBuffer& o = r.Figures[0].Drawing;
  EXPECT_LE(o.Point(5).X, 90 + 1e-6) << "the back top corner, 4.5 m from the toe";
  EXPECT_NEAR(o.Point(5).Y / o.Point(5).X, 5 / 4.5, 1e-6) << "one scale both ways";
  ExpectInsidePage(leaning, "leaning wall");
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
