// The values the trial-wedge drivers derive from a design before a search, and the soil layers
// that carry the governing thrust.
#include "earth_pressure/wedge_setup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/run_time_error.h"
#include "tests/error_of.h"

using wedge_setup::Derive;
using wedge_setup::Frame;
using wedge_setup::SoilLayers;

namespace {

// The footing example: H1 0.5, H2 3, B1 0.5, B2 0.5, B3 0.4, B4 0.6, so the back face leans at
// atan(0.6 / 3) = 11.31° and stands H1·tan 11.31° = 0.1000006 behind the heel at the base level.
InputDesign FootingWall() {
  InputDesign d;
  d.Keijyo.H1 = 0.5;
  d.Keijyo.H2 = 3;
  d.Keijyo.B1 = 0.5;
  d.Keijyo.B2 = 0.5;
  d.Keijyo.B3 = 0.4;
  d.Keijyo.B4 = 0.6;
  return d;
}

}  // namespace

TEST(WedgeSetup, DerivesTheAnglesOfANewDesign) {
  // Defaults: H1 0, H2 1, B1 0, B2 = B3 = B4 = 1, φ 35, DeltaSW 1, cut X 0.
  // α = −atan(1/1)·180/3.141592654 = −44.99999998 → −45.00; δ = R(2/3·35, 2) = 23.33 and
  // R(35/2, 2) = 17.5 (seismic, unless Pe = 1 gives it the normal angle); t = 0, so
  // Xp = 0 + 1 + 1 − 1 = 1 and KX = 0.
  InputDesign d;
  d.SpMethod.Pe = 0;
  const auto s = Derive(d, Frame::Stability);
  EXPECT_DOUBLE_EQ(s.Jei, -45.00);
  EXPECT_DOUBLE_EQ(s.State[1].Delta, 23.33);
  EXPECT_DOUBLE_EQ(s.State[2].Delta, 17.5);
  EXPECT_EQ(s.t, 0);
  EXPECT_DOUBLE_EQ(s.Xp, 1.000);
  EXPECT_EQ(s.YP, 0);
  EXPECT_DOUBLE_EQ(s.H, 1);
  EXPECT_EQ(s.KX, 0);
  EXPECT_EQ(s.Morido, 1) << "level backfill";
  EXPECT_EQ(s.Beta, 0) << "a level surface has no surface angle, whatever N holds";
  EXPECT_EQ(s.Bunpu, 1);
  EXPECT_FALSE(s.IsKirido);
  EXPECT_DOUBLE_EQ(s.KTheta, 35);
  EXPECT_DOUBLE_EQ(s.KFai, 40);
  EXPECT_DOUBLE_EQ(s.Gs, 20);
  EXPECT_DOUBLE_EQ(s.Gsd, 11);
  EXPECT_DOUBLE_EQ(s.Gsat, 21);
  EXPECT_DOUBLE_EQ(s.Gw, 9.8);
  EXPECT_DOUBLE_EQ(s.Fai, 35);
  EXPECT_DOUBLE_EQ(s.State[1].Xq, 0);
  EXPECT_DOUBLE_EQ(s.State[1].Q1, 10) << "the default surcharge Q";
  EXPECT_EQ(s.State[2].Q1, 0) << "Qe = 0 by default";
}

TEST(WedgeSetup, FormsTheSurfaceAngleOfAConstantSlopeFromItsGradient) {
  // 1:999.9: atan(1/999.9) = 0.0573° → 0.06; 1:1.5: atan(1/1.5) = 33.690° → 33.69.
  InputDesign d;
  d.Morido.Morido = 2;
  auto s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.Morido, 2);
  EXPECT_DOUBLE_EQ(s.Beta, 0.06);
  d.Morido.N = 1.5;
  s = Derive(d, Frame::Stability);
  EXPECT_DOUBLE_EQ(s.Beta, 33.69);
  EXPECT_EQ(s.Ho + s.B1 + s.B2, 0);
}

TEST(WedgeSetup, ReadsTheGradientOnlyForTheConstantSlope) {
  // A gradient of 0 left over from an earlier slope input must not stop a level or trapezoid
  // embankment; on a constant slope a gradient that is not positive is an input error.
  const struct {
    long morido;
    double N;
    int want;
    const char* catches;
  } cases[] = {
      {1, 0, 0, "level backfill failing on a leftover N = 0"},
      {3, 0, 0, "trapezoid failing on a leftover N = 0"},
      {1, -2, 0, "level backfill reading a leftover negative N"},
      {2, 0, kErrInvalidCall, "constant slope 1:0 dividing by zero or passing"},
      {2, -2, kErrInvalidCall, "constant slope with a negative gradient giving a negative β"},
  };
  for (const auto& c : cases) {
    InputDesign d;
    d.Morido.Morido = c.morido;
    d.Morido.N = c.N;
    EXPECT_EQ(ErrorOf([&] { Derive(d, Frame::Stability); }), c.want) << c.catches;
    EXPECT_EQ(ErrorOf([&] { Derive(d, Frame::Stem); }), c.want) << c.catches << " (stem)";
  }
}

TEST(WedgeSetup, FailsWithoutABackFaceHeight) {
  InputDesign d;
  d.Keijyo.H2 = 0;  // α = −atan(B4 / 0)
  EXPECT_EQ(ErrorOf([&] { Derive(d, Frame::Stability); }), kErrDivisionByZero);
  EXPECT_EQ(ErrorOf([&] { Derive(d, Frame::Stem); }), kErrDivisionByZero);
}

TEST(WedgeSetup, PlacesHeelAndCutFaceOnTheBackFaceAtTheBaseLevel) {
  // α = R(−atan(0.6/3)·180/π, 2) = −11.31; t = 0.5·tan(−11.31°) = −0.1000006, R(t, 3) = −0.1.
  // Stability: Xp = 0.5 + 0.5 + 0.4 − 0.6 − 0.1 = 0.7. Stem: Xp = 0.5 + 0.4 − 0.6 = 0.3 from the
  // front of the stem. The cut face is measured from the back edge of the base, which lies 0.1
  // behind the back-face line at the base level in both frames: KX = X + 0.1.
  InputDesign d = FootingWall();
  d.SpMethod.X = 2;
  const auto st = Derive(d, Frame::Stability);
  EXPECT_DOUBLE_EQ(st.Jei, -11.31);
  EXPECT_NEAR(st.t, -0.1000006, 5e-8) << "0.5·tan 11.31° to 7 decimals";
  EXPECT_DOUBLE_EQ(st.Xp, 0.7);
  EXPECT_DOUBLE_EQ(st.KX, 2.1);
  EXPECT_EQ(st.YP, 0);
  EXPECT_DOUBLE_EQ(st.H, 3.5);
  const auto stem = Derive(d, Frame::Stem);
  EXPECT_DOUBLE_EQ(stem.Xp, 0.3);
  EXPECT_DOUBLE_EQ(stem.YP, 0.5);
  EXPECT_DOUBLE_EQ(stem.H, 3.5);
  EXPECT_DOUBLE_EQ(stem.KX, 2.1) << "the stem's cut face left H1·|tan α| too close to the stem";
}

TEST(WedgeSetup, StemWithoutFootingDiffersOnlyInTheHeelAbscissa) {
  InputDesign d;
  d.Keijyo.B1 = 0.8;
  d.Keijyo.H2 = 4;
  d.Keijyo.B4 = 0.4;
  d.Keijyo.Hwb = 1.5;
  d.SpMethod.X = 1.2;
  const auto st = Derive(d, Frame::Stability);
  const auto stem = Derive(d, Frame::Stem);
  EXPECT_DOUBLE_EQ(stem.Xp, st.Xp - 0.8);
  EXPECT_EQ(stem.YP, st.YP);
  EXPECT_EQ(stem.KX, st.KX);
  EXPECT_EQ(stem.Jei, st.Jei);
  EXPECT_EQ(stem.State[1].Hw, st.State[1].Hw);
}

TEST(WedgeSetup, SeismicStateFollowsThePeRule) {
  InputDesign d;
  d.Jyoken.KH = 0.2;
  d.Keijyo.Hwb = 0.3;
  d.Keijyo.Hwbe = 0.6;
  d.Morido.X = 1;
  d.Morido.Q = 10;
  d.Morido.xe = 2;
  d.Morido.Qe = 5;
  // Pe = 1: the seismic solver is the normal one without surcharge.
  auto s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.State[2].KH, 0);
  EXPECT_DOUBLE_EQ(s.State[2].Delta, 23.33);
  EXPECT_DOUBLE_EQ(s.State[2].Hw, 0.3);
  EXPECT_EQ(s.State[2].Xq, 0);
  EXPECT_EQ(s.State[2].Q1 + s.State[2].Q2 + s.State[2].Q3, 0);
  EXPECT_EQ(s.State[1].KH, 0);
  EXPECT_DOUBLE_EQ(s.State[1].Xq, 1);
  EXPECT_DOUBLE_EQ(s.State[1].Q1, 10);
  // Pe = 0: the seismic state has its own coefficient, friction, water and surcharge.
  d.SpMethod.Pe = 0;
  s = Derive(d, Frame::Stability);
  EXPECT_DOUBLE_EQ(s.State[2].KH, 0.2);
  EXPECT_DOUBLE_EQ(s.State[2].Delta, 17.5);
  EXPECT_DOUBLE_EQ(s.State[2].Hw, 0.6);
  EXPECT_DOUBLE_EQ(s.State[2].Xq, 2);
  EXPECT_DOUBLE_EQ(s.State[2].Q1, 5);
  // A trapezoid takes its three seismic surcharges from the wall top.
  d.Morido.Morido = 3;
  d.Morido.Q1e = 1;
  d.Morido.Q2e = 2;
  d.Morido.Q3e = 3;
  s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.State[2].Xq, 0);
  EXPECT_DOUBLE_EQ(s.State[2].Q1, 1);
  EXPECT_DOUBLE_EQ(s.State[2].Q2, 2);
  EXPECT_DOUBLE_EQ(s.State[2].Q3, 3);
}

TEST(WedgeSetup, UsesAGivenWallFrictionAngleUnrounded) {
  InputDesign d;
  d.SpMethod.DeltaSW = 2;
  d.SpMethod.Delta1 = 20.125;
  d.SpMethod.Delta2 = 10.005;
  d.SpMethod.Pe = 0;
  const auto s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.State[1].Delta, 20.125);
  EXPECT_EQ(s.State[2].Delta, 10.005);
}

TEST(WedgeSetup, MapsTheTrapezoidToTheSolverShapes) {
  // The berm counts from 0.001 on: shape 4 with a berm, shape 3 with the slope at the wall top.
  InputDesign d;
  d.Morido.Morido = 3;
  d.Morido.X1 = 0.0005;
  d.Morido.X2 = 3;
  d.Morido.Ho = 2;
  d.Morido.Q1 = 4;
  d.Morido.Q2 = 5;
  d.Morido.Q3 = 6;
  auto s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.Morido, 3);
  EXPECT_DOUBLE_EQ(s.B1, 0.0005);
  EXPECT_DOUBLE_EQ(s.B2, 3);
  EXPECT_DOUBLE_EQ(s.Ho, 2);
  EXPECT_EQ(s.Beta, 0) << "the trapezoid's angle is the solver's own, per trial";
  EXPECT_EQ(s.State[1].Xq, 0);
  EXPECT_EQ(s.State[2].Xq, 0);
  EXPECT_DOUBLE_EQ(s.State[1].Q1, 4);
  EXPECT_DOUBLE_EQ(s.State[1].Q2, 5);
  EXPECT_DOUBLE_EQ(s.State[1].Q3, 6);
  d.Morido.X1 = 0.001;
  s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.Morido, 4);
  d.Morido.Morido = 7;  // not a shape of the input: the solver keeps its level default
  d.Morido.X = 1.5;
  d.Morido.Q = 8;
  s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.Morido, 1);
  EXPECT_EQ(s.Ho + s.B1 + s.B2 + s.Beta, 0);
  // Its surcharge is the level surface's too, as the backfill dialog shows such a code: a level
  // surface loaded by the trapezoid's berm surcharge from the wall top is neither.
  EXPECT_DOUBLE_EQ(s.State[1].Xq, 1.5);
  EXPECT_DOUBLE_EQ(s.State[1].Q1, 8);
  EXPECT_EQ(s.State[1].Q2 + s.State[1].Q3, 0);
}

TEST(WedgeSetup, MapsTheMethodSwitches) {
  InputDesign d;
  d.SpMethod.Bunpu = 3;
  d.SpMethod.KiridoSW = 2;
  d.SpMethod.THT = 60;
  d.SpMethod.Fai = 33;
  auto s = Derive(d, Frame::Stability);
  EXPECT_EQ(s.Bunpu, 2) << "the ten-slice code runs the solver with the surcharge coefficient";
  EXPECT_TRUE(s.IsKirido);
  EXPECT_DOUBLE_EQ(s.KTheta, 60);
  EXPECT_DOUBLE_EQ(s.KFai, 33);
  d.SpMethod.Bunpu = 2;
  EXPECT_EQ(Derive(d, Frame::Stability).Bunpu, 2);
}

TEST(WedgeSetup, CutsTheBackWaterAtTheWallTop) {
  InputDesign d;
  d.Keijyo.Hwb = 7;  // above the wall top H = 1
  d.Keijyo.Hwbe = 0.4;
  d.SpMethod.Pe = 0;
  const auto s = Derive(d, Frame::Stability);
  EXPECT_DOUBLE_EQ(s.State[1].Hw, 1);
  EXPECT_DOUBLE_EQ(s.State[2].Hw, 0.4);
}

TEST(SoilLayers, SplitTheBackfillAtTheBackWater) {
  struct Want {
    double EU, H, Gs;
  };
  const struct {
    double top, heel, hw;
    std::vector<Want> want;
    const char* catches;
  } cases[] = {
      {5, 0, 0, {{5, 5, 18}}, "no water: one dry layer down to the heel"},
      {5, 0, 5, {{5, 5, 10}}, "water at the top: the empty dry layer left out"},
      {5, 0, 2, {{5, 3, 18}, {2, 2, 10}}, "dry above, submerged below"},
      {5, 0, 0.0005, {{5, 4.9995, 18}}, "0.0005 of water: dry layer ends at it, no thin layer"},
      {5, 1, 0.5, {{5, 4, 18}}, "stem: water below the stem base counts as none"},
      {5, 1, 2, {{5, 3, 18}, {2, 1, 10}}, "stem: submerged down to the stem base only"},
      {5, 5, 0, {}, "no height above the heel: no layer"},
  };
  for (const auto& c : cases) {
    const auto layers = SoilLayers(c.top, c.heel, c.hw, 18, 10);
    ASSERT_EQ(layers.size(), c.want.size()) << c.catches;
    for (size_t i = 0; i < layers.size(); ++i) {
      EXPECT_DOUBLE_EQ(layers[i].EU, c.want[i].EU) << c.catches;
      EXPECT_DOUBLE_EQ(layers[i].H, c.want[i].H) << c.catches;
      EXPECT_EQ(layers[i].Gs, c.want[i].Gs) << c.catches;
    }
  }
}
