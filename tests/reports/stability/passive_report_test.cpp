// The passive-resistance sections: the normal state of a calculated wall as a hand-checked print
// file, which states print by kH, the one line of a passive zone without depth, the paging of the
// layer and force tables with their numbers and labels running on, empty tables, and the failures
// of the gathering.
#include "reports/stability/passive_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input_model.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "earth_pressure/coulomb.h"
#include "fixtures/realistic_wall.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutAntSpp;

namespace {

std::string FixedFigure(basResOutPrn::ReportRun&, long state, double, double) {
  return "受働図" + std::to_string(state) + ".pag";
}

// The realistic wall with the passive resistance considered below D = 0.1: the zone runs from
// 1.0 − 0.1 = 0.9 down to the base, and the front water at 0.8 splits it into two layers.
InputDesign PassiveWall(double kh) {
  InputDesign d = RealisticLeaningWall();
  d.Jyoken.IsPp = 2;
  d.Jyoken.D = 0.1;
  d.Jyoken.KH = kh;
  return d;
}

// Rows enough to page: layers of 1 m of 18 kN/m³, parts of 1 m.
PassiveReportData Rows(long layers, long parts) {
  PassiveReportData data;
  data.Considered = data.HasZone = true;
  for (long i = 1; i <= layers; ++i) {
    PassiveLayerRow r;
    r.H = 1;
    r.Gs = 18;
    data.State[1].Layers.push_back(r);
  }
  data.State[2] = data.State[1];
  for (long j = 1; j <= parts; ++j) data.State[1].Parts.Parts.push_back({0, 1, 10, 10});
  return data;
}

// The rows of each page: how often `row` stands between form feeds.
std::vector<std::size_t> RowsPerPage(const std::string& text, const std::string& row) {
  std::vector<std::size_t> pages;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\f', start);
    pages.push_back(Count(text.substr(start, end - start), row));
    if (end == std::string::npos) return pages;
    start = end + 1;
  }
}

}  // namespace

class PassiveReportTest : public CalculatedChapterTest {
 protected:
  std::string Write(const InputDesign& d) {
    EmptyPrintFile();
    EXPECT_TRUE(Calculate(d)) << reason_;
    EXPECT_TRUE(PrintPassiveResistance(run, FixedFigure));
    return Text();
  }
};

TEST_F(PassiveReportTest, TwoLayersOfTheNormalStateMatchTheirHandCheckedPrintFile) {
  // φ 30 on a vertical face without friction: Kp = (1 + sin 30°)/(1 − sin 30°) = 3.0000.
  // Layer 1 (0.9 → 0.8, wet 18): γh = 1.80, σv 0 → 1.80, p 0 → 1.80·3 = 5.40.
  // Layer 2 (0.8 → 0, submerged 9): γh = 7.20, σv 1.80 → 9.00, p 5.40 → 27.00.
  // Parts: ① the triangle of layer 1, 0.100·5.40/2 = 0.27; ② and ③ layer 2 split into triangles,
  // 0.800·5.40/2 = 2.16 and 0.800·27.00/2 = 10.80; Pp = 0.27 + 2.16 + 10.80 = 13.23.
  const std::string text = Write(PassiveWall(0));
  ASSERT_DOUBLE_EQ(results_.gSpCoulomb[1]->Ph, 13.23);
  const std::string golden =
      "\f  ?R2受働抵抗\r\n"
      "\r\n"
      "  前面地盤面から深さ D =   0.100 m までを除き，その下の前面土砂の受働土圧を考慮する。\r\n"
      "\r\n"
      "  受働土圧は物部・岡部式による（鉛直な壁面 α = 0，δ = 0，水平な地表面 β = 0）。\r\n"
      "\r\n"
      "\r\n"
      "      受働土圧強度\r\n"
      "\r\n"
      "  受働土圧係数   Kp = (1 ＋ sinφ)／(1 － sinφ)      （常時は地震合成角 θ = 0）\r\n"
      "  受働土圧強度   p  = σv･Kp ＋ 2･c･√Kp\r\n"
      "  ここに，Kp : 受働土圧係数（水平方向）        φ : 前面土砂の内部摩擦角 (度)\r\n"
      "          σv : 鉛直応力 (kN/m2)                c : 前面土砂の粘着力 (kN/m2)\r\n"
      "          p  : 受働土圧強度 (kN/m2)\r\n"
      "\r\n"
      "  鉛直応力は層ごとに上から，下端の σv = 上端の σv ＋ γ･h として求める。\r\n"
      "\r\n"
      "  単位体積重量 γ は，前面水位より上は湿潤，下は水中の単位体積重量とする。\r\n"
      "\r\n"
      "  前面水位が受働土圧を考慮する範囲にあるときは，その水位で 2 層に分ける。\r\n"
      "\r\n"
      "  受働土圧強度は各層の上端と下端で求め，層の中では直線的に変化するものとする。\r\n"
      "\r\n"
      "  Kp は小数 4 桁，σv と p は小数 2 桁に丸めて用いる。\r\n"
      "\r\n"
      "  受働抵抗力 Pp は，受働土圧強度の分布を深さ方向に合計した水平力とする。\r\n"
      "\r\n"
      "  滑動に対する照査では，Pp の 1/2 を抵抗力に加える。\r\n"
      "\r\n"
      "  各層の受働土圧強度\r\n"
      "  ────────────────────────────────────────\r\n"
      "  層    層厚 単位重量     γ･h     φ   粘着力     係数       鉛直応力   受働土圧\r\n"
      "           h       γ                        c       Kp            σv          p\r\n"
      "         (m)  (kN/m3)  (kN/m2)   (度)  (kN/m2)                 (kN/m2)    (kN/m2)\r\n"
      "  ────────────────────────────────────────\r\n"
      "                                                         上端     0.00       0.00\r\n"
      "   1   0.100    18.00     1.80  30.00     0.00   3.0000\r\n"
      "                                                         下端     1.80       5.40\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "                                                         上端     1.80       5.40\r\n"
      "   2   0.800     9.00     7.20  30.00     0.00   3.0000\r\n"
      "                                                         下端     9.00      27.00\r\n"
      "  ────────────────────────────────────────\r\n"
      "\f      受働抵抗力（常時）  \r\n"
      "\r\n"
      "\r\n"
      "  受働図1.pag  ?FG;000;000;\r\n"
      "  ───────────────────────\r\n"
      "  記号   区間長       強度       受働抵抗力\r\n"
      "              h          p                P\r\n"
      "            (m)    (kN/m2)             (kN)\r\n"
      "  ───────────────────────\r\n"
      "  ①      0.100 ×     5.40 × 1/2  =     0.27\r\n"
      "    - - - - - - - - - - - - - - - - - - -\r\n"
      "  ②      0.800 ×     5.40 × 1/2  =     2.16\r\n"
      "    - - - - - - - - - - - - - - - - - - -\r\n"
      "  ③      0.800 ×    27.00 × 1/2  =    10.80\r\n"
      "  ───────────────────────\r\n"
      "  合計  Pp = ΣP                     =    13.23\r\n"
      "  ───────────────────────\r\n";
  EXPECT_EQ(text, golden);
}

TEST_F(PassiveReportTest, TheSeismicStateFollowsOnlyAboveTheTolerance) {
  const struct {
    double kh;
    std::size_t states, formFeeds;
    bool normalNamed;
  } cases[] = {{0, 1, 2, false}, {0.001, 1, 2, false}, {0.2, 2, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kh);
    const std::string text = Write(PassiveWall(c.kh));
    EXPECT_EQ(Count(text, "      受働土圧強度\r\n"), c.states);
    EXPECT_EQ(Count(text, "?FG;000;000;"), c.states);
    EXPECT_EQ(Count(text, ".pag  ?FG;000;000;"), c.states) << "two blanks before the marker";
    EXPECT_EQ(Count(text, "\f"), c.formFeeds);
    EXPECT_EQ(Count(text, "    常時\r\n"), c.normalNamed ? 1u : 0u);
    EXPECT_EQ(Count(text, "合計  Pp = ΣP"), c.states);
  }
  // The seismic layers as calculated: kh 0.2 at both ends, θ = atan 0.2 = 11.31°, Kp·cos 0.
  const std::string text = Write(PassiveWall(0.2));
  const clsSpJiban& top = *results_.gSpCoulomb[2]->Jiban.Item(1);
  ASSERT_DOUBLE_EQ(top.TU, 11.31);
  char kp[16];
  std::snprintf(kp, sizeof kp, "%.4f", top.KaU);
  EXPECT_EQ(Count(text, std::string("  0.20  11.31   ") + kp), 4u)
      << "top and bottom of both layers: one kh, one θ";
  char ph[16];
  std::snprintf(ph, sizeof ph, "%8.2f", results_.gSpCoulomb[2]->Ph);
  EXPECT_EQ(Count(text, std::string("= ") + ph), 1u);
  EXPECT_EQ(Count(text, "受働図2.pag"), 1u);
}

TEST_F(PassiveReportTest, AZoneWithoutDepthPrintsOneLineAndNoFigure) {
  InputDesign d = PassiveWall(0.2);
  d.Jyoken.D = 1.0;  // the whole front ground of 1.0 m is ignored
  const std::string text = Write(d);
  EXPECT_EQ(text,
            "\f  ?R2受働抵抗\r\n"
            "\r\n"
            "  前面地盤高 Hs =   1.000 m が D =   1.000 m 以下のため，受働抵抗は作用しない。\r\n");
  EXPECT_TRUE(run.FigureFailures().empty());

  d.Jyoken.IsPp = 1;  // not considered: nothing at all
  EXPECT_EQ(Write(d), "");
}

TEST_F(PassiveReportTest, TablesPageByTheirSharesAndKeepTheirNumbers) {
  // A normal layer table whose header ends at line n + 7 of the page: share (62 − that) / 2,
  // half to even, and a page keeps up to its share + 2 — as many of those as fit on it: a layer
  // takes 3 lines and a separator, and the page's closing line follows. The blank line, line 1
  // and the five header lines stay with the first two layers and the closing line: 15 lines, so a
  // table starting after line 47 begins the next page.
  const struct {
    long used;  // lines on the page before the table's blank line
    long layers;
    std::vector<std::size_t> pages;
    const char* catches;
  } cases[] = {
      {30, 5, {5}, "37 used: share 12, and five layers take 20 of the 25 lines left"},
      {30, 7, {6, 1}, "37 used: seven layers would take 28 lines, six take 24"},
      {20, 7, {7}, "27 used: share 18 (17.5 to the even), seven layers take 28 of 35"},
      {47, 5, {2, 3}, "54 used: share 4, but in 8 lines only two layers fit"},
      {48, 5, {0, 5}, "the header and two layers would not fit: the table starts the next page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    const PassiveReportData data = Rows(c.layers, 0);
    ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      PutLinesOnPage(run, c.used);
      WriteLayerTable(run, data, 1);
    }));
    const std::string text = Text();
    EXPECT_EQ(RowsPerPage(text, "上端"), c.pages);
    const std::size_t tablePages = c.pages.front() == 0 ? 1 : c.pages.size();
    EXPECT_EQ(Count(text, "(kN/m3)"), tablePages) << "the header on every page";
    EXPECT_EQ(Count(text, "────────────────────────────────────────\r\n"), 3 * tablePages)
        << "each page closed";
    if (c.pages.size() > 1 && c.pages.front() > 0) {
      const std::string second = text.substr(text.find('\f'));
      EXPECT_NE(second.find("\r\n   " + std::to_string(c.pages[0] + 1) + "   1.000"),
                std::string::npos)
          << "numbers run on";
    }
  }
  // The seismic table the same way: its header is one line longer.
  EmptyPrintFile();
  const PassiveReportData seismic = Rows(7, 0);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    PutLinesOnPage(run, 29);  // 37 after the blank, line 1 and six header lines
    WriteLayerTable(run, seismic, 2);
  }));
  EXPECT_EQ(RowsPerPage(Text(), "  18.00"), (std::vector<std::size_t>{6, 1}));
}

TEST_F(PassiveReportTest, TheForceTableClosesEachPageAndTotalsOnTheLast) {
  // 28 lines a page: the header ends at line 22 (form feed, line 1, two blanks, the 50 mm figure
  // covering ceil(50 / 3.8) = 14 lines, five header lines), so the first page takes
  // (28 − 22) / 2 = 3 parts and the second the other 3.
  const PassiveReportData data = Rows(1, 6);
  ASSERT_TRUE(
      chapter_frame::RunWriter(run, 28, [&] { WriteHorizontalForce(run, data, 1, FixedFigure); }));
  const std::string text = Text();
  EXPECT_EQ(RowsPerPage(text, "× 1/2"), (std::vector<std::size_t>{0, 0, 0}));
  EXPECT_EQ(RowsPerPage(text, "     1.000 ×    10.00        =    10.00"),
            (std::vector<std::size_t>{0, 3, 3}));
  const std::string second = text.substr(text.rfind('\f'));
  EXPECT_NE(second.find("④      1.000"), std::string::npos) << "labels run on";
  EXPECT_EQ(Count(second, "合計"), 1u) << "the total after the last part, once";
  EXPECT_EQ(Count(text, "合計"), 1u);
  EXPECT_EQ(Count(second, "記号"), 1u) << "the header again";
  EXPECT_EQ(Count(second, "受働図"), 0u) << "the figure once, on the first page";
}

TEST_F(PassiveReportTest, EmptyTablesAreTheirHeadersAlone) {
  const PassiveReportData data = Rows(0, 0);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteLayerTable(run, data, 1);
    WriteHorizontalForce(run, data, 1, FixedFigure);
  }));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "\r\n"), 1 + 5 + 2 + 1 + 2 + 1 + 5)
      << "line 1 and five header lines (no blank line at the top of the page); then, that page "
         "less than a quarter full, two blanks and the force table on it: line 1, two blanks, the "
         "figure, five header lines";
  EXPECT_EQ(Count(text, "\f"), 0u);
  EXPECT_EQ(Count(text, "合計"), 0u);
  EXPECT_EQ(Count(text, "上端"), 0u);
}

TEST_F(PassiveReportTest, AnEleventhLayerOrPartFailsBeforeAnythingIsWritten) {
  const InputDesign d = PassiveWall(0);  // kH 0: the seismic state is not printed
  CalculationResults r;
  ASSERT_TRUE(basCalcMain::RunCalculation(d, r, reason_)) << reason_;
  auto many = std::make_shared<CSpCoulomb>(*r.gSpCoulomb[2]);
  for (int i = 0; i < 10; ++i) many->Jiban.Add(clsSpJiban::Make({.H = 0.1, .Gs = 18}));
  r.gSpCoulomb[2] = many;
  run.SetDesign(&d);
  run.SetResults(&r);
  EmptyPrintFile();
  EXPECT_FALSE(PrintPassiveResistance(run, FixedFigure)) << "even in a state not printed";
  EXPECT_EQ(Bytes(), "");

  CalculationResults missing = r;
  missing.gSpCoulomb[1].reset();
  run.SetResults(&missing);
  EXPECT_FALSE(PrintPassiveResistance(run, FixedFigure));
  EXPECT_EQ(Bytes(), "");

  // A missing section ends the writer there; what came before stays.
  UseShippedTemplateWithout("受働抵抗_水平力");
  CalculationResults good;
  ASSERT_TRUE(basCalcMain::RunCalculation(d, good, reason_));
  run.SetResults(&good);
  EXPECT_FALSE(PrintPassiveResistance(run, FixedFigure));
  EXPECT_EQ(Count(Text(), "各層の受働土圧強度"), 1u);
  EXPECT_EQ(Count(Text(), "?FG"), 0u);
}
