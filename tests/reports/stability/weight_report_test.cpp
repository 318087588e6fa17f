// The weight tables: the default wall's blocks, which tables print for the front ground and kH,
// and a removed block.
#include "reports/stability/weight_report.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/wall_weight.h"
#include "fixtures/realistic_wall.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutAntWeight;

namespace {

std::string NoFigure(basResOutPrn::ReportRun&, long, double, double) { return ""; }

// The seismic section from its text to the first block row, which the default wall body and the
// default design share (the front triangle 1.000 × 1.000).
const std::string kSeismicHeadAndFirstRow =
    "  躯体および前面土砂をブロックに分割し，各ブロックの重量と重心位置を求める。\r\n"
    "\r\n"
    "\r\n"
    "        ?FG;000;000;\r\n"
    "                                                      （x：つま先から，y：底面から）\r\n"
    "  ─────────────────────────────────────────\r\n"
    "  ﾌﾞﾛｯｸ        幅    高さ     体積 単位重量   重量    腕長    高さ    ﾓｰﾒﾝﾄ    ﾓｰﾒﾝﾄ\r\n"
    "                b       h        A     γ        W       x       y      W･x      W･y\r\n"
    "              (m)     (m)     (m3) (kN/m3)    (kN)     (m)     (m)   (kN･m)   (kN･m)\r\n"
    "  ─────────────────────────────────────────\r\n"
    "  (1)  △   1.000   1.000    0.500  23.00    11.50   0.667   0.333     7.67     3.83\r\n"
    "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n";

}  // namespace

class WeightReportTest : public CalculatedChapterTest {
 protected:
  // Calculates the design and writes its weight tables through the entry.
  std::string PrintWeights(const InputDesign& design) {
    EXPECT_TRUE(Calculate(design)) << reason_;
    EXPECT_TRUE(PrintStabilityWeights(run, NoFigure));
    return Text();
  }
};

// The default body: (1) the front triangle 1.000 × 1.000 / 2 = 0.500 m3, 11.50 kN at x 0.667;
// (2) the top 0.450 × 1.000, 10.35 kN at 1.225; (3) the removed back triangle, −0.500 m3 and
// −11.50 kN at 1.117 with γ printed 23.00. ΣW = 10.35, ΣW·x = 7.67 + 12.68 − 12.85 = 7.50,
// x = 7.50 / 10.35 = 0.725; ΣW·y = 5.18, y = 0.500; He = 10.35 × 0.20 = 2.07.
TEST_F(WeightReportTest, DefaultWallBothStatesMatchTheirHandCheckedPrintFile) {
  clsWc wc;  // the default wall body
  wc.KH = 0.2;
  wc.Calc();
  ASSERT_EQ(wc.Error, 0);
  const WeightReportData data = GatherWeights(0.2, wc.Weight, wc.He, colWeightItem());
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteNormalWeights(run, data, true, NoFigure);
    WriteSeismicWeights(run, data, true, NoFigure);
  }));
  const std::string golden =
      "?R1安定計算\r\n"
      "\r\n"
      "  ?R2重量\r\n"
      "\r\n"
      "    常時\r\n"
      "\r\n"
      "  躯体および前面土砂をブロックに分割し，各ブロックの重量と重心位置を求める。\r\n"
      "\r\n"
      "\r\n"
      "        ?FG;000;000;\r\n"
      "\r\n"
      "  ─────────────────────────────────\r\n"
      "  ﾌﾞﾛｯｸ        幅    高さ     体積 単位重量   重量    腕長    ﾓｰﾒﾝﾄ\r\n"
      "                b       h        A     γ        W       x      W･x\r\n"
      "              (m)     (m)     (m3) (kN/m3)    (kN)     (m)   (kN･m)\r\n"
      "  ─────────────────────────────────\r\n"
      "  (1)  △   1.000   1.000    0.500  23.00    11.50   0.667     7.67\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (2)  □   0.450   1.000    0.450  23.00    10.35   1.225    12.68\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (3)  △   1.000   1.000   -0.500  23.00   -11.50   1.117   -12.85\r\n"
      "  ─────────────────────────────────\r\n"
      "  合計                       0.450           10.35             7.50\r\n"
      "  ─────────────────────────────────\r\n"
      "\r\n"
      "  重量        W = ΣW =    10.35 kN\r\n"
      "\r\n"
      "                  ΣW･x        7.50\r\n"
      "  重心位置    x = ─── = ──── =   0.725 m  （つま先から）\r\n"
      "                    W         10.35\r\n"
      "\f    地震時\r\n"
      "\r\n" +
      kSeismicHeadAndFirstRow +
      "  (2)  □   0.450   1.000    0.450  23.00    10.35   1.225   0.500    12.68     5.18\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (3)  △   1.000   1.000   -0.500  23.00   -11.50   1.117   0.333   -12.85    -3.83\r\n"
      "  ─────────────────────────────────────────\r\n"
      "  合計                       0.450           10.35                     7.50     5.18\r\n"
      "  ─────────────────────────────────────────\r\n"
      "\r\n"
      "  重量        W = ΣW =    10.35 kN\r\n"
      "\r\n"
      "  慣性力     He = W･kH =    10.35 ×   0.20 =     2.07 kN\r\n"
      "\r\n"
      "                  ΣW･x        7.50\r\n"
      "  重心位置    x = ─── = ──── =   0.725 m  （つま先から）\r\n"
      "                    W         10.35\r\n"
      "\r\n"
      "                  ΣW･y        5.18\r\n"
      "  重心高さ    y = ─── = ──── =   0.500 m  （底面から）\r\n"
      "                    W         10.35\r\n";
  EXPECT_EQ(Bytes(), cp932::Encode(golden));
}

// The default design at kH 0.2, without front ground: the seismic table alone opens the chapter.
// (1) the front triangle 1.000 × 1.000: 0.500 m3, 11.50 kN at x 2/3, y 1/3; (2) the rectangle
// 1.000 × 1.000 at x 1.500, y 0.500: 23.00 kN; (3) the removed triangle under the back face
// between x 1 and 2: −11.50 kN at x (1 + 2 + 2)/3 = 1.667, y 1/3. Per metre: 1.000 m3, 23.00 kN,
// ΣW·x = 7.67 + 34.50 − 19.17 = 23.00, x = 1.000; ΣW·y = 3.83 + 11.50 − 3.83 = 11.50, y = 0.500;
// He = 23.00 × 0.20 = 4.60.
TEST_F(WeightReportTest, DefaultDesignAtKh02PrintsItsSeismicTableAloneAsHandChecked) {
  InputDesign design;
  design.Jyoken.KH = 0.2;
  const std::string golden =
      "?R1安定計算\r\n"
      "\r\n"
      "  ?R2重量\r\n"
      "\r\n" +
      kSeismicHeadAndFirstRow +
      "  (2)  □   1.000   1.000    1.000  23.00    23.00   1.500   0.500    34.50    11.50\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (3)  △   1.000   1.000   -0.500  23.00   -11.50   1.667   0.333   -19.17    -3.83\r\n"
      "  ─────────────────────────────────────────\r\n"
      "  合計                       1.000           23.00                    23.00    11.50\r\n"
      "  ─────────────────────────────────────────\r\n"
      "\r\n"
      "  重量        W = ΣW =    23.00 kN\r\n"
      "\r\n"
      "  慣性力     He = W･kH =    23.00 ×   0.20 =     4.60 kN\r\n"
      "\r\n"
      "                  ΣW･x       23.00\r\n"
      "  重心位置    x = ─── = ──── =   1.000 m  （つま先から）\r\n"
      "                    W         23.00\r\n"
      "\r\n"
      "                  ΣW･y       11.50\r\n"
      "  重心高さ    y = ─── = ──── =   0.500 m  （底面から）\r\n"
      "                    W         23.00\r\n";
  EXPECT_EQ(cp932::Encode(PrintWeights(design)), cp932::Encode(golden));
}

// The realistic wall's soil over the toe (kH 0): on the toe 1.0 wide from the footing top at 0.6 to
// the ground at 1.0, split at the front water at 0.8 and along the front batter 1:0.4.
// Above the water (γ 18): (a) the triangle 0.4·0.2 = 0.080 wide, 0.080·0.200/2 = 0.008 → 0.01 m3
// (front soil volumes to 2 decimals), 0.18 kN at x 1.080 + 0.080/3 = 1.107; (b) the rectangle
// 1.080 × 0.200 = 0.216 → 0.22 m3, 3.96 kN at 0.540. Below (γsat 19): (c) the triangle, 0.19 kN at
// 1.000 + 0.080/3 = 1.027; (d) 1.000 × 0.200, 3.80 kN at 0.500. Per metre 0.44 m3, 8.13 kN,
// ΣW·x = 0.20 + 2.14 + 0.20 + 1.90 = 4.44.
TEST_F(WeightReportTest, TheSoilOverTheToeHasAPageOfItsOwnWithItsOwnTotals) {
  InputDesign design = RealisticLeaningWall();
  design.Jyoken.KH = 0;
  const std::string text = PrintWeights(design);
  EXPECT_EQ(Count(text, "\f"), 1) << "one page break: before the soil's table";
  EXPECT_EQ(Count(text, "【躯体】"), 1) << "the wall body's table is named when the soil follows";
  const std::string golden =
      "\f  【前面土砂】（つま先版上の土砂）\r\n"
      "  ─────────────────────────────────\r\n"
      "  ﾌﾞﾛｯｸ        幅    高さ     体積 単位重量   重量    腕長    ﾓｰﾒﾝﾄ\r\n"
      "                b       h        A     γ        W       x      W･x\r\n"
      "              (m)     (m)     (m3) (kN/m3)    (kN)     (m)   (kN･m)\r\n"
      "  ─────────────────────────────────\r\n"
      "  (a)  △   0.080   0.200     0.01  18.00     0.18   1.107     0.20\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (b)  □   1.080   0.200     0.22  18.00     3.96   0.540     2.14\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (c)  △   0.080   0.200     0.01  19.00     0.19   1.027     0.20\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (d)  □   1.000   0.200     0.20  19.00     3.80   0.500     1.90\r\n"
      "  ─────────────────────────────────\r\n"
      "  合計                        0.44            8.13             4.44\r\n"
      "  ─────────────────────────────────\r\n"
      "\r\n"
      "  重量        W = ΣW =     8.13 kN\r\n";
  const auto page = text.find('\f');
  ASSERT_NE(page, std::string::npos);
  EXPECT_EQ(text.substr(page), golden);
}

// The front soil's volumes are kept to 2 decimals, the wall body's to 3: each table prints its
// volumes as they were kept, so that every row computes as printed. A toe 1.0 wide under a front
// batter 1:0.5 (B2 1.5 over H2 3.0), the ground 0.5 above the footing, no water: (a) the triangle
// 0.250 × 0.500 / 2 = 0.0625 → 0.06 m3, 0.06 × 18 = 1.08 kN at 1.000 + 0.250/3 = 1.083,
// 1.08 × 1.083 = 1.17; (b) 1.000 × 0.500 = 0.50 m3, 9.00 kN at 0.500, 4.50. Per metre 0.56 m3,
// 10.08 kN, 5.67. Printed to 3 decimals, (a) would read 0.060 m3 beside 1.08 kN.
TEST_F(WeightReportTest, TheFrontSoilPrintsItsVolumesWithTheDecimalsTheyAreKeptWith) {
  InputDesign design;
  design.Keijyo.H1 = 0.5;
  design.Keijyo.H2 = 3.0;
  design.Keijyo.B1 = 1.0;
  design.Keijyo.B2 = 1.5;
  design.Keijyo.B3 = 0.5;
  design.Keijyo.B4 = 0.5;
  design.Keijyo.Hs = 1.0;
  const std::string text = PrintWeights(design);
  const std::string soil =
      "  (a)  △   0.250   0.500     0.06  18.00     1.08   1.083     1.17\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (b)  □   1.000   0.500     0.50  18.00     9.00   0.500     4.50\r\n"
      "  ─────────────────────────────────\r\n"
      "  合計                        0.56           10.08             5.67\r\n";
  EXPECT_NE(text.find(soil), std::string::npos) << text;
  // The wall body keeps 3: its footing 2.500 × 0.500 = 1.250 m3.
  EXPECT_NE(text.find("  (4)  □   2.500   0.500    1.250  23.00    28.75"), std::string::npos)
      << text;
}

TEST_F(WeightReportTest, FrontGroundBelowTheFootingTopGivesNoSoilTableInEitherState) {
  // The ground 0.5 above the base, below the footing top at 0.6: front ground, but no soil on the
  // toe slab. Both states print (kH 0.2), the seismic one on its own page, neither names its body
  // table nor has a soil page.
  InputDesign design = RealisticLeaningWall();
  design.Keijyo.Hs = 0.5;
  const std::string text = PrintWeights(design);
  EXPECT_EQ(Count(text, "    常時\r\n"), 1);
  EXPECT_EQ(Count(text, "\f    地震時\r\n"), 1);
  EXPECT_EQ(Count(text, "\f"), 1);
  EXPECT_EQ(Count(text, "【躯体】"), 0);
  EXPECT_EQ(Count(text, "【前面土砂】"), 0);
  EXPECT_EQ(Count(text, "(a)"), 0);
}

TEST_F(WeightReportTest, AListWithoutItsRowPerMetreFailsBeforeAnythingIsWritten) {
  colWeightItem blocksOnly;
  blocksOnly.Add(clsWeightItem{.Title = "(1)",
                               .SectType = 1,
                               .Size1 = 1,
                               .Size2 = 1,
                               .Size3 = 1,
                               .N = 1,
                               .Vol = 1,
                               .G = 23,
                               .Weight = 23,
                               .X = 0.5,
                               .y = 0.5,
                               .Mx = 11.5,
                               .My = 11.5});
  blocksOnly.Add(clsWeightItem{
      .Title = "合計", .Vol = 1, .Weight = 23, .X = 0.5, .y = 0.5, .Mx = 11.5, .My = 11.5});
  blocksOnly.Add(clsWeightItem{
      .Title = "合計", .Vol = 1, .Weight = 23, .X = 0.5, .y = 0.5, .Mx = 11.5, .My = 11.5});
  EXPECT_FALSE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteNormalWeights(run, GatherWeights(0, blocksOnly, 0, colWeightItem()), false, NoFigure);
  }));
  EXPECT_EQ(Bytes(), "");
}

TEST(WeightTables, ChoiceOverFrontGroundAndKh) {
  const struct {
    double hs, kh;
    bool normal, seismic;
    const char* catches;
  } cases[] = {
      {0, 0, true, false, "no front ground, no seismic state: the normal table"},
      {0, 0.001, true, false,
       "no front ground, kH exactly 0.001: no seismic case, so the normal table, not the seismic"},
      {0, 0.0011, false, true, "no front ground, kH just above 0.001: the seismic table alone"},
      {1, 0.001, true, false, "front ground, kH exactly 0.001: the normal table alone"},
      {0.001, 0.2, true, true, "front ground of exactly 0.001: both"},
      {0.0009, 0.2, false, true, "front ground below 0.001: none, the seismic table alone"},
      {1, 0.2, true, true, "front ground and kH 0.2: both"},
      {0, 0.2, false, true, "no front ground, kH 0.2: the seismic table alone"},
  };
  for (const auto& c : cases) {
    InputDesign d;
    d.Keijyo.Hs = c.hs;
    d.Jyoken.KH = c.kh;
    const WeightTablesPrinted p = DecideWeightTables(d);
    EXPECT_EQ(p.Normal, c.normal) << c.catches;
    EXPECT_EQ(p.Seismic, c.seismic) << c.catches;
  }
}
