// Stability case: sums of the load rows, the reaction shape and the three checks, including the
// cases where the wall has no footing left (resultant off the base, or no load on the ground).
#include "design/stability_case.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {

// A case on a base B wide with one row V at X1 = Mx / V from the toe and a horizontal force H that
// turns nothing (My 0); qa 300, e ≤ B/6, Fa 1.5, μ 0.6, no adhesion, no passive resistance.
clsAntei OneLoadCase(double B, double V, double X1, double H = 0) {
  clsAntei c;
  c.B = B;
  c.Pa = 300;
  c.Ea = B / 6;
  c.Fak = 1.5;
  c.Fat = 1;
  c.Myu = 0.6;
  c.Kajyu.Add(clsAnteiKajyu::Make("W", V, H, V * X1, 0));
  return c;
}

}  // namespace

TEST(StabilityCase, WorkedExampleGivesTheToeTriangle) {
  // B 3.0; rows: wall V 350 with Mx 575, uplift V −50 with Mx −75 (upward, keeps its sign),
  // earth pressure H 100 with My 200 → V 300, Mx − My = 300.
  // X1 = 300/300 = 1.0, X2 = 2.0, e = 1.5 − 1.0 = 0.5 = B/6 → toe triangle,
  // p1 = 2·300 / (3·(1.5 − 0.5)) = 200.0, p2 = 0, Bx = 3·1.0 = 3.0;
  // Fk = 300·0.6 / 100 = 1.8 ≥ 1.5, margin 1.8/1.5 = 1.2; qa 300: margin 300/200 = 1.5;
  // Ea 0.5: Ft = 0.5/0.5 = 1.0 ≥ 1.
  clsAntei c;
  c.B = 3.0;
  c.Pa = 300;
  c.Ea = 0.5;
  c.Fak = 1.5;
  c.Kajyu.Add(clsAnteiKajyu::Make("躯体自重", 350, 0, 575, 0));
  c.Kajyu.Add(clsAnteiKajyu::Make("浮力", -50, 0, -75, 0));
  c.Kajyu.Add(clsAnteiKajyu::Make("土圧", 0, 100, 0, 200));
  c.CalcAntei();
  EXPECT_EQ(c.Error, 0);
  EXPECT_DOUBLE_EQ(c.V, 300) << "a negative row V must keep its sign";
  EXPECT_DOUBLE_EQ(c.H, 100);
  EXPECT_DOUBLE_EQ(c.Mx, 500);
  EXPECT_DOUBLE_EQ(c.My, 200);
  EXPECT_DOUBLE_EQ(c.X1, 1.0);
  EXPECT_DOUBLE_EQ(c.X2, 2.0);
  EXPECT_DOUBLE_EQ(c.E, 0.5);
  EXPECT_EQ(c.Keijyo, 1);
  EXPECT_DOUBLE_EQ(c.p1, 200.0);
  EXPECT_DOUBLE_EQ(c.p2, 0);
  EXPECT_DOUBLE_EQ(c.Bx, 3.0);
  EXPECT_DOUBLE_EQ(c.Fk, 1.8);
  EXPECT_TRUE(c.HanteiFk);
  EXPECT_DOUBLE_EQ(c.YudoFk, 1.2);
  EXPECT_TRUE(c.HanteiP1);
  EXPECT_DOUBLE_EQ(c.YudoP1, 1.5);
  EXPECT_TRUE(c.HanteiP2) << "the heel end of a toe triangle carries nothing";
  EXPECT_DOUBLE_EQ(c.YudoP2, 99.99);
  EXPECT_DOUBLE_EQ(c.Ft, 1.0);
  EXPECT_TRUE(c.HanteiFt);
  EXPECT_DOUBLE_EQ(c.YudoFt, 1.0);
}

TEST(StabilityCase, ReactionShapeAndChecksOverTheBase) {
  // One row V 300 (H 0) at X1 from the toe, qa 300, Ea = B/6, Fat 1. Reactions by hand:
  //   trapezoid p = V/B·(1 ± 6e/B); toe triangle p1 = 2V/(3·(B/2 − e)); heel triangle likewise.
  const struct {
    double B, X1;
    long keijyo;
    double E, p1, p2, Bx;
    bool P1, P2, Ft;
    double yudoP1, yudoP2, yudoFt;
    const char* catches;
  } cases[] = {
      {2.0, 0.667, 1, 0.333, 299.85, 0, 2.0, true, true, true, 1.0, 99.99, 1.0,
       "e = 0.333 = R3(2/6) is already a triangle; p1 = 600/2.001; 3·X1 = 2.001 capped at B"},
      {3.0, 1.5, 0, 0, 100, 100, 3.0, true, true, true, 3.0, 3.0, 99.99,
       "e = 0: trapezoid with p1 = p2 = V/B"},
      {3.0, 1.2, 0, 0.3, 160, 40, 3.0, true, true, true, 1.88, 7.5, 1.67,
       "e 0.3 < 0.5: p = 100·(1 ± 0.6); Ft = 0.5/0.3 = 1.67, 300/160 = 1.875 → 1.88"},
      {3.0, 2.0, 2, -0.5, 0, 200, 3.0, true, true, true, 99.99, 1.5, 99.99,
       "heel triangle: p2 = 600/(3·1.0); the signed e passes the eccentricity check"},
      {3.0, 0.0, 0, 1.5, 0, 0, 3.0, false, false, false, 0, 0, 0,
       "resultant on the toe edge: no footing, every reaction check fails"},
      {3.0, -0.1, 0, 1.6, 0, 0, 3.0, false, false, false, 0, 0, 0,
       "resultant beyond the toe must not pass with zero reactions and 99.99"},
      {3.0, 3.0, 0, -1.5, 0, 0, 3.0, false, false, false, 0, 0, 0,
       "resultant on the heel edge fails too"},
      {3.0, 3.3, 0, -1.8, 0, 0, 3.0, false, false, false, 0, 0, 0,
       "resultant beyond the heel must not pass everything"},
      {3.0, 0.5, 1, 1.0, 400, 0, 1.5, false, true, false, 0.75, 99.99, 0.5,
       "toe triangle inside B/2: p1 = 600/(3·0.5) = 400 > qa fails (300/400 = 0.75), Bx = 3·0.5; "
       "Ft = 0.5/1.0 = 0.5 < 1 fails"},
      {3.0, 2.5, 2, -1.0, 0, 400, 1.5, true, false, true, 99.99, 0.75, 99.99,
       "heel triangle inside B/2: p2 = 600/(3·0.5) = 400 fails, Bx = 3·X2 = 1.5; the signed e "
       "passes the eccentricity check"},
      {3.0, 1.8, 0, -0.3, 40, 160, 3.0, true, true, true, 7.5, 1.88, 99.99,
       "trapezoid on the heel side: p = 100·(1 ∓ 0.6); the signed e passes with Ft 99.99"},
      {3.0, 1.499, 0, 0.001, 100.2, 99.8, 3.0, true, true, true, 2.99, 3.01, 500,
       "e 0.001 is an eccentricity: Ft = 0.5/0.001 = 500; p = 100·(1 ± 0.002), 300/100.2 = 2.994, "
       "300/99.8 = 3.006"},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(k.B, 300, k.X1);
    c.CalcAntei();
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(c.Error, 0);
    EXPECT_EQ(c.Keijyo, k.keijyo);
    EXPECT_DOUBLE_EQ(c.X1, k.X1);
    EXPECT_DOUBLE_EQ(c.E, k.E);
    EXPECT_DOUBLE_EQ(c.p1, k.p1);
    EXPECT_DOUBLE_EQ(c.p2, k.p2);
    EXPECT_DOUBLE_EQ(c.Bx, k.Bx);
    EXPECT_LE(c.Bx, c.B);
    EXPECT_EQ(c.HanteiP1, k.P1);
    EXPECT_EQ(c.HanteiP2, k.P2);
    EXPECT_EQ(c.HanteiFt, k.Ft);
    EXPECT_DOUBLE_EQ(c.YudoP1, k.yudoP1);
    EXPECT_DOUBLE_EQ(c.YudoP2, k.yudoP2);
    EXPECT_DOUBLE_EQ(c.YudoFt, k.yudoFt);
    // H is 0 in every row: sliding passes with Fk 99.99 and margin 99.99/1.5 = 66.66.
    EXPECT_DOUBLE_EQ(c.Fk, 99.99);
    EXPECT_DOUBLE_EQ(c.YudoFk, 66.66);
    EXPECT_TRUE(c.HanteiFk);
  }
}

TEST(StabilityCase, RoundsWhereTheResultsAreStored) {
  // X1, X2, e and B/6 go to 3 decimals before the shape is chosen; the reactions to 2 before they
  // are checked. One row V at Mx = V·x (x unrounded), H 0, qa 300.
  const struct {
    double B, V, x;
    long keijyo;
    double X1, X2, E, p1, p2, Bx, yudoP1, yudoP2;
    const char* catches;
  } cases[] = {
      {3.0, 300, 1.0004, 1, 1.0, 2.0, 0.5, 200, 0, 3.0, 1.5, 99.99,
       "X1 stored as R3(1.0004) = 1.0: e 0.5 = B/6, toe triangle 600/(3·1.0), Bx 3·1.0"},
      {2.9992, 300, 1.0, 1, 1.0, 1.999, 0.5, 200.08, 0, 2.9992, 1.5, 99.99,
       "e = R3(1.4996 − 1.0) = 0.5 ≥ R3(2.9992/6) = 0.5: toe triangle 600/(3·(1.4996 − 0.5)) = "
       "200.080 with the unrounded B/2 (the unrounded e 0.4996 would be a trapezoid); 3·X1 = 3.0 "
       "capped at B; X2 = R3(1.9992)"},
      {2.9992, 300, 1.0004, 1, 1.0, 1.999, 0.5, 200.08, 0, 2.9992, 1.5, 99.99,
       "e from the rounded X1: R3(1.4996 − 1.0) = 0.5 is a triangle; from the unrounded X1, "
       "R3(1.4996 − 1.0004) = 0.499 would be a trapezoid"},
      {3.0, 100, 1.5, 0, 1.5, 1.5, 0, 33.33, 33.33, 3.0, 9.0, 9.0,
       "p = 100/3 stored as 33.33, its margin 300/33.33 = 9.0009"},
      {3.0, 0.01, 1.5, 0, 1.5, 1.5, 0, 0, 0, 3.0, 99.99, 99.99,
       "a positive reaction 0.0033 rounds to 0 and passes with 99.99 (only ΣV ≤ 0.001 fails)"},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(k.B, k.V, k.x);
    c.CalcAntei();
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(c.Error, 0);
    EXPECT_EQ(c.Keijyo, k.keijyo);
    EXPECT_DOUBLE_EQ(c.X1, k.X1);
    EXPECT_DOUBLE_EQ(c.X2, k.X2);
    EXPECT_DOUBLE_EQ(c.E, k.E);
    EXPECT_DOUBLE_EQ(c.p1, k.p1);
    EXPECT_DOUBLE_EQ(c.p2, k.p2);
    EXPECT_DOUBLE_EQ(c.Bx, k.Bx);
    EXPECT_TRUE(c.HanteiP1);
    EXPECT_TRUE(c.HanteiP2);
    EXPECT_DOUBLE_EQ(c.YudoP1, k.yudoP1);
    EXPECT_DOUBLE_EQ(c.YudoP2, k.yudoP2);
  }
}

TEST(StabilityCase, SlidingResistanceOverTheContactWidth) {
  // V 300, μ 0.6, Fa 1.5: Fk = (c·Bx + 0.6·300 + Pp/2) / |H|, rounded to 2; margin Fk / 1.5.
  const struct {
    double x, H, C, Pp;
    double Fk;
    bool pass;
    double yudo;
    const char* catches;
  } cases[] = {
      {1.5, 0.0099, 0, 0, 99.99, true, 66.66, "|H| below 0.01: nothing to slide"},
      {1.5, 0.01, 0, 0, 18000, true, 12000, "|H| 0.01 is a force: 180/0.01"},
      {1.5, -100, 0, 0, 1.8, true, 1.2, "a force toward the back is taken by its size"},
      {1.5, 130, 0, 0, 1.38, false, 0.92, "180/130 = 1.385 < 1.5 fails; 1.38/1.5 = 0.92"},
      {1.5, 100, 0, 40, 2.0, true, 1.33, "half the passive resistance: (180 + 20)/100"},
      {0.5, 100, 10, 0, 1.95, true, 1.3,
       "toe triangle Bx = 1.5: adhesion on the contact only, (15 + 180)/100 (not 2.1 over B)"},
      {-0.1, 100, 10, 0, 2.1, true, 1.4,
       "resultant off the base: sliding still reckoned over Bx = B, (30 + 180)/100"},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(3.0, 300, k.x, k.H);
    c.C = k.C;
    c.Pp = k.Pp;
    c.CalcAntei();
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(c.Error, 0);
    EXPECT_DOUBLE_EQ(c.Fk, k.Fk);
    EXPECT_EQ(c.HanteiFk, k.pass);
    EXPECT_DOUBLE_EQ(c.YudoFk, k.yudo);
  }
}

TEST(StabilityCase, ComparesTheEccentricityWithTheUnroundedHalfWidth) {
  // B 2.0005: X1 = 0 gives e = R3(1.00025) = 1.000, inside B/2 = 1.00025 (R3(B/2) would say on the
  // edge). p1 = 2·0.3 / (3·(1.00025 − 1.0)) = 0.6 / 0.00075 = 800 > qa 300.
  clsAntei c = OneLoadCase(2.0005, 0.3, 0.0);
  c.CalcAntei();
  EXPECT_EQ(c.Error, 0);
  EXPECT_DOUBLE_EQ(c.E, 1.0);
  EXPECT_EQ(c.Keijyo, 1);
  EXPECT_NEAR(c.p1, 800, 0.01) << "0.00075 is not exact in binary; the quotient rounds to 800.00";
  EXPECT_FALSE(c.HanteiP1);
}

TEST(StabilityCase, AResultantAtTheEdgeByBinaryNoiseHasNoFooting) {
  // B = 1.0 + 1.2 + 0.7 − 0.56, held as 2.3400000000000003; the resultant at the toe (X1 0.000):
  // e = R3(B/2) = 1.170, which the unrounded B/2 exceeds by 2e-16 only. On the edge the wall has
  // no footing: p1 0 and every reaction check failing, not p1 = 2V / (3·2e-16) ≈ 1e18 kN/m².
  const double B = 1.0 + 1.2 + 0.7 - 0.56;
  ASSERT_GT(B / 2, 1.17) << "the noise this test is about";
  clsAntei c = OneLoadCase(B, 300, 0.0);
  c.CalcAntei();
  EXPECT_EQ(c.Error, 0);
  EXPECT_DOUBLE_EQ(c.E, 1.17);
  EXPECT_EQ(c.Support(), CaseSupport::OffBase);
  EXPECT_DOUBLE_EQ(c.p1, 0);
  EXPECT_FALSE(c.HanteiP1);
  EXPECT_FALSE(c.HanteiFt);
}

TEST(StabilityCase, AnEccentricityBeyondTheAllowableFailsThoughItsRatioRoundsToOne) {
  // B 3.0, Ea = B/6 = 0.5; X1 = 0.998 → e = 1.5 − 0.998 = 0.502 > 0.5. Ft = 0.5 / 0.502 = 0.996,
  // stored as 1.00: judged on the stored Ft the check passed, and the sheet printed
  // e = 0.502 ≦ B/n = 0.500 OK.
  clsAntei beyond = OneLoadCase(3.0, 300, 0.998);
  beyond.CalcAntei();
  EXPECT_DOUBLE_EQ(beyond.E, 0.502);
  EXPECT_DOUBLE_EQ(beyond.Ft, 1.0);
  EXPECT_FALSE(beyond.HanteiFt);
  clsAntei at = OneLoadCase(3.0, 300, 1.0);  // e = 0.5 exactly: passes
  at.CalcAntei();
  EXPECT_TRUE(at.HanteiFt);
}

TEST(StabilityCase, AnEccentricityAtTheAllowableAsPrintedPasses) {
  // B 1.65: B/6 = 0.275, held as 0.27499999999999997. X1 = 0.55 → e = 0.825 − 0.55 = 0.275: at
  // the allowable, it passes (the sheet prints 0.275 ≦ 0.275). B 1.51: B/6 = 0.25166…, printed
  // 0.252; X1 = 0.503 → e = 0.755 − 0.503 = 0.252 ≦ 0.252 passes, X1 = 0.502 → e = 0.253 fails.
  const struct {
    double B, X1, E;
    bool passes;
  } cases[] = {
      {1.65, 0.55, 0.275, true},
      {1.65, 0.549, 0.276, false},
      {1.51, 0.503, 0.252, true},
      {1.51, 0.502, 0.253, false},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(k.B, 100, k.X1);
    c.CalcAntei();
    EXPECT_DOUBLE_EQ(c.E, k.E);
    EXPECT_EQ(c.HanteiFt, k.passes) << "B " << k.B << ", e " << k.E;
  }
}

TEST(StabilityCase, SupportSaysWhichChecksACaseCanMake) {
  // B 3.0: X1 1.0 on the base; X1 −0.1 beyond the toe, 3.2 beyond the heel; exactly at the toe
  // edge (|e| = B/2) is off it; ΣV ≤ 0.001 bears nothing.
  const struct {
    double V, X1;
    CaseSupport want;
  } cases[] = {
      {300, 1.0, CaseSupport::OnBase},   {300, -0.1, CaseSupport::OffBase},
      {300, 3.2, CaseSupport::OffBase},  {300, 0.0, CaseSupport::OffBase},
      {0.001, 1.0, CaseSupport::NoLoad}, {-20, 1.0, CaseSupport::NoLoad},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(3.0, k.V, k.X1);
    c.CalcAntei();
    EXPECT_EQ(c.Support(), k.want) << "V " << k.V << ", X1 " << k.X1;
  }
}

TEST(StabilityCase, ContactWidthCappedAtTheBaseCountsInTheAdhesion) {
  // B 2.0, X1 0.667 (the first edge row above), c 10, H 1: Fk = (10·2.0 + 300·0.6) / 1 = 200.00;
  // with the uncapped width 2.001 it would be 200.01.
  clsAntei c = OneLoadCase(2.0, 300, 0.667, 1);
  c.C = 10;
  c.CalcAntei();
  EXPECT_DOUBLE_EQ(c.Bx, 2.0);
  EXPECT_DOUBLE_EQ(c.Fk, 200.0);
}

TEST(StabilityCase, NoLoadOnTheGroundFailsEveryCheck) {
  // Uplift that outweighs the wall (or a weightless case) leaves no reaction: nothing may pass on
  // a zero or negative reaction with margin 99.99, and it is a verdict, not a run-time error.
  const struct {
    double V;
    const char* catches;
  } cases[] = {
      {0.001, "V at the tolerance"},
      {0.0, "V 0 would divide by zero for X1"},
      {-20, "net uplift: a negative reaction must not pass"},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(3.0, k.V, 1.5, 0);
    c.CalcAntei();
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(c.Error, 0);
    EXPECT_DOUBLE_EQ(c.V, k.V);
    EXPECT_FALSE(c.HanteiP1);
    EXPECT_FALSE(c.HanteiP2);
    EXPECT_FALSE(c.HanteiFt);
    EXPECT_FALSE(c.HanteiFk);
    EXPECT_DOUBLE_EQ(c.YudoP1, 0);
    EXPECT_DOUBLE_EQ(c.YudoP2, 0);
    EXPECT_DOUBLE_EQ(c.YudoFt, 0);
    EXPECT_DOUBLE_EQ(c.YudoFk, 0);
    EXPECT_DOUBLE_EQ(c.p1, 0);
    EXPECT_DOUBLE_EQ(c.p2, 0);
    EXPECT_DOUBLE_EQ(c.Bx, 0) << "no part of the base presses on the ground";
  }
}

TEST(StabilityCase, PassesExactlyAtTheAllowables) {
  // Trapezoid e = 0, V 300 on B 3: p = 100 = qa passes with margin 1.0;
  // H 120: Fk = 300·0.6/120 = 1.5 = Fa passes with margin 1.0.
  clsAntei c = OneLoadCase(3.0, 300, 1.5, 120);
  c.Pa = 100;
  c.CalcAntei();
  EXPECT_TRUE(c.HanteiP1);
  EXPECT_TRUE(c.HanteiP2);
  EXPECT_DOUBLE_EQ(c.YudoP1, 1.0);
  EXPECT_DOUBLE_EQ(c.Fk, 1.5);
  EXPECT_TRUE(c.HanteiFk);
  EXPECT_DOUBLE_EQ(c.YudoFk, 1.0);
}

TEST(StabilityCase, ZeroRequiredFactorFailsWithDivisionByZeroAndClearsResults) {
  const struct {
    double Fak, Fat;
    const char* catches;
  } cases[] = {
      {0, 1, "the sliding margin divides by Fa"},
      {1.5, 0, "the eccentricity margin divides by the required ratio"},
  };
  for (const auto& k : cases) {
    clsAntei c = OneLoadCase(3.0, 300, 1.0, 100);
    c.CalcAntei();
    ASSERT_EQ(c.Error, 0);
    c.Fak = k.Fak;
    c.Fat = k.Fat;
    c.CalcAntei();
    SCOPED_TRACE(k.catches);
    EXPECT_EQ(c.Error, kErrDivisionByZero);
    EXPECT_DOUBLE_EQ(c.V, 0) << "a failed run keeps none of the previous run's results";
    EXPECT_DOUBLE_EQ(c.p1, 0);
    EXPECT_EQ(c.Keijyo, 0);
    EXPECT_FALSE(c.HanteiP1);
    EXPECT_FALSE(c.HanteiFk);
    EXPECT_DOUBLE_EQ(c.YudoP1, 0);
  }
}

TEST(StabilityCase, LoadRowsAreAPositionedList) {
  clsAntei c;
  c.Kajyu.Add(clsAnteiKajyu::Make("a", 1, 2, 3, 4));
  c.Kajyu.Add(clsAnteiKajyu::Make("b", 5, 6, 7, 8));
  c.Kajyu.Add(clsAnteiKajyu::Make("c", 0, 0, 0, 0), 1, true);
  ASSERT_EQ(c.Kajyu.Count(), 3);
  EXPECT_EQ(c.Kajyu.Item(1)->Title, "c");
  EXPECT_DOUBLE_EQ(c.Kajyu.Item(2)->My, 4);
  EXPECT_EQ(c.Kajyu.Item(0), nullptr);
  EXPECT_EQ(c.Kajyu.Item(4), nullptr);
  EXPECT_FALSE(c.Kajyu.Remove(0));
  EXPECT_FALSE(c.Kajyu.Remove(4));
  EXPECT_EQ(c.Kajyu.Count(), 3);
}
