// The rules that decide which parts of a design are calculated: the earth-pressure method and the
// inputs it takes, the seismic cases, the passive resistance and the toe slab, each at its
// boundary.
#include "core/design_rules.h"

#include <gtest/gtest.h>

TEST(SpMethodDispatch, ChoosesByMethodThenBunpu) {
  using M = EarthPressureMethod;
  const struct {
    long method, bunpu;
    M want;
    const char* catches;
  } cases[] = {
      {1, 1, M::TrialWedge, "triangular"},
      {1, 2, M::TrialWedge, "trapezoidal: still the trial wedge"},
      {1, 3, M::TenSlices, "Bunpu above 2"},
      {1, 4, M::TenSlices, "any Bunpu above 2, not only 3"},
      {1, 0, M::TrialWedge, "Bunpu not above 2"},
      {2, 3, M::UserDistribution, "the user distribution whatever Bunpu"},
      {0, 1, M::UserDistribution, "any Method but 1"},
  };
  for (const auto& c : cases) {
    CInpSpMethod m;
    m.Method = c.method;
    m.Bunpu = c.bunpu;
    EXPECT_EQ(SpMethodDispatch(m), c.want) << c.catches;
  }
}

TEST(DesignRules, SeismicCasesAndToeSlabNeedMoreThanThePresenceTolerance) {
  CInpJyoken j;
  for (const auto& [kh, want] : {std::pair{0.0, false}, {0.001, false}, {0.0011, true}}) {
    j.KH = kh;
    EXPECT_EQ(HasSeismicCases(j), want) << "kH " << kh;
  }
  const struct {
    double H1, B1;
    bool want;
  } slabs[] = {{0.5, 1.0, true}, {0.001, 1.0, false}, {0.5, 0.001, false}, {0.0011, 0.0011, true}};
  for (const auto& c : slabs) {
    CInpKeijyo k;
    k.H1 = c.H1;
    k.B1 = c.B1;
    EXPECT_EQ(HasToeSlab(k), c.want) << "H1 " << c.H1 << ", B1 " << c.B1;
  }
}

TEST(DesignRules, PassiveResistanceNeedsToBeConsideredAndAZoneDeeperThanTheTolerance) {
  CInpJyoken j;
  for (const auto& [isPp, want] : {std::pair{1L, false}, {2L, true}, {0L, true}}) {
    j.IsPp = isPp;
    EXPECT_EQ(PassiveResistanceConsidered(j), want) << "IsPp " << isPp;
  }
  const struct {
    double Hs, D;
    bool want;
    const char* catches;
  } zones[] = {
      {0.0011, 0, true, "just above the tolerance"},
      {0.001, 0, false, "exactly the tolerance is no depth"},
      {0.0009, 0, false, "below the tolerance"},
      {0, 0.5, false, "no front ground: the zone would start above it"},
      {1.0, 1.0, false, "the ignored depth takes all the front ground"},
      {1.5, 1.0, true, "0.5 m of front soil resists"},
  };
  for (const auto& c : zones) {
    CInpKeijyo k;
    k.Hs = c.Hs;
    j.D = c.D;
    EXPECT_EQ(PassiveZoneHasDepth(j, k), c.want) << c.catches;
  }
}

TEST(DesignRules, PeCutSlopeAndBunpuActOnlyInTheTrialWedgeMethods) {
  const struct {
    long method, bunpu, pe, kirido;
    bool asNormal, cutSlope, withSurcharge;
    const char* catches;
  } cases[] = {
      {1, 1, 1, 1, true, true, false, "trial wedge, triangular: Pe and the cut slope act"},
      {1, 2, 0, 0, false, false, true, "trapezoidal: the surcharge enters the coefficient"},
      {1, 3, 1, 2, true, true, true, "ten slices: any KiridoSW but 0 is a cut slope"},
      {2, 1, 1, 1, false, false, false, "user distribution: neither Pe nor the cut slope"},
      {1, 1, 2, 0, false, false, false, "only Pe 1 reuses the normal state"},
  };
  for (const auto& c : cases) {
    CInpSpMethod m;
    m.Method = c.method;
    m.Bunpu = c.bunpu;
    m.Pe = c.pe;
    m.KiridoSW = c.kirido;
    EXPECT_EQ(SeismicEarthPressureAsNormal(m), c.asNormal) << c.catches;
    EXPECT_EQ(CutSlopeConsidered(m), c.cutSlope) << c.catches;
    if (c.method == 1) {
      EXPECT_EQ(CoefficientIncludesSurcharge(m), c.withSurcharge) << c.catches;
    }
  }
}
