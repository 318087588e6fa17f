// CSpTryW2: the single upper wedge on a cut face, checked against force polygons worked by hand.
#include "earth_pressure/upper_wedge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/run_time_error.h"

namespace {
const double kDeg = M_PI / 180;

// A 4 m high level surface over the origin, a plane at 45°, φ 30, γ 18, dry, no cohesion.
CSpTryW2 LevelFourMetres() {
  CSpTryW2 w;
  w.H = 4;
  w.Omega = 45;
  w.Fai = 30;
  w.Gs = 18;
  w.Gsat = 20;
  return w;
}
}  // namespace

TEST(CSpTryW2, DryWedgeOnTheCutFace) {
  auto w = LevelFourMetres();
  w.Calc();
  ASSERT_EQ(w.Error, 0);
  // The plane meets the surface at (4, 4): A = ½·4·4 = 8, W = 8·18 = 144;
  // E = W·sin(45° − 30°)/cos(45° − 30°) = 144·tan 15° (held unrounded).
  EXPECT_NEAR(w.E, 144 * std::tan(15 * kDeg), 1e-6);
  EXPECT_NEAR(w.E, 38.5847, 5e-5);
  EXPECT_DOUBLE_EQ(w.E, w.Pa.Pa);
  EXPECT_NEAR(w.Pa.Omega, 45, 1e-9) << "degrees, through radians and back";
  EXPECT_NEAR(w.Pa.Fai, 30, 1e-9);
  EXPECT_NEAR(w.Pa.Wsa, 144, 1e-6);
  EXPECT_NEAR(w.Pa.Ws, 144, 1e-6);
  EXPECT_NEAR(w.Pa.W, 144, 1e-6);
  EXPECT_NEAR(w.Pa.We, 144, 1e-6);
  EXPECT_DOUBLE_EQ(w.Pa.Wsw, 0) << "Hw 0 at the origin: nothing submerged";
  EXPECT_DOUBLE_EQ(w.Pa.U, 0);
}

TEST(CSpTryW2, WaterUsesTheDefaultUnitWeightOfTen) {
  auto w = LevelFourMetres();
  w.Hw = 2;
  w.Calc();
  ASSERT_EQ(w.Error, 0);
  // Submerged triangle ½·2·2 = 2: Wsa = 6·18 = 108, Wsw = 2·20 = 40, U = 2·10 (Gw not written),
  // We = 148 − 20 = 128, E = 128·tan 15°.
  EXPECT_NEAR(w.Pa.Wsw, 40, 1e-6);
  EXPECT_NEAR(w.Pa.U, 20, 1e-6);
  EXPECT_NEAR(w.E, 128 * std::tan(15 * kDeg), 1e-6);

  w.Hw = -1.628;
  w.Calc();
  EXPECT_DOUBLE_EQ(w.Pa.U, 0) << "water below the origin leaves no submerged part";
}

TEST(CSpTryW2, CohesionCanMakeTheThrustNegative) {
  auto w = LevelFourMetres();
  w.C = 20;
  w.Calc();
  ASSERT_EQ(w.Error, 0);
  // Zc = 2·20/18·tan 60° = 3.849: the plane runs to (0.151, 0.151), l = 0.214, CL = 4.28.
  // A = 0.151·4 − ½·0.151² = 0.5925995, W = 10.666791;
  // E = (2.760769 − 3.706589)/0.965926 = −0.979185, passed on without a lower limit.
  EXPECT_NEAR(w.Pa.CL, 4.28, 1e-12);
  EXPECT_NEAR(w.E, -0.979185, 1e-6);
}

TEST(CSpTryW2, MissAndSurfaceShapes) {
  auto w = LevelFourMetres();
  w.Omega = 0;
  w.Calc();
  EXPECT_EQ(w.Error, 0);
  EXPECT_DOUBLE_EQ(w.E, 0) << "a plane parallel to the surface makes no wedge";
  EXPECT_DOUBLE_EQ(w.Pa.W, 0);
  EXPECT_NEAR(w.Pa.Fai, 30, 1e-9);

  for (long shape : {3L, 4L}) {
    auto level = LevelFourMetres();
    level.SetMorido(shape);
    level.B1 = 0.001;
    level.B2 = 0.001;
    level.Ho = 2;
    level.Calc();
    EXPECT_EQ(level.Error, 0) << "shape " << shape;
    EXPECT_NEAR(level.E, 144 * std::tan(15 * kDeg), 1e-6)
        << "shape " << shape << ": no berm and no slope wider than 0.001: a level surface at H";
  }

  auto flat = LevelFourMetres();
  flat.SetMorido(3);

  for (long m : {1L, 0L, 5L}) {
    flat.SetMorido(m);
    EXPECT_EQ(flat.Morido(), 3) << m << " is not a shape that can be written";
  }
}

TEST(CSpTryW2, FailureClearsTheThrustAndTheRecord) {
  auto w = LevelFourMetres();
  w.Calc();
  ASSERT_GT(w.E, 0);
  w.Gs = 0;  // the crack depth divides by Gs
  w.Calc();
  EXPECT_EQ(w.Error, kErrDivisionByZero);
  EXPECT_DOUBLE_EQ(w.E, 0) << "no thrust left over from the previous run";
  EXPECT_DOUBLE_EQ(w.Pa.Pa, 0);
  EXPECT_DOUBLE_EQ(w.Pa.W, 0);
}
