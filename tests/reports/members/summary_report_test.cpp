// The summary: a row per check with its value, limit, margin and verdict; the tables the design
// calls for; checks that could not be made printed as failed without numbers; a table after the
// first kept whole on its page; and the failures.
#include "reports/members/summary_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/stability_case.h"
#include "fixtures/realistic_wall.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutIchiran;

namespace {

// B = 3.0, ΣV = 300, ΣMx − ΣMy = 450 − 1.5·H, Fa 1.5, B/n = 0.5, qa 300 (as the stability
// chapter's fixture). With H = 100:
//   X1 = 1.000, e = 0.500 → toe triangle p1 = 2·300 / (3·1.0) = 200.00, p2 = 0
//   Fs = 300·0.6 / 100 = 1.80, margin 1.80 / 1.50 = 1.20;  e margin 0.5 / 0.5 = 1.00;
//   p1 margin 300 / 200 = 1.50;  p2 without reaction: 99.99
clsAntei StabilityCase(const char* title, double v = 300, double h = 100, double qa = 300) {
  clsAntei a;
  a.Title = title;
  a.B = 3.0;
  a.Myu = 0.6;
  a.Ea = 0.5;
  a.Fak = 1.5;
  a.Pa = qa;
  a.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", v, 0, 1.5 * v, 0));
  a.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, h, 0, h * 1.5));
  a.CalcAntei();
  return a;
}

StressRows Stresses(const char* title) {
  CStress s;
  s.M = 10;
  s.S = 20;
  s.N = 0;
  s.H = 500;
  s.Sca = 4.5;
  s.Scat = 0.23;
  s.Tca = 0.33;
  s.Calc();
  return GatherStressRows(title, s);
}

// Lines of each page of a print file.
std::vector<std::size_t> PageLengths(const std::string& text) {
  std::vector<std::size_t> lengths(1, 0);
  for (char c : text) {
    if (c == '\f') lengths.push_back(0);
    if (c == '\n') ++lengths.back();
  }
  return lengths;
}

}  // namespace

class SummaryReportTest : public CalculatedChapterTest {
 protected:
  bool Write(const SummaryData& data) {
    return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                    [&] { WriteSummary(run, data); });
  }
};

TEST_F(SummaryReportTest, OneCaseMatchesItsHandCheckedPrintFile) {
  InputDesign d;
  d.Jyoken.Title = "擁壁 A";
  CalculationResults r;
  r.gAnteiCount = 1;
  r.gAntei[1] = std::make_shared<clsAntei>(StabilityCase("常時"));
  ASSERT_EQ(r.gAntei[1]->Keijyo, 1);
  d.Keijyo.H1 = 0;  // no footing: no stem table, no toe slab
  ASSERT_TRUE(Write(GatherSummary(d, r)));
  // Checked by hand against the derivation above, line by line.
  const std::string golden =
      "?R1結果一覧    擁壁 A                                                      \r\n"
      "\r\n"
      "\r\n"
      "  裕度は，安全率 Fs では Fs／Fa，そのほかは 許容値／照査値 とする。\r\n"
      "  引張応力度は －σt（引張を正），せん断応力度は |τ| で示し，許容値と比べる。\r\n"
      "  照査値が 0.01（e と応力度は 0.001）未満の裕度は 99.99（応力度は 999.99）とする。\r\n"
      "\r\n"
      "  ?R2安定計算\r\n"
      "  ─────────────────────────────────────────\r\n"
      "  ケース           照査項目                      照査値      許容値      裕度  判定\r\n"
      "  ─────────────────────────────────────────\r\n"
      "  常時             滑動の安全率 Fs                 1.80 ≧     1.50      1.20  OK \r\n"
      "                   偏心量 e (m)                   0.500 ≦    0.500      1.00  OK \r\n"
      "                   地盤反力度 p1 (kN/m2)         200.00 ≦   300.00      1.50  OK \r\n"
      "                   地盤反力度 p2 (kN/m2)           0.00 ≦   300.00     99.99  OK \r\n"
      "  ─────────────────────────────────────────\r\n";
  EXPECT_EQ(Text(), golden);
}

TEST_F(SummaryReportTest, TheTablesAreThoseTheDesignCallsFor) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  InputDesign& d = design_;
  const CalculationResults& r = results_;
  const struct {
    long isTokki;
    double h1, b1;
    std::size_t key, stem, toe;
    const char* catches;
  } cases[] = {
      {1, 0.6, 1.0, 4, 2, 4, "every table: four cases, two stem cases"},
      {0, 0.6, 1.0, 0, 2, 4, "no key"},
      {1, 0.001, 1.0, 4, 0, 0, "a footing of 0.001: no stem, no toe slab"},
      {0, 0.001, 0.5, 0, 0, 0, "B1 above the tolerance but H1 not: still neither"},
      {0, 0.6, 0.001, 0, 2, 0, "no toe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    d.Tokki.IsTokki = c.isTokki;
    d.Keijyo.H1 = c.h1;
    d.Keijyo.B1 = c.b1;
    const SummaryData data = GatherSummary(d, r);
    EXPECT_EQ(data.Stability.size(), 4u);
    EXPECT_EQ(data.ShearKey.size(), c.key);
    EXPECT_EQ(data.Stem.size(), c.stem);
    EXPECT_EQ(data.ToeSlab.size(), c.toe);
    EmptyPrintFile();
    ASSERT_TRUE(Write(data));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "?R2突起の照査"), c.key ? 1u : 0u);
    EXPECT_EQ(Count(text, "?R2たて壁の設計"), c.stem ? 1u : 0u);
    EXPECT_EQ(Count(text, "?R2つま先版の設計"), c.toe ? 1u : 0u);
    EXPECT_EQ(Count(text, "  地震時           曲げ圧縮"), c.stem ? 1u : 0u)
        << "the stem's own case titles";
  }
}

TEST_F(SummaryReportTest, EachCheckPrintsItsMarkAndVerdictAndAFailedCheckNoNumbers) {
  const clsAntei passing = StabilityCase("常時");
  const clsAntei p2Fails = [] {
    // e = −0.5 on the heel side: p1 = 0 passes, p2 = 200 > qa 150 fails.
    clsAntei a = StabilityCase("p2", 300, 100, 150);
    a.Kajyu.Clear();
    a.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 300, 0, 750, 0));
    a.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, 100, 0, 150));
    a.CalcAntei();
    return a;
  }();
  const clsAntei sliding = StabilityCase("滑動", 300, 150);    // Fs = 180 / 150 = 1.20 < 1.50
  const clsAntei offBase = StabilityCase("底面外", 300, 350);  // X1 = (450 − 525)/300 < 0
  const clsAntei floating = StabilityCase("浮上り", -10, 10);  // ΣV ≤ 0
  ASSERT_TRUE(p2Fails.HanteiP1);
  ASSERT_FALSE(p2Fails.HanteiP2);
  ASSERT_FALSE(offBase.ResultantOnBase());
  ASSERT_FALSE(floating.LoadsTheGround());
  SummaryData data;
  for (const clsAntei* a : {&passing, &p2Fails, &sliding, &offBase}) {
    data.Stability.push_back(GatherSummary({},
                                           [&] {
                                             CalculationResults r;
                                             r.gAnteiCount = 1;
                                             r.gAntei[1] = std::make_shared<clsAntei>(*a);
                                             return r;
                                           }())
                                 .Stability[0]);
  }
  ASSERT_TRUE(Write(data));
  const std::string text = Text();
  EXPECT_NE(text.find("p1 (kN/m2)           0.00 ≦   150.00     99.99  OK"), std::string::npos);
  EXPECT_NE(text.find("p2 (kN/m2)         200.00 ＞   150.00      0.75  OUT"), std::string::npos);
  EXPECT_NE(text.find("Fs                 1.20 ＜     1.50      0.80  OUT"), std::string::npos);
  // Off its base (X1 = −0.25, e = 1.5 + 0.25 = 1.750 beyond B/2 = 1.500): sliding still checked;
  // the eccentricity as the chapter states it, |e| ≧ B/2, failed with margin 0 (the note above
  // the table says so); the reactions failed, without numbers.
  EXPECT_NE(text.find("偏心量 |e| (m) 合力が底面外    1.750 ≧    1.500      0.00  OUT"),
            std::string::npos)
      << text;
  EXPECT_EQ(Count(text, "|e| を B/2 と比べ"), 1u) << "the note, once";
  EXPECT_EQ(Count(text, "算定できない"), 2u);
  EXPECT_EQ(text.find("  0.00 ＞"), std::string::npos) << "no 0.00 beside a ＞";

  data.Stability = {GatherSummary({},
                                  [&] {
                                    CalculationResults r;
                                    r.gAnteiCount = 1;
                                    r.gAntei[1] = std::make_shared<clsAntei>(floating);
                                    return r;
                                  }())
                        .Stability[0]};
  EmptyPrintFile();
  ASSERT_TRUE(Write(data));
  EXPECT_EQ(Count(Text(), "算定できない"), 4u) << "a case that does not load the ground";
  EXPECT_EQ(Count(Text(), "OUT"), 4u);
}

TEST_F(SummaryReportTest, TheFixedValuesOfChecksWithoutADemandAreSaidWhenARowTakesThem) {
  // A margin without a demand is no ratio but a fixed value, 99.99 beside a reaction of 0.00 and
  // 999.99 beside a −σt of a section in compression: the summary says so once, above its tables,
  // when a row of any table takes it; and the same for the factor Fs 99.99 of sliding without a
  // horizontal force.
  const char* const marginNote =
      "  照査値が 0.01（e と応力度は 0.001）未満の裕度は 99.99（応力度は 999.99）とする。\r\n";
  const char* const slidingNote =
      "  |H| が 0.01 kN 未満（突起は H が 0.001 kN 以下）の滑動は Fs = 99.99 とする。\r\n";
  // ΣV 300 at x = 1.4 on B 3.0 and no horizontal force: e = 0.100, p1,2 = 100·(1 ± 0.2) = 120,
  // 80; Fs 99.99 by the rule, every other check has its demand.
  clsAntei still;
  still.Title = "水平力なし";
  still.B = 3.0;
  still.Ea = 0.5;
  still.Fak = 1.5;
  still.Pa = 300;
  still.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 300, 0, 420, 0));
  still.CalcAntei();
  ASSERT_DOUBLE_EQ(still.Fk, 99.99);
  ASSERT_DOUBLE_EQ(still.E, 0.1);
  // A section in pure compression (N 100 kN on 1000 × 500: σ = 0.200 on both faces): −σt −0.200
  // has no tension to check, margin 999.99; its shear is 0, margin 999.99 too.
  CStress compressed;
  compressed.N = 100;
  compressed.Sca = 4.5;
  compressed.Scat = 0.23;
  compressed.Tca = 0.33;
  compressed.Calc();
  ASSERT_DOUBLE_EQ(compressed.Fsct, 999.99);
  const auto stability = [](const clsAntei& a) {
    CalculationResults r;
    r.gAnteiCount = 1;
    r.gAntei[1] = std::make_shared<clsAntei>(a);
    return GatherSummary({}, r).Stability[0];
  };
  const struct {
    std::vector<StabilityRows> stability;
    std::vector<StressRows> stem;
    bool marginNote, slidingNote;
    const char* catches;
  } cases[] = {
      {{stability(StabilityCase("台形", 300, 50))},
       {Stresses("常時")},
       false,
       false,
       "every check has its demand (a trapezoid 150 / 50, a section bent both ways)"},
      {{stability(StabilityCase("三角形"))}, {}, true, false, "p2 = 0 takes 99.99"},
      {{stability(StabilityCase("台形", 300, 50))},
       {GatherStressRows("常時", compressed)},
       true,
       false,
       "−σt without tension takes 999.99"},
      {{stability(still)}, {Stresses("常時")}, false, true, "sliding without ΣH takes Fs 99.99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    SummaryData data;
    data.Stability = c.stability;
    data.Stem = c.stem;
    EmptyPrintFile();
    ASSERT_TRUE(Write(data));
    const std::string text = Text();
    EXPECT_EQ(Count(text, marginNote), c.marginNote ? 1u : 0u) << text;
    EXPECT_EQ(Count(text, slidingNote), c.slidingNote ? 1u : 0u);
    // Said before the first table, with the other notes on how the margins are read.
    for (const char* note : {marginNote, slidingNote}) {
      if (text.find(note) != std::string::npos) {
        EXPECT_LT(text.find(note), text.find("?R2安定計算"));
      }
    }
  }
}

TEST_F(SummaryReportTest, ATableAfterTheFirstStartsANewPageOnlyWhenItWouldNotFit) {
  // Stability of four cases: 1 + 2 + 2 + 1 + 4 + 4·4 + 3 + 1 = 30 lines; a stem table of one case
  // 2 + 4 + 3 + 1 = 10 more (40), of two cases 2 + 4 + 6 + 1 + 1 = 14 (44). The toe table of four
  // cases needs 2 + 4 + 12 + 3 + 1 = 22: 62 − 40 = 22 leave room, 62 − 44 = 18 do not.
  SummaryData data;
  for (const char* t : {"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"}) {
    data.Stability.push_back(GatherSummary({},
                                           [&] {
                                             CalculationResults r;
                                             r.gAnteiCount = 1;
                                             // A trapezoid: every check has its demand,
                                             // so no note adds a line.
                                             r.gAntei[1] = std::make_shared<clsAntei>(
                                                 StabilityCase(t, 300, 50));
                                             return r;
                                           }())
                                 .Stability[0]);
    data.ToeSlab.push_back(Stresses(t));
  }
  const struct {
    std::vector<const char*> stem;
    std::vector<std::size_t> pages;
  } cases[] = {
      {{"常時"}, {62}},
      {{"常時", "地震時"}, {44, 20}},
  };
  for (const auto& c : cases) {
    data.Stem.clear();
    for (const char* t : c.stem) data.Stem.push_back(Stresses(t));
    EmptyPrintFile();
    ASSERT_TRUE(Write(data));
    EXPECT_EQ(PageLengths(Text()), c.pages);
  }
}

TEST_F(SummaryReportTest, NoPageOfTheLargestSummaryIsLongerThanItsPageLength) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  ASSERT_TRUE(PrintSummary(run));
  for (std::size_t lines : PageLengths(Text())) EXPECT_LE(lines, 62u);
}

TEST_F(SummaryReportTest, AFailureReturnsFalseAndKeepsWhatWasWritten) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  const CalculationResults calculated = results_;
  CalculationResults& r = results_;
  const struct {
    std::function<void()> damage;
    const char* remains;  // "" nothing
    const char* catches;
  } cases[] = {
      {[&] { UseShippedTemplateWithout("結果一覧_たて壁"); }, "?R2突起の照査",
       "the stem table missing: the tables before it stay"},
      {[&] { r.gAnteiCount = 5; }, "", "more cases than a calculation makes"},
      {[&] { r.gTokki[3].reset(); }, "", "a key check missing"},
      {[&] { r.gTateCount = 3; }, "", "three stem cases"},
      {[&] { r.gMaeStress[4].reset(); }, "", "a toe-slab check missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    r = calculated;
    UseShippedTemplate();
    c.damage();
    EmptyPrintFile();
    EXPECT_FALSE(PrintSummary(run));
    ExpectKeptBeforeTheFailure(c.remains, "?R2つま先版の設計");
  }
}
