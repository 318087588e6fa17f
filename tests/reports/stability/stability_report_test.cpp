// The stability-check sections of every case: load summary, sliding, overturning and ground
// reaction, the selection of their lines, and what a case prints when its checks cannot all be
// computed.
#include "reports/stability/stability_report.h"

#include <gtest/gtest.h>

#include <string>

#include "design/stability_case.h"
#include "print/print_file_reader.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutAntAntei;

namespace {

// B = 3.0, ΣV = 300, ΣMx − ΣMy = 450 − 150 = 300, ΣH = 100, μ 0.6, Fa 1.5, n 6, qa 300:
//   X1 = 300 / 300 = 1.000, e = 1.5 − 1.0 = 0.500 = B/6 → toe triangle,
//   p1 = 2·300 / (3·1.000) = 200.00, B' = 3·1.000 = 3.000,
//   Fs = 300·0.6 / 100 = 1.80 ≧ 1.50, e = 0.500 ≦ B/6 = 0.500.
clsAntei ToeTriangleCase(double h = 100) {
  clsAntei a;
  a.Title = "常時";
  a.B = 3.0;
  a.Myu = 0.6;
  a.Ea = 0.5;
  a.Fak = 1.5;
  a.Pa = 300;
  a.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 300, 0, 450, 0));
  a.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, h, 0, h * 1.5));
  a.CalcAntei();
  return a;
}

StabilityReportData OneCase(const clsAntei& a, bool passive = false) {
  return {passive, {GatherCase(a)}};
}

}  // namespace

class StabilityReportTest : public ChapterTest {};

TEST_F(StabilityReportTest, ToeTriangleFixtureMatchesItsHandCheckedPrintFile) {
  const clsAntei a = ToeTriangleCase();
  ASSERT_EQ(a.Keijyo, 1);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { WriteStability(run, OneCase(a)); }));
  // Checked by hand against the derivation above, column by column.
  const std::string golden =
      "\f  ?R2安定性の照査\r\n"
      "\r\n"
      "      作用力の集計\r\n"
      "  ──────────────────────────────\r\n"
      "  荷重            鉛直力 V    水平力 H   抵抗ﾓｰﾒﾝﾄ   転倒ﾓｰﾒﾝﾄ\r\n"
      "                      (kN)        (kN)  V･x (kN･m)  H･y (kN･m)\r\n"
      "  ──────────────────────────────\r\n"
      "    躯体自重        300.00        0.00      450.00        0.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "    土    圧          0.00      100.00        0.00      150.00\r\n"
      "  ──────────────────────────────\r\n"
      "      合  計        300.00      100.00      450.00      150.00\r\n"
      "  ──────────────────────────────\r\n"
      "\r\n"
      "      滑動に対する照査\r\n"
      "\r\n"
      "       ΣV･μ＋c･B'     300.00×  0.60＋    0.00×  3.000\r\n"
      "  Fs = ────── = ────────────────── =   1.80 ≧ Fa =   1.50 OK \r\n"
      "          |ΣH|                       100.00\r\n"
      "\r\n"
      "      転倒に対する照査\r\n"
      "\r\n"
      "    e =   0.500 m  ≦  B/n (n =   6.00) =   0.500 m   OK \r\n"
      "\r\n"
      "  ここに，e : 底面中央から合力の作用位置までの偏心量（つま先側を正）\r\n"
      "\r\n"
      "         B            3.000\r\n"
      "    e  = ─ － X1 = ──── －   1.000 =   0.500 m\r\n"
      "         2             2\r\n"
      "\r\n"
      "         ΣV･x － ΣH･y     450.00 －   150.00\r\n"
      "    X1 = ─────── = ────────── =   1.000 m\r\n"
      "              ΣV                 300.00\r\n"
      "\r\n"
      "      地盤反力度の照査\r\n"
      "\r\n"
      "       2･ΣV    2×  300.00\r\n"
      "  p1 = ─── = ────── =   200.00 kN/m2  ≦  qa =   300.00 kN/m2  OK \r\n"
      "        3･X1     3×  1.000\r\n"
      "\r\n"
      "  合力が底面の 1/3 よりつま先側にあり，反力はつま先を頂点とする三角形分布となる。\r\n"
      "\r\n"
      "    B' = 3･X1 = 3 ×   1.000 =   3.000 m\r\n"
      "\r\n"
      "  ここに，p1 : つま先の地盤反力度 (kN/m2)    p2 : かかとの地盤反力度 (kN/m2)\r\n"
      "\r\n"
      "          qa : 許容支持力度 (kN/m2)          B' : 反力の作用幅 (m)\r\n"
      "\r\n"
      "          X1 : つま先から合力の作用位置までの距離 (m)\r\n";
  EXPECT_EQ(Bytes(), cp932::Encode(golden));
}

namespace {

clsAntei Case(const char* title, double v, double h, double mx, double my, double c = 0) {
  clsAntei a;
  a.Title = title;
  a.B = 3.0;
  a.Myu = 0.6;
  a.C = c;
  a.Ea = 0.5;
  a.Fak = 1.5;
  a.Pa = 300;
  a.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", v, 0, mx, 0));
  a.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, h, 0, my));
  a.Kajyu.Add(clsAnteiKajyu::Make("　水    圧　", 0, 0, 0, 0));
  a.CalcAntei();
  return a;
}

}  // namespace

TEST_F(StabilityReportTest, SelectsItsLinesByCaseCountPassiveResistanceAndReactionShape) {
  // X1 = (Mx − My) / 300: 450 → 1.500 (trapezoid), 300 → toe triangle, 600 → heel triangle.
  const clsAntei trapezoid = Case("常時･浮力無視", 300, 100, 600, 150);
  const clsAntei toe = Case("常時･浮力考慮", 300, 100, 450, 150);
  const clsAntei heel = Case("地震時･浮力無視", 300, 100, 750, 150);
  const clsAntei heelToo = Case("地震時･浮力考慮", 300, 100, 750, 150);
  ASSERT_EQ(trapezoid.Keijyo, 0);
  ASSERT_EQ(toe.Keijyo, 1);
  ASSERT_EQ(heel.Keijyo, 2);
  const struct {
    StabilityReportData data;
    std::vector<std::pair<std::string, std::size_t>> counts;
    const char* catches;
  } cases[] = {
      {{false, {GatherCase(trapezoid)}},
       {{"\f", 1}, {"常時･浮力無視", 0}, {"安定性の照査", 1}, {"p1,p2 =", 1}, {"p1 =", 1}},
       "one case: no case title; a trapezoid prints p1 and p2 together"},
      {{false, {GatherCase(trapezoid), GatherCase(toe), GatherCase(heel)}},
       {{"\f", 3},
        {"常時･浮力無視", 1},
        {"常時･浮力考慮", 1},
        {"地震時･浮力無視", 1},
        {"安定性の照査", 1},
        {"  - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n", 6},
        {"受働抵抗力", 0},
        {"つま先を頂点", 1},
        {"かかとを頂点", 1},
        {"ここに，p1", 3}},
       "every case on a page of its own with its title; separators between its three rows only; "
       "the reaction lines by the shape; the legend for every shape"},
      {{false, {GatherCase(trapezoid), GatherCase(toe)}},
       {{"\f", 2}, {"常時･浮力無視", 1}, {"常時･浮力考慮", 1}, {"安定性の照査", 1}},
       "two cases: each titled, the chapter heading once"},
      {{false, {GatherCase(trapezoid), GatherCase(toe), GatherCase(heel), GatherCase(heelToo)}},
       {{"\f", 4},
        {"常時･浮力無視", 1},
        {"常時･浮力考慮", 1},
        {"地震時･浮力無視", 1},
        {"地震時･浮力考慮", 1},
        {"滑動に対する照査", 4},
        {"転倒に対する照査", 4},
        {"地盤反力度の照査", 4},
        {"かかとを頂点", 2}},
       "four cases, the most a calculation makes: every one titled, with all four sections"},
      {{true, {GatherCase(toe)}},
       {{"受働抵抗力", 2}, {"   0.00/2", 1}},
       "passive resistance considered: the second sliding section with Pp / 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                         [&] { WriteStability(run, c.data); }));
    const std::string text = Text();
    for (const auto& [what, n] : c.counts) EXPECT_EQ(Count(text, what), n) << what;
  }
}

TEST_F(StabilityReportTest, SlidingPrintsTheContactWidthAndTheMagnitudeOfH) {
  // A toe triangle, X1 = (300 − 60) / 300 = 0.800, B' = 3·0.800 = 2.400, with adhesion 10 and
  // ΣH = −60 (toward the backfill): Fs = (300·0.6 + 10·2.400) / |−60| = 204 / 60 = 3.40. Printing
  // B (3.000) or ΣH (−60.00) would give terms whose quotient is not the printed Fs.
  const clsAntei a = Case("常時", 300, -60, 300, 60, 10);
  ASSERT_EQ(a.Keijyo, 1);
  ASSERT_DOUBLE_EQ(a.Bx, 2.4);
  ASSERT_DOUBLE_EQ(a.Fk, 3.4);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { WriteStability(run, OneCase(a)); }));
  const std::string text = Text();
  EXPECT_NE(text.find("300.00×  0.60＋   10.00×  2.400"), std::string::npos);
  EXPECT_NE(text.find("   3.40 ≧ Fa =   1.50 OK"), std::string::npos);
  const auto bar = text.find("|ΣH|");
  ASSERT_NE(bar, std::string::npos);
  const std::string denominator = text.substr(bar, text.find("\r\n", bar) - bar);
  EXPECT_EQ(denominator.substr(denominator.size() - 9), "    60.00") << "|ΣH| under the bar";
  EXPECT_EQ(Count(text, "-60.00"), 2) << "ΣH keeps its sign in the load row and the sum only";
}

TEST_F(StabilityReportTest, ACaseWithoutAReactionSaysWhyInsteadOfPrintingZeros) {
  // Off the base: X1 = (300 − 600) / 300 = −1.000, e = 2.500 ≥ B/2. Sliding still holds
  // (Fs = 180 / 100 = 1.80); the reaction cannot be computed.
  const clsAntei off = Case("常時", 300, 100, 300, 600);
  // Off the base beyond the heel: X1 = (1500 − 300) / 300 = 4.000, e = −2.500. On the base a
  // resultant on the heel side passes the eccentricity check; off it the check fails, and the line
  // says why instead of claiming −2.500 ＞ B/n.
  const clsAntei offHeel = Case("常時", 300, 100, 1500, 300);
  // Nothing on the ground: ΣV = 0; no factor, no eccentricity, no reaction.
  const clsAntei floating = Case("常時", 0, 100, 0, 150);
  ASSERT_FALSE(off.ResultantOnBase());
  ASSERT_FALSE(offHeel.ResultantOnBase());
  ASSERT_FALSE(floating.LoadsTheGround());
  const struct {
    const clsAntei& a;
    std::vector<std::pair<std::string, std::size_t>> counts;
    const char* catches;
  } cases[] = {
      {off,
       {{"地盤反力度は算定できない", 1},
        {"合力の作用位置が底面の外にあるため", 1},
        {"浮き上がり", 0},
        {"p1 =", 0},
        {"p1,p2 =", 0},
        {"1.80 ≧ Fa", 1},
        {"e =   2.500 m  |e| ≧ B/2 =   1.500 m", 1},
        {"B/n", 0},
        {"OUT", 2}},
       "off the base: the eccentricity fails as |e| ≧ B/2, the reaction says why"},
      {offHeel,
       {{"合力の作用位置が底面の外にあるため", 1},
        {"e =  -2.500 m  |e| ≧ B/2 =   1.500 m", 1},
        {"B/n", 0},
        {"OUT", 2}},
       "off the base beyond the heel: |e| ≧ B/2 holds as printed, e ＞ B/n would not"},
      {floating,
       {{"滑動安全率は算定できない", 1},
        {"合力の作用位置は定まらない", 1},
        {"地盤反力度は算定できない", 1},
        {"ΣV が 0 以下のため（浮き上がり），地盤反力度は算定できない", 1},
        {"底面の外", 0},
        {"Fs =", 0},
        {"X1 =", 0},
        {"p1 =", 0},
        {"OUT", 3}},
       "ΣV ≤ 0.001: one line each, the same reason in every section, never Fs 0.00 or p1 = 0.00 "
       "≦ qa OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                         [&] { WriteStability(run, OneCase(c.a)); }));
    const std::string text = Text();
    for (const auto& [what, n] : c.counts) EXPECT_EQ(Count(text, what), n) << what;
  }
}

TEST_F(StabilityReportTest, ATrapezoidPrintsItsFractionThenEachEdgeOnALineOfItsOwn) {
  // B = 3.0, ΣV = 300, X1 = (Mx − My) / 300: 390 → 1.300, e = 1.5 − 1.3 = 0.200 < B/6 = 0.5;
  //   p1,p2 = 300/3.000·(1 ± 6×0.200/3.000) = 100·(1 ± 0.4) = 140.00 and 60.00.
  // 510 → X1 = 1.700, e = −0.200: the edges swap, and the negative e is bracketed.
  const struct {
    double mx;
    const char* numerator;
    const char* p1;
    const char* p2;
  } cases[] = {
      {540, "6 ×   0.200", "p1 =   140.00 kN/m2  ≦  qa =   300.00 kN/m2  OK",
       "p2 =    60.00 kN/m2  ≦  qa =   300.00 kN/m2  OK"},
      {660, "6 ×(-0.200)", "p1 =    60.00 kN/m2  ≦  qa =   300.00 kN/m2  OK",
       "p2 =   140.00 kN/m2  ≦  qa =   300.00 kN/m2  OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numerator);
    const clsAntei a = Case("常時", 300, 100, c.mx, 150);
    ASSERT_EQ(a.Keijyo, 0);
    EmptyPrintFile();
    ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                         [&] { WriteStability(run, OneCase(a)); }));
    const std::string text = Text();
    const auto at = text.find("p1,p2 = ");
    ASSERT_NE(at, std::string::npos);
    // The three lines of the fraction hold no edge value, unit or verdict.
    const auto start = text.rfind("\r\n", text.rfind("\r\n", at) - 1);
    const auto end = text.find("\r\n", text.find("\r\n", at) + 2);
    const std::string fraction = text.substr(start, end - start);
    EXPECT_NE(fraction.find("    300.00"), std::string::npos);
    EXPECT_NE(fraction.find(c.numerator), std::string::npos);
    for (const char* stray : {" p1 =", " p2 =", "qa", "kN/m2", "OK"}) {
      EXPECT_EQ(fraction.find(stray), std::string::npos) << stray;
    }
    EXPECT_EQ(Count(text, std::string("\r\n  ") + c.p1 + " \r\n"), 1u);
    EXPECT_EQ(Count(text, std::string("\r\n  ") + c.p2 + " \r\n"), 1u);
  }
}

TEST_F(StabilityReportTest, AnEccentricityAtBOverSixPrintsARelationThatHolds) {
  // B = 1.65 with e ≤ B/6: B/6 is 0.27499999999999997 in binary, Ea the same. ΣV 300 at
  // X1 = (165 + 150 − 150)/300 = 0.550: e = 0.825 − 0.550 = 0.275, at the allowable as printed.
  // The sheet once printed "0.275 ＞ 0.275 OUT" for it.
  clsAntei a = Case("常時", 300, 100, 165, 150);
  a.B = 1.65;
  a.Ea = 1.65 / 6;
  a.Kajyu.Add(clsAnteiKajyu::Make("ﾃｽﾄ荷重", 0, 0, 150, 0));
  a.CalcAntei();
  ASSERT_DOUBLE_EQ(a.E, 0.275);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { WriteStability(run, OneCase(a)); }));
  EXPECT_NE(Text().find("e =   0.275 m  ≦  B/n (n =   6.00) =   0.275 m   OK"), std::string::npos)
      << Text();
}

TEST_F(StabilityReportTest, ALongLoadTableNeverMakesAPageLongerThanItsLength) {
  // Fifteen load rows (the most a case has) put the load table, the sliding and the overturning
  // checks on the case's first page; the ground-reaction check no longer fits on its 62 lines and
  // starts the next page whole.
  clsAntei a = Case("常時", 300, 100, 600, 150);
  for (int i = 0; i < 12; ++i) a.Kajyu.Add(clsAnteiKajyu::Make("    外力    ", 0, 0, 0, 0));
  a.CalcAntei();
  ASSERT_EQ(a.Kajyu.Count(), 15);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { WriteStability(run, OneCase(a)); }));
  const basResOutPrn::PrintFileContent content = basResOutPrn::ParsePrintFile(Bytes());
  ASSERT_EQ(content.Pages.size(), 2u);
  for (const auto& page : content.Pages) EXPECT_LE(page.Lines.size(), 62u);
  const auto pageText = [&](std::size_t i) {
    std::string t;
    for (const auto& line : content.Pages[i].Lines) t += line.Text + "\n";
    return t;
  };
  EXPECT_NE(pageText(0).find("転倒に対する照査"), std::string::npos);
  EXPECT_NE(pageText(0).find("X1 ="), std::string::npos) << "the overturning check stays whole";
  EXPECT_NE(pageText(1).find("地盤反力度の照査"), std::string::npos);
  EXPECT_NE(pageText(1).find("ここに，p1"), std::string::npos);
}

TEST_F(StabilityReportTest, ASumTheCalculationKeptUnroundedIsPrintedToTheDigitsItsFormulaNeeds) {
  // ΣV = 226.576312 (the earth pressure's vertical component enters unrounded), X1 = 9.742781 /
  // 226.576312 = 0.043, e = 1.500 − 0.043 = 1.457 ≥ B/6: a toe triangle with
  //   p1 = 2·226.576312 / (3·0.043) = 3512.81, while 2 × 226.58 / 0.129 = 3512.87 would not give
  //   the printed result; 2 × 226.576 / 0.129 = 3512.806 does.
  // ΣV keeps that picture through the case: in the load table's sum and in the sliding factor,
  //   Fs = 226.576 × 0.60 / 100.00 = 1.36 (1.3595 from 226.576312), which 2 decimals would do too.
  const clsAntei a = Case("常時", 226.576312, 100, 9.742781, 0);
  ASSERT_EQ(a.Keijyo, 1);
  ASSERT_DOUBLE_EQ(a.p1, 3512.81);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { WriteStability(run, OneCase(a)); }));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "2･ΣV    2× 226.576\r\n"), 1u) << text;
  EXPECT_EQ(Count(text, "=  3512.81 kN/m2"), 1u);
  EXPECT_EQ(Count(text, "   226.576×  0.60＋"), 1u) << "the sliding factor's ΣV as the triangle's";
  EXPECT_EQ(Count(text, "226.58"), 0u) << "nowhere with another picture";
  EXPECT_EQ(Count(text, "合  計       226.576      100.00"), 1u) << "the load table's sum";
}

TEST_F(StabilityReportTest, ASumKeepsOnePictureAcrossTheChaptersCases) {
  // The tables of a chapter's cases stand side by side: with buoyancy ignored ΣV = 226.576312
  // needs 3 decimals for its toe triangle (above); with buoyancy considered ΣV = 200, which 2
  // would do. Both cases print ΣV's column, and the formulas that take ΣV, with 3: the reader
  // compares 226.576 with 200.000, not with 200.00.
  const clsAntei ignored = Case("常時･浮力無視", 226.576312, 100, 9.742781, 0);
  const clsAntei considered = Case("常時･浮力考慮", 200, 100, 300, 0);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteStability(run, {false, {GatherCase(ignored), GatherCase(considered)}});
  }));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "合  計       226.576      100.00"), 1u) << text;
  EXPECT_EQ(Count(text, "合  計       200.000      100.00"), 1u) << "the second case's sum";
  EXPECT_EQ(Count(text, "  躯体自重       200.000        0.00"), 1u) << "and its rows";
  EXPECT_EQ(Count(text, "   226.576×  0.60＋"), 1u);
}
