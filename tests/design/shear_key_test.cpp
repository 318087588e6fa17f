// Shear key: resistance with the key under every shape of ground reaction (a reaction peaking at
// the heel included), the force and moment at the key's root, its section check, and the per-case
// filling of gTokki from the stability cases.
#include "design/shear_key.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"

namespace {

// tan 35° = 0.7002075 (π = 3.141592654); tan 35° − 0.6 = 0.1002075.

// A key 0.3 wide and 0.3 high with its front 0.3 from the toe, on ground with φ 35°, c 0, μ 0.6,
// Spec 1, required factor 1.5, force to resist 100 kN, allowables 4.5 / 0.23 / 0.33 N/mm².
CTokki Key(double Q1, double Q2, double Bd) {
  CTokki k;
  k.SetSpec(1);
  k.SetHo(100);
  k.X = 0.3;
  k.B = 0.3;
  k.H = 0.3;
  k.Fai = 35;
  k.C = 0;
  k.Myu = 0.6;
  k.Q1 = Q1;
  k.Q2 = Q2;
  k.Bd = Bd;
  k.BaseWidth = 3.0;
  k.Fka = 1.5;
  k.Stress.Sca = 4.5;
  k.Stress.Scat = 0.23;
  k.Stress.Tca = 0.33;
  return k;
}

// A default design and the results a test fills with its own stability cases.
class ShearKeyRun : public ::testing::Test {
 protected:
  // One stability case with a single row: V at X1 from the toe and a horizontal force H.
  std::shared_ptr<clsAntei> AddCase(long stat, double B, double V, double X1, double H) {
    auto c = std::make_shared<clsAntei>();
    c->Stat = stat;
    c->B = B;
    c->Pa = 300;
    c->Ea = B / 6;
    c->Fak = stat == kNormalState ? 1.5 : 1.2;
    c->Kajyu.Add(clsAnteiKajyu::Make("W", V, H, V * X1, 0));
    c->CalcAntei();
    results_.gAntei[++results_.gAnteiCount] = c;
    return c;
  }

  InputDesign design_;
  CalculationResults results_;
};

}  // namespace

TEST(ShearKey, WorkedExample) {
  // Toe triangle Q1 200 over Bd 3.0: q(x) = 200 − 200/3·x.
  // L1 = 0.3, L2 = 2.7, Q3 = q(0.3) = 180.00, Q4 = q(0.6) = 160.00.
  // Hk = (200 + 180)·0.5·0.3·0.7002075 + (0 + 180)·0.5·2.7·0.6 = 39.9118 + 145.8 = 185.71;
  // Fk = 1.857 → 1.86 ≥ 1.5, margin 1.86/1.5 = 1.24.
  // t = 57·0.1002075 + (180 + 160)·0.5·0.3·0.6 = 5.7118 + 30.6 = 36.3118; Ht = t/1.86 = 19.52;
  // Mt = 19.52·0.3/2 = 2.928 → 2.93. Root 300 mm deep: Z = 1000·300²/6 = 1.5·10⁷ mm³,
  // Sc = 2.93·10⁶/1.5·10⁷ = 0.1953, Tc = 19520/300000 = 0.0651;
  // margins 4.5/0.1953 = 23.04, 0.23/0.1953 = 1.18, 0.33/0.0651 = 5.07.
  CTokki k = Key(200, 0, 3.0);
  k.Calc();
  EXPECT_EQ(k.Error, 0);
  EXPECT_DOUBLE_EQ(k.L1, 0.3);
  EXPECT_DOUBLE_EQ(k.L2, 2.7);
  EXPECT_DOUBLE_EQ(k.Q3, 180.00);
  EXPECT_DOUBLE_EQ(k.Q4, 160.00);
  EXPECT_DOUBLE_EQ(k.Hk, 185.71);
  EXPECT_DOUBLE_EQ(k.Fk, 1.86);
  EXPECT_TRUE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.YudoFk, 1.24);
  EXPECT_DOUBLE_EQ(k.Ht, 19.52);
  EXPECT_DOUBLE_EQ(k.Mt, 2.93);
  EXPECT_EQ(k.Stress.Error, 0);
  EXPECT_DOUBLE_EQ(k.Stress.H, 300) << "the key width in mm is the depth of the root section";
  EXPECT_NEAR(k.Stress.Sc, 0.195333, 1e-6) << "unrounded stress, 2.93/15";
  EXPECT_NEAR(k.Stress.Tc, 0.065067, 1e-6) << "unrounded stress, 19.52/300";
  EXPECT_DOUBLE_EQ(k.Stress.Fsc, 23.04);
  EXPECT_DOUBLE_EQ(k.Stress.Fsct, 1.18);
  EXPECT_DOUBLE_EQ(k.Stress.Ftc, 5.07);
  EXPECT_TRUE(k.Stress.HanteiSc);
  EXPECT_TRUE(k.Stress.HanteiSct);
  EXPECT_TRUE(k.Stress.HanteiTc);
}

TEST(ShearKey, AKeyEndingAtTheHeelIsCalculatedUnderEitherFrictionRule) {
  // Key X 3.67, B 0.01 on a base of 3.68 (X + B is 3.6799999999999997 in binary), H 0.3,
  // φ 35°, c 0, μ 0.6, Ho 100; L1 = 3.67, L2 = 3.68 − 3.67 = 0.01 = B, so both rules coincide:
  // the contact behind the key front is the key's own width.
  // Trapezoid 100 … 50: q(x) = 100 − 50/3.68·x; Q3 = q(3.67) = 50.136 → 50.14, Q4 = q(3.68) = 50.
  //   R_front = (100 + 50.14)·0.5·3.67 = 275.5069, R_back = (50 + 50.14)·0.5·0.01 = 0.5007;
  //   Hk = 275.5069·0.7002075 + 0.5007·0.6 = 193.21, Fk = 1.93;
  //   t = 275.5069·0.1002075 + 0.5007·0.6 = 27.9083, Ht = 27.9083/1.93 = 14.46, Mt = 2.169.
  // Toe triangle 200 over the whole base: Q3 = 200 − 200·3.67/3.68 = 0.5435 → 0.54, Q4 = 0.
  //   R_front = 200.54·0.5·3.67 = 367.9909, R_back = 0.54·0.5·0.01 = 0.0027;
  //   Hk = 367.9909·0.7002075 + 0.0027·0.6 = 257.67, Fk = 2.58;
  //   t = 367.9909·0.1002075 + 0.0027·0.6 = 36.8771, Ht = 36.8771/2.58 = 14.29, Mt = 2.144.
  const struct {
    double Q1, Q2;
    long spec;
    double Q3, Q4, Hk, Fk, Ht, Mt;
    const char* catches;
  } cases[] = {
      {100, 50, 0, 50.14, 50, 193.21, 1.93, 14.46, 2.17, "trapezoid, friction behind the front"},
      {100, 50, 1, 50.14, 50, 193.21, 1.93, 14.46, 2.17, "trapezoid, friction under the key"},
      {200, 0, 0, 0.54, 0, 257.67, 2.58, 14.29, 2.14, "toe triangle, friction behind the front"},
      {200, 0, 1, 0.54, 0, 257.67, 2.58, 14.29, 2.14, "toe triangle, friction under the key"},
  };
  for (const auto& c : cases) {
    CTokki k = Key(c.Q1, c.Q2, 3.68);
    k.SetSpec(c.spec);
    k.X = 3.67;
    k.B = 0.01;
    k.BaseWidth = 3.68;
    k.Calc();
    EXPECT_EQ(k.Error, 0) << c.catches;
    EXPECT_DOUBLE_EQ(k.L1, 3.67) << c.catches;
    EXPECT_NEAR(k.L2, 0.01, 1e-12) << c.catches << ": 3.68 − 3.67 in binary";
    EXPECT_DOUBLE_EQ(k.Q3, c.Q3) << c.catches;
    EXPECT_DOUBLE_EQ(k.Q4, c.Q4) << c.catches;
    EXPECT_DOUBLE_EQ(k.Hk, c.Hk) << c.catches;
    EXPECT_DOUBLE_EQ(k.Fk, c.Fk) << c.catches;
    EXPECT_DOUBLE_EQ(k.Ht, c.Ht) << c.catches;
    EXPECT_DOUBLE_EQ(k.Mt, c.Mt) << c.catches;
  }
}

TEST(ShearKey, ReactionShapesFromTheToe) {
  // The key of the worked example (front 0.3, back 0.6 from the toe) under other reactions.
  const struct {
    double Q1, Q2, Bd, C;
    double L1, L2, Q3, Q4, Hk, Fk, Ht, Mt;
    const char* catches;
  } cases[] = {
      // q(x) = 150 − 100/3·x: Q3 = 140, Q4 = 130. R_front = 290·0.15 = 43.5,
      // R_back = 190·1.35 = 256.5 (sum 300 = 200/2·3). Hk = 43.5·0.7002075 + 256.5·0.6 = 184.36,
      // Fk 1.84; t = 43.5·0.1002075 + 270·0.15·0.6 = 28.659, Ht = 28.659/1.84 = 15.58,
      // Mt = 15.58·0.15 = 2.337.
      {150, 50, 3.0, 0, 0.3, 2.7, 140, 130, 184.36, 1.84, 15.58, 2.34,
       "trapezoid over the whole base: both key faces interpolated"},
      // Contact 0.25 ends in front of the key: Hk = 300·0.5·0.25·0.7002075 + 5·0.25 = 27.51,
      // Fk 0.28; t = 1.25 + 37.5·0.1002075 = 5.0078, Ht = 5.00778/0.28 = 17.8849 → 17.88, Mt
      // = 2.682.
      {300, 0, 0.25, 5, 0.25, 0, 0, 0, 27.51, 0.28, 17.88, 2.68,
       "toe triangle ending in front of the key: L1 = Bd, nothing behind"},
      // Contact 0.45 ends under the key: q(0.3) = 200 − 200/0.45·0.3 = 66.67, Q4 = 0.
      // R_front = 266.67·0.15 = 40.0005, R_back = 66.67·0.075 = 5.00025;
      // Hk = 40.0005·0.7002075 + 5.00025·0.6 = 31.01, Fk 0.31;
      // t = 40.0005·0.1002075 + 0.5·66.67·0.15·0.6 = 7.0085, Ht = 22.61, Mt = 3.39.
      {200, 0, 0.45, 0, 0.3, 0.15, 66.67, 0, 31.01, 0.31, 22.61, 3.39,
       "toe triangle ending under the key: friction under the key over L2 only"},
      // A heel edge of 0.001 beside a toe edge of 200 is not a reaction peaking at the heel (that
      // needs Q1 ≤ 0.001): interpolated from the toe, q(0.3) = 180.0001 → 180.00, q(0.6) → 160.00.
      // Hk = 380·0.15·0.7002075 + 180.001·1.35·0.6 = 39.9118 + 145.8008 = 185.71, Fk 1.86;
      // t = 57·0.1002075 + 340·0.15·0.6 = 36.3118 as in the worked example: Ht 19.52, Mt 2.93.
      {200, 0.001, 3.0, 0, 0.3, 2.7, 180, 160, 185.71, 1.86, 19.52, 2.93,
       "a heel edge at the tolerance with a loaded toe edge stays a reaction from the toe"},
  };
  for (const auto& c : cases) {
    CTokki k = Key(c.Q1, c.Q2, c.Bd);
    k.C = c.C;
    k.Calc();
    EXPECT_EQ(k.Error, 0) << c.catches;
    EXPECT_DOUBLE_EQ(k.L1, c.L1) << c.catches;
    EXPECT_DOUBLE_EQ(k.L2, c.L2) << c.catches;
    EXPECT_DOUBLE_EQ(k.Q3, c.Q3) << c.catches;
    EXPECT_DOUBLE_EQ(k.Q4, c.Q4) << c.catches;
    EXPECT_DOUBLE_EQ(k.Hk, c.Hk) << c.catches;
    EXPECT_DOUBLE_EQ(k.Fk, c.Fk) << c.catches;
    EXPECT_DOUBLE_EQ(k.Ht, c.Ht) << c.catches;
    EXPECT_DOUBLE_EQ(k.Mt, c.Mt) << c.catches;
  }
}

TEST(ShearKey, ReactionPeakingAtTheHeelIsCheckedNotRefused) {
  // Base 3.0, heel triangle p2 200 over Bx 2.4: no contact from the toe to x0 = 0.6, then
  // q(x) = 200·(x − 0.6)/2.4. Key front 1.2, width 0.3, height 0.4, c 10.
  // L1 = 1.2 − 0.6 = 0.6, L2 = 2.4 − 0.6 = 1.8; Q3 = q(1.2) = 50.00, Q4 = q(1.5) = 75.00.
  // R_front = 50·0.5·0.6 = 15, R_back = 250·0.5·1.8 = 225 (sum 240 = 200·2.4/2).
  // Hk = 15·0.7002075 + 225·0.6 + 10·0.6 = 151.50; Fk = 1.515 → 1.52 ≥ 1.5, margin 1.01.
  // t = 10·0.6 + 15·0.1002075 + (50 + 75)·0.5·0.3·0.6 = 18.7531; Ht = 18.7531/1.52 = 12.34;
  // Mt = 12.34·0.4/2 = 2.468 → 2.47. Root 300 mm: Sc = 2.47/15 = 0.16467, Tc = 0.041133;
  // margins 4.5/0.16467 = 27.33, 0.23/0.16467 = 1.40, 0.33/0.041133 = 8.02.
  CTokki k = Key(0, 200, 2.4);
  k.X = 1.2;
  k.H = 0.4;
  k.C = 10;
  k.Calc();
  EXPECT_EQ(k.Error, 0) << "a reaction peaking at the heel is a legitimate outcome";
  EXPECT_DOUBLE_EQ(k.L1, 0.6);
  EXPECT_DOUBLE_EQ(k.L2, 1.8);
  EXPECT_DOUBLE_EQ(k.Q3, 50);
  EXPECT_DOUBLE_EQ(k.Q4, 75);
  EXPECT_DOUBLE_EQ(k.Hk, 151.50);
  EXPECT_DOUBLE_EQ(k.Fk, 1.52);
  EXPECT_TRUE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.YudoFk, 1.01);
  EXPECT_DOUBLE_EQ(k.Ht, 12.34);
  EXPECT_DOUBLE_EQ(k.Mt, 2.47);
  EXPECT_DOUBLE_EQ(k.Stress.Fsc, 27.33);
  EXPECT_DOUBLE_EQ(k.Stress.Fsct, 1.40);
  EXPECT_DOUBLE_EQ(k.Stress.Ftc, 8.02);
}

TEST(ShearKey, HeelReactionBeginningUnderTheKey) {
  // Same reaction (x0 = 0.6); key from 0.5 to 0.8, c 0: no contact in front of it, L1 = 0,
  // L2 = 2.4, Q3 = 0, Q4 = q(0.8) = 200·0.2/2.4 = 16.67.
  // Hk = 200·0.5·2.4·0.6 = 144.00, Fk 1.44 < 1.5 (OUT), margin 0.96.
  // Under the key only 0.6 … 0.8 bears: 16.67·0.5·0.2 = 1.667; t = 1.667·0.6 = 1.0002,
  // Ht = 1.0002/1.44 = 0.69, Mt = 0.69·0.15 = 0.1035 → 0.10.
  CTokki k = Key(0, 200, 2.4);
  k.X = 0.5;
  k.Calc();
  EXPECT_EQ(k.Error, 0);
  EXPECT_DOUBLE_EQ(k.L1, 0);
  EXPECT_DOUBLE_EQ(k.L2, 2.4);
  EXPECT_DOUBLE_EQ(k.Q3, 0);
  EXPECT_DOUBLE_EQ(k.Q4, 16.67);
  EXPECT_DOUBLE_EQ(k.Hk, 144.00);
  EXPECT_DOUBLE_EQ(k.Fk, 1.44);
  EXPECT_FALSE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.YudoFk, 0.96);
  EXPECT_DOUBLE_EQ(k.Ht, 0.69);
  EXPECT_DOUBLE_EQ(k.Mt, 0.10);
}

TEST(ShearKey, NoForceToResist) {
  // ΣH ≤ 0 leaves Ho at 0: Fk 99.99 passes with margin 99.99/1.5 = 66.66, the key carries
  // nothing and its section has no stress (margins 999.99).
  CTokki k = Key(200, 0, 3.0);
  k.Ho = 0;
  k.SetHo(-5);
  EXPECT_DOUBLE_EQ(k.Ho, 0) << "a force toward the back is not a force for the key";
  k.Calc();
  EXPECT_EQ(k.Error, 0);
  EXPECT_DOUBLE_EQ(k.Hk, 185.71);
  EXPECT_DOUBLE_EQ(k.Fk, 99.99);
  EXPECT_TRUE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.YudoFk, 66.66);
  EXPECT_DOUBLE_EQ(k.Ht, 0);
  EXPECT_DOUBLE_EQ(k.Mt, 0);
  EXPECT_DOUBLE_EQ(k.Stress.Fsc, 999.99);
  EXPECT_DOUBLE_EQ(k.Stress.Fsct, 999.99);
  EXPECT_DOUBLE_EQ(k.Stress.Ftc, 999.99);
}

TEST(ShearKey, SafetyFactorComparedWithinTolerance) {
  // The worked example has Fk 1.86: a requirement 0.0005 above still passes, 0.002 above fails.
  const struct {
    double Fka;
    bool passes;
  } cases[] = {{1.8605, true}, {1.862, false}, {1.86, true}};
  for (const auto& c : cases) {
    CTokki k = Key(200, 0, 3.0);
    k.Fka = c.Fka;
    k.Calc();
    EXPECT_EQ(k.HanteiFk, c.passes) << "Fka " << c.Fka;
  }
}

TEST(ShearKey, SpecAcceptsOnlyItsTwoValues) {
  CTokki k;
  k.SetSpec(1);
  k.SetSpec(2);
  EXPECT_EQ(k.Spec, 1);
  k.SetSpec(0);
  EXPECT_EQ(k.Spec, 0);
}

TEST(ShearKey, FrictionAlongTheWholeContactWithSpecZero) {
  // Worked example with Spec 0: f = (0 + 180)·0.5·2.7·0.6 = 145.8;
  // t = 5.7118 + 145.8 = 151.5118, Ht = 151.5118/1.86 = 81.46, Mt = 81.46·0.15 = 12.219 → 12.22.
  CTokki k = Key(200, 0, 3.0);
  k.SetSpec(0);
  k.Calc();
  EXPECT_DOUBLE_EQ(k.Ht, 81.46);
  EXPECT_DOUBLE_EQ(k.Mt, 12.22);
}

TEST(ShearKey, KeyWithoutResistanceCarriesItsForceAtFullResistance) {
  // Ho 100000 against Hk 185.71: Fk = 0.0019 → 0.00, which fails; the key then carries
  // t = 36.3118 → 36.31 (no division by the zero factor), Mt = 36.31·0.15 = 5.4465 → 5.45.
  CTokki k = Key(200, 0, 3.0);
  k.SetHo(100000);
  k.Calc();
  EXPECT_EQ(k.Error, 0);
  EXPECT_DOUBLE_EQ(k.Fk, 0);
  EXPECT_FALSE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.YudoFk, 0);
  EXPECT_DOUBLE_EQ(k.Ht, 36.31);
  EXPECT_DOUBLE_EQ(k.Mt, 5.45);
}

TEST(ShearKey, NoContactAtAllLeavesTheKeyWithoutResistance) {
  // A case whose uplift outweighs the wall has no reaction and no contact (Bd 0). A key at the toe
  // then has nothing to resist with: Hk 0, Fk 0.00 (OUT), and it carries nothing. Interpolating
  // the reaction over the zero contact would divide 0 by 0 and stop the run instead.
  CTokki k = Key(0, 0, 0);
  k.X = 0;
  k.Calc();
  EXPECT_EQ(k.Error, 0);
  EXPECT_DOUBLE_EQ(k.L1, 0);
  EXPECT_DOUBLE_EQ(k.L2, 0);
  EXPECT_DOUBLE_EQ(k.Hk, 0);
  EXPECT_DOUBLE_EQ(k.Fk, 0);
  EXPECT_FALSE(k.HanteiFk);
  EXPECT_DOUBLE_EQ(k.Ht, 0);
}

TEST(ShearKey, FailuresEndWithAnErrorAndNoResults) {
  const struct {
    double Fka, Bd, keyWidth, Q2;
    int error;
    const char* catches;
  } cases[] = {
      {0, 3.0, 0.3, 0, kErrDivisionByZero, "a required factor of 0: the margin divides by it"},
      {1.5, 0, 0.3, 100, kErrDivisionByZero, "a trapezoid over no contact width"},
      {1.5, 3.0, 0, 0, kErrDivisionByZero, "a key of no width has no root section"},
  };
  for (const auto& c : cases) {
    CTokki k = Key(200, c.Q2, c.Bd);
    k.Fka = c.Fka;
    k.B = c.keyWidth;
    k.Calc();
    EXPECT_EQ(k.Error, c.error) << c.catches;
    EXPECT_DOUBLE_EQ(k.Hk, 0) << c.catches;
    EXPECT_DOUBLE_EQ(k.Fk, 0) << c.catches;
    EXPECT_FALSE(k.HanteiFk) << c.catches;
    EXPECT_DOUBLE_EQ(k.Ht, 0) << c.catches;
    EXPECT_FALSE(k.Stress.HanteiSc) << c.catches;
    EXPECT_DOUBLE_EQ(k.Stress.Fsc, 0) << c.catches;
    EXPECT_DOUBLE_EQ(k.Stress.Sca, 4.5) << "the allowables set by the caller stay";
  }
}

TEST(ShearKey, RecalculationForgetsThePreviousResults) {
  CTokki k = Key(200, 0, 3.0);
  k.Calc();
  ASSERT_DOUBLE_EQ(k.Hk, 185.71);
  k.Fka = 0;
  k.Calc();
  EXPECT_EQ(k.Error, kErrDivisionByZero);
  EXPECT_DOUBLE_EQ(k.Hk, 0);
  EXPECT_DOUBLE_EQ(k.Stress.Sc, 0);
}

TEST_F(ShearKeyRun, OneCheckPerStabilityCase) {
  // Case 1 (normal): base 3.0, V 240 at X1 2.2, H 100 → e = −0.7, heel triangle
  // p2 = 2·240/(3·0.8) = 200 over Bx = 3·0.8 = 2.4: the reaction of the heel test above.
  // Case 2 (seismic): V 300 at X1 1.0, H 100 → toe triangle p1 200 over Bx 3.0, Fak 1.2.
  auto& g = design_.Tokki;
  g.IsTokki = 1;
  g.X = 1.2;
  g.B = 0.3;
  g.H = 0.4;
  g.Fai = 35;
  g.C = 10;
  g.Myu = 0.6;
  g.CB = 99;  // not used by the key check
  AddCase(kNormalState, 3.0, 240, 2.2, 100);
  AddCase(kSeismicState, 3.0, 300, 1.0, 100);
  ASSERT_EQ(results_.gAntei[1]->Keijyo, 2);
  ASSERT_DOUBLE_EQ(results_.gAntei[1]->Bx, 2.4);

  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcShearKeys(design_, results_, reason)) << reason;

  const auto& k1 = results_.gTokki[1];
  ASSERT_NE(k1, nullptr);
  EXPECT_EQ(k1->Error, 0);
  EXPECT_EQ(k1->Spec, 1);
  EXPECT_DOUBLE_EQ(k1->Ho, 100);
  EXPECT_DOUBLE_EQ(k1->Hk, 151.50) << "heel triangle placed by the case's base width";
  EXPECT_DOUBLE_EQ(k1->Fk, 1.52);
  EXPECT_DOUBLE_EQ(k1->Ht, 12.34);
  EXPECT_DOUBLE_EQ(k1->Stress.Sca, 4.5);
  EXPECT_DOUBLE_EQ(k1->Stress.Fsct, 1.40);

  // Case 2: key front 1.2 under q(x) = 200 − 200/3·x: Q3 = 120, Q4 = 100, L1 1.2, L2 1.8.
  // Hk = (200 + 120)·0.6·0.7002075 + 120·0.9·0.6 + 10·1.2 = 134.44 + 64.8 + 12 = 211.24;
  // Fk 2.11 ≥ 1.2, margin 2.11/1.2 = 1.758 → 1.76.
  // t = 12 + 192·0.1002075 + 220·0.15·0.6 = 12 + 19.2398 + 19.8 = 51.0398,
  // Ht = 51.0398/2.11 = 24.19.
  // Seismic allowables 6.75 / 0.345 / 0.495.
  const auto& k2 = results_.gTokki[2];
  ASSERT_NE(k2, nullptr);
  EXPECT_EQ(k2->Error, 0);
  EXPECT_DOUBLE_EQ(k2->Q3, 120);
  EXPECT_DOUBLE_EQ(k2->Q4, 100);
  EXPECT_DOUBLE_EQ(k2->Hk, 211.24);
  EXPECT_DOUBLE_EQ(k2->Fka, 1.2);
  EXPECT_DOUBLE_EQ(k2->YudoFk, 1.76);
  EXPECT_DOUBLE_EQ(k2->Ht, 24.19);
  EXPECT_DOUBLE_EQ(k2->Stress.Sca, 6.75);
  EXPECT_DOUBLE_EQ(k2->Stress.Scat, 1.5 * 0.23);
  EXPECT_DOUBLE_EQ(k2->Stress.Tca, 1.5 * 0.33);
  EXPECT_EQ(results_.gTokki[3], nullptr) << "only the counted cases get a key";
}

TEST_F(ShearKeyRun, WithoutAKeyNothingIsTouched) {
  AddCase(kNormalState, 3.0, 300, 1.0, 100);
  auto earlier = std::make_shared<CTokki>();
  results_.gTokki[1] = earlier;
  design_.Tokki.IsTokki = 0;
  std::string reason;
  EXPECT_TRUE(basCalcMain::CalcShearKeys(design_, results_, reason));
  EXPECT_EQ(results_.gTokki[1], earlier);
}

TEST_F(ShearKeyRun, ACaseWithoutAGroundReactionLeavesItsKeyUncheckedAndFailed) {
  // Base 3.0: V 300 at X1 −0.5 (beyond the toe) and a case lifted off (V −10): neither has a
  // reaction for the key to resist with; the key's check is not made and nothing of it passes.
  // Between them a case on its base is checked as usual.
  design_.Tokki.IsTokki = 1;
  AddCase(kNormalState, 3.0, 300, -0.5, 10);
  AddCase(kNormalState, 3.0, 300, 1.5, 10);
  AddCase(kNormalState, 3.0, -10, 1.5, 10);
  ASSERT_EQ(results_.gAntei[1]->Support(), CaseSupport::OffBase);
  ASSERT_EQ(results_.gAntei[3]->Support(), CaseSupport::NoLoad);
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcShearKeys(design_, results_, reason)) << reason;
  for (long i : {1, 3}) {
    const CTokki& k = *results_.gTokki[i];
    EXPECT_FALSE(k.HanteiFk || k.Stress.HanteiSc || k.Stress.HanteiSct || k.Stress.HanteiTc) << i;
    EXPECT_DOUBLE_EQ(k.YudoFk + k.Stress.Fsc + k.Stress.Fsct + k.Stress.Ftc, 0) << i;
  }
  EXPECT_TRUE(results_.gTokki[2]->HanteiFk) << "the case on its base is checked";
}

TEST_F(ShearKeyRun, FailuresNameTheCaseAndTheCause) {
  design_.Tokki.IsTokki = 1;
  results_.gAnteiCount = 1;  // counted but never created
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcShearKeys(design_, results_, reason));
  EXPECT_NE(reason.find("突起の照査"), std::string::npos) << reason;
  EXPECT_NE(reason.find(std::to_string(kErrObjectMissing)), std::string::npos) << reason;

  // A key of no width fails its root section in the first case, and the step stops there.
  design_ = InputDesign{};
  results_ = CalculationResults{};
  design_.Tokki.IsTokki = 1;
  AddCase(kNormalState, 3.0, 300, 1.0, 100)->Title = "常時";
  AddCase(kSeismicState, 3.0, 300, 1.0, 100)->Title = "地震時";
  design_.Tokki.B = 0;
  reason.clear();
  EXPECT_FALSE(basCalcMain::CalcShearKeys(design_, results_, reason));
  EXPECT_NE(reason.find("突起の照査（常時）"), std::string::npos) << reason;
  EXPECT_NE(reason.find(std::to_string(kErrDivisionByZero)), std::string::npos) << reason;
  EXPECT_EQ(results_.gTokki[1]->Error, kErrDivisionByZero);
  EXPECT_EQ(results_.gTokki[2], nullptr) << "the step stops at the first failure";
}
