// CKh: splitting the soil column at the water level, the unit weight in use, the weights and water
// pressures, and the seismic coefficient by each formula.
#include "earth_pressure/seismic_layers.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace {
// The front soil as the design calculation gives it: one layer from the top down to the base.
CKh FrontSoil(double top, double RWL, double Gsd = 9) {
  CKh kh;
  kh.KH = 0.2;
  kh.Gw = 9.8;
  kh.RWL = RWL;
  kh.Jiban.Add(clsKhJiban::Make(1, top, top, 18, 19, Gsd));
  return kh;
}
}  // namespace

TEST(Kh, SplitsAtTheWaterLevelWithoutMovingTheBottom) {
  // Water 1.544 m below the top of a 3 m layer (RWL 1.456): parts of 1.544 m and 1.456 m that add
  // up to 3 m, the lower one ending at the base as the layer did, both numbered 1.
  auto kh = FrontSoil(3, 1.456);
  kh.Calc();
  ASSERT_EQ(kh.Error, 0);
  ASSERT_EQ(kh.Jiban.Count(), 2);
  const auto up = kh.Jiban.Item(1);
  const auto low = kh.Jiban.Item(2);
  EXPECT_DOUBLE_EQ(up->EU, 3);
  EXPECT_DOUBLE_EQ(up->EL, 1.456);
  EXPECT_DOUBLE_EQ(up->H, 1.544);
  EXPECT_DOUBLE_EQ(low->EU, 1.456);
  EXPECT_DOUBLE_EQ(low->H, 1.456);
  EXPECT_DOUBLE_EQ(low->EL, 0) << "the column bottom stays at the base";
  EXPECT_DOUBLE_EQ(up->H + low->H, 3);
  EXPECT_EQ(up->No, 1);
  EXPECT_EQ(low->No, 1);

  // Above the water: dry, wet unit weight 18. Below: 1.456 m of water at the bottom,
  // 1.456 × 9.8 = 14.2688 → 14.27 kN/m2, the given submerged 9 kN/m3.
  EXPECT_DOUBLE_EQ(up->HwU, 0);
  EXPECT_DOUBLE_EQ(up->HwL, 0);
  EXPECT_DOUBLE_EQ(up->Gs3, 18);
  EXPECT_DOUBLE_EQ(up->Gs1Hi, 27.79);  // 18 × 1.544 = 27.792
  EXPECT_DOUBLE_EQ(low->HwU, 0);
  EXPECT_DOUBLE_EQ(low->HwL, 1.456);
  EXPECT_DOUBLE_EQ(low->GwHL, 14.27);
  EXPECT_DOUBLE_EQ(low->Gs3, 9);
  EXPECT_DOUBLE_EQ(low->Gs3Hi, 13.10);  // 9 × 1.456 = 13.104
  // With buoyancy a fixed 10 kN/m3: (19 − 10) × 1.456 = 13.104 → 13.10, not (19 − 9.8) × 1.456.
  EXPECT_DOUBLE_EQ(low->Gs22Hi, 13.10);
  EXPECT_DOUBLE_EQ(low->Gs2Hi, 27.66);  // 19 × 1.456 = 27.664
}

TEST(Kh, WaterLevelsThatSplitNothing) {
  const struct {
    double RWL;
    double Gsd;
    double wantGs3;
    double wantHwL;
    const char* catches;
  } cases[] = {
      {3.5, 9, 9, 3.5, "water above the top: all submerged, the given unit weight"},
      {3.0, 0, 9, 3.0, "water at the top, none given: saturated 19 less a fixed 10"},
      {0.0, 9, 18, 0, "water at the bottom: all dry, wet unit weight"},
      {-1, 9, 18, 0, "water below the bottom: no negative depth"},
      {2.996, 9, 9, 2.996, "4 mm below the top rounds to an upper part of 0.00 m"},
      {0.0008, 9, 18, 0.0008,
       "0.8 mm above the bottom: no lower part, and so little water counts as dry"},
  };
  for (const auto& c : cases) {
    auto kh = FrontSoil(3, c.RWL, c.Gsd);
    kh.Calc();
    ASSERT_EQ(kh.Error, 0) << c.catches;
    ASSERT_EQ(kh.Jiban.Count(), 1) << c.catches;
    const auto j = kh.Jiban.Item(1);
    EXPECT_DOUBLE_EQ(j->H, 3) << c.catches;
    EXPECT_DOUBLE_EQ(j->Gs3, c.wantGs3) << c.catches;
    EXPECT_DOUBLE_EQ(j->HwL, c.wantHwL) << c.catches;
    EXPECT_DOUBLE_EQ(j->KhU, 0.2) << c.catches;
  }
}

TEST(Kh, LayerWithoutThicknessIsNeverSplit) {
  // Front ground no higher than D: a 0 m layer at the base, water 0.5 m above it.
  auto kh = FrontSoil(0, 0.5);
  kh.Calc();
  ASSERT_EQ(kh.Error, 0);
  ASSERT_EQ(kh.Jiban.Count(), 1);
  const auto j = kh.Jiban.Item(1);
  EXPECT_DOUBLE_EQ(j->HwU, 0.5);
  EXPECT_DOUBLE_EQ(j->GwHU, 4.9);  // 0.5 × 9.8
  EXPECT_DOUBLE_EQ(j->Gs3, 9);
  EXPECT_DOUBLE_EQ(j->Gs3Hi, 0);
  EXPECT_DOUBLE_EQ(j->KhU, 0.2);
  EXPECT_DOUBLE_EQ(j->KhL, 0.2);
}

TEST(Kh, FurtherElevationsSplitTheListAsLeftByTheWaterLevel) {
  // Water at 1.5 splits 3 → 0; then 2.25 splits the upper part and 0.5 the lower.
  auto kh = FrontSoil(3, 1.5);
  kh.AddEL.Add(clsKhAddEL{2.25});
  kh.AddEL.Add(clsKhAddEL{0.5});
  kh.Calc();
  ASSERT_EQ(kh.Jiban.Count(), 4);
  const double tops[] = {3, 2.25, 1.5, 0.5};
  const double thick[] = {0.75, 0.75, 1, 0.5};
  for (long i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(kh.Jiban.Item(i)->EU, tops[i - 1]) << i;
    EXPECT_DOUBLE_EQ(kh.Jiban.Item(i)->H, thick[i - 1]) << i;
  }
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(4)->EL, 0);
}

TEST(Kh, SikiZeroGivesKhEverywhere) {
  for (double KH : {0.0, 0.25}) {
    auto kh = FrontSoil(3, 1.456);
    kh.KH = KH;
    kh.Calc();
    for (const auto& j : kh.Jiban) {
      EXPECT_DOUBLE_EQ(j->KhU, KH);
      EXPECT_DOUBLE_EQ(j->KhL, KH);
    }
  }
}

TEST(Kh, SikiOneRaisesKhBelowTheWaterByTheStressRatio) {
  // Dry 5 → 3 (Gs1 18: 36 kN/m2 = GtHi), submerged 3 → 1.5 and 1.5 → 0 (Gs2 20: 30 saturated,
  // (20 − 10)·1.5 = 15 buoyant each), Q 10, kH 0.2:
  //   layer 2: (2·(0 + 36 + 10) + 30) / (2·(0 + 36 + 10) + 15) = 122/107 → 0.2280 → 0.23
  //   layer 3: (2·(30 + 46) + 30) / (2·(15 + 46) + 15) = 182/137 → 0.2657 → 0.27
  CKh kh;
  kh.Siki(1);
  kh.KH = 0.2;
  kh.Q = 10;
  kh.RWL = 3;
  kh.Jiban.Add(clsKhJiban::Make(1, 5, 2, 18, 20, 0));
  kh.Jiban.Add(clsKhJiban::Make(2, 3, 1.5, 18, 20, 0));
  kh.Jiban.Add(clsKhJiban::Make(3, 1.5, 1.5, 18, 20, 0));
  kh.Calc();
  ASSERT_EQ(kh.Error, 0);
  ASSERT_EQ(kh.Jiban.Count(), 3) << "a water level on a layer boundary splits nothing";
  EXPECT_DOUBLE_EQ(kh.GtHi, 36);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(1)->KhU, 0.2);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(2)->KhU, 0.23);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(3)->KhL, 0.27);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(3)->GHj, 30);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(3)->GHj2, 15);
}

TEST(Kh, SikiTwoAndTheTopAtTheWaterLevel) {
  // Below the water 20 / (20 − 10) · 0.2 = 0.4; with RWLKh 2 the layer whose top is at the water
  // level keeps kH at its top only.
  for (long RWLKh : {0L, 1L, 2L}) {
    CKh kh;
    kh.Siki(2);
    kh.KH = 0.2;
    kh.RWL = 3;
    kh.RWLKh = RWLKh;
    kh.Jiban.Add(clsKhJiban::Make(1, 5, 2, 18, 20, 0));
    kh.Jiban.Add(clsKhJiban::Make(2, 3, 3, 18, 20, 0));
    kh.Calc();
    ASSERT_EQ(kh.Error, 0);
    EXPECT_DOUBLE_EQ(kh.Jiban.Item(1)->KhL, 0.2);
    EXPECT_DOUBLE_EQ(kh.Jiban.Item(2)->KhU, RWLKh == 2 ? 0.2 : 0.4) << "RWLKh " << RWLKh;
    EXPECT_DOUBLE_EQ(kh.Jiban.Item(2)->KhL, 0.4);
  }
}

TEST(Kh, SikiTwoWithSaturatedWeightOfWaterFails) {
  // Gs2 = 10: Gs2 / (Gs2 − 10) divides by zero. No coefficient may look valid afterwards.
  auto kh = FrontSoil(3, 1.5);
  kh.Siki(2);
  kh.Jiban.Item(1)->Gs2 = 10;
  kh.Calc();
  EXPECT_EQ(kh.Error, kErrDivisionByZero);
  for (const auto& j : kh.Jiban) {
    EXPECT_DOUBLE_EQ(j->KhU, 0);
    EXPECT_DOUBLE_EQ(j->GwHL, 0);
  }
}

TEST(Kh, SikiOneWithoutEffectiveStressFails) {
  // All submerged, Gs2 = 10, no dry layer and no surcharge: the effective stress at mid-layer,
  // 2·(0 + 0 + 0) + (10 − 10)·3 = 0, divides the ratio.
  auto kh = FrontSoil(3, 4);
  kh.Siki(1);
  kh.Jiban.Item(1)->Gs2 = 10;
  kh.Calc();
  EXPECT_EQ(kh.Error, kErrDivisionByZero);
  EXPECT_DOUBLE_EQ(kh.Jiban.Item(1)->KhU, 0);
}

TEST(Kh, LayerDerivesItsBottomOnce) {
  colKhJiban col;
  const auto j = col.Add(clsKhJiban::Make(2, 3.0, 1.2, 18, 19, 9));
  EXPECT_DOUBLE_EQ(j->EL, 1.8);
  j->H = 2;
  EXPECT_DOUBLE_EQ(col.Item(1)->EL, 1.8);
  EXPECT_DOUBLE_EQ(j->Gs1, 18);
  EXPECT_DOUBLE_EQ(j->Gs2, 19);
  EXPECT_DOUBLE_EQ(j->Gs3, 9);
}

TEST(Kh, SikiKeepsItsValueWhenSetOutOfRange) {
  CKh kh;
  EXPECT_EQ(kh.Siki(), 0);
  kh.Siki(2);
  kh.Siki(3);
  EXPECT_EQ(kh.Siki(), 2);
  kh.Siki(-1);
  EXPECT_EQ(kh.Siki(), 2);
}
