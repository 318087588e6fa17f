// The user-distribution earth-pressure report: how each state opens, the labels of up to twenty
// parts, the stem chapter's shorter close, and a bound that fails only a printed state.
#include "reports/stability/user_distribution_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/wedge_setup.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

std::string FixedFigure(basResOutPrn::ReportRun&, wedge_setup::Frame, long state, double w,
                        double h) {
  return "土圧図" + std::to_string(state) + "_" + std::to_string(static_cast<int>(w)) + "x" +
         std::to_string(static_cast<int>(h));
}

// A distribution of `parts` triangles 0.5 m long peaking at 10 kN/m2 at their lower ends: 2.50 kN
// each at a third of their length.
std::shared_ptr<clsSpInp> Distribution(long parts) {
  auto d = std::make_shared<clsSpInp>();
  for (long i = 0; i < parts; ++i) {
    d->Pressure.Detail.Add(
        clsPressureDetail::Make(kPartTriangleLower, 10, 0.5 * i, 0.5, 2.5, 0.5 * i + 0.167, 0.42));
  }
  d->Ph = 2.5 * parts;
  d->My = 0.42 * parts;
  d->y = 1.0;
  d->Delta = 15;
  d->Jei = 5;  // a user distribution may lean either way
  return d;
}

}  // namespace

class UserDistributionReportTest : public ChapterTest {
 protected:
  bool Print(double kH, long normalParts, long seismicParts,
             wedge_setup::Frame frame = wedge_setup::Frame::Stability) {
    design_.Jyoken.KH = kH;
    results_ = {};
    results_.gSpInp[1] = results_.gTateSpInp[1] = Distribution(normalParts);
    results_.gSpInp[2] = results_.gTateSpInp[2] = Distribution(seismicParts);
    run.SetDesign(&design_);
    run.SetResults(&results_);
    EmptyPrintFile();
    return basResOutAntSpInp::PrintDirectInput(run, frame, FixedFigure);
  }
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(UserDistributionReportTest, EachPrintedStateOpensAPageWithItsFigure) {
  ASSERT_TRUE(Print(0, 3, 3));
  std::string text = Text();
  EXPECT_EQ(Count(text, "\f"), 1u);
  EXPECT_EQ(Count(text, "?R2土圧"), 1u);
  EXPECT_EQ(Count(text, "常時"), 0u) << "kH 0: no state heading";
  EXPECT_EQ(Count(text, "土圧図1_125x90      ?FG;000;000;"), 1u);
  ASSERT_TRUE(Print(0.2, 3, 3));
  text = Text();
  EXPECT_EQ(Count(text, "\f"), 2u);
  EXPECT_EQ(Count(text, "    常時\r\n"), 1u);
  EXPECT_EQ(Count(text, "\f    地震時\r\n"), 1u);
  EXPECT_EQ(Count(text, "土圧図2_125x90"), 1u);
  EXPECT_EQ(Count(text, "鉛直成分"), 2u);
  // Pv = Ph·tan(δ + α) with α = +5: the formula holds for either sign.
  EXPECT_EQ(Count(text, "7.50×tan( 15.00＋  5.00)"), 2u);
  ASSERT_TRUE(Print(0.2, 3, 3, wedge_setup::Frame::Stem));
  text = Text();
  EXPECT_EQ(Count(text, "鉛直成分"), 0u) << "the stem chapter ends with the lever arm";
  EXPECT_EQ(Count(text, "y = ── = ────"), 2u);
}

TEST_F(UserDistributionReportTest, TwentyPartsAreLabelledAndTheTwentyFirstFailsAPrintedState) {
  ASSERT_TRUE(Print(0, 10, 10));
  EXPECT_EQ(Count(Text(), "⑩"), 1u);
  ASSERT_TRUE(Print(0, 12, 10)) << "six layers of two triangles";
  EXPECT_EQ(Count(Text(), "⑫"), 1u);
  ASSERT_TRUE(Print(0, 20, 10));
  // Below the 90 mm figure (24 lines at 3.8 mm) 26 of the 62 lines are left for the table: 13
  // rows, then a new page with the header again and the other 7.
  const std::string text = Text();
  EXPECT_EQ(Count(text, "⑳"), 1u);
  EXPECT_EQ(Count(text, "\f"), 2u);
  EXPECT_EQ(Count(text, "記号  区間長"), 2u);
  EXPECT_LT(text.find("⑬"), text.rfind('\f'));
  EXPECT_GT(text.find("⑭"), text.rfind('\f'));
  EXPECT_FALSE(Print(0, 21, 10));
  EXPECT_EQ(Bytes(), "") << "nothing of the report is written";
  EXPECT_FALSE(Print(0.2, 10, 21)) << "a printed seismic state fails the report too";
  EXPECT_EQ(Bytes(), "");
  EXPECT_TRUE(Print(0, 10, 21)) << "a seismic state that is not printed is not read";
}
