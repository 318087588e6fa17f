// Section stress check: edge stresses of a rectangular strip, both faces against the allowable
// compressive and tensile stresses, |shear| against the allowable shear stress.
#include "design/section_stress.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {

// A 1000 × 500 mm strip (A = 500000 mm², Z = 1000·500²/6 = 4.1667·10⁷ mm³) with the normal-state
// allowables 4.5 / 0.23 / 0.33 N/mm².
CStress Strip(double N, double M, double S) {
  // Forces go in as kN and the moment as kN·m, while the section size is in mm and the allowables
  // in N/mm². Nothing is calculated here, so a test can still change inputs and must call Calc
  // itself before reading results.
  CStress s;
  s.Sca = 4.5;
  s.Scat = 0.23;
  s.Tca = 0.33;
  s.N = N;
  s.M = M;
  s.S = S;
  s.H = 500;
  s.B = 1000;
  return s;
}

}  // namespace

TEST(SectionStress, WorkedExample) {
  // N 50 kN: 50000/500000 = 0.10; M 10 kN·m: 10⁷/4.1667·10⁷ = 0.24; S 20 kN: 20000/500000 = 0.04.
  // Sc = 0.34, Sct = −0.14; margins 4.5/0.34 = 13.235 → 13.24, 0.23/0.14 = 1.643 → 1.64,
  // 0.33/0.04 = 8.25.
  CStress s = Strip(50, 10, 20);
  s.Calc();
  EXPECT_EQ(s.Error, 0);
  EXPECT_DOUBLE_EQ(s.A, 500000);
  EXPECT_NEAR(s.Z, 41666666.67, 0.01) << "B·H²/6 is not a whole number";
  EXPECT_NEAR(s.Sc, 0.34, 1e-12) << "unrounded stresses: only binary representation error";
  EXPECT_NEAR(s.Sct, -0.14, 1e-12);
  EXPECT_NEAR(s.Tc, 0.04, 1e-12);
  EXPECT_TRUE(s.HanteiSc);
  EXPECT_TRUE(s.HanteiSct);
  EXPECT_TRUE(s.HanteiTc);
  // The margins are rounded to two decimals and can be compared as exact doubles, unlike the
  // unrounded stresses above.
  EXPECT_DOUBLE_EQ(s.Fsc, 13.24);
  EXPECT_DOUBLE_EQ(s.Fsct, 1.64);
  EXPECT_DOUBLE_EQ(s.Ftc, 8.25);
}

// Fsc belongs to the larger compression and Fsct to the larger tension, whichever face carries it.
// The verdict compares the stress at three printed decimals, but the margin divides by the
// unrounded stress. So 4.5005 fails while 4.5/4.5005 = 0.9999 still shows as 1.00, and a verdict
// cannot be read back from the margin.
TEST(SectionStress, ChecksBothFacesAndTheShearOfEitherSign) {
  // Stresses by hand on the strip above: N/500 from the axial force, 0.024·M from the moment,
  // S/500000·1000 from the shear.
  const struct {
    double N, M, S;
    bool sc, sct, tc;
    // 999.99 marks a stress too small to check and is not an upper limit: a stress of 0.001 gives
    // 4500.
    double fsc, fsct, ftc;
    const char* catches;
  } cases[] = {
      {0, 0, 0, true, true, true, 999.99, 999.99, 999.99, "no load: nothing to check"},
      {0, -10, 0, true, false, true, 18.75, 0.96, 999.99,
       "M −10 (toe slab bent the other way): the Sc face is in tension 0.24 > 0.23, the other face "
       "compressed 0.24 → 4.5/0.24 = 18.75, 0.23/0.24 = 0.958"},
      {0, -200, 0, false, false, true, 0.94, 0.05, 999.99,
       "M −200: 4.8 compression on the Sct face fails too; 4.5/4.8 = 0.9375, 0.23/4.8 = 0.048"},
      {0, 0, -20, true, true, true, 999.99, 999.99, 8.25, "S −20: |τ| 0.04 gives 0.33/0.04"},
      {0, 0, -200, true, true, false, 999.99, 999.99, 0.83,
       "S −200: |τ| 0.4 > 0.33 must fail; 0.33/0.4 = 0.825"},
      {2250.2, 0, 0, true, true, true, 1.0, 999.99, 999.99,
       "σ 4.5004 prints as 4.500 and passes: the sheet's 4.500 ≦ 4.500 holds"},
      {2250.25, 0, 0, false, true, true, 1.0, 999.99, 999.99,
       "σ 4.5005 prints as 4.501 and fails: 4.501 ≦ 4.500 OK would not hold as printed"},
      {2250.5, 0, 0, false, true, true, 1.0, 999.99, 999.99, "σ 4.501 fails"},
      {0.45, 0, 0, true, true, true, 999.99, 999.99, 999.99, "σ 0.0009 is below the tolerance"},
      {0.5, 0, 0, true, true, true, 4500, 999.99, 999.99, "σ 0.001 gives 4.5/0.001"},
      {50, -10, 0, true, true, true, 13.24, 1.64, 999.99,
       "the worked example bent the other way: Sc −0.14, Sct 0.34, the faces swap their checks"},
      {500, 10, 0, true, true, true, 3.63, 999.99, 999.99,
       "N 500: 1.0 ± 0.24, both faces compressed: 4.5/1.24 = 3.629, no tension"},
      {-115.2, 0, 0, true, true, true, 999.99, 1.0, 999.99,
       "tension 0.2304 prints as 0.230 and passes; 0.23/0.2304 = 0.998"},
      {-115.25, 0, 0, true, false, true, 999.99, 1.0, 999.99,
       "tension 0.2305 prints as 0.231 and fails; 0.23/0.2305 = 0.998"},
      {-115.5, 0, 0, true, false, true, 999.99, 1.0, 999.99,
       "tension 0.231 fails; 0.23/0.231 = 0.996"},
      {0, 0, 165.2, true, true, true, 999.99, 999.99, 1.0,
       "τ 0.3304 prints as 0.330 and passes; 0.33/0.3304 = 0.999"},
      {0, 0, 165.25, true, true, false, 999.99, 999.99, 1.0,
       "τ 0.3305 prints as 0.331 and fails; 0.33/0.3305 = 0.998"},
      {0, 0, 165.5, true, true, false, 999.99, 999.99, 1.0, "τ 0.331 fails"},
  };
  for (const auto& k : cases) {
    CStress s = Strip(k.N, k.M, k.S);
    s.Calc();
    // The trace adds the row's text to each failure below and ends with this pass of the loop.
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(s.Error, 0);
    EXPECT_EQ(s.HanteiSc, k.sc);
    EXPECT_EQ(s.HanteiSct, k.sct);
    EXPECT_EQ(s.HanteiTc, k.tc);
    EXPECT_DOUBLE_EQ(s.Fsc, k.fsc);
    EXPECT_DOUBLE_EQ(s.Fsct, k.fsct);
    EXPECT_DOUBLE_EQ(s.Ftc, k.ftc);
  }
}

// Only the checks swap faces under a negative moment. The stored stresses stay with their own
// face, 0.024·(−10) = −0.24 on the Sc side.
TEST(SectionStress, NegativeMomentKeepsTheSignsOfTheEdgeStresses) {
  // The report prints the edge stresses as they are: M −10 gives Sc −0.24, Sct +0.24.
  CStress s = Strip(0, -10, 0);
  s.Calc();
  EXPECT_NEAR(s.Sc, -0.24, 1e-12);
  EXPECT_NEAR(s.Sct, 0.24, 1e-12);
}

// Before Calc the verdicts are false and the margins 0, which differs from a calculated section
// without load, where all pass with 999.99.
TEST(SectionStress, FreshObjectReportsNothingPassed) {
  CStress s;
  EXPECT_FALSE(s.HanteiSc);
  EXPECT_FALSE(s.HanteiSct);
  EXPECT_FALSE(s.HanteiTc);
  EXPECT_DOUBLE_EQ(s.Fsc, 0);
  EXPECT_DOUBLE_EQ(s.Fsct, 0);
  EXPECT_DOUBLE_EQ(s.Ftc, 0);
}

// Each row calculates the same object twice, first with a valid section, so that there are results
// to clear.
TEST(SectionStress, SectionWithoutAreaFailsAndClearsResults) {
  const struct {
    double N, H, B;
    const char* catches;
  } cases[] = {
      {50, 0, 1000, "depth 0 divides a load by a zero area"},
      {0, 0, 1000, "0/0 is a failure too, not a NaN"},
      {50, 500, 0, "width 0"},
  };
  for (const auto& k : cases) {
    CStress s = Strip(50, 10, 20);
    s.Calc();
    // Without a pass here, the false verdicts after the second run would prove nothing about
    // clearing.
    ASSERT_TRUE(s.HanteiSc);
    s.N = k.N;
    s.H = k.H;
    s.B = k.B;
    s.Calc();
    SCOPED_TRACE(k.catches);
    // Floating-point division by zero gives infinity or NaN rather than an exception, and a NaN is
    // never greater than an allowable, so the failure has to be reported through Error.
    EXPECT_EQ(s.Error, kErrDivisionByZero);
    EXPECT_DOUBLE_EQ(s.A, 0);
    EXPECT_DOUBLE_EQ(s.Z, 0);
    EXPECT_DOUBLE_EQ(s.Sc, 0) << "no previous run's stress survives a failure";
    EXPECT_FALSE(s.HanteiSc);
    EXPECT_FALSE(s.HanteiSct);
    EXPECT_FALSE(s.HanteiTc);
    EXPECT_DOUBLE_EQ(s.Fsc, 0);
  }
}
