// Design files of walls on which the trial wedges once cut negative soil, governed with a plane
// hundreds of metres long, took for a lower wedge a triangle through the wall, stopped short of the
// two wedges below φ − θ or lifted a lower wedge off its base: each is refused with the reason for
// its state, or calculates with no wedge and no slice below nothing, with every two-wedge plane
// through soil and searched, and every lower wedge on its base.
#include <gtest/gtest.h>

#include <string>

#include "core/input_file.h"
#include "core/input_model.h"
#include "core/rounding.h"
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

TEST(EarthPressureCases, TwoWedgesBehindACutFaceUnderTheBackFaceAreSearchedOnlyThroughSoil) {
  // Each cut face meets the base level under the back face, which leans over it: a plane from the
  // heel flatter than the one to the cut face's point vertically above the wall top meets the face
  // under the wall, and leaves no soil between the back face and the face. That bound lies below
  // φ − θ, so the search below φ − θ must stop at it: the planes under it once took for their lower
  // wedge the triangle heel, (x of C, ground height), C, which runs through the wall, and governed.
  using basToolsStd::RoundHalfUp;
  {
    // Ten slices, normal state, the level at the base. Heel frame: wall top at x = 2.1·6.26/5.41
    // = 2.429, cut face from x = 1.6 + 0.85·2.1/5.41 = 1.930 at 64.5°: bound atan(0.499·tan 64.5°
    // / 2.429) = 23.3°, below φ − θ = 28.5° (Pe 1: θ = 0). It governed at 15° with Pa 83.60 (a
    // lower wedge of 6.270 m² where the soil holds 5.653 m²); through soil it governs on the
    // flattest plane the cut face leaves, 24°.
    const InputDesign d = Read("cut-face-flatter-planes-through-the-wall.kvx");
    CalculationResults r;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(d, r, reason)) << reason;
    const clsSpTryXPhi& base = *r.gSpTryXPhi[kNormalState]->Item(ten_slice::kSlices + 1);
    EXPECT_DOUBLE_EQ(base.Omega, 24);
    EXPECT_DOUBLE_EQ(RoundHalfUp(base.Pa, 2), 81.74);
    EXPECT_DOUBLE_EQ(base.Pah, 81.68);
    EXPECT_DOUBLE_EQ(RoundHalfUp(r.gSpTryXInp[kNormalState]->My, 2), 150.39);
  }
  {
    // Trial wedge, both states: the cut face 1.71 behind the heel at 49.1°, the wall top at
    // x = 2.16 (no footing): bound atan(0.450·tan 49.1° / 2.160) = 13.5°, below φ − θ = 33.6° and
    // 26.2°; every plane from 0° to 13° has its cut point under the back face. They governed at 8°
    // with Ph 108.93 and 169.80.
    const InputDesign d = Read("cut-face-trial-wedge-both-states.kvx");
    CalculationResults r;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(d, r, reason)) << reason;
    EXPECT_DOUBLE_EQ(RoundHalfUp(r.gSpAnt[kNormalState]->Ph, 2), 107.51);
    EXPECT_DOUBLE_EQ(RoundHalfUp(r.gSpAnt[kSeismicState]->Ph, 2), 168.29);
    for (int state : {kNormalState, kSeismicState}) {
      const CSpTry& S = *r.gSpTry[state];
      EXPECT_GE(S.Omega.Item(1)->Omega, 14) << state << ": no plane under the bound is tried";
    }
  }
  {
    // Ten slices, level 7 (heel 2.541 above the base): the bound is about 35.4°, φ − θ = 36.2°
    // (Pe 1). It governed at 11° with Pa 92.96; through soil at 36° with Pa 83.06.
    const InputDesign d = Read("cut-face-ten-slices-level-7.kvx");
    CalculationResults r;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(d, r, reason)) << reason;
    const clsSpTryXPhi& level7 = *r.gSpTryXPhi[kNormalState]->Item(7 + 1);
    EXPECT_DOUBLE_EQ(level7.y, 2.541);
    EXPECT_DOUBLE_EQ(level7.Omega, 36);
    EXPECT_DOUBLE_EQ(RoundHalfUp(level7.Pa, 2), 83.06);
    EXPECT_DOUBLE_EQ(RoundHalfUp(r.gSpTryXInp[kNormalState]->My, 2), 385.65);
  }
}

TEST(EarthPressureCases,
     BehindACutFaceEveryTwoWedgePlaneIsSearchedAndEveryLowerWedgeStaysOnItsBase) {
  // Below φ − θ only two wedges can carry a thrust, and they are searched there in every design
  // now, whichever trial governs above. Before, the search went below φ − θ only when the trial at
  // φ − θ governed: the answer hung on whether a steep single wedge beat it, and a lower wedge too
  // narrow to hold its wall friction was taken with the full δ, lifted off its base.
  //   smooth face, flat planes: φ 40°, cut face 45° with φk 20°, 2.0 m behind the heel. The
  //     normal state governed with a single wedge at 52° (Ph 41.99, My 94.65) while two wedges at
  //     5° push 231.83; the seismic state, which was continued, keeps its 5° and 302.21.
  //   edge not governing: the single wedges at 57° and 58° (Ph 83.30 and 74.33) gave way to two
  //     wedges at 16° and 19°.
  //   lower wedge lifted: a vertical back face 6.5 m high, level backfill, φ 30°, cut face 60° with
  //     φk 10° 0.3 m behind the heel. On the heel level the sliver (W 34.32) would need the wall to
  //     hold it up with more than it weighs: with δ' the wall carries it whole (R = 0), Ph = E and
  //     Pv = W, tan δ' = 34.32 / 255.82, δ' = 7.64° (20° before, Ph 298.79); seismic δ' = 6.79°
  //     (15° before, Ph 317.49).
  using basToolsStd::RoundHalfUp;
  const struct {
    const char* file;
    int state;
    double omega, delta, ph, my;
  } trialWedge[] = {
      {"cut-face-smooth-face-flat-planes.kvx", kNormalState, 5, 26.67, 231.83, 522.45},
      {"cut-face-smooth-face-flat-planes.kvx", kSeismicState, 5, 20, 302.21, 681.05},
      {"cut-face-edge-not-governing.kvx", kNormalState, 16, 6.17, 108.95, 270.90},
      {"cut-face-edge-not-governing.kvx", kSeismicState, 19, 6.17, 79.42, 184.02},
      {"cut-face-lower-wedge-lifted.kvx", kNormalState, 0, 7.64, 255.82, 554.36},
      {"cut-face-lower-wedge-lifted.kvx", kSeismicState, 0, 6.79, 288.19, 624.51},
  };
  for (const auto& c : trialWedge) {
    const std::string at = std::string(c.file) + ", state " + std::to_string(c.state);
    CalculationResults r;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(Read(c.file), r, reason)) << at << ": " << reason;
    // The stem has no footing below it in these walls: its earth pressure is the wall's.
    for (const auto* frame : {&r.gSpTry, &r.gTateSpTry}) {
      const CSpTry& S = *(*frame)[c.state];
      const clsSpTryOmega& g = *S.Omega.Item(S.Pmax);
      EXPECT_DOUBLE_EQ(RoundHalfUp(g.Omega, 2), c.omega) << at;
      EXPECT_DOUBLE_EQ(RoundHalfUp(g.Delta, 2), c.delta) << at;
    }
    for (const auto* frame : {&r.gSpAnt, &r.gTateSpAnt}) {
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[c.state]->Ph, 2), c.ph) << at;
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[c.state]->My, 2), c.my) << at;
    }
  }
  {
    // Ten slices: each level's two wedges below φ − θ. The base levels keep theirs (normal Ph
    // 23.66); levels whose search rose again below the flattest plane of the others carry more,
    // and the distribution's moment with them (normal My 11.04 → 14.35; seismic Ph 8.70 → 14.59,
    // My 8.71 → 9.59).
    CalculationResults r;
    std::string reason;
    ASSERT_TRUE(
        basCalcMain::RunCalculation(Read("cut-face-ten-slices-rise-below-edge.kvx"), r, reason))
        << reason;
    for (const auto* frame : {&r.gSpTryXInp, &r.gTateSpTryXInp}) {
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[kNormalState]->Ph, 2), 23.66);
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[kNormalState]->My, 2), 14.35);
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[kSeismicState]->Ph, 2), 14.59);
      EXPECT_DOUBLE_EQ(RoundHalfUp((*frame)[kSeismicState]->My, 2), 9.59);
    }
  }
}
