// The user-distribution drivers: the entered rows as layers, the stem's cut at H1 and its
// horizontal reference, and their failures.
#include "earth_pressure/user_distribution_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "earth_pressure/sp_distribution.h"

namespace {

// A design with the user distribution, and the arrays the drivers fill.
class UserDistributionDriver : public ::testing::Test {
 protected:
  void SetUp() override { design_.SpMethod.Method = 2; }

  bool Wall(std::string& reason) {
    return basCalcSpInp::CalcSpInp(design_, results_.gSpInp, reason);
  }
  bool Stem(std::string& reason) {
    return basCalcTateSpInp::CalcTateSpInp(design_, results_.gTateSpInp, reason);
  }
  bool Wall() { return Wall(reason_); }
  bool Stem() { return Stem(reason_); }

  void AddRow(int state, double H, double PU, double PL) {
    clsInpSpPa row;
    row.H = H;
    row.PU = PU;
    row.PL = PL;
    design_.Sp[state].Pa.Add(row);
  }

  InputDesign design_;
  std::string reason_;
  // The arrays the drivers fill, under the names of the calculation's results.
  struct {
    ByLoadState<clsSpInp> gSpInp;
    ByLoadState<clsSpInp> gTateSpInp;
  } results_;
};

}  // namespace

TEST_F(UserDistributionDriver, TakesTheEnteredRowsDownToTheBase) {
  // One row 3 m thick from 10 to 40 kN/m2 on a vertical surface with δ 15°, 2.5 from the toe:
  //   rows (1, 10, 0, 3, 15.00, 2.000, 30.00) and (2, 40, 0, 3, 60.00, 1.000, 60.00):
  //   Ph = 75.00, My = 90.00, y = 1.200; Pv = tan 15°·75, X = 2.5, Mx = Pv·2.5.
  design_.Sp[1].Xp = 2.5;
  design_.Sp[1].H = 3;
  design_.Sp[1].Delta = 15;
  AddRow(1, 3, 10, 40);
  std::string reason;
  ASSERT_TRUE(Wall(reason)) << reason;
  const clsSpInp& T = *results_.gSpInp[1];
  ASSERT_EQ(T.Jiban.Count(), 1);
  const auto layer = T.Jiban.Item(1);
  EXPECT_EQ(layer->No, 1);
  EXPECT_DOUBLE_EQ(layer->EU, 3);
  EXPECT_DOUBLE_EQ(layer->EL, 0);
  EXPECT_EQ(layer->PaU, 10);
  EXPECT_EQ(layer->PaL, 40);
  EXPECT_EQ(layer->Gs + layer->Fai + layer->KaU, 0) << "given intensities, no soil data";
  EXPECT_DOUBLE_EQ(T.Ph, 75.00);
  EXPECT_DOUBLE_EQ(T.My, 90.00);
  EXPECT_DOUBLE_EQ(T.y, 1.200);
  EXPECT_NEAR(T.Pv, std::tan(ToRad(15)) * 75, 1e-9);
  EXPECT_DOUBLE_EQ(T.X, 2.5);
  EXPECT_NEAR(T.Mx, std::tan(ToRad(15)) * 75 * 2.5, 1e-9);
  EXPECT_EQ(T.Q, 0);
  // The seismic distribution was never entered: ELGL 0, no layers, no force.
  const clsSpInp& seismic = *results_.gSpInp[2];
  EXPECT_EQ(seismic.Jiban.Count(), 0);
  EXPECT_EQ(seismic.ELGL, 0);
  EXPECT_EQ(seismic.Ph + seismic.Pv + seismic.My + seismic.Mx + seismic.y, 0);
}

TEST_F(UserDistributionDriver, CutsTheStemAtItsBase) {
  // H 5, one row 5 thick from 0 to 50, H1 1, α 0: the layer keeps EU 5, EL 0, 0..50; at the stem
  // base the intensity is 40, so one triangle of Ph = ½·4·40 = 80.00 at y = 4/3 = 1.333 above the
  // stem base, My = R(80·1.333, 2) = 106.64.
  design_.Keijyo.H1 = 1;
  design_.Sp[1].H = 5;
  AddRow(1, 5, 0, 50);
  ASSERT_TRUE(Stem());
  const clsSpInp& T = *results_.gTateSpInp[1];
  ASSERT_EQ(T.Jiban.Count(), 1);
  EXPECT_DOUBLE_EQ(T.Jiban.Item(1)->EU, 5);
  EXPECT_DOUBLE_EQ(T.Jiban.Item(1)->EL, 0) << "the row is not cut; the resultant is";
  EXPECT_EQ(T.Jiban.Item(1)->PaL, 50);
  EXPECT_DOUBLE_EQ(T.ELCL, 1);
  EXPECT_DOUBLE_EQ(T.Ph, 80.00);
  EXPECT_DOUBLE_EQ(T.y, 1.333);
  EXPECT_DOUBLE_EQ(T.My, 106.64);
}

TEST_F(UserDistributionDriver, MeasuresTheStemFromTheFrontOfTheStem) {
  // α −10°, H1 0.6, Xp 3.0, B1 0.8: the surface at the stem base lies
  // c = R(0.6·tan(−10°), 3) = R(−0.1058, 3) = −0.106 from the base, so B = 3.0 + 0.106 − 0.8.
  design_.Keijyo.H1 = 0.6;
  design_.Keijyo.B1 = 0.8;
  for (int s : {1, 2}) {
    design_.Sp[s].Xp = 3.0;
    design_.Sp[s].Jei = -10;
    design_.Sp[s].H = 4;
  }
  ASSERT_TRUE(Stem());
  EXPECT_DOUBLE_EQ(results_.gTateSpInp[1]->B, 2.306);
  EXPECT_DOUBLE_EQ(results_.gTateSpInp[2]->B, 2.306);
  EXPECT_DOUBLE_EQ(results_.gTateSpInp[1]->Jei, -10);
  ASSERT_TRUE(Wall());
  EXPECT_DOUBLE_EQ(results_.gSpInp[1]->B, 3.0);
}

TEST_F(UserDistributionDriver, StemWithoutFootingMatchesTheStabilityDistribution) {
  design_.Sp[2].Xp = 1.8;
  design_.Sp[2].H = 4;
  design_.Sp[2].Jei = -5;
  design_.Sp[2].Delta = 10;
  AddRow(2, 1.5, 5, 12);
  AddRow(2, 2.5, 12, 30);
  ASSERT_TRUE(Wall());
  ASSERT_TRUE(Stem());
  const clsSpInp& a = *results_.gSpInp[2];
  const clsSpInp& b = *results_.gTateSpInp[2];
  EXPECT_EQ(b.B, a.B);
  EXPECT_EQ(b.ELCL, a.ELCL);
  EXPECT_EQ(b.Jiban.Count(), 2);
  EXPECT_EQ(b.Ph, a.Ph);
  EXPECT_EQ(b.My, a.My);
  EXPECT_EQ(b.Mx, a.Mx);
  EXPECT_DOUBLE_EQ(a.Jiban.Item(2)->EU, 2.5) << "the second row starts where the first ended";
  EXPECT_EQ(a.Jiban.Item(2)->No, 2);
}

TEST_F(UserDistributionDriver, KeepsRowsWithoutThicknessAndGaps) {
  // A row of thickness 0 is listed and adds nothing; the next starts at the same elevation. Rows
  // ending 2 m above the base leave no pressure below them: Ph = 2·10 = 20.00 at y = 3.
  design_.Sp[1].H = 4;
  AddRow(1, 0, 99, 99);
  AddRow(1, 2, 10, 10);
  ASSERT_TRUE(Wall());
  const clsSpInp& T = *results_.gSpInp[1];
  ASSERT_EQ(T.Jiban.Count(), 2);
  EXPECT_EQ(T.Jiban.Item(1)->PaU, 99);
  EXPECT_DOUBLE_EQ(T.Jiban.Item(2)->EU, 4);
  EXPECT_DOUBLE_EQ(T.Jiban.Item(2)->EL, 2);
  EXPECT_DOUBLE_EQ(T.Ph, 20.00);
  EXPECT_DOUBLE_EQ(T.y, 3.000);
}

TEST_F(UserDistributionDriver, ListsThinRowsWithoutForceAndIgnoresTheRowDelta) {
  // H 4; a first row of thickness t at 99 kN/m2, then a uniform row 2 m thick at 10. A row of
  // 0.001 or less is listed with its intensities but adds nothing; the next row starts t lower:
  // Ph = 2·10 = 20.00 at y = R(4 − t − 1, 3) above the base, My = R(20·y, 2). A thicker first
  // row counts. The rows' own Delta (60°) never replaces the distribution's δ (0): Pv = 0.
  const struct {
    double t;
    double Ph, y, My;
    const char* catches;
  } cases[] = {
      {0, 20.00, 3.000, 60.00, "a row of no thickness adding a force"},
      {0.0005, 20.00, 3.000, 60.00, "a row of 0.0005 adding a force"},
      {0.001, 20.00, 2.999, 59.98, "a row of 0.001 adding a force, or the next not starting lower"},
      // 0.002: rows R(0.002·99, 2) = 0.20 at 3.999 (moment R(0.7998, 2) = 0.80) and 20.00 at
      // 2.998 (59.96): Ph 20.20, My 60.76, y = R(60.76 / 20.20, 3) = R(3.00792, 3).
      {0.002, 20.20, 3.008, 60.76, "a row of 0.002 left out of the resultant"},
  };
  for (const auto& c : cases) {
    design_ = InputDesign{};
    design_.Sp[1].H = 4;
    AddRow(1, c.t, 99, 99);
    AddRow(1, 2, 10, 10);
    for (const auto& row : design_.Sp[1].Pa) row->Delta = 60;
    ASSERT_TRUE(Wall()) << c.catches;
    const clsSpInp& T = *results_.gSpInp[1];
    ASSERT_EQ(T.Jiban.Count(), 2) << c.catches;
    EXPECT_EQ(T.Jiban.Item(1)->PaU, 99) << c.catches;
    EXPECT_DOUBLE_EQ(T.Jiban.Item(2)->EU, 4 - c.t) << c.catches;
    EXPECT_DOUBLE_EQ(T.Ph, c.Ph) << c.catches;
    EXPECT_DOUBLE_EQ(T.y, c.y) << c.catches;
    EXPECT_DOUBLE_EQ(T.My, c.My) << c.catches;
    EXPECT_EQ(T.Delta, 0) << c.catches;
    EXPECT_EQ(T.Pv, 0) << c.catches;
  }
}

TEST_F(UserDistributionDriver, NoRowsGiveNoForce) {
  design_.Sp[1].Xp = 1.25;
  design_.Sp[1].H = 3;
  ASSERT_TRUE(Wall());
  EXPECT_EQ(results_.gSpInp[1]->Jiban.Count(), 0);
  EXPECT_EQ(results_.gSpInp[1]->Ph + results_.gSpInp[1]->My + results_.gSpInp[1]->Pv +
                results_.gSpInp[1]->Mx + results_.gSpInp[1]->y,
            0);
  EXPECT_DOUBLE_EQ(results_.gSpInp[1]->X, 1.25);
}

TEST_F(UserDistributionDriver, FailsWhenADistributionFails) {
  // An intensity whose force overflows (5·1e308): the resultant fails, and so does the driver,
  // rather than handing on a distribution without force.
  design_.Sp[2].H = 5;
  AddRow(2, 5, 1e308, 1e308);
  std::string reason;
  EXPECT_FALSE(Wall(reason));
  EXPECT_EQ(results_.gSpInp[1]->Error, 0);
  EXPECT_NE(results_.gSpInp[2]->Error, 0);
  EXPECT_EQ(reason.rfind("地震時の土圧分布", 0), 0u) << reason;
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason.rfind("たて壁の地震時", 0), 0u) << reason;
}

TEST_F(UserDistributionDriver, FailsOnAnInclinationThatIsNotANumber) {
  // A corrupt inclination reaches the stem's tan α: a run-time error, not a NaN distribution.
  design_.Keijyo.H1 = 0.5;
  design_.Sp[1].Jei = std::nan("");
  std::string reason;
  EXPECT_FALSE(Stem(reason));
  EXPECT_EQ(reason.rfind("たて壁の常時", 0), 0u) << reason;
}
