// The ten-slice drivers: ten searches per state with the heel lowered level by level, the slice
// records, the stepped distribution, and every way they fail.
#include "earth_pressure/ten_slice_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/input_model.h"
#include "core/result_arrays.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "tests/earth_pressure/five_metre_wall.h"

namespace {

// A design with the ten slices, and the arrays the drivers fill.
class TenSliceDriver : public ::testing::Test {
 public:
  // The two drivers; public, as a test names them by pointer from its own class, derived from
  // this one.
  bool Wall(std::string& reason) {
    return basCalcSpTryX::CalcSpTryX(design_, results_.gSpTry, results_.gSpTryXPhi,
                                     results_.gSpTryXInp, reason);
  }
  bool Stem(std::string& reason) {
    return basCalcTateSpTryX::CalcTateSpTryX(design_, results_.gTateSpTry, results_.gTateSpTryXPhi,
                                             results_.gTateSpTryXInp, reason);
  }

 protected:
  void SetUp() override { design_.SpMethod.Bunpu = 3; }

  bool Wall() { return Wall(reason_); }
  bool Stem() { return Stem(reason_); }

  InputDesign design_;
  std::string reason_;
  // The arrays the drivers fill, under the names of the calculation's results.
  struct {
    ByLoadState<CSpTry> gSpTry;
    ByLoadState<colSpTryXPhi> gSpTryXPhi;
    ByLoadState<clsSpInp> gSpTryXInp;
    ByLoadState<CSpTry> gTateSpTry;
    ByLoadState<colSpTryXPhi> gTateSpTryXPhi;
    ByLoadState<clsSpInp> gTateSpTryXInp;
  } results_;
};

}  // namespace

TEST_F(TenSliceDriver, FiveMetreWallGivesTheHandCalculatedSlices) {
  // Without cohesion, water or surcharge a wedge z high is the 5 m wedge scaled by z/5, so every
  // level governs at ω = 56° with Pa(z) = 66.8956·(z/5)² (W = 9·z²·cot ω, Pa = W·sin 26° / cos 6°),
  // and Pah = R(Pa·cos 20°, 2). Slices 0.5 high, φ = R(ΔPah / 0.5, 2):
  //   z    0.5   1.0   1.5    2.0    2.5    3.0    3.5    4.0    4.5    5.0
  //   Pah  0.63  2.51  5.66  10.06  15.72  22.63  30.80  40.23  50.92  62.86
  //   φ    1.26  3.76  6.30   8.80  11.32  13.82  16.34  18.86  21.38  23.88
  // The stepped distribution: rectangles R(0.5·φ, 2) at the slice middles, 4.75 … 0.25:
  //   Ph = 0.63 + 1.88 + 3.15 + 4.40 + 5.66 + 6.91 + 8.17 + 9.43 + 10.69 + 11.94 = 62.86
  //   My = 2.99 + 7.99 + 11.81 + 14.30 + 15.57 + 15.55 + 14.30 + 11.79 + 8.02 + 2.99 = 105.31
  //   y = R(105.31 / 62.86, 3) = 1.675 (a little above the triangle's 1.667: the steps).
  FiveMetreWall(design_);
  std::string reason;
  ASSERT_TRUE(Wall(reason)) << reason;
  const double pah[] = {0.63, 2.51, 5.66, 10.06, 15.72, 22.63, 30.80, 40.23, 50.92, 62.86};
  const double phi[] = {1.26, 3.76, 6.30, 8.80, 11.32, 13.82, 16.34, 18.86, 21.38, 23.88};
  for (int s : {1, 2}) {
    const colSpTryXPhi& L = *results_.gSpTryXPhi[s];
    ASSERT_EQ(L.Count(), 11);
    const auto top = L.Item(1);
    EXPECT_DOUBLE_EQ(top->y, 5);
    EXPECT_EQ(top->H + top->Omega + top->W + top->Pa + top->Pah + top->DeltaPah + top->phi, 0);
    for (int k = 1; k <= 10; ++k) {
      const auto r = L.Item(k + 1);
      EXPECT_DOUBLE_EQ(r->y, 5 - 0.5 * k) << "slice " << k;
      EXPECT_NEAR(r->H, 0.5, 1e-12) << "slice " << k;
      EXPECT_NEAR(r->Omega, 56, 1e-9) << "slice " << k;
      EXPECT_DOUBLE_EQ(r->Pah, pah[k - 1]) << "slice " << k;
      EXPECT_NEAR(r->DeltaPah, pah[k - 1] - (k > 1 ? pah[k - 2] : 0), 1e-9) << "slice " << k;
      EXPECT_DOUBLE_EQ(r->phi, phi[k - 1]) << "slice " << k;
    }
    EXPECT_NEAR(L.Item(11)->Pa, 66.8956, 5e-5);
    const clsSpInp& T = *results_.gSpTryXInp[s];
    EXPECT_EQ(T.Error, 0);
    ASSERT_EQ(T.Jiban.Count(), 10);
    for (long r = 1; r <= 10; ++r) {
      const auto layer = T.Jiban.Item(r);
      EXPECT_EQ(layer->No, r + 1) << "numbered after its slice record";
      EXPECT_EQ(layer->PaU, layer->PaL);
      EXPECT_DOUBLE_EQ(layer->PaU, phi[r - 1]);
      if (r > 1) {
        EXPECT_DOUBLE_EQ(layer->EU, T.Jiban.Item(r - 1)->EL);
      }
    }
    EXPECT_DOUBLE_EQ(T.ELGL, 5);
    EXPECT_EQ(T.ELCL, 0);
    EXPECT_DOUBLE_EQ(T.B, 1.6);
    EXPECT_DOUBLE_EQ(T.Delta, 20) << "δ of the governing trial of the last run";
    EXPECT_NEAR(T.Ph, 62.86, 1e-9) << "a sum of rounded parts, not rounded again";
    EXPECT_NEAR(T.My, 105.31, 1e-9);
    EXPECT_DOUBLE_EQ(T.y, 1.675);
    // The solver is left as its last run made it: heel at the base.
    EXPECT_EQ(results_.gSpTry[s]->YP, 0);
    EXPECT_EQ(results_.gSpTry[s]->Omega.Count(), 60) << "only the last run's trials";
  }
}

TEST_F(TenSliceDriver, StemSlicesRunDownToTheStemBase) {
  // H1 0.6, H2 4.0: the levels 4.2, 3.8, … 1.0, 0.6, each slice 0.4 high; ELCL = 0.6.
  FiveMetreWall(design_);
  design_.Keijyo.H1 = 0.6;
  design_.Keijyo.H2 = 4.0;
  std::string reason;
  ASSERT_TRUE(Stem(reason)) << reason;
  for (int s : {1, 2}) {
    const colSpTryXPhi& L = *results_.gTateSpTryXPhi[s];
    ASSERT_EQ(L.Count(), 11);
    EXPECT_DOUBLE_EQ(L.Item(1)->y, 4.6);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_DOUBLE_EQ(L.Item(k + 1)->y, 4.6 - 0.4 * k) << "slice " << k;
      EXPECT_NEAR(L.Item(k + 1)->H, 0.4, 1e-12) << "slice " << k;
    }
    EXPECT_DOUBLE_EQ(results_.gTateSpTry[s]->YP, 0.6);
    EXPECT_DOUBLE_EQ(results_.gTateSpTryXInp[s]->ELCL, 0.6);
    EXPECT_DOUBLE_EQ(results_.gTateSpTryXInp[s]->B, 1.6) << "from the front of the stem";
    EXPECT_GT(results_.gTateSpTryXInp[s]->Ph, 0);
  }
}

TEST_F(TenSliceDriver, SetsUpTheSolversAsTheTrialWedgeDriversDo) {
  // H1 0.5, H2 3, B4 0.6: α = −11.31 and R(0.5·tan α, 3) = −0.1, so in both frames the cut face,
  // entered 1.5 behind the base's back edge, lies 1.6 from the back-face line at the base level.
  // kH 0.2 with Pe = 1 and a surcharge of 10: the seismic solver runs with kh 0, the normal wall
  // friction and no surcharge, and its slices carry less than the normal ones.
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.H2 = 3;
  design_.Keijyo.B1 = 0.5;
  design_.Keijyo.B2 = 0.5;
  design_.Keijyo.B3 = 0.4;
  design_.Keijyo.B4 = 0.6;
  design_.SpMethod.KiridoSW = 1;
  design_.SpMethod.X = 1.5;
  design_.Jyoken.KH = 0.2;
  design_.Morido.Q = 10;
  const struct {
    bool (TenSliceDriver::*run)(std::string&);
    ByLoadState<CSpTry>* solvers;
    ByLoadState<clsSpInp>* distributions;
    double Xp, ELCL;
    const char* catches;
  } cases[] = {
      {&TenSliceDriver::Wall, &results_.gSpTry, &results_.gSpTryXInp, 0.7, 0, "stability"},
      {&TenSliceDriver::Stem, &results_.gTateSpTry, &results_.gTateSpTryXInp, 0.3, 0.5, "stem"},
  };
  for (const auto& c : cases) {
    std::string reason;
    ASSERT_TRUE((this->*c.run)(reason)) << c.catches << ": " << reason;
    for (int s : {1, 2}) {
      const CSpTry& S = *(*c.solvers)[s];
      EXPECT_DOUBLE_EQ(S.KX, 1.6) << c.catches << ": the cut face measured from the wrong line";
      EXPECT_DOUBLE_EQ(S.Jei, -11.31) << c.catches;
      EXPECT_DOUBLE_EQ(S.Xp, c.Xp) << c.catches;
      EXPECT_EQ(S.KH, 0) << c.catches << ", state " << s;
      EXPECT_DOUBLE_EQ(S.Delta, 23.33) << c.catches << ", state " << s;
      EXPECT_EQ(S.Bunpu, 2) << c.catches;
      EXPECT_DOUBLE_EQ((*c.distributions)[s]->B, c.Xp) << c.catches;
      EXPECT_DOUBLE_EQ((*c.distributions)[s]->ELCL, c.ELCL) << c.catches;
    }
    EXPECT_DOUBLE_EQ((*c.solvers)[1]->Q1, 10) << c.catches;
    EXPECT_EQ((*c.solvers)[2]->Q1, 0) << c.catches << ": surcharge in the seismic state under Pe 1";
    EXPECT_GT((*c.distributions)[1]->Ph, (*c.distributions)[2]->Ph) << c.catches;
  }
}

TEST_F(TenSliceDriver, FailsBeforeReplacingAnythingWhenTheInputCannotBeSetUp) {
  ASSERT_TRUE(Wall());
  const auto solver = results_.gSpTry[1];
  const auto records = results_.gSpTryXPhi[1];
  const auto distribution = results_.gSpTryXInp[2];
  design_.Keijyo.H2 = 0;
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(reason.rfind("土圧計算の条件設定", 0), 0u) << reason;
  EXPECT_EQ(results_.gSpTry[1], solver);
  EXPECT_EQ(results_.gSpTryXPhi[1], records);
  EXPECT_EQ(results_.gSpTryXInp[2], distribution);
  EXPECT_FALSE(Stem());
  design_.Keijyo.H2 = 1;
  design_.Morido.Morido = 2;
  design_.Morido.N = 0;
  EXPECT_FALSE(Wall());
  EXPECT_FALSE(Stem());
  design_.Morido.Morido = 1;
  EXPECT_TRUE(Wall()) << "a level backfill never reads the gradient";
}

TEST_F(TenSliceDriver, FailsOnASliceWithoutHeight) {
  // An acting surface 0.004 high: the first level R(0.004 − 0.0004, 3) rounds back to the top,
  // so the first slice has no height. Failing there leaves the wall-top record of the normal
  // state and nothing of the seismic one.
  design_.Keijyo.H2 = 0.004;
  design_.Keijyo.B4 = 0;
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(reason.rfind("常時の土圧作用面10分割", 0), 0u) << reason;
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 1);
  EXPECT_EQ(results_.gSpTryXPhi[2]->Count(), 0);
  EXPECT_EQ(results_.gSpTryXInp[1], nullptr) << "no stepped distribution of a failed slicing";
}

TEST_F(TenSliceDriver, FailsOnASliceOfAThousandthAndBelow) {
  // 0.015 high: levels 0.015, R(0.0135, 3) = 0.014, …: the first slice is 0.001 high, too thin to
  // spread a force over (its intensity would be 1000 times its force).
  design_.Keijyo.H2 = 0.015;
  design_.Keijyo.B4 = 0;
  const auto y = ten_slice::Levels(0.015, 0);
  ASSERT_NEAR(y[0] - y[1], 0.001, 1e-12);
  EXPECT_FALSE(Wall());
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 1);
}

TEST_F(TenSliceDriver, FailsWhenASearchFails) {
  // No admissible slip angle (α = −60°, φ = 40°): the first search fails.
  design_.Keijyo.B4 = 1.7320508;
  design_.Zairyo.Fai = 40;
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_NE(results_.gSpTry[1]->Error, 0);
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 1) << "no slice record of a failed search";
  EXPECT_EQ(reason.rfind("常時の土圧作用面10分割", 0), 0u) << reason;
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason.rfind("たて壁の常時", 0), 0u) << reason;
}

TEST_F(TenSliceDriver, FailsWhenOnlyTheSeismicSearchFails) {
  design_.SpMethod.Pe = 0;
  design_.Jyoken.KH = std::nan("");
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 11);
  EXPECT_EQ(results_.gSpTryXPhi[2]->Count(), 1);
  EXPECT_EQ(reason.rfind("地震時", 0), 0u) << reason;
}

TEST_F(TenSliceDriver, RefusesTheFirstLevelWhoseThrustGrowsWithoutEnd) {
  // The 5 m wall under a slope of 1:2 (26.57°) with φ 32.8 and kH 0.2: the seismic search has no
  // maximum from the first level on, 4.5 m above the base (the stem's first level lies as high).
  FiveMetreWall(design_);
  design_.SpMethod.Pe = 0;
  design_.Jyoken.KH = 0.2;
  design_.Morido.Morido = 2;
  design_.Morido.N = 2;
  design_.Zairyo.Fai = 32.8;
  const std::string why =
      "が求められません。盛土の勾配β＝26.57°が，地震時に裏込め土が保てる勾配φ－θ＝32.80°－"
      "11.31°＝21.49°以上のため，すべり面を地表面に近づけるほど土圧が際限なく大きくなり，最大値"
      "が定まりません。盛土を天端のある台形として入力するか，内部摩擦角φまたは設計水平震度ｋHを"
      "見直して下さい。";
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(reason, "地震時の土圧作用面10分割による土圧（第1段，下端の高さ4.500m）" + why);
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 11) << "the normal state stands";
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason, "たて壁の地震時の土圧作用面10分割による土圧（第1段，下端の高さ4.500m）" + why);
}

TEST_F(TenSliceDriver, RefusesTheFirstLevelBelowACutFaceThatRunsIntoTheWall) {
  // The cut face of the trial-wedge driver's test (0.5 behind the foot at 80°, under a back face
  // leaning 20°), which meets the back face 2.665 above the base: the levels above it have the
  // face at or in front of their heel; the first below it, level 5 (2.500), has it behind the heel
  // and no plane through soil. Before, that level failed with the bare error of a missing trial.
  FiveMetreWallWithACutFaceIntoIt(design_);
  const std::string why =
      "土圧作用面10分割による土圧（第5段，下端の高さ2.500m）が求められません。切土部境界面（勾"
      "配θ＝80.00°）が底面からの高さ2.665mで壁背面と交わり，天端より下で壁の中に入るため，かか"
      "とから壁背面と切土部境界面の間の裏込め土を通るすべり面が一つもありません。切土部境界面の位"
      "置ｘまたは切土部の勾配θを見直して下さい。";
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(reason, "常時の" + why);
  EXPECT_EQ(results_.gSpTryXPhi[1]->Count(), 5) << "the top and the four levels above the face";
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason, "たて壁の常時の" + why);
}

TEST_F(TenSliceDriver, CalculatesBothStatesWithoutSeismicCoefficient) {
  // kH = 0 and Pe = 0: the seismic state is still calculated, with its own wall friction φ/2.
  FiveMetreWall(design_);
  design_.SpMethod.Pe = 0;
  ASSERT_TRUE(Wall());
  EXPECT_EQ(results_.gSpTry[2]->KH, 0);
  EXPECT_DOUBLE_EQ(results_.gSpTryXInp[2]->Delta, 15);
  EXPECT_EQ(results_.gSpTryXPhi[2]->Count(), 11);
  EXPECT_GT(results_.gSpTryXInp[2]->Ph, results_.gSpTryXInp[1]->Ph)
      << "less wall friction, more horizontal thrust";
}
