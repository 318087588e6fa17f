// The rules that decide which parts of a design are calculated: the earth-pressure method, the
// seismic cases and the toe slab, each at its boundary.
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

TEST(DesignRules, WedgeFormTenSliceSeismicStateAndLeverArmAtTheirTolerances) {
  // θ = atan(kh) in degrees against 0.001°: tan(0.001°) = 1.74533e-5.
  const struct {
    double kh;
    bool want;
  } wedges[] = {{0, false}, {1.7e-5, false}, {1.7454e-5, true}, {0.2, true}};
  for (const auto& c : wedges) EXPECT_EQ(WedgeSearchIsSeismic(c.kh), c.want) << "kh " << c.kh;

  CInpJyoken j;
  for (const auto& [kh, want] : {std::pair{0.005, false}, {0.0099, false}, {0.01, true}}) {
    j.KH = kh;
    EXPECT_EQ(TenSliceReportShowsSeismic(j), want) << "kH " << kh;
  }

  for (const auto& [p, want] :
       {std::pair{0.001, false}, {-0.001, false}, {0.0011, true}, {-0.0011, true}}) {
    EXPECT_EQ(ResultantHasLeverArm(p), want) << "force " << p;
  }
}
