// The stem chapter's own sections: the weight table (normal or seismic, by the design's seismic
// state) with its figure line, and per stem case the loads, the resultant and the stress check,
// each case on a page of its own; then the failures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/stem.h"
#include "design/wall_weight.h"
#include "reports/members/stem_stress_report.h"
#include "reports/members/stem_weight_report.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

std::string NoFigure(basResOutPrn::ReportRun&, double, double) { return ""; }

// A stem 3.0 high with the front batter B2 0.6, top width B3 0.4 and back batter B4 0.3, γc 23:
//   (1) front triangle 0.6 × 3.0: A = 0.900, W = 20.70, x = 2/3·0.6 = 0.400, y = 1.000
//   (2) rectangle 0.4 × 3.0:      A = 1.200, W = 27.60, x = 0.6 + 0.2 = 0.800, y = 1.500
//   (3) back triangle removed, 0.3 × 3.0: A = −0.450, W = −10.35, x = 1.0 − 0.1 = 0.900,
//       y = 1.000
//   ΣW = 37.95,  ΣW·x = 8.28 + 22.08 − 9.32 = 21.04,  x = 21.04 / 37.95 = 0.554
InputDesign StemDesign(double kh) {
  InputDesign d;
  d.Jyoken.KH = kh;
  d.Keijyo.H1 = 0.5;
  d.Keijyo.H2 = 3.0;
  d.Keijyo.B1 = 0.5;
  d.Keijyo.B2 = 0.6;
  d.Keijyo.B3 = 0.4;
  d.Keijyo.B4 = 0.3;
  return d;
}

// The stem case of the weights above with the earth pressure 20 kN at 1.0 m, B = 0.7:
//   X = (21.04 − 20.00) / 37.95 = 0.027,  e = 0.7/2 − 0.027 = 0.323,  M = 37.95 × 0.323 = 12.26
//   σ = 37.95e3 / (1000·700) ± 12.26e6 / (1000·700²/6) = 0.054 ± 0.150:  σc 0.204, σt −0.096
//   τ = 20.00e3 / (1000·700) = 0.029
CTate StemCase(const std::string& title, int loadRows = 2, double sca = 4.5) {
  CTate t;
  t.Title = title;
  t.B = 0.7;
  t.Stress.Sca = sca;
  t.Stress.Scat = 0.23;
  t.Stress.Tca = 0.33;
  t.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 37.95, 0, 21.04, 0));
  if (loadRows > 1) t.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, 20, 0, 20));
  for (int i = 2; i < loadRows; ++i) t.Kajyu.Add(clsAnteiKajyu::Make("ﾃｽﾄ荷重", 0, 0, 0, 0));
  t.Calc();
  return t;
}

}  // namespace

class StemReportTest : public ChapterTest {
 protected:
  void Calculate(const InputDesign& design) {
    design_ = design;
    std::string reason;
    ASSERT_TRUE(basCalcMainTate::CalcStemWeight(design_, results_, reason)) << reason;
    run.SetDesign(&design_);
    run.SetResults(&results_);
  }
  // The stem cases of the results: the titles given, each as StemCase.
  void StemCases(std::initializer_list<const char*> titles, int loadRows = 2) {
    results_.gTateCount = 0;
    for (const char* title : titles) {
      results_.gTate[++results_.gTateCount] = std::make_shared<CTate>(StemCase(title, loadRows));
    }
    run.SetResults(&results_);
  }
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(StemReportTest, TheNormalWeightTableMatchesItsHandCheckedPrintFile) {
  Calculate(StemDesign(0));
  ASSERT_TRUE(basResOutTateWeight::PrintStemWeights(run, NoFigure));
  // Checked by hand against the derivation above, line by line.
  const std::string golden =
      "?R1たて壁の設計\r\n"
      "\r\n"
      "  ?R2重量\r\n"
      "\r\n"
      "  たて壁（つま先版上面より上の躯体）をブロックに分割し，重量と重心位置を求める。\r\n"
      "\r\n"
      "\r\n"
      "        ?FG;000;000;\r\n"
      "\r\n"
      "  ─────────────────────────────────\r\n"
      "  ﾌﾞﾛｯｸ        幅    高さ     体積 単位重量   重量    腕長    ﾓｰﾒﾝﾄ\r\n"
      "                b       h        A     γ        W       x      W･x\r\n"
      "              (m)     (m)     (m3) (kN/m3)    (kN)     (m)   (kN･m)\r\n"
      "  ─────────────────────────────────\r\n"
      "  (1)  △   0.600   3.000    0.900  23.00    20.70   0.400     8.28\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (2)  □   0.400   3.000    1.200  23.00    27.60   0.800    22.08\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  (3)  △   0.300   3.000   -0.450  23.00   -10.35   0.900    -9.32\r\n"
      "  ─────────────────────────────────\r\n"
      "  合計                       1.650           37.95            21.04\r\n"
      "  ─────────────────────────────────\r\n"
      "\r\n"
      "  重量        W = ΣW =    37.95 kN\r\n"
      "\r\n"
      "                  ΣW･x       21.04\r\n"
      "  重心位置    x = ─── = ──── =   0.554 m  （たて壁前面から）\r\n"
      "                    W         37.95\r\n";
  EXPECT_EQ(Text(), golden);
}

TEST_F(StemReportTest, TheSeismicTableIsPrintedForASeismicDesignOnly) {
  const struct {
    double kh;
    bool seismic;
    const char* catches;
  } cases[] = {
      {0, false, "no seismic state"},
      {0.001, false, "kH 0.001 makes no seismic stem case: no inertia force to print"},
      {0.0011, true, "the smallest seismic kH"},
      {0.2, true, "seismic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    Calculate(StemDesign(c.kh));
    EmptyPrintFile();
    ASSERT_TRUE(basResOutTateWeight::PrintStemWeights(run, NoFigure));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "慣性力"), c.seismic ? 1u : 0u);
    EXPECT_EQ(Count(text, "重心高さ"), c.seismic ? 1u : 0u);
    EXPECT_EQ(Count(text, "（x：たて壁前面から，y：基部から）"), c.seismic ? 1u : 0u);
  }
}

TEST_F(StemReportTest, TheStressSectionsOfOneCaseMatchTheirHandCheckedPrintFile) {
  StemCases({"常時"});
  ASSERT_TRUE(basResOutTateStress::PrintStemStresses(run));
  // Checked by hand against the derivation above, line by line.
  const std::string golden =
      "\f  ?R2断面力と応力度\r\n"
      "\r\n"
      "      基部に作用する力      （x：たて壁前面から，y：基部から）\r\n"
      "  ──────────────────────────\r\n"
      "  荷重            鉛直力    水平力     ﾓｰﾒﾝﾄ     ﾓｰﾒﾝﾄ\r\n"
      "                  V (kN)    H (kN) V･x(kN･m) H･y(kN･m)\r\n"
      "  ──────────────────────────\r\n"
      "    躯体自重       37.95      0.00     21.04      0.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "    土    圧        0.00     20.00      0.00     20.00\r\n"
      "  ──────────────────────────\r\n"
      "      合  計       37.95     20.00     21.04     20.00\r\n"
      "  ──────────────────────────\r\n"
      "  土圧の鉛直成分 Pv は，たて壁の照査では考慮しない（水平成分 Ph のみ作用させる）。\r\n"
      "\r\n"
      "\r\n"
      "      合力の作用位置と設計断面力\r\n"
      "\r\n"
      "  軸力          N = ΣV =    37.95 kN\r\n"
      "\r\n"
      "  せん断力      S = ΣH =    20.00 kN\r\n"
      "\r\n"
      "  曲げﾓｰﾒﾝﾄ     M = N･e =    37.95 ×   0.323 =    12.26 kN･m\r\n"
      "\r\n"
      "  ここに，e : 断面の中心から合力の作用位置までの偏心量（前面側を正）\r\n"
      "\r\n"
      "         B            0.700\r\n"
      "    e  = ─ － X  = ──── －   0.027 =   0.323 m\r\n"
      "         2             2\r\n"
      "\r\n"
      "         ΣV･x － ΣH･y      21.04 －    20.00\r\n"
      "    X  = ─────── = ────────── =   0.027 m  （たて壁前面から）\r\n"
      "              ΣV                  37.95\r\n"
      "\r\n"
      "\r\n"
      "      曲げ応力度の照査\r\n"
      "\r\n"
      "           N      M        37.95×10^3       12.26×10^6\r\n"
      "    σ = ── ± ── = ─────── ± ────────\r\n"
      "           A      Z      1000×  700     1000×  700^2／6\r\n"
      "\r\n"
      "    σc =   0.204 N/mm2 ≦ σca =   4.500 N/mm2   OK \r\n"
      "\r\n"
      "    σt =  -0.096 N/mm2 （引張を負）  －σt ≦ σta =   0.230 N/mm2   OK \r\n"
      "\r\n"
      "\r\n"
      "      せん断応力度の照査\r\n"
      "\r\n"
      "          S         20.00×10^3\r\n"
      "    τ = ── = ─────── =   0.029 N/mm2  |τ| ≦ τa =   0.330 N/mm2   OK \r\n"
      "          A       1000×  700\r\n";
  EXPECT_EQ(Text(), golden);
}

TEST_F(StemReportTest, EveryCaseStartsAPageAndIsTitledOnlyBesideAnother) {
  const struct {
    std::vector<const char*> titles;
    int loadRows;
    std::size_t separators;  // dashed lines between load rows over all cases
  } cases[] = {
      {{"常時"}, 1, 0},
      {{"常時"}, 2, 1},
      {{"常時", "地震時"}, 3, 4},
  };
  for (const auto& c : cases) {
    EmptyPrintFile();
    results_.gTateCount = 0;
    for (const char* title : c.titles) {
      results_.gTate[++results_.gTateCount] = std::make_shared<CTate>(StemCase(title, c.loadRows));
    }
    run.SetResults(&results_);
    ASSERT_TRUE(basResOutTateStress::PrintStemStresses(run));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "\f"), c.titles.size()) << "a form feed before every case";
    EXPECT_EQ(Count(text, "断面力と応力度"), 1u) << "the section heading once";
    EXPECT_EQ(Count(text, "    常時      "), c.titles.size() > 1 ? 1u : 0u);
    EXPECT_EQ(Count(text, "- - - - - - - - - - - - - - - - - - - - - - - - -\r\n"), c.separators);
  }
}

TEST_F(StemReportTest, ALongLoadTableMovesTheLaterSectionsToANewPageRatherThanOverfillingOne) {
  // However many load rows a case has, no page runs past its 62 lines: the resultant and the
  // stress check each go to a new page when they would not end on the current one.
  for (int rows = 1; rows <= 20; ++rows) {
    SCOPED_TRACE(rows);
    StemCases({"常時", "地震時"}, rows);
    EmptyPrintFile();
    ASSERT_TRUE(basResOutTateStress::PrintStemStresses(run));
    const std::string text = Text();
    std::size_t lines = 0;
    for (char c : text) {
      if (c == '\f') lines = 0;
      if (c == '\n') {
        EXPECT_LE(++lines, 62u);
      }
    }
    if (rows == 20) {
      // 20 rows fill the case's page: the resultant and the check follow on the next one.
      EXPECT_EQ(Count(text, "\f"), 4u);
    }
  }
}

TEST_F(StemReportTest, AFailureReturnsFalseAndKeepsWhatWasWritten) {
  Calculate(StemDesign(0.2));
  const CalculationResults calculated = results_;
  const struct {
    std::function<void()> damage;
    std::function<bool()> writer;
    const char* remains;  // "" nothing
    const char* catches;
  } cases[] = {
      {[&] { UseShippedTemplateWithout("たて壁_重量(2)"); },
       [&] { return basResOutTateWeight::PrintStemWeights(run, NoFigure); }, "",
       "the seismic weight section missing"},
      {[&] { results_.gTateWc.reset(); },
       [&] { return basResOutTateWeight::PrintStemWeights(run, NoFigure); }, "", "no stem weights"},
      {[&] {
         auto wc = std::make_shared<clsWc>();
         for (int i = 0; i < 21; ++i) wc->Weight.Add(clsWeightItem{});
         wc->Weight.Add(clsWeightItem{"合計"});
         wc->Weight.Add(clsWeightItem{"単位幅当り"});
         results_.gTateWc = wc;
       },
       [&] { return basResOutTateWeight::PrintStemWeights(run, NoFigure); }, "", "21 block rows"},
      {[&] {
         StemCases({"常時", "地震時"}, 21);
       },
       [&] { return basResOutTateStress::PrintStemStresses(run); }, "", "21 load rows"},
      {[&] {
         StemCases({"常時", "地震時", "地震時"});
       },
       [&] { return basResOutTateStress::PrintStemStresses(run); }, "", "three stem cases"},
      {[&] {
         StemCases({"常時", "地震時"});
         UseShippedTemplateWithout("たて壁_応力度(3)");
       },
       [&] { return basResOutTateStress::PrintStemStresses(run); }, "",
       "the stress check missing: a case is written only with all three of its sections"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    results_ = calculated;
    UseShippedTemplate();
    c.damage();
    EmptyPrintFile();
    EXPECT_FALSE(c.writer());
    ExpectKeptBeforeTheFailure(c.remains, "地震時");  // nothing of the second case
  }
}
