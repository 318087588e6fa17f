// CSpCoulomb: the layered Coulomb / Mononobe-Okabe calculation against its worked examples and the
// closed-form coefficients of a uniform soil, its rounding points, and its failures.
#include "earth_pressure/coulomb.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/run_time_error.h"

namespace {
// One 1 m layer of 18 kN/m3 from elevation 1 to 0 under no surcharge, vertical face, level
// ground; the resultant over the whole layer.
CSpCoulomb UniformSoil(long Stat, double Fai, double Delta, double Kh, double C = 0) {
  CSpCoulomb sp;
  sp.Stat(Stat);
  sp.Delta = Delta;
  sp.ELWU = 1;
  sp.ELWL = 0;
  sp.Jiban.Add(clsSpJiban::Make(
      {.No = 1, .EU = 1, .H = 1, .Gs = 18, .Fai = Fai, .CU = C, .CL = C, .KhU = Kh, .KhL = Kh}));
  return sp;
}
}  // namespace

TEST(SpCoulomb, RankineSoilWithoutSeismicCoefficient) {
  // φ 30°, α = β = δ = 0: Kp = tan²(45° + φ/2) = 3, Ka = tan²(45° − φ/2) = 1/3 → 0.3333, the
  // active failure plane at 45° + φ/2 = 60.0°. Passive: 0 at the top, 18 × 3 = 54 at the bottom,
  // Ph = 54 / 2 = 27.
  auto passive = UniformSoil(2, 30, 0, 0);
  passive.Calc();
  ASSERT_EQ(passive.Error, 0);
  const auto p = passive.Jiban.Item(1);
  EXPECT_DOUBLE_EQ(p->KaU, 3);
  EXPECT_DOUBLE_EQ(p->KaL, 3);
  EXPECT_DOUBLE_EQ(p->ZetaU, 0) << "no failure-plane angle for passive pressure";
  EXPECT_DOUBLE_EQ(p->GH, 18);
  EXPECT_DOUBLE_EQ(p->GHU, 0);
  EXPECT_DOUBLE_EQ(p->GHL, 18);
  EXPECT_DOUBLE_EQ(p->PaU, 0);
  EXPECT_DOUBLE_EQ(p->PaL, 54);
  EXPECT_DOUBLE_EQ(p->PL, 54);
  EXPECT_DOUBLE_EQ(passive.Ph, 27);
  EXPECT_DOUBLE_EQ(passive.My, 8.99);  // 27 at 1/3 → 0.333 m: 27 × 0.333 = 8.991 → 8.99
  EXPECT_DOUBLE_EQ(passive.Pv, 0) << "δ = 0";
  EXPECT_DOUBLE_EQ(passive.Mx, 0);

  auto active = UniformSoil(1, 30, 0, 0);
  active.Calc();
  ASSERT_EQ(active.Error, 0);
  const auto a = active.Jiban.Item(1);
  EXPECT_DOUBLE_EQ(a->KaU, 0.3333);
  EXPECT_DOUBLE_EQ(a->ZetaU, 60.0);
  EXPECT_DOUBLE_EQ(a->ZetaL, 60.0);
  EXPECT_DOUBLE_EQ(a->PaL, 6.0);  // 18 × 0.3333 = 5.9994 → 6.00
}

TEST(SpCoulomb, SeismicCoefficientOfPointTwo) {
  // θ = atan 0.2 = 11.3099° → 11.31°; with that θ the Mononobe-Okabe coefficients are
  // Kp = 2.6291 and Ka = 0.4733, and the active failure plane lies at 49.6°.
  for (long Stat : {1L, 2L}) {
    auto sp = UniformSoil(Stat, 30, 0, 0.2);
    sp.Calc();
    ASSERT_EQ(sp.Error, 0);
    const auto j = sp.Jiban.Item(1);
    EXPECT_DOUBLE_EQ(j->TU, 11.31);
    EXPECT_DOUBLE_EQ(j->TL, 11.31);
    if (Stat == 2) {
      EXPECT_DOUBLE_EQ(j->KaU, 2.6291);
      EXPECT_DOUBLE_EQ(j->KaL, 2.6291);
    } else {
      EXPECT_DOUBLE_EQ(j->KaU, 0.4733);
      EXPECT_DOUBLE_EQ(j->ZetaU, 49.6);
      EXPECT_DOUBLE_EQ(j->ZetaL, 49.6);
    }
  }
}

TEST(SpCoulomb, CoefficientsAgreeWithTheClosedFormForAUniformSoil) {
  // Vertical face and level ground (α = β = 0), θ = atan kh as stored (to 0.01°):
  //   active   K_A = cos²(φ − θ) / (cos θ·cos(δ + θ)·[1 + √(sin(φ + δ)·sin(φ − θ) / cos(δ + θ))]²)
  //   passive  K_P = cos²(φ − θ) / (cos θ·cos(δ' + θ)·[1 − √(sin(φ + δ')·sin(φ − θ) / cos(δ' +
  //   θ))]²)
  // (Mononobe-Okabe; θ = 0 gives Coulomb). In the passive form δ' is the wall friction that helps
  // the resistance, which this program enters as a negative δ (δ' = −δ). The stored horizontal
  // coefficient is K·cos δ, rounded to 4 decimals: within 0.00005 of the closed form, plus 1e-9
  // for the program's π = 3.141592654.
  const struct {
    long Stat;
    double fai, delta, kh, thetaDeg;
    const char* what;
  } cases[] = {
      {1, 30, 0, 0, 0, "Rankine active 1/3"},
      {1, 35, 0, 0, 0, "Rankine active tan²27.5° = 0.2710"},
      {1, 30, 20, 0, 0, "Coulomb active 0.2973, horizontal 0.2794"},
      {1, 35, 17.5, 0.15, 8.53, "seismic active, δ = φ/2"},
      {1, 40, 20, 0.25, 14.04, "seismic active, strong shaking"},
      {1, 30, 15, 0.2, 11.31, "seismic active, δ = φ/2"},
      {2, 30, 0, 0, 0, "Rankine passive 3"},
      {2, 35, 0, 0, 0, "Rankine passive tan²62.5° = 3.6902"},
      {2, 30, -10, 0, 0, "Coulomb passive δ' = 10°: 4.1433, horizontal 4.0804"},
      {2, 35, 0, 0.2, 11.31, "seismic passive"},
      {2, 30, -10, 0.15, 8.53, "seismic passive with wall friction"},
      {2, 40, 0, 0.1, 5.71, "seismic passive, φ 40°"},
  };
  const double deg = std::acos(-1.0) / 180;
  for (const auto& c : cases) {
    const double phi = c.fai * deg;
    const double t = c.thetaDeg * deg;
    double K = 0;
    double d = 0;
    if (c.Stat == 1) {
      d = c.delta * deg;
      K = std::pow(std::cos(phi - t), 2) /
          (std::cos(t) * std::cos(d + t) *
           std::pow(1 + std::sqrt(std::sin(phi + d) * std::sin(phi - t) / std::cos(d + t)), 2));
    } else {
      d = -c.delta * deg;
      K = std::pow(std::cos(phi - t), 2) /
          (std::cos(t) * std::cos(d + t) *
           std::pow(1 - std::sqrt(std::sin(phi + d) * std::sin(phi - t) / std::cos(d + t)), 2));
    }
    const double horizontal = K * std::cos(d);

    auto sp = UniformSoil(c.Stat, c.fai, c.delta, c.kh);
    sp.Calc();
    ASSERT_EQ(sp.Error, 0) << c.what;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->TU, c.thetaDeg) << c.what;
    EXPECT_NEAR(sp.Jiban.Item(1)->KaU, horizontal, 0.00005 + 1e-9) << c.what;
    EXPECT_NEAR(sp.Jiban.Item(1)->KaL, horizontal, 0.00005 + 1e-9) << c.what;
  }
}

TEST(SpCoulomb, VerticalComponentAndMomentsAreRounded) {
  // Active φ 30°, δ 20°: horizontal coefficient 0.2973 × cos 20° = 0.27938 → 0.2794;
  // bottom 18 × 0.2794 = 5.0292 → 5.03; Ph = 5.03 / 2 = 2.515 → 2.52;
  // Pv = 2.52 × tan 20° = 0.9172 → 0.92; Mx = 0.92 × 2 = 1.84.
  auto sp = UniformSoil(1, 30, 20, 0);
  sp.X = 2;
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaL, 5.03);
  EXPECT_DOUBLE_EQ(sp.Ph, 2.52);
  EXPECT_DOUBLE_EQ(sp.Pv, 0.92);
  EXPECT_DOUBLE_EQ(sp.Mx, 1.84);
}

TEST(SpCoulomb, PassiveCohesionActsFromTheTop) {
  // c = 10, K = 3: 2·10·√3 = 34.641 → 34.64 at the top, 54 + 34.641 = 88.641 → 88.64 at the bottom.
  auto sp = UniformSoil(2, 30, 0, 0, 10);
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaU, 34.64);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaL, 88.64);
}

TEST(SpCoulomb, SurchargeOnSlopingGroundAndSteepGround) {
  // β 35° > φ − θ = 30°: sin(φ − β) < 0, so the active coefficient drops its root term,
  // K = cos²30° / (cos 0·cos 0) = 0.75, and the failure plane is taken at β = 35.0°.
  // The surcharge 10 on that slope reaches the vertical face as 10·cos 0 / cos(−35°) = 12.208
  // → 12.21 kN/m2.
  auto sp = UniformSoil(1, 30, 0, 0);
  sp.Beta = 35;
  sp.Q = 10;
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  const auto j = sp.Jiban.Item(1);
  EXPECT_DOUBLE_EQ(j->KaU, 0.75);
  EXPECT_DOUBLE_EQ(j->ZetaU, 35.0);
  EXPECT_DOUBLE_EQ(sp.Qd, 12.21);
  EXPECT_DOUBLE_EQ(j->GHU, 12.21);
  EXPECT_DOUBLE_EQ(j->PaU, 9.16);  // 12.21 × 0.75 = 9.1575 → 9.16
}

TEST(SpCoulomb, WeightOnlyLayerLoadsTheLayersBelow) {
  // A Kind 1 layer of 1 m × 18 over a passive layer (φ 30°, K 3): 18 → 36 kN/m2 there, so
  // 54 → 108; the upper layer has no intensity of its own. Ph = 1.5 × 54 + 0.5 × 0 = 81.
  CSpCoulomb sp;
  sp.Stat(2);
  sp.ELWU = 2;
  sp.Jiban.Add(clsSpJiban::Make({.No = 1, .EU = 2, .H = 1, .Kind = 1, .Gs = 18, .Fai = 30}));
  sp.Jiban.Add(clsSpJiban::Make({.No = 2, .EU = 1, .H = 1, .Gs = 18, .Fai = 30}));
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->GHL, 18);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaL, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->KaU, 0) << "no coefficient written";
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaU, 54);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaL, 108);
  EXPECT_DOUBLE_EQ(sp.Ph, 81);
}

TEST(SpCoulomb, FrontSoilWithoutHeightHasNoResistance) {
  // Front ground no higher than D: one 0 m layer at the base, range 0 → 0. Its fields are written
  // but nothing is summed, and an empty range is no failure.
  CSpCoulomb sp;
  sp.Stat(2);
  sp.Jiban.Add(clsSpJiban::Make({.No = 1, .Gs = 18, .Fai = 30, .KhU = 0.2, .KhL = 0.2}));
  sp.Calc();
  EXPECT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->KaU, 2.6291);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.Pv, 0);
  EXPECT_DOUBLE_EQ(sp.My, 0);
}

TEST(SpCoulomb, NegativeCoefficientUnderTheCohesionRootFails) {
  // δ 85° with θ = −11.31° (kh −0.2): cos(α + δ − θ) < 0 while cos(α + δ) > 0, so the horizontal
  // passive coefficient is −0.3075 and √K has no value.
  auto sp = UniformSoil(2, 30, 85, -0.2, 10);
  sp.Calc();
  EXPECT_EQ(sp.Error, kErrInvalidCall);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->KaU, 0) << "no half-finished layer values";
}

TEST(SpCoulomb, FailingResultantIsTheCalculationsFailure) {
  // 1000 m of 1e302 kN/m3 under 1e305 kN/m2: every layer value is finite, but the resultant's
  // forces (about 1e308 · 100 when rounded) are not. The previous run's Ph must not survive.
  auto sp = UniformSoil(2, 30, 0, 0);
  sp.Calc();
  ASSERT_DOUBLE_EQ(sp.Ph, 27);
  sp.Q = 1e305;
  sp.ELWU = 1000;
  sp.ELWL = 0;
  sp.Jiban.Clear();
  sp.Jiban.Add(clsSpJiban::Make({.No = 1, .EU = 1000, .H = 1000, .Gs = 1e302, .Fai = 30}));
  sp.Calc();
  EXPECT_EQ(sp.Pressure.Error, kErrOverflow);
  EXPECT_EQ(sp.Error, kErrOverflow);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.My, 0);
  EXPECT_DOUBLE_EQ(sp.Qd, 0);
}

TEST(SpCoulomb, StatKeepsItsValueWhenSetOutOfRange) {
  CSpCoulomb sp;
  EXPECT_EQ(sp.Stat(), 1);
  sp.Stat(2);
  sp.Stat(0);
  EXPECT_EQ(sp.Stat(), 2);
  sp.Stat(3);
  EXPECT_EQ(sp.Stat(), 2);
}
