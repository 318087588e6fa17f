// The toe-slab chapter: per case the design-load figure, then on its own page the load figure, the
// numbered block table with the section forces and the stress check; the row line by the block's
// shape, the labels of the table and of the figure, and the failures.
#include "reports/members/toe_slab_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/stability_case.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutMae;

namespace {

// Stand-ins for the two figures: their lines name the figure and the case.
std::string DesignLoads(basResOutPrn::ReportRun&, long n, double, double) {
  return "DL" + std::to_string(n);
}
std::string LoadBlocks(basResOutPrn::ReportRun&, long n, double, double) {
  return "LB" + std::to_string(n);
}

struct Piece {
  double EU, H, PU, PL;  // upper end u (toward the tip), length, intensities at the ends
};

// The load on a slab B1 long, u from the section (0) to the tip (B1).
std::shared_ptr<clsPressure> Load(std::initializer_list<Piece> pieces, double b1) {
  auto pr = std::make_shared<clsPressure>();
  for (const Piece& p : pieces) pr->Qdi.Add(clsPressureLoad::Make(p.EU, p.H, p.PU, p.PL));
  pr->WU = b1;
  pr->WL = 0;
  pr->Calc();
  EXPECT_EQ(pr->Error, 0);
  return pr;
}

// A slab 1.0 long and 0.5 thick: −20 kN/m² over the 0.4 m at the tip, then 30 → 90 toward the
// section over 0.6 m:
//   ① rectangle  0.4 × −20 = −8.00 at 0.6 + 0.4/2 = 0.800:   −6.40
//   ② triangle   0.6 × 30/2 = 9.00 at 0 + 0.6·2/3 = 0.400:    3.60
//   ③ triangle   0.6 × 90/2 = 27.00 at 0 + 0.6/3 = 0.200:     5.40
//   S = 28.00 kN, M = 2.60 kN·m;  σ = ±2.60e6 / (1000·500²/6) = ±0.062;  τ = 28.00e3 / 5e5 = 0.056
std::shared_ptr<clsPressure> ExampleLoad() {
  return Load({{1.0, 0.4, -20, -20}, {0.6, 0.6, 30, 90}}, 1.0);
}

std::shared_ptr<CStress> Section(const clsPressure& load, double sca = 4.5) {
  auto st = std::make_shared<CStress>();
  st->M = load.M;
  st->S = load.p;
  st->H = 500;
  st->B = 1000;
  st->Sca = sca;
  st->Scat = 0.23;
  st->Tca = 0.33;
  st->Calc();
  return st;
}

}  // namespace

class ToeSlabReportTest : public ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    design_.Keijyo.H1 = 0.5;
    design_.Keijyo.B1 = 1.0;
    Cases(1);
    run.SetDesign(&design_);
    run.SetResults(&results_);
  }
  // n cases of the example load, each with its resultant on the base (ΣV 300 kN at the middle of
  // a 2.0 m base).
  void Cases(long n, std::shared_ptr<clsPressure> load = ExampleLoad()) {
    const char* const titles[] = {"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視",
                                  "地震時･浮力考慮"};
    results_.gAnteiCount = n;
    for (long i = 1; i <= n; ++i) {
      auto a = std::make_shared<clsAntei>();
      a->Title = titles[(i - 1) % 4];
      a->B = 2.0;
      a->V = 300;
      results_.gAntei[i] = a;
      results_.gMaePressure[i] = load;
      results_.gMaeStress[i] = Section(*load);
    }
  }
  bool Print() { return PrintToeSlab(run, DesignLoads, LoadBlocks); }

  InputDesign design_;
  CalculationResults results_;
};

TEST_F(ToeSlabReportTest, OneCaseMatchesItsHandCheckedPrintFile) {
  ASSERT_TRUE(Print());
  // Checked by hand against the derivation above, line by line.
  const std::string golden =
      "?R1つま先版の設計\r\n"
      "\r\n"
      "      設計荷重\r\n"
      "\r\n"
      "\r\n"
      "  DL1      ?FG;000;000;\r\n"
      "\f      設計断面力（照査断面：たて壁の前面，u：照査断面からつま先へ）\r\n"
      "\r\n"
      "  LB1      ?FG;000;000;\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  記号  区間長    荷重強度              荷重    始点    区間長             腕長    ﾓｰﾒﾝﾄ\r\n"
      "             b           q                 P       u         b                U      P･U\r\n"
      "           (m)     (kN/m2)              (kN)     (m)       (m)              (m)   (kN･m)\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  ①     0.400 × (-20.00)        =    -8.00   0.600 +   0.400 × 1/2 =   0.800    -6.40\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  ②     0.600 ×    30.00 × 1/2 =     9.00   0.000 +   0.600 × 2/3 =   0.400     3.60\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  ③     0.600 ×    90.00 × 1/2 =    27.00   0.000 +   0.600 × 1/3 =   0.200     5.40\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  合計                          S =    28.00                                M =     2.60\r\n"
      "  ───────────────────────────────────────────\r\n"
      "\r\n"
      "\r\n"
      "      曲げ応力度の照査\r\n"
      "\r\n"
      "  照査断面はたて壁の前面（つま先版の付け根），幅 b = 1000 mm，高さ h = つま先版の厚さ\r\n"
      "\r\n"
      "             M             2.60×10^6\r\n"
      "    σ = ± ── = ± ────────\r\n"
      "             Z        1000×  500^2／6\r\n"
      "\r\n"
      "    σc =   0.062 N/mm2 ≦ σca =   4.500 N/mm2   OK \r\n"
      "\r\n"
      "    σt =  -0.062 N/mm2 （引張を負）  －σt ≦ σta =   0.230 N/mm2   OK \r\n"
      "\r\n"
      "\r\n"
      "      せん断応力度の照査\r\n"
      "\r\n"
      "          S         28.00×10^3\r\n"
      "    τ = ── = ─────── =   0.056 N/mm2  |τ| ≦ τa =   0.330 N/mm2   OK \r\n"
      "          A       1000×  500\r\n";
  EXPECT_EQ(Text(), golden);
}

TEST_F(ToeSlabReportTest, ACaseWithoutAGroundReactionSaysWhyAndFailsEveryCheck) {
  // The slab of a case whose resultant is off its base (e = 1.5 on a 2.0 m base) or that bears
  // nothing on the ground carries no design load: no figure, no table, each check failed.
  const struct {
    double V, E;
    const char* reason;
  } cases[] = {
      {300, 1.5,
       "合力の作用位置が底面の外にあるため地盤反力度が定まらず，設計荷重は算定できない。"},
      {0, 0, "ΣV が 0 以下のため（浮き上がり）地盤反力度が定まらず，設計荷重は算定できない。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EmptyPrintFile();
    auto a = std::make_shared<clsAntei>(*results_.gAntei[1]);
    a->V = c.V;
    a->E = c.E;
    results_.gAntei[1] = a;
    ASSERT_TRUE(Print());
    EXPECT_EQ(Text(), std::string("?R1つま先版の設計\r\n"
                                  "\r\n"
                                  "      設計荷重\r\n"
                                  "\r\n"
                                  "    ") +
                          c.reason +
                          "\r\n"
                          "\r\n"
                          "\r\n"
                          "      曲げ応力度の照査\r\n"
                          "\r\n"
                          "    σc : 算定できない                            OUT\r\n"
                          "    σt : 算定できない                            OUT\r\n"
                          "\r\n"
                          "\r\n"
                          "      せん断応力度の照査\r\n"
                          "\r\n"
                          "    τ  : 算定できない                            OUT\r\n");
  }
}

TEST_F(ToeSlabReportTest, EveryCaseTakesTwoPagesAndIsTitledOnlyBesideAnother) {
  for (long n : {1L, 2L, 4L}) {
    SCOPED_TRACE(n);
    Cases(n);
    EmptyPrintFile();
    ASSERT_TRUE(Print());
    const std::string text = Text();
    EXPECT_EQ(Count(text, "\f"), static_cast<std::size_t>(2 * n - 1))
        << "a page for the design loads, one for the table; no form feed before the first";
    EXPECT_EQ(Count(text, "つま先版の設計"), 1u);
    EXPECT_EQ(Count(text, "    常時･浮力無視  "), n > 1 ? 1u : 0u);
    if (n == 4) {
      EXPECT_NE(text.find("\f    地震時･浮力考慮"), std::string::npos);
    }
    for (long i = 1; i <= n; ++i) {
      EXPECT_EQ(Count(text, "DL" + std::to_string(i) + "      ?FG;000;000;"), 1u);
      EXPECT_EQ(Count(text, "LB" + std::to_string(i) + "      ?FG;000;000;"), 1u);
    }
  }
}

TEST_F(ToeSlabReportTest, CasesWithoutAGroundReactionShareThePageBeforeThemWhereTheyFit) {
  // Four cases, the seismic ones off their base (16 lines each, no figure). The third does not fit
  // after the second case's table and checks (55 lines with its 80 mm figure) and starts a page;
  // the fourth follows it there two blank lines below. A case with a ground reaction starts a page
  // whatever room is left: its figures take most of two.
  Cases(4);
  for (long i : {3L, 4L}) {
    auto a = std::make_shared<clsAntei>(*results_.gAntei[i]);
    a->E = 1.5;
    results_.gAntei[i] = a;
  }
  ASSERT_TRUE(Print());
  const std::string text = Text();
  EXPECT_EQ(Count(text, "\f"), 4u) << "cases 1 and 2 two pages each, cases 3 and 4 one";
  EXPECT_NE(text.find("\f    地震時･浮力無視"), std::string::npos) << text;
  EXPECT_NE(text.find("OUT\r\n\r\n\r\n    地震時･浮力考慮"), std::string::npos) << text;
}

TEST_F(ToeSlabReportTest, EachBlockTakesTheRowLineOfItsShapeAndTheLabelOfItsPosition) {
  // Ten uniform blocks of 0.1 m alternating with nothing: ten rows ①…⑩, nine separators.
  auto ten = std::make_shared<clsPressure>();
  for (int i = 0; i < 10; ++i) ten->Qdi.Add(clsPressureLoad::Make(1.0 - 0.1 * i, 0.1, 10, 10));
  ten->WU = 1.0;
  ten->WL = 0;
  ten->Calc();
  const struct {
    std::shared_ptr<clsPressure> load;
    std::vector<std::string> rows;  // the start of each row line, in order
    std::size_t separators;
  } cases[] = {
      {Load({{1.0, 1.0, 10, 10}}, 1.0), {"① ", "× 1/2"}, 0},
      {Load({{1.0, 1.0, 10, 0}}, 1.0), {"① ", "× 2/3"}, 0},
      {Load({{1.0, 1.0, 0, 10}}, 1.0), {"① ", "× 1/3"}, 0},
      {ten, {"① ", "⑩ "}, 9},
  };
  for (const auto& c : cases) {
    Cases(1, c.load);
    EmptyPrintFile();
    ASSERT_TRUE(Print());
    const std::string text = Text();
    for (const std::string& r : c.rows) EXPECT_NE(text.find(r), std::string::npos) << r;
    EXPECT_EQ(
        Count(text,
              "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"),
        c.separators);
    const std::size_t figure = text.rfind("?FG;000;000;");
    const std::size_t last = text.find(c.rows.back(), figure);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(text.find('\f', figure), text.find('\f', last))
        << "every block stands on the page of their figure";
  }
}

TEST_F(ToeSlabReportTest, TheTableLabelsAreTheLabelsOfTheFigure) {
  // The real load figure: its circled labels, in drawing order, are those of the table's rows.
  const struct {
    std::shared_ptr<clsPressure> load;
    const char* shape;
  } cases[] = {
      {Load({{1.0, 1.0, 30, 90}}, 1.0), "a trapezoid: two triangles"},
      {Load({{1.0, 1.0, 0, 50}}, 1.0), "a triangle"},
      {Load({{1.0, 1.0, -20, -20}}, 1.0), "a uniform block"},
      {ExampleLoad(), "a uniform block then a trapezoid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Cases(1, c.load);
    EmptyPrintFile();
    run.TakeFigureFailures();
    ASSERT_TRUE(PrintToeSlab(run, DesignLoads, basZuMaeMd::MakeToeLoadFigure));
    ASSERT_TRUE(run.FigureFailures().empty());
    const std::string text = Text();
    std::vector<std::string> tableLabels;
    for (const char* label : {"①", "②", "③", "④"}) {
      if (text.find(std::string("\r\n  ") + label) != std::string::npos) {
        tableLabels.push_back(label);
      }
    }
    // The figure's page file is the one on the load figure's line.
    const std::size_t at = text.find("      ?FG;000;000;", text.find('\f'));
    const std::size_t from = text.find_first_not_of(' ', text.rfind('\n', at) + 1);
    basResOutPrnZ::PageFile page;
    basResOutPrnZ::ReadFailure failure;
    ASSERT_TRUE(basResOutPrnZ::ReadPageFile(text.substr(from, at - from), page, failure))
        << failure.Reason;
    std::vector<std::string> figureLabels;
    for (const auto& sub : page.Figures) {
      basResOutPrnZ::FigureFile figure;
      ASSERT_TRUE(basResOutPrnZ::ReadFigureFile(sub.File, figure, failure)) << failure.Reason;
      for (const auto& t : figure.Drawing.Texts()) {
        for (const char* label : {"①", "②", "③", "④"}) {
          if (t.Text == label) figureLabels.push_back(label);
        }
      }
    }
    EXPECT_EQ(figureLabels, tableLabels);
    EXPECT_EQ(tableLabels.size(), c.load->Detail.Count());
  }
}

TEST_F(ToeSlabReportTest, AFailureReturnsFalseAndKeepsWhatWasWritten) {
  auto eleven = std::make_shared<clsPressure>();
  for (int i = 0; i < 11; ++i) eleven->Qdi.Add(clsPressureLoad::Make(1.1 - 0.1 * i, 0.1, 5, 5));
  eleven->WU = 1.1;
  eleven->WL = 0;
  eleven->Calc();
  const struct {
    std::function<void()> damage;
    const char* remains;  // "" nothing
    const char* catches;
  } cases[] = {
      {[&] { UseShippedTemplateWithout("つま先版_応力度"); }, "",
       "the stress section missing: a case is written only with both its sections"},
      {[&] { results_.gAnteiCount = 5; }, "", "more cases than a calculation makes"},
      {[&] {
         Cases(2);
         results_.gMaePressure[2] = eleven;
       },
       "", "eleven blocks in a case: nothing is written"},
      {[&] {
         Cases(2);
         results_.gMaeStress[2].reset();
       },
       "", "a section check missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    Cases(1);
    UseShippedTemplate();
    c.damage();
    EmptyPrintFile();
    EXPECT_FALSE(Print());
    ExpectKeptBeforeTheFailure(c.remains, "曲げ応力度の照査");
  }
}
