// The geometry of one trial: ray intersections, areas, surcharge, surface angle, wall friction on a
// virtual back face and the upper wedge's description, on ground lines worked by hand.
#include "earth_pressure/trial_wedge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "core/run_time_error.h"

namespace {
// A surface starting at the wall top (0.5, 5): the back face rises at x = 0.1·y.
WedgeGround GroundFromWallTopAtHalfMetre(const WedgeSurfaceShape& shape, double hw = 0,
                                         double zc = 0) {
  WedgeGround g;
  g.Build(shape, 0.1, 5, hw, zc);
  return g;
}

WedgeSurfaceShape Shape(long morido) {
  WedgeSurfaceShape s;
  s.Morido = morido;
  return s;
}

double Deg(double radians) { return radians * 180 / M_PI; }
}  // namespace

TEST(WedgeGround, BuildsTheLinesOfEachSurfaceShape) {
  auto s = Shape(4);
  s.B1 = 1;
  s.B2 = 3;
  s.Ho = 2;
  const auto g = GroundFromWallTopAtHalfMetre(s, 2, 1.5);
  ASSERT_EQ(g.GroundLine.Count(), 4);
  EXPECT_DOUBLE_EQ(g.GroundLine.Item(1)->X, 0.5);
  EXPECT_DOUBLE_EQ(g.GroundLine.Item(2)->X, 1.5) << "end of the berm";
  EXPECT_DOUBLE_EQ(g.GroundLine.Item(3)->X, 4.5) << "top of the slope";
  EXPECT_DOUBLE_EQ(g.GroundLine.Item(3)->y, 7);
  EXPECT_DOUBLE_EQ(g.GroundLine.Item(4)->X, 4.5 + 9999);
  EXPECT_DOUBLE_EQ(g.LoweredGroundLine.Item(3)->y, 5.5) << "lowered by the crack depth 1.5";
  EXPECT_DOUBLE_EQ(g.WaterLine.Item(1)->X, 0.2) << "water line starts on the back face, 0.1·2";
  EXPECT_DOUBLE_EQ(g.LoweredWaterLine.Item(1)->y, 2)
      << "a crack of 1.5 ends above the water 3 m below the wall top: the water stays";

  const auto deep = GroundFromWallTopAtHalfMetre(Shape(1), 2, 6);
  EXPECT_DOUBLE_EQ(deep.LoweredGroundLine.Item(1)->y, 0) << "never below the heel";
  EXPECT_DOUBLE_EQ(deep.LoweredWaterLine.Item(1)->y, 0)
      << "crack 6 reaches 3 below the water level at 2: lowered to 0, not −1";

  auto flat = Shape(3);
  flat.B1 = 0.001;
  flat.B2 = 0.0009;
  flat.Ho = 1;
  EXPECT_EQ(GroundFromWallTopAtHalfMetre(flat).GroundLine.Count(), 2)
      << "a berm and slope no wider than 0.001 leave a level surface";
}

TEST(WedgeGround, RayIntersections) {
  const auto level = GroundFromWallTopAtHalfMetre(Shape(1));
  EXPECT_FALSE(level.IntersectGroundRay(0).hit) << "ω = 0 runs parallel to a level surface";

  // Tolerances of 1e-6 here: angles go through π = 3.141592654 (a relative 1e-10 off), and the
  // vertical's tan of about −4.9e9 magnifies the last bit of x to about 1e-7 in y.
  const auto r = level.IntersectGroundRay(ToRad(45));
  ASSERT_TRUE(r.hit);
  EXPECT_NEAR(r.px, 5, 1e-6);
  EXPECT_NEAR(r.py, 5, 1e-6);
  EXPECT_EQ(r.n, 1);
  // Wedge: heel, wall top (0.5, 5), top (5, 5): a triangle of base 4.5 and height 5.
  EXPECT_NEAR(level.WedgeArea(r), 0.5 * 4.5 * 5, 1e-6);

  auto slope = Shape(2);
  slope.Beta = 30;
  const auto g = GroundFromWallTopAtHalfMetre(slope);
  // y = x·tan 20° meets the line of y = 5 + (x − 0.5)·tan 30° only behind the heel (x < 0): the
  // surface does not reach back past the wall top, so the plane meets it nowhere (a wedge there
  // would be a clockwise outline of negative area).
  EXPECT_FALSE(g.IntersectGroundRay(ToRad(20)).hit);
  // At 35° it meets it ahead: x·tan 35° = 5 + (x − 0.5)·tan 30°.
  const auto beyond = g.IntersectGroundRay(ToRad(35));
  ASSERT_TRUE(beyond.hit);
  const double x35 = (5 - 0.5 * std::tan(30 * M_PI / 180)) /
                     (std::tan(35 * M_PI / 180) - std::tan(30 * M_PI / 180));
  EXPECT_NEAR(beyond.px, x35, 1e-5);
  EXPECT_GT(g.WedgeArea(beyond), 0);

  // The vertical through a point: tan(π/2) with π = 3.141592654 is about −4.9e9, still vertical.
  EXPECT_LT(std::tan(kPi / 2), -4e9);
  const auto v = level.IntersectGroundLine(2, 1, kPi / 2);
  EXPECT_TRUE(v.hit);
  EXPECT_NEAR(v.tx, 2, 1e-6);
  EXPECT_NEAR(v.ty, 5, 1e-6);
  EXPECT_DOUBLE_EQ(v.px, 2) << "the start point comes back as P";
  EXPECT_DOUBLE_EQ(v.py, 1);
}

TEST(WedgeGround, ACrackDeeperThanTheSurfaceLowersItAsALine) {
  // A 20° slope from the wall top (0.5, 5) and a crack of 6: the surface lowered by 6 lies below
  // the heel from the wall top to where 5 + (x − 0.5)·tan 20° = 6, x = 0.5 + 1/tan 20° = 3.2475,
  // and rises from there. Lowering the two points alone would tilt the line from (0.5, 0) up to
  // the far point and put the wedge tops below the surface.
  auto slope = Shape(2);
  slope.Beta = 20;
  const auto g = GroundFromWallTopAtHalfMetre(slope, 0, 6);
  const double t20 = std::tan(20 * M_PI / 180);
  ASSERT_EQ(g.LoweredGroundLine.Count(), 3);
  EXPECT_DOUBLE_EQ(g.LoweredGroundLine.Item(1)->y, 0);
  EXPECT_NEAR(g.LoweredGroundLine.Item(2)->X, 0.5 + 1 / t20, 1e-9);
  EXPECT_DOUBLE_EQ(g.LoweredGroundLine.Item(2)->y, 0);
  EXPECT_NEAR(g.LoweredGroundLine.Item(3)->y, g.GroundLine.Item(2)->y - 6, 1e-9);
  // The plane at 30° meets the lowered surface y = (x − 3.2475)·tan 20° where x·tan 30° does:
  // x = 3.2475·tan 20°/(tan 20° − tan 30°) is negative, so it meets it nowhere ahead; at 45°,
  // x = 3.2475·tan 20°/(tan 20° − 1) < 0 too. Only planes flatter than the slope would, and those
  // start inside the crack zone: a heel under a crack that reaches below it has no wedge.
  EXPECT_FALSE(g.IntersectGroundRay(ToRad(30)).hit);
  EXPECT_TRUE(g.IntersectGroundRay(ToRad(30)).blocked) << "in the crack zone at the wall top";

  // Under a vertical back the lowered surface starts at the heel itself: every plane meets it
  // there, with a wedge of no size, as on a level surface under a crack deeper than the wall.
  WedgeGround vertical;
  vertical.Build(slope, 0, 5, 0, 6);
  const auto r = vertical.IntersectGroundRay(ToRad(45));
  ASSERT_TRUE(r.hit);
  EXPECT_NEAR(r.px, 0, 1e-9);
  EXPECT_NEAR(vertical.WedgeArea(r), 0, 1e-9);

  // A crack of 4 leaves the lowered surface 1 above the heel at the wall top (0.5, 5): at 60°
  // the plane passes under it and meets y = 1 + (x − 0.5)·tan 20° ahead, and T lies the crack
  // depth above P, on the surface.
  const auto g4 = GroundFromWallTopAtHalfMetre(slope, 0, 4);
  const auto t = g4.IntersectGroundRay(ToRad(60));
  ASSERT_TRUE(t.hit);
  const double x60 = (1 - 0.5 * t20) / (std::tan(60 * M_PI / 180) - t20);
  EXPECT_NEAR(t.px, x60, 1e-6);
  EXPECT_NEAR(t.ty - t.py, 4, 1e-9);
  EXPECT_NEAR(t.ty, 5 + (t.tx - 0.5) * t20, 1e-6) << "on the surface";
  EXPECT_GT(g4.WedgeArea(t), 0);
}

TEST(WedgeGround, EveryWedgeOutlineIsSoilBehindTheWall) {
  // Every plane of every whole degree on every surface shape a design gives (never falling away
  // from the wall), back face, crack and water level:
  // a plane that meets the surface meets it at or beyond the wall top, ahead of the heel, with
  // its top on the surface above it; its wedge and submerged part are never negative, and the
  // water never more than the wedge (up to the rounding of a wedge of no size).
  auto s2 = Shape(2);
  s2.Beta = 25;
  auto s3 = Shape(3);
  s3.B2 = 3;
  s3.Ho = 2;
  auto s4 = Shape(4);
  s4.B1 = 1.5;
  s4.B2 = 2;
  s4.Ho = 4;
  int hits = 0;
  for (const WedgeSurfaceShape& shape : {Shape(1), s2, s3, s4}) {
    for (double tanMinusAlpha : {0.0, 0.36, -0.18}) {
      for (double zc : {0.0, 1.0, 3.0, 5.5, 8.0}) {
        for (double hw : {0.0, 2.0, 5.0}) {
          WedgeGround g;
          g.Build(shape, tanMinusAlpha, 5, hw, zc);
          const double x0 = g.GroundLine.Item(1)->X;
          for (int degrees = 0; degrees <= 89; ++degrees) {
            const WedgeLineHit r = g.IntersectGroundRay(ToRad(degrees));
            if (!r.hit) continue;
            ++hits;
            const std::string at = "ω " + std::to_string(degrees) + ", zc " + std::to_string(zc);
            EXPECT_GE(r.px, std::min(x0, 0.0) - 0.001) << at;
            EXPECT_GE(r.py, -1e-9) << at;
            EXPECT_GE(r.ty, r.py - 1e-9) << at;
            const double A = g.WedgeArea(r);
            EXPECT_GE(A, -1e-9) << at;
            const double Aw = g.SubmergedArea(ToRad(degrees), r);
            EXPECT_GE(Aw, -1e-9) << at;
            EXPECT_LE(Aw, A + 1e-9) << at;
          }
        }
      }
    }
  }
  EXPECT_GT(hits, 10000);
}

TEST(WedgeGround, SubmergedAreasSingleAndTwoWedge) {
  WedgeGround g;
  g.Build(Shape(1), 0, 5, 3, 0);  // vertical back, water 3 m above the heel
  const double t40 = std::tan(40 * M_PI / 180);
  // Tolerance 1e-6: the code's angles go through π = 3.141592654.
  // Single wedge: triangle heel, (0, 3), (3/tan 40°, 3).
  const WedgeLineHit at40 = g.IntersectGroundRay(ToRad(40));
  EXPECT_NEAR(g.SubmergedArea(ToRad(40), at40), 0.5 * 3 * 3 / t40, 1e-6);
  // Lower wedge cut at C = (1, tan 40°): the ray reaches the water beyond C, so the area ends at
  // the vertical through C: 1·3 − ½·1·tan 40°.
  EXPECT_NEAR(g.SubmergedAreaTwoWedge(ToRad(40), 1, t40), 3 - 0.5 * t40, 1e-6);
  // C beyond the ray's end on the water: the same as the single wedge.
  EXPECT_NEAR(g.SubmergedAreaTwoWedge(ToRad(40), 4, 4 * t40), 0.5 * 3 * 3 / t40, 1e-6);

  // A level lower plane under level water meets it nowhere: the water still stands over the whole
  // lower wedge, 1 m wide and 3 m deep (it read 0, and the wedge was weighed as dry soil).
  EXPECT_NEAR(g.SubmergedAreaTwoWedge(0, 1, 0), 3, 1e-6);
  WedgeGround dry;
  dry.Build(Shape(1), 0, 5, 0, 0);
  EXPECT_DOUBLE_EQ(dry.SubmergedArea(ToRad(40), dry.IntersectGroundRay(ToRad(40))), 0);
  EXPECT_DOUBLE_EQ(dry.SubmergedAreaTwoWedge(0, 1, 0), 0);
}

TEST(WedgeGround, SurfaceSlopeAngleOfATrial) {
  auto s3 = Shape(3);
  s3.B2 = 3;
  s3.Ho = 2;  // slope from the wall top (0.5, 5) to (3.5, 7)
  const auto g3 = GroundFromWallTopAtHalfMetre(s3);
  auto s4 = Shape(4);
  s4.B1 = 1;
  s4.B2 = 3;
  s4.Ho = 2;  // berm to (1.5, 5), slope to (4.5, 7)
  const auto g4 = GroundFromWallTopAtHalfMetre(s4);
  auto s2 = Shape(2);
  s2.Beta = 20;
  const auto g2 = GroundFromWallTopAtHalfMetre(s2);
  auto noSlope = Shape(3);
  noSlope.Ho = 1.5;
  noSlope.B2 = 0;
  const auto g0 = GroundFromWallTopAtHalfMetre(noSlope);
  auto noBermNoSlope = Shape(4);
  noBermNoSlope.B1 = 0.001;
  noBermNoSlope.B2 = 0.001;
  noBermNoSlope.Ho = 1.5;
  const auto gFlat4 = GroundFromWallTopAtHalfMetre(noBermNoSlope);

  const struct {
    const WedgeGround* g;
    double x, y, betaDeg;
    const char* catches;
  } cases[] = {
      {&g3, 5.5, 7, 26.56505118, "beyond the slope: to the middle xm = 4.5 of the level part, 2/4"},
      {&g3, 2.0, 6, Deg(std::atan(2.0 / 3)), "on the slope: Ho/B2"},
      {&g4, 1.2, 5, 0, "on the berm"},
      {&g4, 3, 6, 26.56505118, "on the slope, from the berm's middle xb = 1: 1/2"},
      {&g4, 6.5, 7, 23.96248897, "beyond: xm = 5.5 from xb = 1, 2/4.5"},
      {&g2, 9, 8, 20, "constant slope"},
      {&g0, 4, 5, 0, "trapezoid with no slope width: level, not a division by zero"},
      {&gFlat4, 4, 5, 0, "berm, slope no wider than 0.001: a two-point line"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Deg(c.g->SurfaceSlopeAngle(c.x, c.y)), c.betaDeg, 1e-6) << c.catches;
  }
}

TEST(WedgeGround, SurchargeOnTheWedgeTop) {
  auto s1 = Shape(1);
  s1.Xq = 1;
  s1.Q1 = 10;
  const auto g1 = GroundFromWallTopAtHalfMetre(s1);
  EXPECT_NEAR(g1.SurchargeLoad(4), 25, 1e-12) << "10·(4 − 0.5 − 1)";
  EXPECT_DOUBLE_EQ(g1.SurchargeLoad(1.2), 0) << "the top ends before the load starts";

  auto s4 = Shape(4);
  s4.B1 = 1;
  s4.B2 = 3;
  s4.Ho = 2;
  s4.Q1 = 5;
  s4.Q2 = 8;
  s4.Q3 = 10;
  s4.Xq = 7;  // not used by shapes 3 and 4
  const auto g4 = GroundFromWallTopAtHalfMetre(s4);
  EXPECT_NEAR(g4.SurchargeLoad(6), 44, 1e-12) << "5·1 + 8·3 + 10·1.5";
}

TEST(WallFrictionAngle, VirtualBackFace) {
  // Δ = asin(sin 10°/sin 30°) = 20.322°; δ = atan(sin 30°·sin 10.322°/(1 − sin 30°·cos 10.322°)).
  EXPECT_NEAR(Deg(WallFrictionAngle(ToRad(30), 0, ToRad(10))), 10.000, 0.0005);
  EXPECT_DOUBLE_EQ(WallFrictionAngle(ToRad(30), ToRad(10), ToRad(20)), ToRad(30))
      << "θ + β reaching φ gives φ";
  try {
    ArcSin(1);
    ADD_FAILURE() << "asin through atan(x/√(1 − x²)) divides by zero at 1";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrDivisionByZero);
  }
  EXPECT_THROW(ArcSin(1.5), RunTimeError);
}

TEST(UpperWedgeGeometry, DescribesTheSurfaceBeyondTheCutPoint) {
  auto level = Shape(1);
  level.Xq = 3;
  level.Q1 = 7;
  auto u = UpperWedgeGeometry(GroundFromWallTopAtHalfMetre(level), 2, 2, 1);
  EXPECT_DOUBLE_EQ(u.H, 4.000);
  EXPECT_DOUBLE_EQ(u.Hw, 1.000);
  EXPECT_EQ(u.Morido, 1);
  EXPECT_DOUBLE_EQ(u.Xq, 1.5) << "0.5 + 3 − 2";
  EXPECT_DOUBLE_EQ(u.Q1, 7);
  level.Xq = 1;
  level.Beta = 20;  // left over on a level surface
  u = UpperWedgeGeometry(GroundFromWallTopAtHalfMetre(level), 2, 2, 1);
  EXPECT_DOUBLE_EQ(u.Xq, 0) << "the load already started before C";
  EXPECT_DOUBLE_EQ(u.H, 4.000) << "a level ground line is level above C whatever Beta holds";

  auto slope = Shape(2);
  slope.Beta = 45;
  u = UpperWedgeGeometry(GroundFromWallTopAtHalfMetre(slope), 2, 2, 1);
  EXPECT_DOUBLE_EQ(u.H, 5.5) << "5 + (2 − 0.5)·tan 45° − 1";
  EXPECT_EQ(u.Morido, 2);
  EXPECT_DOUBLE_EQ(u.Beta, 45);

  auto s4 = Shape(4);
  s4.B1 = 1;
  s4.B2 = 3;
  s4.Ho = 2;
  s4.Q1 = 5;
  s4.Q2 = 8;
  s4.Q3 = 10;
  const auto g4 = GroundFromWallTopAtHalfMetre(s4);
  u = UpperWedgeGeometry(g4, 0, 1.2, 0.5);  // C below the berm
  EXPECT_EQ(u.Morido, 4);
  EXPECT_DOUBLE_EQ(u.B1, 0.3);
  EXPECT_DOUBLE_EQ(u.B2, 3);
  EXPECT_DOUBLE_EQ(u.H, 4.5);
  EXPECT_DOUBLE_EQ(u.Q1, 5);
  u = UpperWedgeGeometry(g4, 0, 3, 1);  // C below the slope, surface at 6 there
  EXPECT_EQ(u.Morido, 3);
  EXPECT_DOUBLE_EQ(u.H, 5);
  EXPECT_DOUBLE_EQ(u.Ho, 1);
  EXPECT_DOUBLE_EQ(u.B2, 1.5);
  EXPECT_DOUBLE_EQ(u.Q1, 0);
  EXPECT_DOUBLE_EQ(u.Q2, 8);
  u = UpperWedgeGeometry(g4, 0, 5, 1);  // beyond the slope top
  EXPECT_EQ(u.Morido, 1);
  EXPECT_DOUBLE_EQ(u.H, 6);
  EXPECT_DOUBLE_EQ(u.Q1, 10) << "the far load is the only one left";
  EXPECT_DOUBLE_EQ(u.Hw, -1) << "water below C";
}

namespace {
// Height of a polyline at x, by linear interpolation along its segments.
double HeightAt(const colPolygonalLine& line, double x) {
  for (long k = 1; k < line.Count(); ++k) {
    const auto a = line.Item(k);
    const auto b = line.Item(k + 1);
    if (x <= b->X) return a->y + (b->y - a->y) * (x - a->X) / (b->X - a->X);
  }
  return line.Item(line.Count())->y;
}
}  // namespace

TEST(UpperWedgeGeometry, SeesTheSameSurfaceAndLoadsBeyondTheCutPointAsTheSolver) {
  // The upper wedge's own ground, built from its description, must reproduce the solver's surface
  // and surcharge beyond C: height above C at C + w, and the load on C … C + w.
  const struct {
    long morido;
    double B1, B2, Ho, xc, yc;
    const char* catches;
  } cases[] = {
      {3, 0, 3, 2, 2, 1, "on the slope of shape 3"},
      {3, 0, 3, 2, 4.5, 1, "beyond the slope of shape 3"},
      {4, 1, 3, 2, 1.2, 0.5, "under the berm of shape 4"},
      {4, 1, 3, 2, 3, 1, "under the slope of shape 4"},
      {4, 1, 3, 2, 5, 1, "beyond the slope of shape 4"},
      {3, 0, 0, 2, 2, 1, "trapezoid with neither berm nor slope: the far load Q3 everywhere"},
      {4, 3, 0, 2, 2, 1, "berm without slope: Q1 to the berm's end, not the slope's Q2"},
      {4, 3, 0, 2, 4, 1, "beyond a berm without slope: Q3"},
  };
  for (const auto& c : cases) {
    auto s = Shape(c.morido);
    s.B1 = c.B1;
    s.B2 = c.B2;
    s.Ho = c.Ho;
    s.Q1 = 5;
    s.Q2 = 8;
    s.Q3 = 10;
    const auto g = GroundFromWallTopAtHalfMetre(s);
    const auto u = UpperWedgeGeometry(g, 0, c.xc, c.yc);
    WedgeSurfaceShape us;
    us.Morido = u.Morido;
    us.Beta = u.Beta;
    us.Ho = u.Ho;
    us.B1 = u.B1;
    us.B2 = u.B2;
    us.Xq = u.Xq;
    us.Q1 = u.Q1;
    us.Q2 = u.Q2;
    us.Q3 = u.Q3;
    WedgeGround upper;
    upper.Build(us, 0, u.H, u.Hw, 0);
    for (double w : {0.5, 1.0, 2.0, 4.0, 8.0}) {
      // Dimensions here are exact to the millimetre: the 3-decimal rounding of the description
      // changes nothing.
      EXPECT_NEAR(HeightAt(upper.GroundLine, w), HeightAt(g.GroundLine, c.xc + w) - c.yc, 1e-9)
          << c.catches << ", height at C + " << w;
      EXPECT_NEAR(upper.SurchargeLoad(w), g.SurchargeLoad(c.xc + w) - g.SurchargeLoad(c.xc), 1e-9)
          << c.catches << ", load over " << w;
    }
  }
}

TEST(PressedWallFriction, KeepsTheLowerWedgeOnItsBase) {
  // R = K − N·tan(φ + δ + α − ω), K = We·cos(ω − φ + θ) − E·sin(ω − φ) − C·L·sin φ, N the thrust's
  // numerator We·sin(ω − φ + θ) − C·L·cos φ + E·cos(ω − φ); φ 30°, θ 0, α 0, δ 20° throughout.
  const double phi = ToRad(30), delta = ToRad(20);
  const double tan50 = std::tan(ToRad(50));
  const auto pressed = [&](double We, double CL, double E, double omegaDeg) {
    return PressedWallFriction(We, CL, E, ToRad(omegaDeg), phi, 0, delta, 0);
  };
  // A sliver on the heel level (ω 0), We 27, pushed by E 154.81: N = −13.5 + 134.07 = 120.57,
  // K = 23.38 + 77.40 = 100.79, R at 20° = 100.79 − 120.57·tan 50° = −42.9: the wall friction
  // would lift it. At δ' the wall carries it whole, Pa·sin δ' = We and Pa·cos δ' = E (the base
  // takes nothing): tan δ' = 27 / 154.81, δ' = 9.893°, and tan(30° + δ') = K / N.
  const auto sliver = pressed(27, 0, 154.81, 0);
  ASSERT_TRUE(sliver.has_value());
  EXPECT_NEAR(ToDeg(*sliver), ToDeg(std::atan(27 / 154.81)), 1e-9);
  EXPECT_NEAR(ToDeg(*sliver), 9.893, 5e-4);
  const double N = -27 * std::sin(phi) + 154.81 * std::cos(phi);
  const double K = 27 * std::cos(phi) + 154.81 * std::sin(phi);
  EXPECT_NEAR(std::tan(phi + *sliver), K / N, 1e-12);
  EXPECT_LT(K - N * tan50, 0) << "the full wall friction lifts it";
  // A block 1 m wide (We 90) under the same push presses on its base with the full δ: N = −45 +
  // 134.07 = 89.07, K = 77.94 + 77.41 = 155.35, R = 155.35 − 89.07·tan 50° = 49.2.
  EXPECT_EQ(pressed(90, 0, 154.81, 0), delta);
  // On a plane at 20° a light wedge held by its cohesion (We 10, C·L 40, E 100): N = −1.74 −
  // 34.64 + 98.48 = 62.10, K = 9.85 + 17.36 − 20 = 7.21 < N·tan(30° − 20°) = 10.95: even without
  // wall friction it leaves its base.
  EXPECT_FALSE(pressed(10, 40, 100, 20).has_value());
  // At 40° without a push (We 10, C·L 40): N = 1.74 − 34.64 = −32.90, no thrust to reduce, and
  // R = K − N·tan 10° = (9.85 − 20) + 5.80 = −4.35: no trial.
  EXPECT_FALSE(pressed(10, 40, 0, 40).has_value());
}
