// The trial-wedge drivers run on the current input objects: what they write on the solvers, the
// layered distributions they build from the governing thrust, and every way they fail.
#include "earth_pressure/trial_wedge_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "core/run_time_error.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "tests/earth_pressure/five_metre_wall.h"

namespace {

// A default design, and the arrays the drivers fill.
class TrialWedgeDriver : public ::testing::Test {
 protected:
  bool Wall(std::string& reason) {
    return basCalcSpTry::CalcSpTry(design_, results_.gSpTry, results_.gSpAnt, reason);
  }
  bool Stem(std::string& reason) {
    return basCalcTateSpTry::CalcTateSpTry(design_, results_.gTateSpTry, results_.gTateSpAnt,
                                           reason);
  }
  bool Wall() { return Wall(reason_); }
  bool Stem() { return Stem(reason_); }

  InputDesign design_;
  std::string reason_;
  // The arrays the drivers fill, under the names of the calculation's results.
  struct {
    ByLoadState<CSpTry> gSpTry;
    ByLoadState<clsSpAnt> gSpAnt;
    ByLoadState<CSpTry> gTateSpTry;
    ByLoadState<clsSpAnt> gTateSpAnt;
  } results_;
};

}  // namespace

TEST_F(TrialWedgeDriver, FiveMetreWallGivesTheHandCalculatedDistribution) {
  // A plane at ω through the heel cuts a wedge of W = ½·18·5²·cot ω = 225·cot ω; with α = 0 its
  // thrust is Pa(ω) = W·sin(ω − 30°) / cos(ω − 30° − 20°):
  //   ω = 55°: 66.836,  ω = 56°: 66.896,  ω = 57°: 66.834
  // so ω = 56° governs (Coulomb's closed form, 66.898, lies between the whole degrees). The
  // admissible planes run from φ = 30° to 89°, 60 trials, 56° being the 27th.
  // Ka = 2·Pa / (18·5²) = 0.297314; one layer 5 m thick with K = Ka·cos 20° = 0.279384, so the
  // intensity runs from 0 to 90·K = 25.1445 at the base: one triangle of
  //   Ph = R(½·5·25.1445, 2) = R(62.861, 2) = 62.86 at R(5/3, 3) = 1.667,
  //   My = R(62.86·1.667, 2) = R(104.788, 2) = 104.79,  y = R(104.79 / 62.86, 3) = 1.667;
  //   Pv = tan 20°·62.86 = 22.879, at X = Xp = 0 + 1.0 + 0.6 − 0 = 1.6: Mx = 36.607.
  FiveMetreWall(design_);
  std::string reason;
  ASSERT_TRUE(Wall(reason)) << reason;
  const CSpTry& S = *results_.gSpTry[1];
  EXPECT_EQ(S.Omega.Count(), 60);
  EXPECT_EQ(S.Pmax, 27);
  EXPECT_NEAR(S.Omega.Item(S.Pmax)->Omega, 56, 1e-9) << "degrees back through radians";
  EXPECT_NEAR(S.Pa, 66.8956, 5e-5) << "225·cot 56°·sin 26° / cos 6° to 4 decimals";
  EXPECT_NEAR(S.Ka, 0.297314, 5e-7);
  const clsSpAnt& D = *results_.gSpAnt[1];
  ASSERT_EQ(D.Jiban.Count(), 1);
  EXPECT_DOUBLE_EQ(D.Jiban.Item(1)->EU, 5);
  EXPECT_DOUBLE_EQ(D.Jiban.Item(1)->H, 5);
  EXPECT_EQ(D.Jiban.Item(1)->Gs, 18);
  EXPECT_NEAR(D.Jiban.Item(1)->PaL, 25.1445, 5e-5);
  EXPECT_DOUBLE_EQ(D.Delta, 20);
  EXPECT_DOUBLE_EQ(D.Ph, 62.86);
  EXPECT_DOUBLE_EQ(D.y, 1.667);
  EXPECT_DOUBLE_EQ(D.My, 104.79);
  EXPECT_NEAR(D.Pv, std::tan(ToRad(20)) * 62.86, 1e-9) << "Pv is not rounded";
  EXPECT_DOUBLE_EQ(D.X, 1.6);
  EXPECT_NEAR(D.Mx, std::tan(ToRad(20)) * 62.86 * 1.6, 1e-9);
  // Pe = 1 and no surcharge: the seismic state is the same calculation.
  EXPECT_DOUBLE_EQ(results_.gSpAnt[2]->Ph, 62.86);
  EXPECT_DOUBLE_EQ(results_.gSpAnt[2]->My, 104.79);
}

TEST_F(TrialWedgeDriver, StemOfTheWallStandsOnItsFooting) {
  // The same wall on a 0.5 m footing (H1 0.5, H2 4.5): the stem's heel is at 0.5, the wedge 4.5
  // high. Pa scales with the height squared, 66.8956·(4.5/5)² = 54.1854 at ω = 56° again, so
  //   Ph = R(54.1854·cos 20°, 2) = R(50.918, 2) = 50.92 at R(4.5/3, 3) = 1.5 above the stem base,
  //   My = R(50.92·1.5, 2) = 76.38.
  FiveMetreWall(design_);
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.H2 = 4.5;
  design_.Keijyo.B1 = 0.7;
  ASSERT_TRUE(Stem());
  const CSpTry& S = *results_.gTateSpTry[1];
  EXPECT_DOUBLE_EQ(S.YP, 0.5);
  EXPECT_DOUBLE_EQ(S.Xp, 1.6) << "from the front of the stem: B2 + B3 − B4";
  const clsSpAnt& D = *results_.gTateSpAnt[1];
  EXPECT_DOUBLE_EQ(D.ELCL, 0.5);
  ASSERT_EQ(D.Jiban.Count(), 1);
  EXPECT_DOUBLE_EQ(D.Jiban.Item(1)->H, 4.5);
  EXPECT_DOUBLE_EQ(D.Ph, 50.92);
  EXPECT_DOUBLE_EQ(D.y, 1.5);
  EXPECT_DOUBLE_EQ(D.My, 76.38);
}

TEST_F(TrialWedgeDriver, WritesTheDerivedInputsOnBothSolvers) {
  // A new design: α = −45.00, δ 23.33 / 17.5 with Pe = 0, Xp = 1, H = 1, the default surcharge
  // Q 10 in the normal state only, and the input's DeltaSW never reaching the solver.
  design_.Jyoken.KH = 0.2;
  design_.SpMethod.Pe = 0;
  design_.SpMethod.DeltaSW = 2;
  design_.SpMethod.Delta1 = 23.33;
  design_.SpMethod.Delta2 = 17.5;
  design_.Keijyo.Hwb = 0.2;
  design_.Keijyo.Hwbe = 0.4;
  ASSERT_TRUE(Wall());
  const struct {
    int state;
    double KH, Delta, Hw, Q1;
  } cases[] = {{1, 0, 23.33, 0.2, 10}, {2, 0.2, 17.5, 0.4, 0}};
  for (const auto& c : cases) {
    const CSpTry& S = *results_.gSpTry[c.state];
    EXPECT_EQ(S.Error, 0);
    EXPECT_DOUBLE_EQ(S.KH, c.KH) << "state " << c.state;
    EXPECT_DOUBLE_EQ(S.Delta, c.Delta) << "state " << c.state;
    EXPECT_DOUBLE_EQ(S.Hw, c.Hw) << "state " << c.state;
    EXPECT_DOUBLE_EQ(S.Q1, c.Q1) << "state " << c.state;
    EXPECT_EQ(S.DeltaSW, 1) << "the input's 2 (given angles) is not the solver's rule 2 (β)";
    EXPECT_DOUBLE_EQ(S.Jei, -45.00);
    EXPECT_DOUBLE_EQ(S.Xp, 1);
    EXPECT_EQ(S.YP, 0);
    EXPECT_DOUBLE_EQ(S.H, 1);
    EXPECT_EQ(S.KX, 0);
    EXPECT_EQ(S.Morido(), 1);
    const clsSpAnt& D = *results_.gSpAnt[c.state];
    EXPECT_EQ(D.Delta, S.Omega.Item(S.Pmax)->Delta) << "δ of the governing trial";
    EXPECT_EQ(D.Q, 0) << "a triangular distribution starts from 0";
    EXPECT_DOUBLE_EQ(D.B, 1);
    EXPECT_DOUBLE_EQ(D.Jei, -45);
    for (const auto& layer : D.Jiban) {
      EXPECT_DOUBLE_EQ(layer->KaU, S.Ka * std::cos(ToRad(D.Delta) + ToRad(D.Jei)));
      EXPECT_EQ(layer->KaL, layer->KaU);
      EXPECT_EQ(layer->No, 1);
      EXPECT_EQ(layer->Fai, 35);
    }
  }
}

TEST_F(TrialWedgeDriver, GivesTheSeismicSolverItsInputsByThePeRule) {
  // kH 0.2, given wall friction 20.125 / 10.005 (used unrounded), back water 0.2 / 0.4, the level
  // surcharge 10 from 0.3 (normal) and 5 from 0.6 (seismic). Pe = 1: the seismic solver is the
  // normal one without surcharge (kh 0, δ 20.125, Hwb, no surcharge); Pe = 0: its own values.
  design_.Jyoken.KH = 0.2;
  design_.SpMethod.DeltaSW = 2;
  design_.SpMethod.Delta1 = 20.125;
  design_.SpMethod.Delta2 = 10.005;
  design_.Keijyo.Hwb = 0.2;
  design_.Keijyo.Hwbe = 0.4;
  design_.Morido.X = 0.3;
  design_.Morido.Q = 10;
  design_.Morido.xe = 0.6;
  design_.Morido.Qe = 5;
  const struct {
    long Pe;
    int state;
    double KH, Delta, Hw, Xq, Q1;
    const char* catches;
  } cases[] = {
      {1, 1, 0, 20.125, 0.2, 0.3, 10, "normal state under Pe = 1"},
      {1, 2, 0, 20.125, 0.2, 0, 0, "Pe = 1 seismic taking kH, δ2, Hwbe or the seismic surcharge"},
      {0, 1, 0, 20.125, 0.2, 0.3, 10, "normal state under Pe = 0"},
      {0, 2, 0.2, 10.005, 0.4, 0.6, 5, "Pe = 0 seismic taking a normal-state value"},
  };
  for (const auto& c : cases) {
    design_.SpMethod.Pe = c.Pe;
    ASSERT_TRUE(Wall()) << c.catches;
    ASSERT_TRUE(Stem()) << c.catches;
    for (const auto* solvers : {&results_.gSpTry, &results_.gTateSpTry}) {
      const CSpTry& S = *(*solvers)[c.state];
      EXPECT_EQ(S.KH, c.KH) << c.catches;
      EXPECT_EQ(S.Delta, c.Delta) << c.catches;
      EXPECT_EQ(S.Hw, c.Hw) << c.catches;
      EXPECT_EQ(S.Xq, c.Xq) << c.catches;
      EXPECT_EQ(S.Q1, c.Q1) << c.catches;
      EXPECT_EQ(S.Q2 + S.Q3, 0) << c.catches;
    }
  }
}

TEST_F(TrialWedgeDriver, SeismicStateWithoutCoefficientIsTheNormalOneWithoutSurcharge) {
  // kH = 0 and Pe = 1, a surcharge of 10 on the 5 m wall: both states are searched and
  // distributed, and the seismic one gives exactly what the normal state gives without the
  // surcharge, with the trapezoidal distribution starting from 0 instead of 10.
  FiveMetreWall(design_);
  design_.Morido.Q = 10;
  design_.SpMethod.Bunpu = 2;
  ASSERT_TRUE(Wall());
  ASSERT_TRUE(results_.gSpAnt[1] && results_.gSpAnt[2]);
  const clsSpAnt seismic = *results_.gSpAnt[2];
  EXPECT_DOUBLE_EQ(results_.gSpAnt[1]->Q, 10);
  EXPECT_EQ(seismic.Q, 0);
  EXPECT_GT(results_.gSpAnt[1]->Ph, seismic.Ph)
      << "the surcharge must act in the normal state only";
  design_.Morido.Q = 0;
  ASSERT_TRUE(Wall());
  EXPECT_EQ(seismic.Ph, results_.gSpAnt[1]->Ph);
  EXPECT_EQ(seismic.My, results_.gSpAnt[1]->My);
  EXPECT_EQ(seismic.Mx, results_.gSpAnt[1]->Mx);
  EXPECT_DOUBLE_EQ(seismic.Ph, 62.86) << "the hand-calculated 5 m wall";
}

TEST_F(TrialWedgeDriver, PlacesTheCutFaceFromTheBackFaceLineInBothFrames) {
  // H1 0.5, H2 3, B1 0.5, B2 0.5, B3 0.4, B4 0.6: α = −11.31, R(0.5·tan α, 3) = −0.1, so the
  // back-face line meets the base 0.1 in front of the base's back edge, from where X is entered.
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.H2 = 3;
  design_.Keijyo.B1 = 0.5;
  design_.Keijyo.B2 = 0.5;
  design_.Keijyo.B3 = 0.4;
  design_.Keijyo.B4 = 0.6;
  design_.SpMethod.KiridoSW = 2;
  design_.SpMethod.X = 1.5;
  ASSERT_TRUE(Wall());
  ASSERT_TRUE(Stem());
  EXPECT_TRUE(results_.gSpTry[1]->IsKirido);
  EXPECT_DOUBLE_EQ(results_.gSpTry[1]->Jei, -11.31);
  EXPECT_DOUBLE_EQ(results_.gSpTry[1]->Xp, 0.7);
  EXPECT_DOUBLE_EQ(results_.gSpTry[1]->KX, 1.6);
  EXPECT_DOUBLE_EQ(results_.gTateSpTry[1]->KX, 1.6)
      << "an uncorrected stem KX puts the cut face 0.1 too close to the stem";
  EXPECT_DOUBLE_EQ(results_.gTateSpTry[1]->Xp, 0.3);
  EXPECT_DOUBLE_EQ(results_.gTateSpTry[1]->YP, 0.5);
  EXPECT_DOUBLE_EQ(results_.gTateSpAnt[1]->ELCL, 0.5);
  EXPECT_EQ(results_.gSpAnt[1]->ELCL, 0);
}

TEST_F(TrialWedgeDriver, SplitsTheLayersAtTheBackWater) {
  // Default wall, wall top 1 above the heel; Gs 20 above the water, Gsd 11 below.
  const struct {
    double Hwb;
    std::vector<std::array<double, 3>> layers;  // EU, H, Gs
    double solverHw;
    const char* catches;
  } cases[] = {
      {0, {{1, 1, 20}}, 0, "no water: one dry layer from the top to the base"},
      {3, {{1, 1, 11}}, 1, "water above the wall top: cut to H, one submerged layer"},
      {0.4, {{1, 0.6, 20}, {0.4, 0.4, 11}}, 0.4, "dry above, submerged below"},
      {0.0005, {{1, 0.9995, 20}}, 0.0005, "0.0005 of water: the thin layer left out"},
  };
  for (const auto& c : cases) {
    design_.Keijyo.Hwb = c.Hwb;
    ASSERT_TRUE(Wall()) << c.catches;
    EXPECT_DOUBLE_EQ(results_.gSpTry[1]->Hw, c.solverHw) << c.catches;
    const colSpJiban& J = results_.gSpAnt[1]->Jiban;
    ASSERT_EQ(J.Count(), static_cast<long>(c.layers.size())) << c.catches;
    for (long i = 1; i <= J.Count(); ++i) {
      EXPECT_DOUBLE_EQ(J.Item(i)->EU, c.layers[i - 1][0]) << c.catches;
      EXPECT_DOUBLE_EQ(J.Item(i)->H, c.layers[i - 1][1]) << c.catches;
      EXPECT_EQ(J.Item(i)->Gs, c.layers[i - 1][2]) << c.catches;
    }
  }
}

TEST_F(TrialWedgeDriver, StartsATrapezoidalDistributionAtTheSurcharge) {
  const struct {
    long Bunpu;
    long solverBunpu;
    double Q;
  } cases[] = {{1, 1, 0}, {2, 2, 10}, {3, 2, 10}};
  for (const auto& c : cases) {
    design_.SpMethod.Bunpu = c.Bunpu;
    ASSERT_TRUE(Wall());
    EXPECT_EQ(results_.gSpTry[1]->Bunpu, c.solverBunpu) << "input Bunpu " << c.Bunpu;
    EXPECT_DOUBLE_EQ(results_.gSpAnt[1]->Q, c.Q) << "input Bunpu " << c.Bunpu;
    EXPECT_DOUBLE_EQ(results_.gSpAnt[1]->Jiban.Item(1)->GHU, c.Q)
        << "the vertical stress at the top";
  }
}

TEST_F(TrialWedgeDriver, CalculatesALevelOrTrapezoidEmbankmentWithALeftoverGradient) {
  // N = 0 left over from a slope: the level and trapezoid shapes never read it. A trapezoid with
  // neither berm nor slope width (X1 = X2 = 0) is a level surface with its far surcharge Q3 from
  // the wall top, so it gives the thrust of the level backfill with Q = Q3.
  FiveMetreWall(design_);
  design_.Morido.N = 0;
  design_.Morido.Q = 10;
  ASSERT_TRUE(Wall());
  const double levelPh = results_.gSpAnt[1]->Ph;
  EXPECT_GT(levelPh, 62.86) << "the surcharge adds to the thrust";
  design_.Morido.Morido = 3;
  design_.Morido.X1 = 0;
  design_.Morido.X2 = 0;
  design_.Morido.Ho = 0;
  design_.Morido.Q3 = 10;
  std::string reason;
  ASSERT_TRUE(Wall(reason)) << reason;
  EXPECT_EQ(results_.gSpTry[1]->Morido(), 3);
  EXPECT_DOUBLE_EQ(results_.gSpAnt[1]->Ph, levelPh);
}

TEST_F(TrialWedgeDriver, FailsBeforeReplacingAnythingWhenTheInputCannotBeSetUp) {
  ASSERT_TRUE(Wall());
  const auto solver = results_.gSpTry[1];
  const auto distribution = results_.gSpAnt[2];
  const struct {
    void (*breakIt)(InputDesign&);
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Keijyo.H2 = 0; }, "no back-face height: α divides by H2"},
      {[](InputDesign& d) {
         d.Morido.Morido = 2;
         d.Morido.N = 0;
       },
       "constant slope 1:0"},
      {[](InputDesign& d) {
         d.Morido.Morido = 2;
         d.Morido.N = -1.5;
       },
       "constant slope with a negative gradient"},
  };
  for (const auto& c : cases) {
    design_ = InputDesign{};
    c.breakIt(design_);
    std::string reason;
    EXPECT_FALSE(Wall(reason)) << c.catches;
    EXPECT_NE(reason.find("土圧計算の条件設定"), std::string::npos) << reason;
    EXPECT_EQ(results_.gSpTry[1], solver) << c.catches;
    EXPECT_EQ(results_.gSpAnt[2], distribution) << c.catches;
    EXPECT_FALSE(Stem()) << c.catches << " (stem)";
  }
}

TEST_F(TrialWedgeDriver, FailsWhenASearchFails) {
  // α = −60° (B4/H2 = tan 60°) with φ = 40°: the steepest plane, 90° + α = 30°, lies below the
  // flattest, φ = 40°: no admissible slip angle in either state.
  design_.Keijyo.B4 = 1.7320508;
  design_.Zairyo.Fai = 40;
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_NE(results_.gSpTry[1]->Error, 0);
  EXPECT_EQ(results_.gSpTry[1]->Pa, 0) << "no thrust is left behind by the failed search";
  EXPECT_EQ(reason.rfind("常時の試行くさび", 0), 0u) << reason;
  EXPECT_NE(reason.find("すべり面の角度が一つも得られない"), std::string::npos)
      << "the engineer is told what to change, not only that an item was missing: " << reason;
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 91"), std::string::npos) << reason;
  EXPECT_EQ(results_.gSpAnt[1], nullptr) << "no distribution is made of a failed search";
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason.rfind("たて壁の常時の試行くさび", 0), 0u) << reason;
}

TEST_F(TrialWedgeDriver, FailsWhenOnlyTheSeismicSearchFails) {
  // A seismic coefficient that is not a number (a corrupt value): the normal state, with kh 0,
  // succeeds, the seismic search fails, and the driver must not pass it as a result.
  design_.SpMethod.Pe = 0;
  design_.Jyoken.KH = std::nan("");
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(results_.gSpTry[1]->Error, 0);
  EXPECT_NE(results_.gSpTry[2]->Error, 0);
  EXPECT_EQ(reason.rfind("地震時の試行くさび", 0), 0u) << reason;
  // It found planes enough: its reason blames no back face, embankment or φ for a missing one.
  EXPECT_EQ(reason.find("すべり面の角度が一つも得られない"), std::string::npos) << reason;
}

// One state alone (the default distribution of that state's dialog) is the state both states'
// run makes, whatever the other state does.
TEST_F(TrialWedgeDriver, SearchesOneStateAloneAsBothStatesSearchIt) {
  FiveMetreWall(design_);
  design_.SpMethod.Pe = 0;
  design_.Jyoken.KH = 0.2;
  design_.Morido.Q = 10;
  ASSERT_TRUE(Wall()) << reason_;
  for (const long state : {kNormalState, kSeismicState}) {
    ByLoadState<CSpTry> spTry;
    ByLoadState<clsSpAnt> spAnt;
    std::string reason;
    ASSERT_TRUE(basCalcSpTry::CalcSpTryOfState(design_, state, spTry, spAnt, reason)) << reason;
    const long other = state == kNormalState ? kSeismicState : kNormalState;
    EXPECT_EQ(spTry[other], nullptr) << "the other state is not searched";
    EXPECT_EQ(spAnt[other], nullptr);
    EXPECT_EQ(spTry[state]->Pa, results_.gSpTry[state]->Pa) << state;
    EXPECT_EQ(spTry[state]->Ka, results_.gSpTry[state]->Ka) << state;
    EXPECT_EQ(spAnt[state]->Ph, results_.gSpAnt[state]->Ph) << state;
    EXPECT_EQ(spAnt[state]->Jiban.Item(1)->PaL, results_.gSpAnt[state]->Jiban.Item(1)->PaL);
  }
  // A seismic search that fails (kH not a number) no longer stops the normal state.
  design_.Jyoken.KH = std::nan("");
  ByLoadState<CSpTry> spTry;
  ByLoadState<clsSpAnt> spAnt;
  std::string reason;
  EXPECT_TRUE(basCalcSpTry::CalcSpTryOfState(design_, kNormalState, spTry, spAnt, reason));
  EXPECT_EQ(reason, "");
  EXPECT_FALSE(basCalcSpTry::CalcSpTryOfState(design_, kSeismicState, spTry, spAnt, reason));
  EXPECT_EQ(reason.rfind("地震時の試行くさび", 0), 0u) << reason;
  for (const long none : {0L, 3L, 4294967297L}) {
    EXPECT_FALSE(basCalcSpTry::CalcSpTryOfState(design_, none, spTry, spAnt, reason))
        << none << ": no such state, and no element outside the arrays";
  }
}

TEST_F(TrialWedgeDriver, RefusesAStateWhoseThrustGrowsWithoutEndAndSaysWhy) {
  // A surface that rises without end at least as steeply as φ − θ: the planes flatter than it
  // meet it nowhere, those just steeper far away with a wedge that grows without end, and the
  // thrust has no maximum. The reason names the state, β, φ and θ (θ = atan kH; atan 0.2 =
  // 11.31°), why, and what to change: a top to the embankment (the trapezoid) where a slope rises
  // without end, φ, and kH where it turns the weight.
  const struct {
    long morido;
    double N, fai, kh;
    const char* reason;
  } cases[] = {
      {2, 2.0, 32.8, 0.2,
       "地震時の試行くさび法による土圧が求められません。盛土の勾配β＝26.57°が，地震時に裏込め土が"
       "保てる勾配φ－θ＝32.80°－11.31°＝21.49°以上のため，すべり面を地表面に近づけるほど土圧が"
       "際限なく大きくなり，最大値が定まりません。盛土を天端のある台形として入力するか，内部摩擦"
       "角φまたは設計水平震度ｋHを見直して下さい。"},
      {2, 1.5, 30, 0,
       "常時の試行くさび法による土圧が求められません。盛土の勾配β＝33.69°が，常時に裏込め土が保"
       "てる勾配φ－θ＝30.00°－0.00°＝30.00°以上のため，すべり面を地表面に近づけるほど土圧が際限"
       "なく大きくなり，最大値が定まりません。盛土を天端のある台形として入力するか，内部摩擦角φ"
       "を見直して下さい。"},
      {1, 0, 10, 0.2,
       "地震時の試行くさび法による土圧が求められません。地表面の勾配β＝0.00°が，地震時に裏込め土"
       "が保てる勾配φ－θ＝10.00°－11.31°＝-1.31°以上のため，すべり面を地表面に近づけるほど土圧"
       "が際限なく大きくなり，最大値が定まりません。内部摩擦角φまたは設計水平震度ｋHを見直して下"
       "さい。"},
  };
  for (const auto& c : cases) {
    design_ = InputDesign{};
    FiveMetreWall(design_);
    design_.SpMethod.Pe = 0;
    design_.Jyoken.KH = c.kh;
    design_.Morido.Morido = c.morido;
    design_.Morido.N = c.N;
    design_.Zairyo.Fai = c.fai;
    std::string reason;
    EXPECT_FALSE(Wall(reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_FALSE(Stem(reason));
    EXPECT_EQ(reason, std::string("たて壁の") + c.reason);
  }
  // The same slope of 1:2 with φ 32.8 stands in the normal state (26.57° < 32.80°), and with a
  // cohesion of 10 the seismic thrust falls again short of the surface: both calculate.
  design_ = InputDesign{};
  FiveMetreWall(design_);
  design_.Morido.Morido = 2;
  design_.Morido.N = 2;
  design_.Zairyo.Fai = 32.8;
  EXPECT_TRUE(Wall()) << reason_;
  design_.SpMethod.Pe = 0;
  design_.Jyoken.KH = 0.2;
  design_.Zairyo.C = 10;
  EXPECT_TRUE(Wall()) << reason_;
}

TEST_F(TrialWedgeDriver, RefusesACutFaceThatRunsIntoTheWallAndSaysWhy) {
  // The cut face meets the leaning back face 2.665 above the base and runs inside the wall above
  // it. Every plane from the heel that leaves soil between the back face and the face would be
  // steeper than the back face: there is none. Before, the search failed on its missing first
  // trial and the reason blamed the back face, the embankment and φ.
  FiveMetreWallWithACutFaceIntoIt(design_);
  const std::string why =
      "試行くさび法による土圧が求められません。切土部境界面（勾配θ＝80.00°）が底面からの高さ"
      "2.665mで壁背面と交わり，天端より下で壁の中に入るため，かかとから壁背面と切土部境界面の間"
      "の裏込め土を通るすべり面が一つもありません。切土部境界面の位置ｘまたは切土部の勾配θを見直"
      "して下さい。";
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(reason, "常時の" + why);
  EXPECT_EQ(results_.gSpTry[1]->Error, kErrNoPlaneBeforeCutFace);
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason, "たて壁の常時の" + why);
  // The default distribution of the seismic dialog says it of its own state.
  ByLoadState<CSpTry> spTry;
  ByLoadState<clsSpAnt> spAnt;
  EXPECT_FALSE(basCalcSpTry::CalcSpTryOfState(design_, kSeismicState, spTry, spAnt, reason));
  EXPECT_EQ(reason, "地震時の" + why);
  // The same face standing 0.5 farther back meets the back face above the wall top (at 5.330):
  // the planes from the bound up are searched.
  design_.SpMethod.X = 1.0;
  EXPECT_TRUE(Wall(reason)) << reason;
}

TEST_F(TrialWedgeDriver, StemWithoutFootingMatchesTheStabilityWall) {
  FiveMetreWall(design_);
  design_.Keijyo.B1 = 0.5;
  ASSERT_TRUE(Wall());
  ASSERT_TRUE(Stem());
  for (int s : {1, 2}) {
    EXPECT_DOUBLE_EQ(results_.gTateSpTry[s]->Xp, results_.gSpTry[s]->Xp - 0.5);
    EXPECT_EQ(results_.gTateSpTry[s]->Pa, results_.gSpTry[s]->Pa);
    EXPECT_EQ(results_.gTateSpAnt[s]->Ph, results_.gSpAnt[s]->Ph);
    EXPECT_EQ(results_.gTateSpAnt[s]->My, results_.gSpAnt[s]->My);
    EXPECT_DOUBLE_EQ(results_.gTateSpAnt[s]->X, results_.gSpAnt[s]->X - 0.5);
  }
}
