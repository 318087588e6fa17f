// Design files of walls on which the trial wedges once cut negative soil or governed with a plane
// hundreds of metres long: each is refused with the reason for its state, or calculates with no
// wedge and no slice below nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/input_file.h"
#include "core/input_model.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"

namespace {

InputDesign Read(const std::string& name) {
  InputDesign d;
  long err = 0;
  EXPECT_TRUE(basIO::ReadInputFile(std::string(EARTH_PRESSURE_CASES) + "/" + name, d, err))
      << name << ": " << err;
  return d;
}

}  // namespace

TEST(EarthPressureCases, SlopesTheSoilCannotStandAreRefusedWithTheirReason) {
  // β = atan(1/N): 1:1.1 is 42.27°, 1:1.5 is 33.69°, 1:2 is 26.57°; θ = atan 0.2 = 11.31°.
  const std::string why =
      "以上のため，すべり面を地表面に近づけるほど土圧が際限なく大きくなり，最大値が定まりません。"
      "盛土を天端のある台形として入力するか，";
  const struct {
    const char* file;
    std::string reason;
  } cases[] = {
      {"steep-slope-negative-wedge.kvx",
       "常時の試行くさび法による土圧が求められません。盛土の勾配β＝42.27°が，常時に裏込め土が保"
       "てる勾配φ－θ＝35.90°－0.00°＝35.90°" +
           why + "内部摩擦角φを見直して下さい。"},
      {"slope-steeper-than-phi.kvx",
       "常時の試行くさび法による土圧が求められません。盛土の勾配β＝33.69°が，常時に裏込め土が保"
       "てる勾配φ－θ＝33.60°－0.00°＝33.60°" +
           why + "内部摩擦角φを見直して下さい。"},
      {"seismic-slope-1-to-2.kvx",
       "地震時の試行くさび法による土圧が求められません。盛土の勾配β＝26.57°が，地震時に裏込め土"
       "が保てる勾配φ－θ＝32.80°－11.31°＝21.49°" +
           why + "内部摩擦角φまたは設計水平震度ｋHを見直して下さい。"},
  };
  for (const auto& c : cases) {
    CalculationResults results;
    std::string reason;
    EXPECT_FALSE(basCalcMain::RunCalculation(Read(c.file), results, reason)) << c.file;
    EXPECT_EQ(reason, c.reason) << c.file;
    EXPECT_FALSE(results.gSpTry[1]) << c.file << ": a refused run keeps no result";
  }
}

TEST(EarthPressureCases, ACohesiveBackfillByTenSlicesHasNoNegativeSlice) {
  // A wall 2.27 m high under a slope of 1:2.1, c 9.7, φ 31, γ 19.5: the crack reaches
  // 2·9.7/19.5·tan 60.5° = 1.759 m deep, and on every plane from the heel the cohesion on what is
  // left of the slip plane holds more than the wedge drives (at the base, at 51°: a wedge of
  // 6.43 kN drives 6.43·sin 20° = 2.2 kN, the cohesion holds 6.24·cos 31° = 5.3 kN): no level
  // carries a thrust, and none a pull.
  const InputDesign d = Read("cohesive-ten-slices-negative-slice.kvx");
  CalculationResults r;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(d, r, reason)) << reason;
  for (const auto* levels : {&r.gSpTryXPhi, &r.gTateSpTryXPhi}) {
    for (int state : {kNormalState, kSeismicState}) {
      ASSERT_TRUE((*levels)[state]);
      for (const auto& slice : *(*levels)[state]) {
        EXPECT_GE(slice->W, 0) << slice->y;
        EXPECT_GE(slice->U, 0) << slice->y;
        EXPECT_GE(slice->CL, 0) << slice->y;
        EXPECT_DOUBLE_EQ(slice->Pa, 0) << slice->y;
        EXPECT_DOUBLE_EQ(slice->phi, 0) << slice->y;
      }
    }
  }
  for (int state : {kNormalState, kSeismicState}) {
    EXPECT_DOUBLE_EQ(r.gSpTryXInp[state]->Ph, 0);
    EXPECT_DOUBLE_EQ(r.gTateSpTryXInp[state]->Ph, 0);
    for (const auto* solvers : {&r.gSpTry, &r.gTateSpTry}) {
      const CSpTry& S = *(*solvers)[state];
      for (const auto& t : S.Omega) {
        EXPECT_GE(t->Wsa, 0) << t->Omega;
        EXPECT_GE(t->W, 0) << t->Omega;
      }
      // Its δ is the design's, 2/3·31 = 20.67 (the seismic state is the normal one, Pe 1), even
      // though no plane carries a thrust.
      EXPECT_NEAR(S.Omega.Item(S.Pmax)->Delta, 20.67, 1e-9);
    }
  }
}
