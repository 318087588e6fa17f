// Passive resistance of the front soil: the layers split at the front water level, the seismic
// coefficient of each state, and the passive force on the wall between the base and Hs − D.
#include "design/front_passive.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/seismic_layers.h"
#include "earth_pressure/sp_distribution.h"

namespace {

class CalcFrontPassive : public ::testing::Test {
 protected:
  void SetUp() override {
    // Front soil φ 30, c 0, γ 18 wet, 19 saturated, 9 submerged; ground 2 m above the base and
    // D 1 m: the passive zone is 1 m high, dry.
    auto& z = design_.Zairyo;
    z.Faif = 30;
    z.Cf = 0;
    z.Gsf = 18;
    z.Gsatf = 19;
    z.Gsdf = 9;
    design_.Jyoken.D = 1;
    design_.Keijyo.Hs = 2;
  }
  const CSpCoulomb& Sp(int s) { return *results_.gSpCoulomb[s]; }
  const CKh& Kh(int s) { return *results_.gKh[s]; }
  void Run() {
    std::string reason;
    ASSERT_TRUE(basCalcMain::CalcFrontPassive(design_, results_, reason)) << reason;
  }

  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcFrontPassive, DryZoneInBothStates) {
  // Normal: Kp = cos²30°/(1 − sin 30°)² = 3; 1 m of γ 18: 0 at the top, 54 at the base,
  // Ph = ½·54 = 27 at 1/3 → My = 27·0.333 = 8.99.
  // Seismic kH 0.2: θ = atan 0.2 = 11.31°, Kp 2.6291 (Mononobe-Okabe); 18·2.6291 = 47.32 at the
  // base, Ph = 23.66.
  design_.Jyoken.KH = 0.2;
  Run();
  ASSERT_EQ(Sp(kNormalState).Error, 0);
  ASSERT_EQ(Sp(kNormalState).Jiban.Count(), 1);
  EXPECT_DOUBLE_EQ(Sp(kNormalState).Jiban.Item(1)->KaL, 3.0);
  EXPECT_DOUBLE_EQ(Sp(kNormalState).Ph, 27);
  EXPECT_DOUBLE_EQ(Sp(kNormalState).My, 8.99);
  EXPECT_EQ(Sp(kNormalState).Pv, 0);
  EXPECT_EQ(Sp(kNormalState).Mx, 0);
  EXPECT_EQ(Sp(kNormalState).Jiban.Item(1)->KhU, 0)
      << "the normal state has no seismic coefficient";
  ASSERT_EQ(Sp(kSeismicState).Error, 0);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->KhU, 0.2);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->TU, 11.31);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->KaL, 2.6291);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->PaL, 47.32);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Ph, 23.66);
  EXPECT_DOUBLE_EQ(Kh(kSeismicState).KH, 0.2);
  EXPECT_DOUBLE_EQ(Kh(kNormalState).KH, 0);
}

TEST_F(CalcFrontPassive, NoZoneWhenTheGroundIsNoDeeperThanD) {
  const double grounds[] = {1.0, 0.5, 0};
  for (double hs : grounds) {
    design_.Keijyo.Hs = hs;
    design_.Jyoken.KH = 0.2;
    Run();
    for (int s : {kNormalState, kSeismicState}) {
      EXPECT_EQ(Sp(s).Error, 0) << "Hs " << hs;
      EXPECT_EQ(Sp(s).Ph, 0) << "Hs " << hs;
      EXPECT_EQ(Sp(s).My, 0) << "Hs " << hs;
      EXPECT_EQ(Sp(s).ELWU, 0) << "Hs " << hs;
    }
  }
}

TEST_F(CalcFrontPassive, WaterLevelSplitsTheZone) {
  // Ground 3, D 1: zone 2 m; water at 1 m splits it into 1 m wet (γ 18) over 1 m submerged.
  // Kp 3: wet layer 0 → 54; submerged layer from 54 to (18 + γ')·3. With γ' = 9 given:
  // 81, Ph = 27 + 27 + 40.5 = 94.5. With no submerged weight given, γsat − 10 = 20 − 10 = 10
  // (a fixed 10 kN/m3, not γw 9.8): 84, Ph = 27 + 27 + 42 = 96.
  const struct {
    double gsatf, gsdf, gs3, paL, ph;
    const char* catches;
  } cases[] = {
      {19, 9, 9, 81, 94.5, "the given submerged weight below the water"},
      {20, 0, 10, 84, 96, "no submerged weight given: saturated less a fixed 10"},
  };
  for (const auto& c : cases) {
    design_.Keijyo.Hs = 3;
    design_.Keijyo.Hwf = 1;
    design_.Zairyo.Gw = 9.8;
    design_.Zairyo.Gsatf = c.gsatf;
    design_.Zairyo.Gsdf = c.gsdf;
    Run();
    const auto& sp = Sp(kNormalState);
    ASSERT_EQ(sp.Jiban.Count(), 2) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->EU, 2) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(1)->Gs, 18) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->EU, 1) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->Gs, c.gs3) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaU, 54) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Jiban.Item(2)->PaL, c.paL) << c.catches;
    EXPECT_DOUBLE_EQ(sp.Ph, c.ph) << c.catches;
  }
}

TEST_F(CalcFrontPassive, EachStateSplitsAtItsOwnWaterLevelAndOnlyTheSeismicCarriesKH) {
  // Zone 2 m (ground 3, D 1). Normal water at 1 m splits it; seismic water at 0 leaves one dry
  // layer. kH 0.2 goes into every seismic layer (top and bottom), never into a normal one.
  design_.Keijyo.Hs = 3;
  design_.Keijyo.Hwf = 1;
  design_.Keijyo.Hwfe = 0;
  design_.Jyoken.KH = 0.2;
  Run();
  ASSERT_EQ(Sp(kNormalState).Jiban.Count(), 2) << "the normal state's Hwf splits the zone";
  ASSERT_EQ(Sp(kSeismicState).Jiban.Count(), 1) << "the seismic state's Hwfe (0) does not";
  for (long i = 1; i <= 2; ++i) {
    EXPECT_EQ(Sp(kNormalState).Jiban.Item(i)->KhU, 0) << "normal layer " << i;
    EXPECT_EQ(Sp(kNormalState).Jiban.Item(i)->KhL, 0) << "normal layer " << i;
  }
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->KhU, 0.2);
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->KhL, 0.2);

  // The other way round: seismic water at 1 m splits the seismic zone, both parts with kH.
  design_.Keijyo.Hwf = 0;
  design_.Keijyo.Hwfe = 1;
  Run();
  ASSERT_EQ(Sp(kNormalState).Jiban.Count(), 1);
  ASSERT_EQ(Sp(kSeismicState).Jiban.Count(), 2);
  for (long i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(i)->KhU, 0.2) << "seismic layer " << i;
    EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(i)->KhL, 0.2) << "seismic layer " << i;
  }
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(1)->Gs, 18) << "wet above the water";
  EXPECT_DOUBLE_EQ(Sp(kSeismicState).Jiban.Item(2)->Gs, 9) << "submerged below it";
}

TEST_F(CalcFrontPassive, ComputedAlsoWhenTheCasesIgnoreIt) {
  design_.Jyoken.IsPp = 1;
  Run();
  EXPECT_DOUBLE_EQ(Sp(kNormalState).Ph, 27);
}

TEST_F(CalcFrontPassive, AFailedLayerCalculationFailsTheStep) {
  design_.Zairyo.Gsf = 1e308;  // the layer weight γ·H overflows
  design_.Keijyo.Hs = 3;
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcFrontPassive(design_, results_, reason));
  EXPECT_NE(reason.find("受働土圧"), std::string::npos) << reason;
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 6"), std::string::npos) << reason;
  EXPECT_EQ(results_.gSpCoulomb[kNormalState], nullptr)
      << "no passive force may be read from a failed step";
}

}  // namespace
