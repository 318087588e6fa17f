// Front-soil weight on the toe: dry and submerged blocks, volumes to 2 decimals, and the step
// that fills gWsf only when soil stands on the toe slab.
#include "design/toe_soil_weight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_model.h"
#include "design/calculation_results.h"

namespace {

struct Row {
  const char* title;
  long sectType;
  double size1, size2, vol, g, weight, x, y;
};

void ExpectRow(const colWeightItem& table, long position, const Row& want) {
  const auto item = table.Item(position);
  ASSERT_NE(item, nullptr) << "no row " << position;
  EXPECT_EQ(item->Title, want.title) << "row " << position;
  EXPECT_EQ(item->SectType, want.sectType) << want.title;
  EXPECT_DOUBLE_EQ(item->Size1, want.size1) << want.title;
  EXPECT_DOUBLE_EQ(item->Size2, want.size2) << want.title;
  EXPECT_DOUBLE_EQ(item->Vol, want.vol) << want.title;
  EXPECT_DOUBLE_EQ(item->G, want.g) << want.title;
  EXPECT_DOUBLE_EQ(item->Weight, want.weight) << want.title;
  EXPECT_DOUBLE_EQ(item->X, want.x) << want.title;
  EXPECT_DOUBLE_EQ(item->y, want.y) << want.title;
}

std::vector<std::string> Titles(const colWeightItem& table) {
  std::vector<std::string> titles;
  for (const auto& item : table) titles.push_back(item->Title);
  return titles;
}

// The wall of the worked example: toe slab 0.5 high and 1 wide, front batter 0.6 over 3,
// front ground 1.5 above the base, soil 18 wet and 19 saturated.
clsWsf ExampleToe(double hwf) {
  clsWsf wsf;
  wsf.H1 = 0.5;
  wsf.H2 = 3;
  wsf.B1 = 1;
  wsf.B2 = 0.6;
  wsf.Hs = 1.5;
  wsf.Hwf = hwf;
  wsf.Gs = 18;
  wsf.Gsat = 19;
  return wsf;
}

TEST(clsWsf, DryAndSubmergedBlocksOfTheWorkedExample) {
  // d = 1.5 − 0.5 = 1, c = 1.0 − 0.5 = 0.5, hd = hw = 0.5, t = 0.6/3 = 0.2, wd = ww = 0.1,
  // bd = 1 + 0.1 = 1.1:
  //   (a) dry triangle ½·0.1·0.5 = 0.025 → 0.03 m3 (2 decimals), 18·0.03 = 0.54 kN,
  //       x = 0.1/3 + 1.1 = 1.133, y = 0.5 + 0.5 + ⅔·0.5 = 1.333
  //   (b) dry rectangle 1.1·0.5 = 0.55, 9.9 at 0.55, 1.25
  //   (c) submerged triangle 0.03, 19·0.03 = 0.57 at 0.1/3 + 1 = 1.033, ⅔·0.5 + 0.5 = 0.833
  //   (d) submerged rectangle 0.5, 9.5 at 0.5, 0.75
  //   Mx 0.61 + 5.45 + 0.59 + 4.75 = 11.40, My 0.72 + 12.38 + 0.47 + 7.13 = 20.70,
  //   total 1.11 m3, 20.51 kN at x = 11.4/20.51 = 0.556, y = 20.7/20.51 = 1.009.
  clsWsf wsf = ExampleToe(1.0);
  wsf.Calc();
  ASSERT_EQ(wsf.Error, 0);
  ASSERT_EQ(wsf.Weight.Count(), 6);
  ExpectRow(wsf.Weight, 1, {"(a)", 2, 0.1, 0.5, 0.03, 18, 0.54, 1.133, 1.333});
  ExpectRow(wsf.Weight, 2, {"(b)", 1, 1.1, 0.5, 0.55, 18, 9.9, 0.55, 1.25});
  ExpectRow(wsf.Weight, 3, {"(c)", 2, 0.1, 0.5, 0.03, 19, 0.57, 1.033, 0.833});
  ExpectRow(wsf.Weight, 4, {"(d)", 1, 1, 0.5, 0.5, 19, 9.5, 0.5, 0.75});
  const auto total = wsf.Weight.Item("合計");
  ASSERT_NE(total, nullptr);
  EXPECT_DOUBLE_EQ(total->Vol, 1.11);
  EXPECT_DOUBLE_EQ(total->Weight, 20.51);
  EXPECT_DOUBLE_EQ(total->X, 0.556);
  EXPECT_DOUBLE_EQ(total->y, 1.009);
  EXPECT_DOUBLE_EQ(total->Mx, 11.4);
  EXPECT_DOUBLE_EQ(total->My, 20.7);
  const auto perMetre = wsf.Weight.Item("単位幅当り");
  ASSERT_NE(perMetre, nullptr);
  EXPECT_DOUBLE_EQ(perMetre->Vol, 1.11);
  EXPECT_DOUBLE_EQ(perMetre->Weight, 20.51);
  EXPECT_DOUBLE_EQ(perMetre->Mx, 11.4);
  EXPECT_DOUBLE_EQ(wsf.V, 20.51);
  EXPECT_EQ(wsf.He, 0);
  EXPECT_EQ(wsf.MHe, 0);
}

TEST(clsWsf, WaterLevelDecidesTheDryAndSubmergedBlocks) {
  // Without water: hd = 1, wd = 0.2, bd = 1: (a) ½·0.2·1 = 0.1 → 1.8 kN, (b) 1·1 → 18 kN;
  // total 19.8. Water at or above the ground: hw = 1, ww = 0.2: (a) 0.1·19 = 1.9,
  // (b) 1·19 = 19; total 20.9, all saturated.
  const struct {
    double hwf;
    std::vector<std::string> titles;
    Row first, second;
    double total;
    const char* catches;
  } cases[] = {
      {0,
       {"(a)", "(b)", "合計", "単位幅当り"},
       {"(a)", 2, 0.2, 1, 0.1, 18, 1.8, 1.067, 1.167},  // x 0.2/3 + 1, y 0.5 + ⅔
       {"(b)", 1, 1, 1, 1, 18, 18, 0.5, 1.0},
       19.8,
       "no water: two dry blocks"},
      {2.0,
       {"(a)", "(b)", "合計", "単位幅当り"},
       {"(a)", 2, 0.2, 1, 0.1, 19, 1.9, 1.067, 1.167},
       {"(b)", 1, 1, 1, 1, 19, 19, 0.5, 1.0},
       20.9,
       "water above the ground: only the submerged blocks, labelled from (a)"},
      {1.5,
       {"(a)", "(b)", "合計", "単位幅当り"},
       {"(a)", 2, 0.2, 1, 0.1, 19, 1.9, 1.067, 1.167},
       {"(b)", 1, 1, 1, 1, 19, 19, 0.5, 1.0},
       20.9,
       "water exactly at the ground: no dry layer, all saturated"},
  };
  for (const auto& c : cases) {
    clsWsf wsf = ExampleToe(c.hwf);
    wsf.Calc();
    ASSERT_EQ(wsf.Error, 0) << c.catches;
    EXPECT_EQ(Titles(wsf.Weight), c.titles) << c.catches;
    ExpectRow(wsf.Weight, 1, c.first);
    ExpectRow(wsf.Weight, 2, c.second);
    EXPECT_DOUBLE_EQ(wsf.V, c.total) << c.catches;
  }
}

TEST(clsWsf, AZeroWallHeightFailsAndLeavesTheTableEmpty) {
  clsWsf wsf = ExampleToe(1.0);
  wsf.H2 = 0;
  wsf.Calc();
  EXPECT_EQ(wsf.Error, kErrDivisionByZero);
  EXPECT_EQ(wsf.Weight.Count(), 0);
  EXPECT_EQ(wsf.V, 0);
}

TEST(clsWsf, DefaultsOfANewObject) {
  clsWsf wsf;
  EXPECT_EQ(wsf.B3, 1);
  EXPECT_EQ(wsf.Gs, 18);
  EXPECT_EQ(wsf.Gsat, 19);
}

class CalcToeSoilWeights : public ::testing::Test {
 protected:
  CInpKeijyo& Keijyo() { return design_.Keijyo; }
  void UseExampleWall() {
    auto& k = Keijyo();
    k.H1 = 0.5;
    k.H2 = 3;
    k.B1 = 1;
    k.B2 = 0.6;
    k.B3 = 0.5;
    k.B4 = 0.3;
    k.Hs = 1.5;
    k.Hwf = 1.0;  // normal state: water in the soil
    k.Hwfe = 0;   // seismic state: none
    design_.Zairyo.Gsf = 18;
    design_.Zairyo.Gsatf = 19;
  }

  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcToeSoilWeights, EachStateTakesItsOwnFrontWaterLevel) {
  UseExampleWall();
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcToeSoilWeights(design_, results_, reason)) << reason;
  EXPECT_DOUBLE_EQ(results_.gWsf[kNormalState]->V, 20.51);
  EXPECT_DOUBLE_EQ(results_.gWsf[kSeismicState]->V, 19.8);
  EXPECT_EQ(results_.gWsf[kSeismicState]->He, 0) << "the front soil has no inertia force";
}

TEST_F(CalcToeSoilWeights, PresenceOfTheSoilOnTheToe) {
  const struct {
    double h1, hs, b1;
    long count;
    const char* catches;
  } cases[] = {
      {0, 0.0005, 1, 0, "less than 0.001 of soil: not computed, both tables empty"},
      {0, 0.001, 1, 0, "exactly 0.001 is not above the tolerance: not computed"},
      {0.5, 1.5, 0.001, 0,
       "a toe of exactly 0.001: not computed, as the stability cases have no soil row for it"},
      {0.5, 1.5, 0.0009, 0, "a toe narrower than 0.001: not computed"},
  };
  for (const auto& c : cases) {
    Keijyo().H1 = c.h1;
    Keijyo().Hs = c.hs;
    Keijyo().B1 = c.b1;
    std::string reason;
    ASSERT_TRUE(basCalcMain::CalcToeSoilWeights(design_, results_, reason)) << c.catches;
    for (int s : {kNormalState, kSeismicState}) {
      const auto& wsf = results_.gWsf[s];
      ASSERT_NE(wsf, nullptr) << c.catches;
      EXPECT_EQ(wsf->Weight.Count(), c.count) << c.catches;
      EXPECT_EQ(wsf->V, 0) << c.catches;
    }
  }
  EXPECT_EQ(results_.gWsf[kNormalState]->Weight.Item("単位幅当り"), nullptr)
      << "an uncomputed table has no per-metre row";
}

TEST_F(CalcToeSoilWeights, AToeJustWiderThan0001IsComputedBlockByBlock) {
  // B1 0.0011 is above the tolerance: soil on the toe, every block of it, the submerged rectangle
  // over the 0.0011 m toe too.
  UseExampleWall();
  Keijyo().B1 = 0.0011;
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcToeSoilWeights(design_, results_, reason)) << reason;
  EXPECT_EQ(Titles(results_.gWsf[kNormalState]->Weight),
            (std::vector<std::string>{"(a)", "(b)", "(c)", "(d)", "合計", "単位幅当り"}));
}

TEST_F(CalcToeSoilWeights, AZeroWallHeightFailsTheStepVisibly) {
  UseExampleWall();
  Keijyo().H2 = 0;
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcToeSoilWeights(design_, results_, reason));
  EXPECT_NE(reason.find("土砂自重"), std::string::npos) << reason;
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 11"), std::string::npos) << reason;
  const auto& wsf = results_.gWsf[kNormalState];
  ASSERT_NE(wsf, nullptr);
  EXPECT_EQ(wsf->Error, kErrDivisionByZero);
  EXPECT_EQ(wsf->Weight.Item("単位幅当り"), nullptr);
}

}  // namespace
