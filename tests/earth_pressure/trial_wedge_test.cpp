// CSpTry: the whole-degree wedge search on walls worked by hand (level backfill, tension crack,
// cut slope with two-wedge trials) and every way a search can fail.
#include "earth_pressure/trial_wedge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "earth_pressure/upper_wedge.h"

using basToolsStd::RoundHalfUp;

namespace {
// A 5 m vertical back, level dry backfill, γ 18, φ 30, no cohesion, friction, surcharge or kh.
CSpTry LevelFiveMetres() {
  CSpTry s;
  s.H = 5;
  s.Gs = 18;
  s.Fai = 30;
  return s;
}

// The same wall with a cut face rising at 60° from 1 m behind the heel (friction 35° on it).
CSpTry LevelWithCutSlope() {
  CSpTry s = LevelFiveMetres();
  s.IsKirido = true;
  s.KX = 1;
  s.KTheta = 60;
  s.KFai = 35;
  return s;
}

// Position of the trial at a whole-degree angle in Omega, 0 when none.
long TrialAt(const CSpTry& s, double degrees) {
  for (long i = 1; i <= s.Omega.Count(); ++i) {
    if (std::fabs(s.Omega.Item(i)->Omega - degrees) < 1e-6) return i;
  }
  return 0;
}

void ExpectTrialListsInStep(const CSpTry& s) {
  ASSERT_EQ(s.Omega2.Count(), s.Omega.Count()) << "one Omega2 record per trial";
}
}  // namespace

TEST(CSpTry, LevelBackfillGovernedAtSixtyDegrees) {
  auto s = LevelFiveMetres();
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  // Admissible ω from φ = 30° (included: ω and φ converted alike) to 89°.
  EXPECT_EQ(s.Omega.Count(), 60);
  ExpectTrialListsInStep(s);
  EXPECT_NEAR(s.Omega.Item(1)->Omega, 30, 1e-9);
  EXPECT_NEAR(s.Omega.Item(60)->Omega, 89, 1e-9);
  EXPECT_NEAR(s.Omega.Item(1)->Pa, 0, 1e-9) << "ω = φ: sin(ω − φ) = 0";
  // Pa(ω) = ½·18·25·cot ω·tan(ω − 30°), largest at 60°: 225·(1/√3)·(1/√3) = 75; Ka = 1/3.
  EXPECT_EQ(s.Pmax, 31);
  EXPECT_NEAR(s.Omega.Item(31)->Omega, 60, 1e-9);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(30)->Pa, 2), 74.94) << "59°";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(32)->Pa, 2), 74.94) << "61°";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 75.00);
  EXPECT_NEAR(s.Pa, 75, 1e-6) << "unrounded: 74.99999998… with π = 3.141592654";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Ka, 4), 0.3333);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pv, 2), 0);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Ph, 2), 75.00);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Yg, 3), 1.667) << "H/3";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.My, 2), 125.00) << "75·5/3";
  EXPECT_DOUBLE_EQ(s.Zc, 0);
  EXPECT_DOUBLE_EQ(s.Hc, 5);
  EXPECT_DOUBLE_EQ(s.Hcw, 0);
  EXPECT_EQ(s.KiridoType, 1);
  // Weight of the 60° wedge: ½·5·5/tan 60°·18 = 129.90.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(31)->W, 2), 129.90);
  for (long i = 1; i <= s.Omega.Count(); ++i) {
    EXPECT_DOUBLE_EQ(s.Omega2.Item(i)->Omega, s.Omega.Item(i)->Omega) << i;
    EXPECT_DOUBLE_EQ(s.Omega2.Item(i)->Pa, 0) << "single wedges: only the angles";
  }
}

TEST(CSpTry, TensionCrack) {
  auto s = LevelFiveMetres();
  s.C = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  // Zc = 2·10/18·tan 60° = 1.92450 → 1.925; the slip plane ends 1.925 below the surface.
  EXPECT_DOUBLE_EQ(s.Zc, 1.925);
  EXPECT_DOUBLE_EQ(s.Ground().LoweredGroundLine.Item(1)->y, 5 - 1.925);
  // At 60°: l = 3.075/sin 60° = 3.55070 → 3.551, CL = 35.51.
  const long i = TrialAt(s, 60);
  ASSERT_GT(i, 0);
  EXPECT_NEAR(s.Omega.Item(i)->CL, 35.51, 1e-9);

  // C 30, φ 20 on a 4 m wall: Zc = 2·30/18·tan 55° = 4.76049 → 4.760 exceeds Hc: the lowered
  // surface lies at the heel, every wedge is empty and the thrust 0; Ka 0 from Pa 0.
  auto deep = LevelFiveMetres();
  deep.H = 4;
  deep.C = 30;
  deep.Fai = 20;
  deep.Calc();
  ASSERT_EQ(deep.Error, 0);
  EXPECT_DOUBLE_EQ(deep.Zc, 4.760);
  EXPECT_DOUBLE_EQ(deep.Ground().LoweredGroundLine.Item(1)->y, 0);
  for (const auto& t : deep.Omega) {
    EXPECT_NEAR(t->W, 0, 1e-6);
    EXPECT_DOUBLE_EQ(t->CL, 0);
  }
  EXPECT_EQ(deep.Pmax, 1);
  EXPECT_NEAR(deep.Pa, 0, 1e-6);
  EXPECT_NEAR(deep.Ka, 0, 1e-6);
}

TEST(CSpTry, MissesKeepTheirPlaceInBothLists) {
  // Clay (φ 0, c 10): the cohesion on the long planes near the surface bounds the thrust.
  auto s = LevelFiveMetres();
  s.Fai = 0;
  s.C = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  ASSERT_EQ(s.Omega.Count(), 90) << "φ 0: ω = 0 is admissible";
  ExpectTrialListsInStep(s);
  const auto first = s.Omega.Item(1);
  EXPECT_DOUBLE_EQ(first->Omega, 0);
  EXPECT_DOUBLE_EQ(first->W, 0) << "ω 0 parallel to the level surface: a miss";
  EXPECT_DOUBLE_EQ(first->Pa, 0);

  // A slope of 45° over φ 40°, held by a cohesion of 5: the planes from 40° to 45° meet the
  // surface nowhere at or beyond the wall top (the flatter ones only behind the heel).
  auto slope = LevelFiveMetres();
  slope.SetMorido(2);
  slope.Beta = 45;
  slope.Fai = 40;
  slope.C = 5;
  slope.Calc();
  ASSERT_EQ(slope.Error, 0);
  ExpectTrialListsInStep(slope);
  ASSERT_EQ(TrialAt(slope, 40), 1);
  for (double omega = 40; omega <= 45; ++omega) {
    const auto miss = slope.Omega.Item(TrialAt(slope, omega));
    EXPECT_DOUBLE_EQ(miss->W, 0) << omega << "°: no wedge";
    EXPECT_DOUBLE_EQ(miss->Wsa, 0)
        << omega << "°: not the negative soil of a wedge behind the heel";
    EXPECT_DOUBLE_EQ(miss->Pa, 0) << omega;
    EXPECT_DOUBLE_EQ(miss->Beta, 0) << omega;
    EXPECT_DOUBLE_EQ(miss->Delta, 0) << omega;
  }
  EXPECT_NEAR(slope.Omega2.Item(TrialAt(slope, 45))->Omega, 45, 1e-9)
      << "its Omega2 record at the same place";
  EXPECT_GT(slope.Omega.Item(TrialAt(slope, 46))->W, 0) << "46° meets the slope far away";
  EXPECT_GT(slope.Pmax, TrialAt(slope, 46)) << "the thrust has a maximum beyond the surface";
}

TEST(CSpTry, SurfaceShapeWriterKeepsOnlyShapesTwoToFour) {
  CSpTry s;
  s.SetMorido(3);
  s.SetMorido(1);
  EXPECT_EQ(s.Morido(), 3);
}

TEST(CSpTry, AdmissibleRangeIncludesBothEnds) {
  auto s = LevelFiveMetres();
  s.Jei = -44.5;
  s.Fai = 44;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  // From φ = 44° to 90° − 44.5° = 45.5°.
  ASSERT_EQ(s.Omega.Count(), 2);
  EXPECT_NEAR(s.Omega.Item(1)->Omega, 44, 1e-9);
  EXPECT_NEAR(s.Omega.Item(2)->Omega, 45, 1e-9);
  EXPECT_GE(s.Pmax, 1);

  auto steep = LevelFiveMetres();
  steep.Jei = -30;
  steep.Fai = 40;
  steep.Calc();
  ASSERT_EQ(steep.Error, 0);
  EXPECT_NEAR(steep.Omega.Item(steep.Omega.Count())->Omega, 60, 1e-9)
      << "the back face's own angle 60° is included";
}

TEST(CSpTry, CutFaceThroughTheHeel) {
  auto s = LevelFiveMetres();
  s.IsKirido = true;
  s.KX = 0;
  s.KTheta = 45;
  s.KFai = 35;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.CutOffset, 0);
  EXPECT_EQ(s.KiridoType, 2);
  // First the plane along the cut face with its own friction, then 45° … 89° with φ.
  ASSERT_EQ(s.Omega.Count(), 1 + 45);
  ExpectTrialListsInStep(s);
  EXPECT_NEAR(s.Omega.Item(1)->Omega, 45, 1e-9);
  EXPECT_NEAR(s.Omega.Item(1)->Fai, 35, 1e-9);
  EXPECT_NEAR(s.Omega.Item(2)->Omega, 45, 1e-9);
  EXPECT_NEAR(s.Omega.Item(2)->Fai, 30, 1e-9);
  // Cut face trial: W = ½·25·18 = 225 at 45°, Pa = 225·tan 10° = 39.67.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(1)->Pa, 2), 39.67);

  auto steep = LevelFiveMetres();
  steep.IsKirido = true;
  steep.KX = 0;
  steep.KTheta = 89.5;
  steep.Fai = 30;
  steep.Calc();
  ASSERT_EQ(steep.Error, 0);
  ASSERT_EQ(steep.Omega.Count(), 2) << "κ 89.5: the cut face, then ω = 90° examined once";
  EXPECT_NEAR(steep.Omega.Item(2)->Omega, 90, 1e-9);
}

TEST(CSpTry, ACutFaceAtTheHeelOfAnyAngleEndsItsSearch) {
  // The search runs from κ up to 90° in whole degrees: a κ no dialog allows (a damaged file, the
  // distribution dialog's default values) must still end it, with at most the cut face and the
  // degrees from −90° to 89°.
  for (double kTheta : {-1e300, -400.0, 1e300}) {
    auto s = LevelFiveMetres();
    s.IsKirido = true;
    s.KX = 0;
    s.KTheta = kTheta;
    s.KFai = 35;
    s.Calc();
    EXPECT_LE(s.Omega.Count(), 1 + 180) << kTheta;
  }
}

TEST(CSpTry, CutFaceOffsetMovedUpToTheHeel) {
  auto s = LevelFiveMetres();
  s.IsKirido = true;
  s.KX = 0;
  s.YP = 2;
  s.KTheta = 60;
  s.Jei = -10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  // 2·tan 30° − 2·tan 10° = 1.154701 − 0.352654.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.CutOffset, 3), 0.802);
  EXPECT_EQ(s.KiridoType, 3);
}

TEST(CSpTry, CutSlopeBehindTheHeelWithTwoWedgeTrials) {
  auto s = LevelWithCutSlope();
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.CutOffset, 1);
  EXPECT_EQ(s.KiridoType, 3);
  // The cut face from (1, 0) at 60° reaches the surface at x = 1 + 5/tan 60° = 3.887, seen from
  // the heel at atan(5/3.887) = 52.14°: flatter planes meet the cut face first (two wedges), those
  // below φ − θ = 30° too, down to the heel level, in front of the others.
  ASSERT_EQ(s.Omega.Count(), 90);
  ExpectTrialListsInStep(s);
  for (long i = 1; i <= s.Omega.Count(); ++i) {
    const double omega = s.Omega.Item(i)->Omega;
    const double upper = s.Omega2.Item(i)->Omega;
    if (omega < 52.5) {
      EXPECT_NEAR(upper, 60, 1e-9) << omega << "°: two wedges, the upper one on the cut face";
    } else {
      EXPECT_NEAR(upper, omega, 1e-9) << omega << "°: a single wedge";
    }
  }

  // ω 40°: C = (tan 60°/(tan 60° − tan 40°), x·tan 40°) = (1.940, 1.628); the upper wedge stands
  // 5 − 1.628 = 3.372 over C with the water 1.628 below it.
  const double xc = std::sqrt(3.0) / (std::sqrt(3.0) - std::tan(ToRad(40)));
  const double yc = xc * std::tan(ToRad(40));
  EXPECT_DOUBLE_EQ(RoundHalfUp(xc, 3), 1.940);
  EXPECT_DOUBLE_EQ(RoundHalfUp(yc, 3), 1.628);
  const auto u = UpperWedgeGeometry(s.Ground(), s.Hcw, xc, yc);
  EXPECT_DOUBLE_EQ(u.H, 3.372);
  EXPECT_DOUBLE_EQ(u.Hw, -1.628);
  // Lower wedge: 5·1.940 − ½·1.940·1.628 = 8.120 m², W = 146.16; the upper wedge's E = 27.55
  // joins the force polygon: Pa = (146.16·sin 10° + 27.55·cos 10°)/cos 10° = 53.32.
  const long i40 = TrialAt(s, 40);
  ASSERT_EQ(i40, 41);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(i40)->W, 2), 146.16);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega2.Item(i40)->Pa, 2), 27.55);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(i40)->Pa, 2), 53.32);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(TrialAt(s, 52))->Pa, 2), 71.02);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega2.Item(TrialAt(s, 52))->Pa, 2), 0.02);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(TrialAt(s, 53))->Pa, 2), 71.97);
  EXPECT_EQ(s.Pmax, 61);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 75.00);
}

TEST(CSpTry, TwoWedgesDrivenBelowPhiAreSearchedDownToTheHeelLevel) {
  // A smooth cut face (60°, friction 10°) 1 m behind the heel: the soil on it slides hard enough
  // that the upper wedge drives the lower one more the flatter the plane, past φ − θ = 30°, where
  // a search for single wedges would stop and govern with less than the wedges push.
  auto s = LevelWithCutSlope();
  s.KFai = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  ExpectTrialListsInStep(s);
  ASSERT_EQ(s.Omega.Count(), 90) << "0° to 89°, the flatter planes in front";
  // ω 0°: the lower wedge is the block 1 m wide and 5 m high, W = 18·5·1 = 90; the upper wedge
  // the triangle on the face, ½·5·(5/tan 60°)·18 = 129.90, pushing E = 129.90·tan(60° − 10°) =
  // 154.81; on a level plane Pa = W·tan(0° − 30°) + E = −51.96 + 154.81 = 102.85.
  EXPECT_DOUBLE_EQ(s.Omega.Item(1)->Omega, 0);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(1)->W, 2), 90);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega2.Item(1)->W, 2), 129.90);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega2.Item(1)->Pa, 2), 154.81);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(1)->Pa, 2), 102.85);
  // The maximum lies between two planes below 30°, above what the search from 30° would give.
  const long g = s.Pmax;
  ASSERT_GT(g, 1);
  EXPECT_LT(s.Omega.Item(g)->Omega, 30);
  EXPECT_GT(s.Pa, s.Omega.Item(g - 1)->Pa);
  EXPECT_GT(s.Pa, s.Omega.Item(g + 1)->Pa);
  EXPECT_GT(s.Pa, s.Omega.Item(TrialAt(s, 30))->Pa);
}

TEST(CSpTry, TwoWedgesBelowPhiStopAtThePlaneToTheCutFaceAboveTheWallTop) {
  // The smooth cut face of the test before, 1.5 behind the heel, under a back face leaning 20°
  // over it: the wall top at (5·tan 20°, 5) = (1.820, 5), where the face stands 0.320·tan 60° =
  // 0.554 high. A plane flatter than atan(0.554/1.820) = 16.93° meets the face under the wall and
  // leaves no soil between the two; that bound lies below φ − θ = 30°, so the search below 30°
  // ends at 17°, not at the heel level.
  auto s = LevelWithCutSlope();
  s.Jei = -20;
  s.KX = 1.5;
  s.KFai = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  ExpectTrialListsInStep(s);
  ASSERT_EQ(s.Omega.Count(), 70 - 17 + 1) << "17° up to the back face at 70°";
  EXPECT_DOUBLE_EQ(s.Omega.Item(1)->Omega, 17);
  // ω 17°: C = (1.5·tan 60°/(tan 60° − tan 17°), that·tan 17°) = (1.8215, 0.5569), just behind the
  // wall top's vertical. The lower wedge is heel, wall top (1.8199, 5), (1.8215, 5), C: 4.0508 m²,
  // W = 72.91; the upper wedge on the face is ½·4.443²/tan 60°·18 = 102.57 (its height rounded to
  // 3 decimals), pushing E = 102.57·tan 50° = 122.24; Pa = (72.91·sin(−13°) + 122.24·cos(−13°)) /
  // cos(−13° + 20°) = 103.48. The upper wedge drives hardest on this flattest plane: it governs.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(1)->W, 2), 72.91);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega2.Item(1)->Pa, 2), 122.24);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(1)->Pa, 2), 103.48);
  EXPECT_EQ(s.Pmax, 1);
}

TEST(CSpTry, ASliverUnderAVerticalBackFaceTakesTheWallFrictionThatKeepsItOnItsBase) {
  // The 5 m wall with δ 20° and the smooth cut face (60°, friction 10°) only 0.3 behind the heel.
  // On the heel level (ω 0, below φ − θ = 30°: searched as two wedges) the lower wedge is the
  // sliver 0.3 wide, W = 18·5·0.3 = 27; the upper wedge the triangle on the face, ½·5·(5/tan
  // 60°)·18 = 129.90, pushing E = 129.90·tan(60° − 10°) = 154.81. With the full δ its base would
  // pull: N = 27·sin(−30°) + E·cos(−30°) = 120.57, K = 27·cos(−30°) − E·sin(−30°) = 100.79, R = K −
  // N·tan(30° + 20°) = −42.9. Only δ' with tan(30° + δ') = K / N acts, R = 0: the base carries
  // nothing, the wall the whole sliver, Pa·sin δ' = W and Pa·cos δ' = E, so δ' = atan(27 / 154.81)
  // = 9.89° and Pa = √(27² + 154.81²) = 157.15 (157.97 at 20°, before).
  auto s = LevelWithCutSlope();
  s.Delta = 20;
  s.KX = 0.3;
  s.KFai = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  ExpectTrialListsInStep(s);
  const long i0 = TrialAt(s, 0);
  ASSERT_EQ(i0, 1) << "the heel level in front of the others";
  const clsSpTryOmega& t = *s.Omega.Item(i0);
  const double E = s.Omega2.Item(i0)->Pa;
  // The program meets the surface above C on the line at π/2 with π = 3.141592654: its top point
  // lies micrometres off, and the weight with it.
  EXPECT_NEAR(t.W, 27, 1e-5);
  EXPECT_NEAR(E, 18 * 0.5 * 5 * 5 / std::tan(ToRad(60)) * std::tan(ToRad(50)), 1e-6);
  EXPECT_NEAR(t.Delta, ToDeg(std::atan(t.W / E)), 1e-9);
  EXPECT_DOUBLE_EQ(RoundHalfUp(t.Delta, 2), 9.89);
  EXPECT_NEAR(t.Pa, std::hypot(t.W, E), 1e-9);
  EXPECT_DOUBLE_EQ(RoundHalfUp(t.Pa, 2), 157.15);
  // Its base reaction, R = K − Pa·sin(φ + δ' − ω), is 0.
  const double phi = ToRad(30), d = ToRad(t.Delta);
  const double K = t.We * std::cos(-phi) - E * std::sin(-phi);
  EXPECT_NEAR(K - t.Pa * std::sin(phi + d), 0, 1e-9 * t.Pa);
  // A plane steeper than φ − θ with a wider lower wedge keeps the full δ.
  EXPECT_DOUBLE_EQ(s.Omega.Item(TrialAt(s, 45))->Delta, 20);
}

TEST(CSpTry, APlaneWhoseLowerWedgeNoWallFrictionKeepsDownIsNoTrial) {
  // A cohesive backfill (c 10, φ 30, crack 2·10/18·tan 60° = 1.925) behind a back face leaning 10°
  // and a cut face 0.5 behind the heel at 80°: on the planes at 70° and 71° the lower wedge, a thin
  // sliver held by its cohesion, leaves its base even without wall friction (its thrust's
  // numerator N and R = K − N·tan(φ + α − ω) below 0). They are no trials: in neither list, and
  // named among the planes lifted; every other two-wedge trial presses on its base.
  auto s = LevelFiveMetres();
  s.C = 10;
  s.Delta = 20;
  s.Jei = -10;
  s.IsKirido = true;
  s.KX = 0.5;
  s.KTheta = 80;
  s.KFai = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  ExpectTrialListsInStep(s);
  ASSERT_EQ(s.LiftedPlanes.size(), 2u);
  EXPECT_NEAR(s.LiftedPlanes[0], 70, 1e-9);
  EXPECT_NEAR(s.LiftedPlanes[1], 71, 1e-9);
  EXPECT_EQ(TrialAt(s, 70), 0);
  EXPECT_EQ(TrialAt(s, 71), 0);
  EXPECT_NE(TrialAt(s, 69), 0);
  EXPECT_NE(TrialAt(s, 72), 0);
  // Recalculated without the cut face, no plane is lifted.
  s.IsKirido = false;
  s.Calc();
  EXPECT_TRUE(s.LiftedPlanes.empty());
}

TEST(CSpTry, AnUpperWedgeThatStandsOnTheCutFaceByItselfPushesNothing) {
  // The cut face of the worked example (60°, 1 m behind the heel) with more friction on it than
  // its slope, 70°: the soil above it stands, its thrust W'·tan(60° − 70°) is negative. At ω 40°
  // the lower wedge (W 146.16) slides alone: Pa = 146.16·sin 10° / cos 10° = 25.77, not less.
  auto s = LevelWithCutSlope();
  s.KFai = 70;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  const long i40 = TrialAt(s, 40);
  ASSERT_NE(i40, 0);
  EXPECT_LT(s.Omega2.Item(i40)->Pa, 0) << "the upper wedge's own thrust, kept as computed";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(i40)->W, 2), 146.16);
  EXPECT_NEAR(s.Omega.Item(i40)->Pa, s.Omega.Item(i40)->W * std::tan(ToRad(10)), 1e-9);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(i40)->Pa, 2), 25.77);
}

TEST(CSpTry, APlaneThatMeetsABermBeforeTheCutFaceIsASingleWedge) {
  // Berm 3 wide at the wall top (0, 5), a slope rising 6 over 3, level beyond; a crack of
  // 2·5.2/18·tan 60° = 1.001 lowers it to 3.999. The cut face rises at 70° from 2.5 behind the
  // heel and meets the lowered level part at x = 2.5 + 9.999/tan 70° = 6.139: seen from the heel
  // at atan(9.999/6.139) = 58.45°. The plane at 55° reaches the lowered berm at
  // x = 3.999/tan 55° = 2.800, before its end at 3 and before the cut face (at x = 4.75): it cuts
  // a single wedge. As a two-wedge trial (it lies below 58.45°) its slip plane would run on
  // through the crack zone under the berm to the cut face.
  auto s = LevelFiveMetres();
  s.SetMorido(4);
  s.B1 = 3;
  s.B2 = 3;
  s.Ho = 6;
  s.C = 5.2;
  s.IsKirido = true;
  s.KX = 2.5;
  s.KTheta = 70;
  s.KFai = 35;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.Zc, 1.001);
  EXPECT_EQ(s.KiridoType, 3);
  const long i55 = TrialAt(s, 55);
  ASSERT_GT(i55, 0);
  EXPECT_NEAR(s.Omega2.Item(i55)->Omega, 55, 1e-9) << "a single wedge: its own angle";
  EXPECT_DOUBLE_EQ(s.Omega2.Item(i55)->W, 0);
  // Single wedge at 55°: heel, wall top (0, 5), top (2.800, 5), P (2.800, 3.999): area
  // 5·2.8 − ½·2.8·3.999 = 8.401 m², Wsa = 151.2.
  const double x = 3.999 / std::tan(55 * M_PI / 180);
  EXPECT_NEAR(s.Omega.Item(i55)->Wsa, 18 * (5 * x - 0.5 * x * 3.999), 1e-4);
  // At 45° the plane passes under the berm (3 at x = 3, below 3.999) and meets the cut face at
  // x = 2.5·tan 70°/(tan 70° − 1) = 3.930 before the lowered level part (at x = 9.999): two
  // wedges.
  EXPECT_NEAR(s.Omega2.Item(TrialAt(s, 45))->Omega, 70, 1e-9);
  for (const auto& t : s.Omega) EXPECT_GE(t->Wsa, 0) << t->Omega;
}

TEST(CSpTry, FarCutFaceChangesNothing) {
  auto plain = LevelFiveMetres();
  plain.Calc();
  auto far = LevelFiveMetres();
  far.IsKirido = true;  // KX keeps its default 9999
  far.Calc();
  ASSERT_EQ(far.Error, 0);
  EXPECT_EQ(far.KiridoType, 3);
  // Every plane from 1° on meets the surface first; the level one alone reaches the face, 9999 m
  // away, in front of the others: a lower wedge that long holds far more than it drives.
  ASSERT_EQ(far.Omega.Count(), plain.Omega.Count() + 1);
  EXPECT_DOUBLE_EQ(far.Omega.Item(1)->Omega, 0);
  EXPECT_LT(far.Omega.Item(1)->Pa, 0);
  for (long i = 1; i <= plain.Omega.Count(); ++i) {
    EXPECT_DOUBLE_EQ(far.Omega.Item(i + 1)->Pa, plain.Omega.Item(i)->Pa) << i;
  }
  EXPECT_EQ(far.Pmax, plain.Pmax + 1);
  EXPECT_DOUBLE_EQ(far.Pa, plain.Pa);
}

TEST(CSpTry, VerticalCutFaceBehavesAsTheLimitOfASteepOne) {
  // tan 90° with π = 3.141592654 is about −4.9e9: a vertical face must still behave like a face
  // at 89.9°, both in the cut points of the two-wedge trials and in the lower bound of the search.
  double governing[2] = {0, 0};
  int k = 0;
  for (double kTheta : {89.9, 90.0}) {
    auto s = LevelWithCutSlope();
    s.KTheta = kTheta;
    s.Calc();
    ASSERT_EQ(s.Error, 0) << kTheta;
    EXPECT_NEAR(s.CutOffset, 1, 1e-9) << kTheta;
    EXPECT_EQ(s.KiridoType, 3);
    // A face from (1, 0) this steep reaches the surface near (1, 5): ωk about atan 5 = 78.69°, so
    // ω up to 78° are two-wedge trials.
    const long i40 = TrialAt(s, 40);
    EXPECT_NEAR(s.Omega2.Item(i40)->Omega, kTheta, 1e-9) << "two wedges at 40°";
    EXPECT_NEAR(s.Omega2.Item(TrialAt(s, 79))->Omega, 79, 1e-9) << "a single wedge at 79°";
    // Lower wedge at 40°: C = (tan κ/(tan κ − tan 40°), xc·tan 40°), area 5·xc − ½·xc·yc
    // (for 90°: 5 − ½·tan 40° = 4.58045 m², W = 82.448).
    const double tk = std::tan(kTheta * M_PI / 180);
    const double xc = tk / (tk - std::tan(40 * M_PI / 180));
    const double yc = xc * std::tan(40 * M_PI / 180);
    EXPECT_NEAR(s.Omega.Item(i40)->W, 18 * (5 * xc - 0.5 * xc * yc), 1e-5) << kTheta;
    governing[k++] = s.Pa;
  }
  // The face only 1 m behind the heel leaves a narrow backfill: the governing thrust falls below
  // the 75.00 of an open backfill, and the vertical face stays within a few tenths of 89.9°.
  EXPECT_LT(governing[0], 75);
  EXPECT_NEAR(governing[1], governing[0], 0.5);
  // A face that passes under the top of a back leaning over the backfill (α −20°: the wall top at
  // x = 1.820, the face at x = 1) leaves no plane between the two: both angles fail alike, for the
  // cut face, the vertical one not through a lower bound of −90°.
  for (double kTheta : {89.9, 90.0}) {
    auto s = LevelWithCutSlope();
    s.Jei = -20;
    s.KTheta = kTheta;
    s.Calc();
    EXPECT_EQ(s.Error, kErrNoPlaneBeforeCutFace) << kTheta;
    EXPECT_EQ(s.Omega.Count(), 0) << kTheta;
  }
}

TEST(CSpTry, RecalculationKeepsOnlyTheLastRun) {
  auto s = LevelFiveMetres();
  s.Calc();
  s.YP = 2;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.Hc, 3);
  EXPECT_EQ(s.Omega.Count(), 60);
  ExpectTrialListsInStep(s);
  // 3 m of backfill: ½·18·9/3 = 27.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 27.00);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Yg, 3), 3.000) << "H/3 above the heel at 2";
}

TEST(CSpTry, WaterAboveTheWallTopFillsTheActingSurface) {
  auto s = LevelFiveMetres();
  s.Hw = 6;
  s.Gsat = 20;
  s.Gsd = 10;
  s.Gw = 10;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.Hcw, 5);
  // Submerged wedge: effective weight (20 − 10) per m³: Pa = ½·10·25/3 = 41.67 at 60°;
  // Ka = 2·Pa/(Gsd·Hc²) = 1/3.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 41.67);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Ka, 4), 0.3333);
}

TEST(CSpTry, NoHeightMeansNoEarthPressureNotAFailure) {
  auto s = LevelFiveMetres();
  s.YP = 5;
  s.Calc();
  EXPECT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.Hc, 0);
  EXPECT_DOUBLE_EQ(s.Pa, 0);
  EXPECT_DOUBLE_EQ(s.Ka, 0) << "the Ka divisor is 0 with no height: no pressure, not a failure";
  EXPECT_DOUBLE_EQ(s.Ph, 0);
}

TEST(CSpTry, FailuresLeaveNoResultBehind) {
  auto withPrevious = [](auto change) {
    auto s = LevelFiveMetres();
    s.Calc();
    EXPECT_EQ(s.Error, 0);
    change(s);
    s.Calc();
    return s;
  };
  const struct {
    void (*change)(CSpTry&);
    int error;
    const char* catches;
  } cases[] = {
      {[](CSpTry& s) {
         s.Jei = -60;
         s.Fai = 40;
       },
       kErrObjectMissing, "no admissible angle: 30° upper bound below 40° lower bound"},
      {[](CSpTry& s) { s.Gs = 0; }, kErrDivisionByZero, "crack depth divides by Gs"},
      {[](CSpTry& s) {
         s.Fai = 0;
         s.SetMorido(2);
         s.Beta = -10;
         s.DeltaSW = 3;
       },
       kErrDivisionByZero, "virtual back face: sin(β + θ)/sin φ with φ 0"},
      {[](CSpTry& s) {
         s.Fai = 0;
         s.Jei = -45;
       },
       kErrDivisionByZero,
       "frictionless soil behind a back at 45°: the plane along the back face has ω − φ − δ − α "
       "= 90°, whose cos is −2e-10 with π = 3.141592654, not 0: a thrust of 3e11 must not "
       "govern"},
      {[](CSpTry& s) {
         s.SetMorido(2);
         s.Beta = 35;
       },
       kErrUnboundedThrust,
       "a slope of 35° over φ 30°: the planes flatter than the slope meet it nowhere and the "
       "first that meets it, 1° steeper than the slope and 235 m long, would govern"},
      {[](CSpTry& s) {
         s.IsKirido = true;
         s.KX = 1;
         s.KTheta = 90;
         s.KFai = 0;
       },
       kErrDivisionByZero,
       "a smooth vertical cut face: the upper wedge's sliver of area over cos 90° made E = 144 "
       "and the governing thrust 176 instead of about 57"},
  };
  for (const auto& c : cases) {
    const auto s = withPrevious(c.change);
    EXPECT_EQ(s.Error, c.error) << c.catches;
    EXPECT_EQ(s.Pmax, 0) << c.catches;
    EXPECT_DOUBLE_EQ(s.Pa, 0) << c.catches;
    EXPECT_DOUBLE_EQ(s.Ka, 0) << c.catches;
    EXPECT_DOUBLE_EQ(s.Pv, 0) << c.catches;
    EXPECT_DOUBLE_EQ(s.Ph, 0) << c.catches;
    EXPECT_DOUBLE_EQ(s.My, 0) << c.catches;
    EXPECT_EQ(s.Omega.Count(), 0) << c.catches;
    EXPECT_EQ(s.Omega2.Count(), 0) << c.catches;
  }
}

TEST(CSpTry, FailedUpperWedgeFailsTheSearch) {
  // A cut face at 60° with a friction of −30° makes the upper wedge's divisor cos(ω − φ) the
  // cos of 90° (−2e-10 with π = 3.141592654): its force polygon does not close and it fails.
  // Taking its thrust as 0 would leave only the lower wedge and understate the earth pressure.
  auto s = LevelWithCutSlope();
  s.KFai = -30;
  s.Calc();
  EXPECT_EQ(s.Error, kErrDivisionByZero);
  EXPECT_DOUBLE_EQ(s.Pa, 0);
  EXPECT_EQ(s.Omega.Count(), 0);

  s.IsKirido = false;  // the same soil without the cut slope calculates
  s.Calc();
  EXPECT_EQ(s.Error, 0);
}

TEST(CSpTry, TrapezoidWithoutSlopeWidthIsLevel) {
  auto s = LevelFiveMetres();
  s.SetMorido(3);
  s.Ho = 1.5;
  s.B2 = 0;
  s.Calc();
  ASSERT_EQ(s.Error, 0) << "surface angle atan(Ho/B2) would divide by zero";
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 75.00);
}

TEST(clsSpTryOmega, MakeTakesRadiansAndFormsTheSums) {
  const auto r = clsSpTryOmega::Make({.OmegaRad = 0.5,
                                      .Weights = {.Wq = 1, .Wsa = 2, .Wsw = 3, .U = 4, .We = 5},
                                      .CL = 6,
                                      .Pa = 7,
                                      .FaiRad = 0.1,
                                      .BetaRad = 0.2,
                                      .DeltaRad = 0.3});
  EXPECT_DOUBLE_EQ(r.Omega, 0.5 * 180 / 3.141592654);
  EXPECT_DOUBLE_EQ(r.Wq, 1);
  EXPECT_DOUBLE_EQ(r.Wsa, 2);
  EXPECT_DOUBLE_EQ(r.Wsw, 3);
  EXPECT_DOUBLE_EQ(r.Ws, 5);
  EXPECT_DOUBLE_EQ(r.W, 6);
  EXPECT_DOUBLE_EQ(r.U, 4);
  EXPECT_DOUBLE_EQ(r.We, 5);
  EXPECT_DOUBLE_EQ(r.CL, 6);
  EXPECT_DOUBLE_EQ(r.Pa, 7);
  EXPECT_DOUBLE_EQ(r.Fai, 0.1 * 180 / 3.141592654);
  EXPECT_DOUBLE_EQ(r.Beta, 0.2 * 180 / 3.141592654);
  EXPECT_DOUBLE_EQ(r.Delta, 0.3 * 180 / 3.141592654);
}

TEST(CSpTry, SurchargeAndTheCoefficientWithIt) {
  auto s = LevelFiveMetres();
  s.Q1 = 10;  // from the wall top on (Xq 0)
  s.Bunpu = 2;
  s.Calc();
  ASSERT_EQ(s.Error, 0);
  // W = (½·18·25 + 10·5)/tan ω: Pa = 275·tan(ω − 30°)/tan ω, largest at 60°: 275/3 = 91.67.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Pa, 2), 91.67);
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Omega.Item(s.Pmax)->Wq, 2), RoundHalfUp(50 / std::sqrt(3.0), 2));
  // With the surcharge in the stress diagram: 2·Pa/(h·(2·Q1 + γ·h)) = 183.33/550 = 1/3.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Ka, 4), 0.3333);
  s.Bunpu = 1;
  s.Calc();
  // From the soil weight only: 183.33/(18·25) = 0.4074.
  EXPECT_DOUBLE_EQ(RoundHalfUp(s.Ka, 4), 0.4074);
}

TEST(CSpTry, WallFrictionRules) {
  auto s = LevelFiveMetres();
  s.SetMorido(2);
  s.Beta = 15;
  s.Delta = 20;
  const struct {
    long rule;
    double deltaDeg;
    const char* catches;
  } cases[] = {
      {1, 20, "the given angle"},
      {2, 15, "the surface angle of the trial"},
      {7, 0, "any other rule: no wall friction"},
  };
  for (const auto& c : cases) {
    s.DeltaSW = c.rule;
    s.Calc();
    ASSERT_EQ(s.Error, 0) << c.catches;
    const auto g = s.Omega.Item(s.Pmax);
    EXPECT_NEAR(g->Delta, c.deltaDeg, 1e-9) << c.catches;
    // Components of the governing thrust on a vertical back: Pv = Pa·sin δ.
    EXPECT_NEAR(s.Pv, s.Pa * std::sin(c.deltaDeg * M_PI / 180), 1e-6) << c.catches;
  }
}
