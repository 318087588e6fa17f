// Residual water pressure on the back of the wall and the step that fills gRWp.
#include "design/residual_water.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"

namespace {

clsRWp Water(double back, double front, double top, double bottom) {
  clsRWp w;
  w.ELRWL = back;
  w.ELLWL = front;
  w.Gw = 9.8;
  w.ELGL = top;
  w.ELDL = bottom;
  w.Calc();
  return w;
}

TEST(clsRWp, HeadDifferenceOfTwoMetres) {
  // DH = 3 − 1 = 2.0, Pw = 2·9.8 = 19.6. Triangle from 3.0 (0) to 1.0 (19.6):
  // ½·2·19.6 = 19.6 kN at 1 + 2/3 = 1.667 → 32.67; constant 19.6 from 1.0 to 0: 19.6 kN at
  // 0.5 → 9.8. p = 39.2, M = 42.47, y = 42.47/39.2 = 1.083.
  const clsRWp w = Water(3, 1, 5, 0);
  ASSERT_EQ(w.Error, 0);
  EXPECT_DOUBLE_EQ(w.DH, 2.0);
  EXPECT_DOUBLE_EQ(w.Pw, 19.6);
  ASSERT_EQ(w.Pressure.Detail.Count(), 2);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(1)->Pi, 19.6);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(1)->Yi, 1.667);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(2)->Pi, 19.6);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(2)->Yi, 0.5);
  EXPECT_DOUBLE_EQ(w.Pressure.p, 39.2);
  EXPECT_DOUBLE_EQ(w.Pressure.M, 42.47);
  EXPECT_DOUBLE_EQ(w.Pressure.y, 1.083);
}

TEST(clsRWp, StemBaseCutsTheConstantPart) {
  // ELDL 0.5: triangle 19.6 kN at 0.5 + 2/3 above 0.5 → Yi 1.167, Mi 22.87; constant part
  // 0.5·19.6 = 9.8 kN at 0.25 → 2.45. p = 29.4, M = 25.32, y = 0.861 above the stem base.
  const clsRWp w = Water(3, 1, 5, 0.5);
  ASSERT_EQ(w.Error, 0);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(1)->Pi, 19.6);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(1)->Yi, 1.167);
  EXPECT_DOUBLE_EQ(w.Pressure.Detail.Item(2)->Pi, 9.8);
  EXPECT_DOUBLE_EQ(w.Pressure.p, 29.4);
  EXPECT_DOUBLE_EQ(w.Pressure.M, 25.32);
  EXPECT_DOUBLE_EQ(w.Pressure.y, 0.861);
}

TEST(clsRWp, NoResidualPressureCases) {
  const struct {
    double back, front, dh, pw;
    const char* catches;
  } cases[] = {
      {2, 2, 0, 0, "equal levels"},
      {1, 3, -2.0, 19.6, "front level higher: Pw from |DH|, but no pressure"},
      {0.004, 0, 0, 0, "DH 0.004 rounds to 0.00"},
  };
  for (const auto& c : cases) {
    const clsRWp w = Water(c.back, c.front, 5, 0);
    ASSERT_EQ(w.Error, 0) << c.catches;
    EXPECT_DOUBLE_EQ(w.DH, c.dh) << c.catches;
    EXPECT_DOUBLE_EQ(w.Pw, c.pw) << c.catches;
    EXPECT_EQ(w.Pressure.p, 0) << c.catches;
    EXPECT_EQ(w.Pressure.M, 0) << c.catches;
  }
}

TEST(clsRWp, HalfACentimetreOfHeadCounts) {
  // DH = R2(0.005) = 0.01, Pw = R2(0.01·9.8 = 0.098) = 0.1.
  const clsRWp w = Water(0.005, 0, 5, 0);
  EXPECT_DOUBLE_EQ(w.DH, 0.01);
  EXPECT_DOUBLE_EQ(w.Pw, 0.1);
}

TEST(clsRWp, WithoutPressureTheStemRangeIsOneZeroSegment) {
  // Equal levels on a stem from 0.5 to 3.5: the distribution is a single zero segment over the
  // whole loaded height (not a 0.5 m piece at the top and a second one below it).
  const clsRWp w = Water(2, 2, 3.5, 0.5);
  ASSERT_EQ(w.Error, 0);
  ASSERT_EQ(w.Pressure.Qdo.Count(), 1);
  EXPECT_DOUBLE_EQ(w.Pressure.Qdo.Item(1)->EU, 3.5);
  EXPECT_DOUBLE_EQ(w.Pressure.Qdo.Item(1)->EL, 0.5);
  EXPECT_EQ(w.Pressure.p, 0);
}

TEST(clsRWp, ANewObjectHasTheDefaultWaterWeight) {
  clsRWp w;
  EXPECT_EQ(w.Gw, 10.1);
}

TEST(clsRWp, AnOverflowingLevelFailsAndLeavesNoPressure) {
  clsRWp w;
  w.ELRWL = 1e308;
  w.ELGL = 5;
  w.Calc();
  EXPECT_EQ(w.Error, kErrOverflow);
  EXPECT_EQ(w.DH, 0);
  EXPECT_EQ(w.Pw, 0);
  EXPECT_EQ(w.Pressure.p, 0);
}

class CalcResidualWaterPressure : public ::testing::Test {
 protected:
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcResidualWaterPressure, EachStateTakesItsOwnLevelsOverTheWholeHeight) {
  auto& k = design_.Keijyo;
  k.H1 = 1;
  k.H2 = 4;
  k.Hwb = 3;
  k.Hwf = 1;
  k.Hwbe = 0;
  k.Hwfe = 0;
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcResidualWaterPressure(design_, results_, reason)) << reason;
  const auto& normal = *results_.gRWp[kNormalState];
  EXPECT_DOUBLE_EQ(normal.Gw, 9.8);
  EXPECT_DOUBLE_EQ(normal.ELGL, 5);
  EXPECT_DOUBLE_EQ(normal.ELDL, 0);
  EXPECT_DOUBLE_EQ(normal.Pressure.p, 39.2);
  EXPECT_DOUBLE_EQ(normal.Pressure.M, 42.47);
  EXPECT_EQ(results_.gRWp[kSeismicState]->Pressure.p, 0);
}

TEST_F(CalcResidualWaterPressure, AFailedCalculationFailsTheStep) {
  design_.Keijyo.Hwbe = 1e308;
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcResidualWaterPressure(design_, results_, reason));
  EXPECT_NE(reason.find("残留水圧"), std::string::npos) << reason;
  EXPECT_EQ(results_.gRWp[kSeismicState]->Error, kErrOverflow);
}

}  // namespace
