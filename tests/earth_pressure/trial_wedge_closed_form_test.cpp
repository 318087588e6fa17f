// Physics checks of the wedge search against closed forms: Coulomb's active thrust (with the
// seismic angle: Mononobe-Okabe) for a uniform cohesionless backfill, and the thrust of a cohesive
// backfill whose tension-crack zone carries no cohesion.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rounding.h"
#include "earth_pressure/trial_wedge.h"

namespace {
double Rad(double degrees) { return degrees * M_PI / 180; }
}  // namespace

TEST(CSpTryClosedForm, CohesionlessSearchMatchesCoulombAndMononobeOkabe) {
  // Coulomb / Mononobe-Okabe active thrust on a plane back leaning ψ from the vertical (ψ = α:
  // the thrust acts at δ + α to the horizontal, as Ph = Pa·cos(δ + α)), surface at β, seismic
  // angle θ = atan kh, height H, unit weight γ:
  //   K = cos²(φ − θ − ψ) / (cos θ·cos²ψ·cos(δ + ψ + θ)·(1 + √(sin(φ + δ)·sin(φ − β − θ) /
  //       (cos(δ + ψ + θ)·cos(ψ − β))))²),   P = ½·γ·H²·K.
  // The search tries whole degrees only, so it finds at most the closed form and loses what half
  // a degree off the optimum costs: P(ω) is flat there, about ½·|P''|·(0.0087 rad)², at most
  // 0.06 % for these walls (the narrow wedge behind the back leaning 20° over the backfill); 0.1 %
  // of P is allowed, and the search never exceeds the closed form beyond rounding.
  const struct {
    double alpha, beta, kh, delta, phi;
    const char* wall;
  } cases[] = {
      {0, 0, 0, 0, 30, "vertical back, level, smooth: Rankine"},
      {0, 0, 0, 20, 35, "vertical back, level, wall friction"},
      {-10, 0, 0, 20, 35, "back leaning over the backfill"},
      {-20, 0, 0, 15, 30, "back leaning further over the backfill"},
      {10, 0, 0, 15, 30, "back leaning away from the backfill"},
      {0, 15, 0, 20, 35, "sloping surface"},
      {-10, 10, 0, 20, 35, "leaning back under a slope"},
      {0, 0, 0.2, 0, 30, "seismic, vertical back, level"},
      {0, 0, 0.2, 15, 35, "seismic with wall friction"},
      {-10, 10, 0.2, 15, 35, "seismic, leaning back under a slope"},
      {10, 5, 0.2, 15, 35, "seismic, back leaning away, sloping"},
  };
  const double H = 5;
  const double gamma = 18;
  for (const auto& c : cases) {
    CSpTry s;
    s.H = H;
    s.Gs = gamma;
    s.Fai = c.phi;
    s.Jei = c.alpha;
    s.Delta = c.delta;
    s.KH = c.kh;
    if (c.beta != 0) {
      s.SetMorido(2);
      s.Beta = c.beta;
    }
    s.Calc();
    ASSERT_EQ(s.Error, 0) << c.wall;

    const double phi = Rad(c.phi), psi = Rad(c.alpha), beta = Rad(c.beta), delta = Rad(c.delta);
    const double theta = std::atan(c.kh);
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - theta) /
                                  (std::cos(delta + psi + theta) * std::cos(psi - beta)));
    const double K = std::pow(std::cos(phi - theta - psi), 2) /
                     (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
                      std::pow(1 + root, 2));
    const double P = 0.5 * gamma * H * H * K;
    EXPECT_NEAR(s.Pa, P, 0.001 * P) << c.wall;
    EXPECT_LE(s.Pa, P * (1 + 1e-8)) << c.wall << ": no trial beats the true optimum";
    EXPECT_NEAR(s.Ph, P * std::cos(delta + psi), 0.001 * P) << c.wall;
  }
}

TEST(CSpTryClosedForm, CohesiveBackfillWithoutCohesionInTheCrackZone) {
  // Vertical smooth back, level surface, crack depth zc = 2c/γ·tan(45° + φ/2) = 2c/(γ·√Ka) with
  // Ka = tan²(45° − φ/2). The slip plane at ω runs from the heel to the lowered surface H − zc;
  // the wedge reaches the vertical crack above its end x = (H − zc)/tan ω, so
  //   W = γ·(H·x − ½·x·(H − zc)) = γ·(H² − zc²)/(2·tan ω),   cohesion only on l = (H − zc)/sin ω:
  //   Pa(ω) = W·tan(ω − φ) − c·l·cos φ/cos(ω − φ)
  //         = ½γ(H² − zc²)·cot ω·tan(ω − φ) − c(H − zc)·(cot ω + tan(ω − φ)),
  // using cos φ/(sin ω·cos(ω − φ)) = cot ω + tan(ω − φ). The first term is largest and the second
  // smallest at the same ω = 45° + φ/2, where cot ω·tan(ω − φ) = Ka and the bracket is 2·√Ka:
  //   Pa = ½γ(H² − zc²)·Ka − 2c(H − zc)·√Ka   ( = ½γKa(H − zc)² for the unrounded zc).
  // With φ even, 45° + φ/2 is a whole degree; zc is taken as the 3-decimal crack depth the
  // system states, and the slip length rounded to 3 decimals leaves at most c·0.0005 here: 0.01.
  const struct { double H, c, phi; } cases[] = {{5, 10, 30}, {6, 8, 20}, {4, 5, 36}, {8, 15, 24}};
  const double gamma = 18;
  for (const auto& k : cases) {
    CSpTry s;
    s.H = k.H;
    s.Gs = gamma;
    s.C = k.c;
    s.Fai = k.phi;
    s.Calc();
    ASSERT_EQ(s.Error, 0);
    const double Ka = std::pow(std::tan(Rad(45 - k.phi / 2)), 2);
    const double zc = basToolsStd::RoundHalfUp(2 * k.c / (gamma * std::sqrt(Ka)), 3);
    EXPECT_DOUBLE_EQ(s.Zc, zc) << k.phi;
    const double P =
        0.5 * gamma * (k.H * k.H - zc * zc) * Ka - 2 * k.c * (k.H - zc) * std::sqrt(Ka);
    EXPECT_NEAR(s.Pa, P, 0.01) << "H " << k.H << ", c " << k.c << ", φ " << k.phi;
    EXPECT_NEAR(s.Omega.Item(s.Pmax)->Omega, 45 + k.phi / 2, 1e-9);
    const double unroundedZc = 2 * k.c / (gamma * std::sqrt(Ka));
    EXPECT_NEAR(s.Pa, 0.5 * gamma * Ka * std::pow(k.H - unroundedZc, 2), 0.02)
        << "the classic crack result; 0.02 adds the rounding of zc";
  }
}
