// clsSpAnt and clsSpInp: layer stresses and intensities, the clipped resultant, its components
// on an inclined surface, and a failing resultant reported as the distribution's own failure.
#include "earth_pressure/sp_distribution.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {
// A layer for the distributions: only EU, H and Gs matter here.
clsSpJiban Layer(double EU, double H, double Gs = 18) {
  return clsSpJiban::Make({.No = 1, .EU = EU, .H = H, .Gs = Gs, .Fai = 30});
}

// Q 10 on one 5 m layer of 18 kN/m3 with Ka 0.3 at both ends, resultant over [0, 5], B 3, δ 20°.
clsSpAnt OneLayerAnt(double Jei) {
  clsSpAnt sp;
  sp.Q = 10;
  sp.ELGL = 5;
  sp.ELCL = 0;
  sp.B = 3;
  sp.Jei = Jei;
  sp.Delta = 20;
  auto j = sp.Jiban.Add(Layer(5, 5));
  j->KaU = 0.3;
  j->KaL = 0.3;
  return sp;
}
}  // namespace

TEST(SpAnt, OneLayerUnderSurcharge) {
  // σ: 10 at the top, 10 + 18·5 = 100 at the bottom; × 0.3 gives 3 and 30 kN/m2.
  // Parts: 5·3/2 = 7.50 at 10/3 = 3.333 (25.00); 5·30/2 = 75.00 at 5/3 = 1.667 (75 × 1.667 =
  // 125.025 → 125.03). Ph = 82.50, My = 150.03, y = 150.03 / 82.5 = 1.8185 → 1.819.
  // Pv = 82.5·tan 20° = 82.5 × 0.3639702343 = 30.0275443 (not rounded), X = B = 3, Mx = 3·Pv.
  auto sp = OneLayerAnt(0);
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  const auto j = sp.Jiban.Item(1);
  EXPECT_DOUBLE_EQ(j->GH, 90);
  EXPECT_DOUBLE_EQ(j->GHU, 10);
  EXPECT_DOUBLE_EQ(j->GHL, 100);
  EXPECT_DOUBLE_EQ(j->PaU, 3);
  EXPECT_DOUBLE_EQ(j->PaL, 30);
  EXPECT_DOUBLE_EQ(j->PU, 3);
  EXPECT_DOUBLE_EQ(j->PL, 30);
  ASSERT_EQ(sp.Pressure.Detail.Count(), 2);
  EXPECT_DOUBLE_EQ(sp.Pressure.Detail.Item(1)->Mi, 25.00);
  EXPECT_DOUBLE_EQ(sp.Pressure.Detail.Item(2)->Yi, 1.667);
  EXPECT_DOUBLE_EQ(sp.Pressure.Detail.Item(2)->Mi, 125.03);
  EXPECT_DOUBLE_EQ(sp.Ph, 82.50);
  EXPECT_DOUBLE_EQ(sp.y, 1.819);
  EXPECT_DOUBLE_EQ(sp.My, 150.03);
  // Hand values to 10 digits; the results themselves are unrounded.
  EXPECT_NEAR(sp.Pv, 30.0275443312, 1e-9);
  EXPECT_DOUBLE_EQ(sp.X, 3);
  EXPECT_NEAR(sp.Mx, 90.0826329937, 1e-9);
}

TEST(SpAnt, SurfaceLeaningBackShiftsThePointOfAction) {
  // α = −10°: α + δ = 10°, Pv = 82.5·tan 10° = 82.5 × 0.1763269807 = 14.5469759;
  // X = 3 − tan(−10°)·1.819 = 3.3207387780; Mx = Pv·X = 48.3067070.
  auto sp = OneLayerAnt(-10);
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Ph, 82.50);
  EXPECT_NEAR(sp.Pv, 14.5469759104, 1e-9);
  EXPECT_NEAR(sp.X, 3.3207387780, 1e-9);
  EXPECT_NEAR(sp.Mx, 48.3067070075, 1e-9);
}

TEST(SpAnt, NoFrictionOnAVerticalFaceHasNoVerticalComponent) {
  auto sp = OneLayerAnt(0);
  sp.Delta = 0;
  sp.Calc();
  EXPECT_DOUBLE_EQ(sp.Ph, 82.50);
  EXPECT_DOUBLE_EQ(sp.Pv, 0);
  EXPECT_DOUBLE_EQ(sp.Mx, 0);
}

TEST(SpAnt, NoLayersGiveAnEmptyResultant) {
  clsSpAnt sp;
  sp.ELGL = 5;
  sp.B = 2.5;
  sp.Jei = 10;
  sp.Delta = 20;
  sp.Calc();
  EXPECT_EQ(sp.Error, 0);
  ASSERT_EQ(sp.Pressure.Qdo.Count(), 1);
  EXPECT_DOUBLE_EQ(sp.Pressure.Qdo.Item(1)->H, 5);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.y, 0);
  EXPECT_DOUBLE_EQ(sp.My, 0);
  EXPECT_DOUBLE_EQ(sp.Pv, 0);
  EXPECT_DOUBLE_EQ(sp.X, 2.5);
  EXPECT_DOUBLE_EQ(sp.Mx, 0);
}

TEST(SpAnt, StressRunsOnInListOrderThinLayersWeighGapsDoNot) {
  // Layer 1: 0.001 m of 1000 kN/m3 = 1 kN/m2, no segment. Layer 2 from 4.999 to 3.999 (20 kN/m3):
  // σ 1 → 21. Layer 3 from 3 to 2 after a gap: σ 21 → 41, the gap adds nothing. Ka 0.5.
  clsSpAnt sp;
  sp.ELGL = 5;
  sp.Jiban.Add(Layer(5, 0.001, 1000));
  sp.Jiban.Add(Layer(4.999, 1, 20));
  sp.Jiban.Add(Layer(3, 1, 20));
  for (const auto& j : sp.Jiban) j->KaU = j->KaL = 0.5;
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->GHU, 1);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaU, 0.5);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(3)->GHU, 21);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(3)->GHL, 41);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(3)->PaL, 20.5);
  EXPECT_EQ(sp.Pressure.Qdi.Count(), 2) << "the thin layer adds no segment";
  // (0.5 + 10.5)/2 + (10.5 + 20.5)/2 = 5.5 + 15.5 = 21 kN/m.
  EXPECT_DOUBLE_EQ(sp.Ph, 21);
}

TEST(SpAnt, LayersOutOfElevationOrderAreTakenInListOrder) {
  // The layer 3 → 2 is listed before the layer 5 → 4 (20 kN/m3, Ka 0.5, Q 0): σ runs 0 → 20 through
  // the first listed, 20 → 40 through the second, whatever their elevations.
  clsSpAnt sp;
  sp.ELGL = 5;
  sp.Jiban.Add(Layer(3, 1, 20));
  sp.Jiban.Add(Layer(5, 1, 20));
  for (const auto& j : sp.Jiban) j->KaU = j->KaL = 0.5;
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaU, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaL, 10);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->GHU, 20);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaU, 10);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaL, 20);
}

TEST(SpJiban, MakeDerivesTheBottomOnceAndKeepsTheDefaultsOfTheResults) {
  // EU 3.0, H 1.2: EL 1.8; a later change of H does not move EL; nothing computed yet.
  colSpJiban col;
  const auto j = col.Add(clsSpJiban::Make({.No = 4,
                                           .EU = 3.0,
                                           .H = 1.2,
                                           .Gs = 19,
                                           .Fai = 35,
                                           .CU = 5,
                                           .CL = 6,
                                           .KhU = 0.1,
                                           .KhL = 0.2}));
  EXPECT_DOUBLE_EQ(j->EL, 1.8);
  j->H = 2;
  EXPECT_DOUBLE_EQ(col.Item(1)->EL, 1.8);
  EXPECT_EQ(j->No, 4);
  EXPECT_DOUBLE_EQ(j->Fai, 35);
  EXPECT_DOUBLE_EQ(j->KhL, 0.2);
  EXPECT_DOUBLE_EQ(j->GH, 0);
  EXPECT_DOUBLE_EQ(j->PaL, 0);
  const clsSpJiban fresh;
  EXPECT_DOUBLE_EQ(fresh.EL, -100);
  EXPECT_DOUBLE_EQ(fresh.H, 100);
  EXPECT_DOUBLE_EQ(fresh.Gs, 18);
  EXPECT_DOUBLE_EQ(fresh.Fai, 30);
}

TEST(SpAnt, FailingResultantIsTheDistributionsFailure) {
  // σ·Ka = 1e308 kN/m2: the resultant cannot round its force. The previous run's Ph must not be
  // handed on as this run's result.
  auto sp = OneLayerAnt(0);
  sp.Calc();
  ASSERT_DOUBLE_EQ(sp.Ph, 82.5);
  sp.Q = 1e308;
  sp.Jiban.Item(1)->KaU = 1;
  sp.Jiban.Item(1)->KaL = 1;
  sp.Calc();
  EXPECT_EQ(sp.Pressure.Error, kErrOverflow);
  EXPECT_EQ(sp.Error, kErrOverflow);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.My, 0);
  EXPECT_DOUBLE_EQ(sp.Pv, 0);
  EXPECT_DOUBLE_EQ(sp.Mx, 0);
  EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->PaL, 0) << "no half-finished layer values";
}

TEST(SpInp, TakesTheGivenIntensitiesAndIgnoresTheSurcharge) {
  // 3 → 30 kN/m2 over 5 m as given: the same resultant as the clsSpAnt example, whatever Q.
  for (double Q : {0.0, 50.0}) {
    clsSpInp sp;
    sp.Q = Q;
    sp.ELGL = 5;
    sp.B = 3;
    sp.Delta = 20;
    auto j = sp.Jiban.Add(Layer(5, 5));
    j->PaU = 3;
    j->PaL = 30;
    sp.Calc();
    ASSERT_EQ(sp.Error, 0);
    EXPECT_DOUBLE_EQ(sp.Ph, 82.50) << "Q " << Q;
    EXPECT_DOUBLE_EQ(sp.y, 1.819) << "Q " << Q;
    EXPECT_DOUBLE_EQ(sp.My, 150.03) << "Q " << Q;
    EXPECT_NEAR(sp.Pv, 30.0275443312, 1e-9) << "Q " << Q;
    EXPECT_DOUBLE_EQ(j->GHU, 0) << "writes nothing into the layers";
  }
}

TEST(SpInp, LayersBeyondTheBoundsAreClippedByTheResultant) {
  // 0 at 6 → 60 at 0, resultant over [1, 5]: 10 → 50 there. 4·10/2 = 20 at 2.667 (53.34),
  // 4·50/2 = 100 at 1.333 (133.30): Ph 120, My 186.64, y = 1.5553 → 1.555.
  clsSpInp sp;
  sp.ELGL = 5;
  sp.ELCL = 1;
  auto j = sp.Jiban.Add(Layer(6, 6));
  j->PaU = 0;
  j->PaL = 60;
  sp.Calc();
  ASSERT_EQ(sp.Error, 0);
  EXPECT_DOUBLE_EQ(j->PaL, 60) << "the layer keeps its unclipped intensity";
  EXPECT_DOUBLE_EQ(sp.Ph, 120);
  EXPECT_DOUBLE_EQ(sp.My, 186.64);
  EXPECT_DOUBLE_EQ(sp.y, 1.555);
}

TEST(SpInp, FailingResultantIsTheDistributionsFailure) {
  clsSpInp sp;
  sp.ELGL = 5;
  sp.Delta = 20;
  auto j = sp.Jiban.Add(Layer(5, 5));
  j->PaU = 3;
  j->PaL = 30;
  sp.Calc();
  ASSERT_DOUBLE_EQ(sp.Ph, 82.5);
  j->PaL = 1e308;
  sp.Calc();
  EXPECT_EQ(sp.Error, kErrOverflow);
  EXPECT_DOUBLE_EQ(sp.Ph, 0);
  EXPECT_DOUBLE_EQ(sp.y, 0);
  EXPECT_DOUBLE_EQ(sp.My, 0);
  EXPECT_DOUBLE_EQ(sp.Pv, 0);
  EXPECT_DOUBLE_EQ(j->PaL, 1e308) << "the given intensities are input, not results";
}
