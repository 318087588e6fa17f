// Stem: the sums of a stem case's rows, the resultant on the section at the foot of the stem, its
// eccentricity and moment, and the section check.
#include "design/stem.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {

// A stem case 1.2 m thick with the normal allowables 4.5 / 0.23 / 0.33 N/mm².
CTate StemCase(double B) {
  CTate t;
  t.Title = "常時";
  t.B = B;
  t.Stress.Sca = 4.5;
  t.Stress.Scat = 0.23;
  t.Stress.Tca = 0.33;
  return t;
}

}  // namespace

TEST(Stem, WorkedExample) {
  // Weight V 100 at 0.6 from the front face (Mx 60), earth pressure H 30 with My 20:
  // Vo 100, Ho 30, Mx − My = 40 → X = 0.4, e = 0.6 − 0.4 = 0.2, Mo = 100·0.2 = 20.0.
  // Section 1200 mm: A = 1.2·10⁶ mm², Z = 1000·1200²/6 = 2.4·10⁸ mm³;
  // σ = 100000/1.2·10⁶ ± 20·10⁶/2.4·10⁸ = 0.0833 ± 0.0833 → Sc 0.1667, Sct 0 (no tension);
  // τ = 30000/1.2·10⁶ = 0.025. Margins 4.5/0.1667 = 27.0, 999.99, 0.33/0.025 = 13.2.
  CTate t = StemCase(1.2);
  t.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 100, 0, 60, 0));
  t.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, 30, 0, 20));
  t.Calc();
  EXPECT_EQ(t.Error, 0);
  EXPECT_DOUBLE_EQ(t.Vo, 100);
  EXPECT_DOUBLE_EQ(t.Ho, 30);
  EXPECT_DOUBLE_EQ(t.Mx, 60);
  EXPECT_DOUBLE_EQ(t.My, 20);
  EXPECT_DOUBLE_EQ(t.X, 0.4);
  EXPECT_DOUBLE_EQ(t.E, 0.2);
  EXPECT_DOUBLE_EQ(t.Mo, 20.0);
  EXPECT_DOUBLE_EQ(t.Stress.N, 100);
  EXPECT_DOUBLE_EQ(t.Stress.M, 20.0);
  EXPECT_DOUBLE_EQ(t.Stress.S, 30);
  EXPECT_DOUBLE_EQ(t.Stress.H, 1200);
  EXPECT_DOUBLE_EQ(t.Stress.B, 1000);
  EXPECT_EQ(t.Stress.Error, 0);
  EXPECT_NEAR(t.Stress.Sc, 1.0 / 6, 1e-12) << "unrounded stress";
  EXPECT_DOUBLE_EQ(t.Stress.Fsc, 27.0);
  EXPECT_DOUBLE_EQ(t.Stress.Fsct, 999.99);
  EXPECT_DOUBLE_EQ(t.Stress.Ftc, 13.2);
}

TEST(Stem, RoundsWhereTheResultsAreStored) {
  // Vo 90, Mx − My = 31 on B 0.8: X = 31/90 = 0.34444 → 0.344; e = 0.4 − 0.344 = 0.056;
  // Mo = 90·0.056 = 5.04 (from the rounded e; 90·0.05556 would give 5.00).
  // A resultant behind the middle gives e < 0: X = 0.5 on B 0.8 → e = −0.1, Mo = −9.0, and the
  // section takes |Mo|.
  CTate t = StemCase(0.8);
  t.Kajyu.Add(clsAnteiKajyu::Make("W", 90, 10, 31, 0));
  t.Calc();
  EXPECT_DOUBLE_EQ(t.X, 0.344);
  EXPECT_DOUBLE_EQ(t.E, 0.056);
  EXPECT_DOUBLE_EQ(t.Mo, 5.04);

  CTate back = StemCase(0.8);
  back.Kajyu.Add(clsAnteiKajyu::Make("W", 90, 0, 45, 0));
  back.Calc();
  EXPECT_DOUBLE_EQ(back.E, -0.1);
  EXPECT_DOUBLE_EQ(back.Mo, -9.0);
  EXPECT_DOUBLE_EQ(back.Stress.M, 9.0);
}

TEST(Stem, FailuresEndWithAnErrorAndNoResults) {
  const struct {
    double B, V;
    const char* catches;
  } cases[] = {
      {1.2, 0, "no vertical load: the resultant's position divides by ΣV = 0"},
      {0, 100, "a stem of no thickness has no section"},
  };
  for (const auto& c : cases) {
    CTate t = StemCase(c.B);
    t.Kajyu.Add(clsAnteiKajyu::Make("W", c.V, 30, 60, 20));
    t.Calc();
    EXPECT_EQ(t.Error, kErrDivisionByZero) << c.catches;
    EXPECT_DOUBLE_EQ(t.Vo, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.X, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.Mo, 0) << c.catches;
    EXPECT_FALSE(t.Stress.HanteiSc) << c.catches;
    EXPECT_DOUBLE_EQ(t.Stress.Fsc, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.Stress.Sca, 4.5) << "the allowables set by the caller stay";
  }
}
