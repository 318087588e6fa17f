// The weight tables: the default wall's blocks, which tables print for the front ground and kH,
// and a removed block.
#include "reports/stability/weight_report.h"

#include <gtest/gtest.h>

#include <string>

#include "design/wall_weight.h"
#include "tests/reports/stability/chapter_test_support.h"

using namespace basResOutAntWeight;

namespace {

std::string NoFigure(basResOutPrn::ReportRun&, long, double, double) { return ""; }

}  // namespace

class WeightReportTest : public ChapterTest {};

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
      "\r\n"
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
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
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
      {0, 0.001, false, true, "no front ground, kH exactly 0.001: the seismic table alone"},
      {1, 0.001, true, false, "front ground, kH exactly 0.001: the normal table alone"},
      {1, 0.2, true, true, "front ground and kH 0.2: both"},
      {0, 0.2, false, true, "no front ground, kH 0.2: the seismic table alone"},
  };
  for (const auto& c : cases) {
    const WeightTablesPrinted p = DecideWeightTables(c.hs, c.kh);
    EXPECT_EQ(p.Normal, c.normal) << c.catches;
    EXPECT_EQ(p.Seismic, c.seismic) << c.catches;
  }
}
