// Physics checks of the wedge search against closed forms: Coulomb's active thrust (with the
// seismic angle: Mononobe-Okabe) for a uniform cohesionless backfill, and the thrust of a cohesive
// backfill whose tension-crack zone carries no cohesion.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rounding.h"
#include "core/run_time_error.h"
#include "earth_pressure/trial_wedge.h"

namespace {
double Rad(double degrees) { return degrees * M_PI / 180; }

// Coulomb / Mononobe-Okabe coefficient of the active thrust P = ½·γ·H²·K on a plane back leaning ψ
// from the vertical (ψ = α), surface at β, seismic angle θ, all in degrees but θ:
//   K = cos²(φ − θ − ψ) / (cos θ·cos²ψ·cos(δ + ψ + θ)·(1 + √(sin(φ + δ)·sin(φ − β − θ) /
//       (cos(δ + ψ + θ)·cos(ψ − β))))²)
double CoulombK(double phiDeg, double alphaDeg, double betaDeg, double deltaDeg, double theta) {
  const double phi = Rad(phiDeg), psi = Rad(alphaDeg), beta = Rad(betaDeg), delta = Rad(deltaDeg);
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - theta) /
                                (std::cos(delta + psi + theta) * std::cos(psi - beta)));
  return std::pow(std::cos(phi - theta - psi), 2) /
         (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
          std::pow(1 + root, 2));
}
}  // namespace

TEST(CSpTryClosedForm, CohesionlessSearchMatchesCoulombAndMononobeOkabe) {
  // Coulomb / Mononobe-Okabe active thrust P = ½·γ·H²·K (CoulombK) on a plane back leaning ψ = α
  // (the thrust acts at δ + α to the horizontal, as Ph = Pa·cos(δ + α)), height H, unit weight γ.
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

    const double K = CoulombK(c.phi, c.alpha, c.beta, c.delta, std::atan(c.kh));
    const double P = 0.5 * gamma * H * H * K;
    const double psi = Rad(c.alpha), delta = Rad(c.delta);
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

TEST(CSpTryClosedForm, SlopesJustFlatterThanTheSoilStandsKeepTheClosedFormSteeperOnesHaveNone) {
  // A surface at β = φ − θ − 0.5° is the steepest a cohesionless soil stands under (in the seismic
  // state, with the weight turned by θ). Coulomb's critical plane then lies a few degrees above
  // the surface and meets it tens of metres away; the whole-degree search still finds the thrust
  // within 1 % of the closed form (0.24 % at most for these walls: the thrust is flat near its
  // maximum). Half a degree steeper, the thrust grows without end as the plane nears the surface:
  // the search has no maximum and fails.
  const double H = 5;
  const double gamma = 18;
  int compared = 0;
  for (double phi : {20.0, 30.0, 35.0, 40.0}) {
    for (double kh : {0.0, 0.2}) {
      for (double alpha : {0.0, -10.0, -20.0}) {
        for (double delta : {0.0, 2.0 / 3.0 * phi}) {
          const double theta = std::atan(kh);
          const double standing = phi - theta * 180 / M_PI;
          CSpTry s;
          s.H = H;
          s.Gs = gamma;
          s.Fai = phi;
          s.Jei = alpha;
          s.Delta = delta;
          s.KH = kh;
          s.SetMorido(2);
          s.Beta = standing - 0.5;
          s.Calc();
          const std::string wall = "φ " + std::to_string(phi) + ", kh " + std::to_string(kh) +
                                   ", α " + std::to_string(alpha) + ", δ " + std::to_string(delta);
          ASSERT_EQ(s.Error, 0) << wall;
          const double K = CoulombK(phi, alpha, s.Beta, delta, theta);
          EXPECT_NEAR(s.Ka, K, 0.01 * K) << wall;
          ++compared;

          s.Beta = standing + 0.5;
          s.Calc();
          EXPECT_EQ(s.Error, kErrUnboundedThrust) << wall << ", β = φ − θ + 0.5°";
          EXPECT_EQ(s.Omega.Count(), 0) << wall << ": no trial of a refused search is kept";
        }
      }
    }
  }
  EXPECT_EQ(compared, 48);
}
