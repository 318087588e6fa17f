// Calculation run: the input checks that stop a run before any step, the clearing of the result
// arrays, and the run of whole designs.
#include "design/calculation_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/global_data.h"
#include "core/input_model.h"
#include "design/stability_case.h"

namespace {

class CalculationDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    design_ = InputDesign();
    incPublicDataAP::MakeCurrent(design_);
  }
  void TearDown() override {
    basCalcMain::ClearCalculationResults();
    basIO::CreateInputData();
  }

  InputDesign design_;
};

}  // namespace

TEST_F(CalculationDriver, TheDefaultDesignPassesTheInputChecks) {
  std::string reason = "left over";
  EXPECT_TRUE(basCalcMain::CheckCalculationInputs(reason));
  EXPECT_EQ(reason, "");
}

TEST_F(CalculationDriver, AnInputThatTheCalculationDividesByStopsItWithItsName) {
  const struct {
    std::function<void(InputDesign&)> set;
    const char* named;
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Jyoken->N = 0; }, "ｎ（常時）", "Ea = B/N"},
      {[](InputDesign& d) { d.Jyoken->Ne = -1; }, "ｎ（地震時）", "Ea = B/Ne, a negative n"},
      {[](InputDesign& d) { d.Jyoken->Fa = 0; }, "Ｆs（常時）", "margin Fk/Fa"},
      {[](InputDesign& d) { d.Jyoken->Fae = 0; }, "Ｆs（地震時）", "margin Fk/Fae"},
      {[](InputDesign& d) { d.Keijyo->H2 = 0; }, "Ｈ2", "batters B2/H2 and B4/H2"},
      {[](InputDesign& d) { d.Keijyo->H2 = 0.001; }, "Ｈ2", "a length is present only above 0.001"},
      {[](InputDesign& d) { d.Keijyo->B4 = 2; }, "底版幅", "B1 + B2 + B3 − B4 = 0: V/B"},
      {[](InputDesign& d) { d.Keijyo->H1 = -0.5; }, "Ｈ1", "a negative footing"},
      {[](InputDesign& d) { d.Keijyo->B1 = -0.5; }, "Ｂ1", "a negative toe"},
      {[](InputDesign& d) {
         d.Keijyo->B1 = 2;
         d.Keijyo->B3 = 0.5;
         d.Keijyo->B4 = 1.5;
       },
       "たて壁下端の厚さ", "stem section 1 + 0.5 − 1.5 = 0 deep on a 2 m base"},
      {[](InputDesign& d) { d.Zairyo->Gs = 0; }, "湿潤単位体積重量", "crack depth 2c/γs"},
      {[](InputDesign& d) {
         d.Keijyo->Hwb = 1.5;
         d.Zairyo->Gsd = 0;
       },
       "水中単位体積重量", "the pressure coefficient of a fully submerged back face"},
      {[](InputDesign& d) { d.Morido->N = 0; }, "盛土勾配", "surface angle atan(1/n)"},
      {[](InputDesign& d) {
         d.Morido->Morido = 3;
         d.Morido->X2 = 0;
       },
       "盛土傾斜部幅", "slope angle atan(Ho/X2)"},
      {[](InputDesign& d) {
         d.Tokki->IsTokki = 1;
         d.Tokki->B = 0;
       },
       "突起幅", "the key's root section of zero depth"},
  };
  for (const auto& c : cases) {
    InputDesign d;
    c.set(d);
    incPublicDataAP::MakeCurrent(d);
    std::string reason;
    EXPECT_FALSE(basCalcMain::CheckCalculationInputs(reason)) << c.catches;
    EXPECT_NE(reason.find(c.named), std::string::npos) << c.catches << ": " << reason;
  }
}

TEST_F(CalculationDriver, AnInputIsCheckedOnlyWhereTheDesignUsesIt) {
  design_.Tokki->IsTokki = 0;
  design_.Tokki->B = 0;     // no key: its width plays no part
  design_.Zairyo->Gsd = 0;  // no water behind the wall: the submerged weight plays no part
  design_.Morido->Morido = 2;
  design_.Morido->X2 = 0;  // a constant slope has no slope width
  std::string reason;
  EXPECT_TRUE(basCalcMain::CheckCalculationInputs(reason)) << reason;
}

TEST_F(CalculationDriver, ClearingLeavesNoResultOfAnEarlierRun) {
  using namespace incPublicDataAP;
  gAntei[1] = std::make_shared<clsAntei>();
  gAnteiCount = 1;
  gTateCount = 2;
  basCalcMain::ClearCalculationResults();
  EXPECT_EQ(gAntei[1], nullptr);
  EXPECT_EQ(gAnteiCount, 0);
  EXPECT_EQ(gTateCount, 0);
}
