// Bearing-capacity factors from the friction angle, the allowable bearing capacity by formula, and
// the step that fills gQa.
#include "design/bearing_capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"

namespace {

TEST(CNcNrNq, InterpolatesTheTablesInTheLogarithm) {
  // Interpolation in lg N between the rows around φ, rounded to 1 decimal; e.g. Nc at 30°:
  // lg 11.4 = 1.05690, lg 20.9 = 1.32015 → 1.05690 + 2·(0.26325/4) = 1.18853 → 15.44 → 15.4.
  const struct {
    double fai, nc, nr, nq;
    const char* catches;
  } cases[] = {
      {30, 15.4, 6.8, 12.1, "linear interpolation of N instead of lg N"},
      {35, 35.4, 23.4, 28.0, "the row below taken from the wrong end of the search"},
      {22, 8.6, 2.4, 6.5, "a lower part of the table"},
      {14, 6.2, 1.1, 4.5, "Nγ from lg 0 = 0 at 13.2° (counts as 1): 10^(0.8·lg 1.2 / 1.8)"},
      {45, 95.7, 114.0, 83.2, "beyond the last row: the end values"},
      {-5, 5.3, 0, 3.0, "below the first row: the first values"},
      {20.0005, 7.9, 2.0, 5.9, "within 0.001° of a row: that row's values"},
      {13.2, 6.0, 0, 4.4, "Nγ at its first row is 0, the others interpolated"},
      {13.2009, 6.0, 0, 4.4, "within 0.001° of the first row: still that row's 0"},
      // Past the tolerance the 0 at 13.2° enters the interpolation as lg N = 0, i.e. as N = 1:
      // 10^(0.01·lg 1.2 / 1.8) = 1.001 → Nγ jumps from 0 to 1.0 over a hundredth of a degree.
      {13.21, 6.0, 1.0, 4.4, "the floor lg N = 0 for the row of 0, not a log of zero"},
  };
  for (const auto& c : cases) {
    CNcNrNq f;
    f.Fai = c.fai;
    f.Calc();
    EXPECT_EQ(f.Error, 0) << c.catches;
    EXPECT_DOUBLE_EQ(f.Nc, c.nc) << "φ " << c.fai << ": " << c.catches;
    EXPECT_DOUBLE_EQ(f.Nr, c.nr) << "φ " << c.fai << ": " << c.catches;
    EXPECT_DOUBLE_EQ(f.Nq, c.nq) << "φ " << c.fai << ": " << c.catches;
  }
}

TEST(CNcNrNq, TabulatedAnglesGiveTheirRowsExactly) {
  // 10^(lg N) may come back as N − 1 ulp; the rounding to 1 decimal must restore the row.
  CNcNrNq f;
  f.Fai = 28;
  f.Calc();
  EXPECT_DOUBLE_EQ(f.Nc, 11.4);
  EXPECT_DOUBLE_EQ(f.Nr, 4.4);
  EXPECT_DOUBLE_EQ(f.Nq, 9.1);
}

TEST(CNcNrNq, ANonNumericAngleFailsThroughItsError) {
  CNcNrNq f;
  f.Fai = std::nan("");
  f.Calc();
  EXPECT_EQ(f.Error, kErrInvalidCall);
  EXPECT_EQ(f.Nc, 0);
  EXPECT_EQ(f.Nr, 0);
  EXPECT_EQ(f.Nq, 0);
}

TEST(CQa, NormalAndSeismicAllowableValues) {
  // B 3, c 0, γ1 19, γ2 10, Df 0, φ 30 factors (15.4, 6.8, 12.1):
  // qa = (1/3)·0.5·19·3·6.8 = 64.6 → 65;  qae = (2/3)·193.8 = 129.2 → 129.
  CQa q;
  q.B = 3;
  q.G1 = 19;
  q.G2 = 10;
  q.Nc = 15.4;
  q.Nr = 6.8;
  q.Nq = 12.1;
  q.Calc();
  EXPECT_EQ(q.Error, 0);
  EXPECT_DOUBLE_EQ(q.Alpha, 1.0);
  EXPECT_DOUBLE_EQ(q.Beta, 0.5);
  EXPECT_DOUBLE_EQ(q.Qa, 65);
  EXPECT_DOUBLE_EQ(q.Qae, 129);
}

TEST(CQa, EmbedmentCountsHalfInTheSeismicValue) {
  // c 10, Nc 10, Df 2, γ2 10, Nq 5, B 0: qa = (100 + 100)/3 = 66.67 → 67;
  // qae = (2/3)·(100 + 50) = 100.
  CQa q;
  q.C = 10;
  q.Nc = 10;
  q.G2 = 10;
  q.Df = 2;
  q.Nq = 5;
  q.Calc();
  EXPECT_DOUBLE_EQ(q.Qa, 67);
  EXPECT_DOUBLE_EQ(q.Qae, 100);
}

TEST(CQa, AnOverflowFailsAndLeavesNoValue) {
  CQa q;
  q.C = 1e308;
  q.Nc = 1e10;
  q.Calc();
  EXPECT_EQ(q.Error, kErrOverflow);
  EXPECT_EQ(q.Qa, 0);
  EXPECT_EQ(q.Qae, 0);
}

class CalcBearingCapacity : public ::testing::Test {
 protected:
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcBearingCapacity, EnteredValuesLeaveGQaEmpty) {
  results_.gQa = std::make_shared<CQa>();  // an earlier run's object
  std::string reason = "stale";
  EXPECT_TRUE(basCalcMain::CalcBearingCapacity(design_, results_, reason));
  EXPECT_EQ(reason, "");
  EXPECT_EQ(results_.gQa, nullptr);
}

TEST_F(CalcBearingCapacity, FormulaUsesTheBaseWidthNotTheSumOfAllFourWidths) {
  // B1 1, B2 1, B3 2, B4 1: the base is 1 + 1 + 2 − 1 = 3 m (adding B4 would give 5 m and
  // qa 108). With the φ 30 factors: qa 65, qae 129 as in the formula example.
  auto& k = design_.Keijyo;
  k.B1 = 1;
  k.B2 = 1;
  k.B3 = 2;
  k.B4 = 1;
  auto& q = design_.Qa;
  q.Siji = 2;
  q.Fai = 30;
  q.C = 0;
  q.G1 = 19;
  q.G2 = 10;
  q.Df = 0;
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcBearingCapacity(design_, results_, reason)) << reason;
  const auto& r = results_.gQa;
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->B, 3);
  EXPECT_DOUBLE_EQ(r->Nc, 15.4);
  EXPECT_DOUBLE_EQ(r->Nr, 6.8);
  EXPECT_DOUBLE_EQ(r->Nq, 12.1);
  EXPECT_DOUBLE_EQ(r->Qa, 65);
  EXPECT_DOUBLE_EQ(r->Qae, 129);
}

TEST_F(CalcBearingCapacity, AFailedFormulaIsAFailedStepWithItsReason) {
  design_.Qa.Siji = 2;
  design_.Qa.C = 1e308;
  design_.Qa.Fai = 40;  // Nc 95.7: c·Nc overflows
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcBearingCapacity(design_, results_, reason));
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 6"), std::string::npos) << reason;
  ASSERT_NE(results_.gQa, nullptr);
  EXPECT_EQ(results_.gQa->Error, kErrOverflow);
}

}  // namespace
