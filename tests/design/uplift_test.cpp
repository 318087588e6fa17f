// Buoyancy along the base: the downward and upward water loads, their superposition and the net
// uplift with its moment about the toe.
#include "design/uplift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/pressure.h"
#include "design/calculation_results.h"

namespace {

// Intensities are γw times a depth, interpolated at the cuts and never rounded.
constexpr double kUnrounded = 1e-9;

struct Seg {
  double B, QL, QR;
};

void ExpectSegments(const colCalcLdQ& d, const std::vector<Seg>& want, const char* what) {
  ASSERT_EQ(d.Count(), static_cast<long>(want.size())) << what;
  for (long j = 1; j <= d.Count(); ++j) {
    const auto& w = want[j - 1];
    EXPECT_NEAR(d.Q(j)->B, w.B, kUnrounded) << what << " segment " << j;
    EXPECT_NEAR(d.Q(j)->QL, w.QL, kUnrounded) << what << " segment " << j;
    EXPECT_NEAR(d.Q(j)->QR, w.QR, kUnrounded) << what << " segment " << j;
  }
}

class CalcUplift : public ::testing::Test {
 protected:
  void SetUp() override {
    // The worked wall: footing 0.5 high, toe 0.5, batters 0.6 over 3 in front and behind, base
    // 0.5 + 0.6 + 0.5 − 0.6 = 1.0, front ground 1.0, γw 9.8; no water in the seismic state.
    auto& k = Keijyo();
    k.H1 = 0.5;
    k.H2 = 3.0;
    k.B1 = 0.5;
    k.B2 = 0.6;
    k.B3 = 0.5;
    k.B4 = 0.6;
    k.Hs = 1.0;
    k.Hwf = 1.5;
    k.Hwb = 2.0;
    design_.Zairyo.Gw = 9.8;
  }
  CInpKeijyo& Keijyo() { return design_.Keijyo; }
  const CCalcLd& Ld(int s) { return *results_.gCalcLd[s]; }
  const clsPressure& Up(int s) { return *results_.gUpPressure[s]; }
  void Run() {
    std::string reason;
    ASSERT_TRUE(basCalcMain::CalcUplift(design_, results_, reason)) << reason;
  }

  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcUplift, WorkedExampleDownwardUpwardAndNet) {
  // y0 = Hs = 1.0 (water above the front soil), x0 = 0.5·0.2 + 0.5 = 0.6, hf = 0.5, hb = 1.5,
  // dx1 = 0.1, dx2 = 0.3: "下向き" (0.6, −4.9, −4.9), (0.1, −4.9, 0); "上向き" (1.0, 14.7, 19.6),
  // (0.3, 14.7, 0). Both are cut at 0.6, 0.7 and 1.0 (the second padded to 1.3); the uplift at
  // 0.6 is 14.7 + 4.9·0.6 = 17.64 and at 0.7 18.13. Sum: (0.6, 9.8, 12.74), (0.1, 12.74, 18.13),
  // (0.3, 18.13, 19.6), (0.3, 14.7, 0), no change of sign.
  // Resultant from the heel: 2.21 at 1.1, 2.94 at 0.9 and 2.72 at 0.8, 0.91 at 0.667 and 0.64 at
  // 0.633, 3.82 at 0.4 and 2.94 at 0.2 → p = 16.18, M = 2.43 + 2.65 + 2.18 + 0.61 + 0.41 + 1.53
  // + 0.59 = 10.40, y = 10.40/16.18 = 0.643.
  Run();
  const auto& ld = Ld(kNormalState);
  ASSERT_EQ(ld.Error, 0);
  ASSERT_EQ(ld.Qi.Count(), 2);
  EXPECT_EQ(ld.Qi.Qi(1)->Key, "下向き");
  EXPECT_EQ(ld.Qi.Qi(2)->Key, "上向き");
  ExpectSegments(*ld.Qi.Qi("下向き"), {{0.6, -4.9, -4.9}, {0.1, -4.9, 0}, {0.3, 0, 0}, {0.3, 0, 0}},
                 "下向き after the cuts");
  ExpectSegments(*ld.Qi.Qi("上向き"),
                 {{0.6, 14.7, 17.64}, {0.1, 17.64, 18.13}, {0.3, 18.13, 19.6}, {0.3, 14.7, 0}},
                 "上向き after the cuts");
  ExpectSegments(ld.Qd,
                 {{0.6, 9.8, 12.74}, {0.1, 12.74, 18.13}, {0.3, 18.13, 19.6}, {0.3, 14.7, 0}},
                 "superposed");
  const auto& up = Up(kNormalState);
  ASSERT_EQ(up.Error, 0);
  EXPECT_DOUBLE_EQ(up.WU, 1.3);
  EXPECT_EQ(up.WL, 0);
  ASSERT_EQ(up.Qdi.Count(), 4);
  EXPECT_NEAR(up.Qdi.Item(1)->EU, 1.3, kUnrounded) << "the heel end comes first";
  EXPECT_NEAR(up.Qdi.Item(1)->PL, 14.7, kUnrounded) << "PL is the segment's left intensity";
  EXPECT_NEAR(up.p, 16.18, kUnrounded);
  EXPECT_NEAR(up.M, 10.40, kUnrounded);
  EXPECT_DOUBLE_EQ(up.y, 0.643);
}

TEST_F(CalcUplift, WithoutWaterBothLoadsAreOneZeroSegment) {
  // The seismic state of the fixture has no water at all.
  Run();
  const auto& ld = Ld(kSeismicState);
  ExpectSegments(*ld.Qi.Qi("下向き"), {{1.0, 0, 0}}, "下向き");
  ExpectSegments(*ld.Qi.Qi("上向き"), {{1.0, 0, 0}}, "上向き");
  EXPECT_EQ(Up(kSeismicState).p, 0);
  EXPECT_EQ(Up(kSeismicState).M, 0);
}

TEST_F(CalcUplift, WhereTheFrontWaterStands) {
  // The two water loads after padding and cutting, per front ground and water levels.
  const struct {
    double hs, hwf, hwb;
    std::vector<Seg> down, up;
    const char* catches;
  } cases[] = {
      // y0 = Hwf = 0.8, hf = 0; hb = 0.3, dx2 = 0.06: uplift 7.84 under the base and 2.94 → 0
      // under the back face; "下向き" is the zero segment over B, padded to 1.06.
      {1.0,
       0.8,
       0.8,
       {{1.0, 0, 0}, {0.06, 0, 0}},
       {{1.0, 7.84, 7.84}, {0.06, 2.94, 0}},
       "water inside the front soil (H1 < Hwf < Hs): no load from above"},
      // y0 = H1, x0 = B1 = 0.5, hf = 1.0, dx1 = 0.2; hb = 0 adds nothing beyond the heel. The
      // uplift 14.7 → 4.9 is cut at 0.5 (9.8) and 0.7 (9.8 − 4.9·0.2/0.5 = 7.84).
      {0,
       1.5,
       0.5,
       {{0.5, -9.8, -9.8}, {0.2, -9.8, 0}, {0.3, 0, 0}},
       {{0.5, 14.7, 9.8}, {0.2, 9.8, 7.84}, {0.3, 7.84, 4.9}},
       "no front soil: depth Hwf − H1 over the toe and the front face; back water at H1"},
      // y0 = Hs = 1.0, hf = 0.5 over x0 = 0.6 (the front face at Hs), as in the worked example.
      {1.0,
       1.5,
       0.5,
       {{0.6, -4.9, -4.9}, {0.1, -4.9, 0}, {0.3, 0, 0}},
       {{0.6, 14.7, 8.82}, {0.1, 8.82, 7.84}, {0.3, 7.84, 4.9}},
       "water above the front soil stands on it, measured to the front face at Hs"},
  };
  for (const auto& c : cases) {
    Keijyo().Hs = c.hs;
    Keijyo().Hwf = c.hwf;
    Keijyo().Hwb = c.hwb;
    Run();
    const auto& ld = Ld(kNormalState);
    ExpectSegments(*ld.Qi.Qi("下向き"), c.down, c.catches);
    ExpectSegments(*ld.Qi.Qi("上向き"), c.up, c.catches);
  }
}

TEST_F(CalcUplift, WaterStandingInFrontCanOutweighTheUplift) {
  // Toe 2.0, base 2.5, no front soil, front water 3.0, none behind: "下向き" (2.0, −24.5, −24.5),
  // (0.5, −24.5, 0); "上向き" (2.5, 29.4, 0). Sum (2.0, 4.9, −18.62), (0.5, −18.62, 0), split
  // where it crosses 0 at 9.8/23.52 = 0.417: net 1.02 − 14.74 − 4.66 = −18.38 kN, downward.
  Keijyo().B1 = 2.0;
  Keijyo().Hs = 0;
  Keijyo().Hwf = 3.0;
  Keijyo().Hwb = 0;
  Run();
  ExpectSegments(Ld(kNormalState).Qd, {{0.417, 4.9, 0}, {1.583, 0, -18.62}, {0.5, -18.62, 0}},
                 "superposed and split at the change of sign");
  EXPECT_NEAR(Up(kNormalState).p, -18.38, kUnrounded);
  EXPECT_LT(Up(kNormalState).p, 0.001) << "counts as no buoyancy";
}

TEST_F(CalcUplift, FrontWaterWithNothingToStandOnLeavesAnEmptyDownwardLoad) {
  // No toe (B1 0), a vertical front face (B2 0), no front soil, front water 1.5 above the base:
  // hf = 1.0 but x0 = dx1 = 0, so "下向き" gets no segment and is padded with zeros to the width
  // of "上向き". B = 1.0 − 0.6 = 0.4, hb = 1.5, dx2 = 0.3: "上向き" (0.4, 14.7, 19.6),
  // (0.3, 14.7, 0). Net: 3.92 at 0.267 and 2.94 at 0.133, 2.21 at 0.5 → p = 9.07,
  // M = 1.05 + 0.39 + 1.11 = 2.55.
  Keijyo().B1 = 0;
  Keijyo().B2 = 0;
  Keijyo().B3 = 1.0;
  Keijyo().Hs = 0;
  Run();
  const auto& ld = Ld(kNormalState);
  ASSERT_EQ(ld.Error, 0);
  ExpectSegments(*ld.Qi.Qi("下向き"), {{0.4, 0, 0}, {0.3, 0, 0}}, "下向き padded");
  ExpectSegments(ld.Qd, {{0.4, 14.7, 19.6}, {0.3, 14.7, 0}}, "superposed");
  EXPECT_NEAR(Up(kNormalState).p, 9.07, kUnrounded);
  EXPECT_NEAR(Up(kNormalState).M, 2.55, kUnrounded);
}

TEST_F(CalcUplift, AZeroWallHeightFailsTheStepVisibly) {
  Keijyo().H2 = 0;
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcUplift(design_, results_, reason));
  EXPECT_NE(reason.find("浮力"), std::string::npos) << reason;
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 11"), std::string::npos) << reason;
  EXPECT_EQ(results_.gUpPressure[kNormalState], nullptr)
      << "no net uplift may be read from a failed step";
}

}  // namespace
