// Wall-body weight: the block table, its summary rows, the centre of gravity and the inertia
// force, and the step that fills gWc.
#include "design/wall_weight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_model.h"
#include "design/calculation_results.h"

namespace {

// Expected figures of one table row. Sizes, N and G are left out, so a test that needs one of them
// reads the item directly, as the footing test does with Size1.
struct Row {
  const char* title;
  // 2 for the triangles, 1 for the rectangles (footing included) and 0 for the two summary rows.
  long sectType;
  // Expected after rounding: volume and position to 3 decimals, weight and moments to 2. A removed
  // block has negative volume, weight and moments, but its centroid stays positive.
  double vol, weight, x, y, mx, my;
};

// Positions count from 1. The ASSERT inside ends only this helper, so after a missing row the
// calling test goes on with its next check.
void ExpectRow(const colWeightItem& table, long position, const Row& want) {
  const auto item = table.Item(position);
  ASSERT_NE(item, nullptr) << "no row " << position;
  EXPECT_EQ(item->Title, want.title) << "row " << position;
  EXPECT_EQ(item->SectType, want.sectType) << want.title;
  // Exact literals work here because the table holds rounded values; a change of rounding point
  // shows up as a failure, not as a small tolerated difference.
  EXPECT_DOUBLE_EQ(item->Vol, want.vol) << want.title;
  EXPECT_DOUBLE_EQ(item->Weight, want.weight) << want.title;
  EXPECT_DOUBLE_EQ(item->X, want.x) << want.title;
  EXPECT_DOUBLE_EQ(item->y, want.y) << want.title;
  EXPECT_DOUBLE_EQ(item->Mx, want.mx) << want.title;
  EXPECT_DOUBLE_EQ(item->My, want.my) << want.title;
}

// Each test gets a fresh design at its default dimensions, so a test sets only what differs from
// the default wall.
class CalcWallWeights : public ::testing::Test {
 protected:
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(CalcWallWeights, DefaultWallGivesThreeBlocksAndTheSeismicForceOnlyInState2) {
  // H1 0, H2 1, B1 0, B2 = B3 = B4 = 1, γc 23:
  //   (1) front triangle ½·1·1 = 0.5 m3, 11.5 kN at x = 2/3, y = 1/3 → Mx 7.67, My 3.83;
  //   (2) rectangle 1 m3, 23 kN at 1.5, 0.5 → 34.5, 11.5;
  //   (3) removed back triangle −0.5, −11.5 at 2 − 1/3 = 1.667, 0.333 → −19.17, −3.83;
  //   total 1 m3, 23 kN, Mx 23.0, My 11.5 → Xg 1.0, Yg 0.5; kH 0.2: He 4.6, MHe 2.3.
  design_.Jyoken.KH = 0.2;
  std::string reason;
  ASSERT_TRUE(basCalcMain::CalcWallWeights(design_, results_, reason)) << reason;
  // The weight table does not depend on the state; only He and MHe, checked after the loop, tell
  // the two apart.
  for (int s : {kNormalState, kSeismicState}) {
    const auto& wc = *results_.gWc[s];
    EXPECT_EQ(wc.Error, 0);
    // Three blocks plus two summary rows; H1 is 0, so there is no footing row.
    ASSERT_EQ(wc.Weight.Count(), 5);
    ExpectRow(wc.Weight, 1, {"(1)", 2, 0.5, 11.5, 0.667, 0.333, 7.67, 3.83});
    ExpectRow(wc.Weight, 2, {"(2)", 1, 1, 23, 1.5, 0.5, 34.5, 11.5});
    ExpectRow(wc.Weight, 3, {"(3)", 2, -0.5, -11.5, 1.667, 0.333, -19.17, -3.83});
    // The removed triangle enters with its sign: 7.67 + 34.5 − 19.17 = 23.0 and 3.83 + 11.5 − 3.83
    // = 11.5, each divided by 23 kN for the centre.
    ExpectRow(wc.Weight, 4, {"合計", 0, 1, 23, 1.0, 0.5, 23.0, 11.5});
    ExpectRow(wc.Weight, 5, {"単位幅当り", 0, 1, 23, 1.0, 0.5, 23.0, 11.5});
    EXPECT_DOUBLE_EQ(wc.V, 23);
    EXPECT_DOUBLE_EQ(wc.Xg, 1.0);
    EXPECT_DOUBLE_EQ(wc.Yg, 0.5);
  }
  EXPECT_DOUBLE_EQ(results_.gWc[kNormalState]->He, 0);
  EXPECT_DOUBLE_EQ(results_.gWc[kNormalState]->MHe, 0);
  EXPECT_DOUBLE_EQ(results_.gWc[kSeismicState]->He, 4.6);
  EXPECT_DOUBLE_EQ(results_.gWc[kSeismicState]->MHe, 2.3);
}

TEST(clsWc, WallWithFootingSumsFourBlocks) {
  // H1 0.5, H2 3, B1 1, B2 0.6, B3 0.5, B4 0.3, kH 0.15, γc 23:
  //   (1) ½·0.6·3 = 0.9 m3 → 20.7 kN at x = 0.4 + 1 = 1.4, y = 1 + 0.5 = 1.5 → 28.98, 31.05
  //   (2) 0.5·3 = 1.5 → 34.5 at 1.85, 2.0 → 63.83 (63.825), 69.0
  //   (3) −½·0.3·3 = −0.45 → −10.35 at 2.1 − 0.1 = 2.0, 1.5 → −20.7, −15.53 (−15.525)
  //   (4) footing 1.8 × 0.5 = 0.9 → 20.7 at 0.9, 0.25 → 18.63, 5.18 (5.175)
  //   V 65.55, ΣMx 90.74, ΣMy 89.70, Xg 90.74/65.55 = 1.384, Yg 89.70/65.55 = 1.368,
  //   He = 65.55·0.15 = 9.8325 → 9.83, MHe = 9.83·1.368 = 13.447 → 13.45.
  clsWc wc;
  wc.KH = 0.15;
  wc.H1 = 0.5;
  wc.H2 = 3;
  wc.B1 = 1;
  wc.B2 = 0.6;
  wc.B3 = 0.5;
  wc.B4 = 0.3;
  wc.Calc();
  ASSERT_EQ(wc.Error, 0);
  ASSERT_EQ(wc.Weight.Count(), 6);
  ExpectRow(wc.Weight, 1, {"(1)", 2, 0.9, 20.7, 1.4, 1.5, 28.98, 31.05});
  ExpectRow(wc.Weight, 2, {"(2)", 1, 1.5, 34.5, 1.85, 2.0, 63.83, 69.0});
  ExpectRow(wc.Weight, 3, {"(3)", 2, -0.45, -10.35, 2.0, 1.5, -20.7, -15.53});
  ExpectRow(wc.Weight, 4, {"(4)", 1, 0.9, 20.7, 0.9, 0.25, 18.63, 5.18});
  // The footing runs from toe to heel, and the heel lies B4 inside the back of the crest: 1 + 0.6
  // + 0.5 − 0.3 = 1.8.
  EXPECT_DOUBLE_EQ(wc.Weight.Item(4)->Size1, 1.8);
  // Volume 0.9 + 1.5 − 0.45 + 0.9 = 2.85; Mx 28.98 + 63.83 − 20.7 + 18.63 = 90.74; My 31.05 + 69.0
  // − 15.53 + 5.18 = 89.70.
  ExpectRow(wc.Weight, 5, {"合計", 0, 2.85, 65.55, 1.384, 1.368, 90.74, 89.70});
  EXPECT_DOUBLE_EQ(wc.V, 65.55);
  EXPECT_DOUBLE_EQ(wc.Xg, 1.384);
  EXPECT_DOUBLE_EQ(wc.Yg, 1.368);
  EXPECT_DOUBLE_EQ(wc.He, 9.83);
  EXPECT_DOUBLE_EQ(wc.MHe, 13.45);
  EXPECT_DOUBLE_EQ(wc.Ve, 0);
  const auto perMetre = wc.Weight.Item("単位幅当り");
  ASSERT_NE(perMetre, nullptr);
  // Compares the handles, not the fields: lookup by title and by position must reach the same row.
  EXPECT_EQ(perMetre, wc.Weight.Item(6));
  // L keeps its default of 1, so the row per unit width repeats the total.
  EXPECT_DOUBLE_EQ(perMetre->Weight, 65.55);
  EXPECT_DOUBLE_EQ(perMetre->Mx, 90.74);
}

// Labels are running numbers over the blocks present, not fixed names: "(1)" is the front triangle
// in one wall and the rectangle in another.
TEST(clsWc, LabelsFollowTheBlocksThatExist) {
  const struct {
    double b2, b3, b4, h1;
    std::vector<std::string> titles;
    const char* catches;
  } cases[] = {
      {0,
       1,
       1,
       0,
       {"(1)", "(2)", "合計", "単位幅当り"},
       "no front batter: the rectangle is (1), no gap in the labels"},
      {0.001,
       1,
       1,
       0,
       {"(1)", "(2)", "合計", "単位幅当り"},
       "a width of exactly 0.001 is no block"},
      {0, 0, 0, 0, {"合計", "単位幅当り"}, "no block at all: the two summary rows remain"},
      {1, 1, 0, 0.5, {"(1)", "(2)", "(3)", "合計", "単位幅当り"}, "the footing follows as (3)"},
  };
  for (const auto& c : cases) {
    clsWc wc;
    wc.B2 = c.b2;
    wc.B3 = c.b3;
    wc.B4 = c.b4;
    wc.H1 = c.h1;
    wc.Calc();
    ASSERT_EQ(wc.Error, 0) << c.catches;
    std::vector<std::string> titles;
    for (const auto& item : wc.Weight) titles.push_back(item->Title);
    // Comparing the whole list checks order and count too, so an extra or misplaced row fails as
    // well.
    EXPECT_EQ(titles, c.titles) << c.catches;
  }
}

// Presence depends on the three widths and H1 alone; H2 is not an argument, so a block can be
// listed even when its volume rounds to 0.
TEST(WallBlocks, TheOneListInTableOrderEachAboveThePresenceTolerance) {
  using B = WallBlock;
  const struct {
    double b2, b3, b4, h1;
    std::vector<WallBlock> want;
    const char* catches;
  } cases[] = {
      {1, 1, 1, 0.5, {B::FrontTriangle, B::TopRectangle, B::BackTriangle, B::Footing}, "all four"},
      {0.001, 1, 0.0011, 0, {B::TopRectangle, B::BackTriangle}, "0.001 is none, 0.0011 is one"},
      {0, 0, 0, 0.0011, {B::Footing}, "a footing alone"},
      {1, 0, 0, 0.001, {B::FrontTriangle}, "a footing of exactly the tolerance is none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WallBlocks(c.b2, c.b3, c.b4, c.h1), c.want) << c.catches;
  }
}

TEST(clsWc, NoBlockGivesZeroTotalsWithoutDividingByTheZeroWeight) {
  clsWc wc;
  // B3 has to be cleared explicitly, because a new object starts with 0.45 and would still have
  // its rectangle.
  wc.B2 = wc.B3 = wc.B4 = 0;
  // A nonzero coefficient, so that He = 0 can come only from the zero weight.
  wc.KH = 0.2;
  wc.Calc();
  ASSERT_EQ(wc.Error, 0);
  ExpectRow(wc.Weight, 1, {"合計", 0, 0, 0, 0, 0, 0, 0});
  ExpectRow(wc.Weight, 2, {"単位幅当り", 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(wc.V, 0);
  EXPECT_EQ(wc.Xg, 0);
  EXPECT_EQ(wc.Yg, 0);
  EXPECT_EQ(wc.He, 0);
  EXPECT_EQ(wc.MHe, 0);
}

TEST(clsWc, AWidthJustAbovePresenceMakesATinyBlock) {
  // B2 0.0011 over H2 1: ½·0.0011·1 = 0.00055 m3 → 0.001 at 3 decimals.
  clsWc wc;
  wc.B2 = 0.0011;
  wc.B3 = 0;
  wc.B4 = 0;
  wc.Calc();
  ASSERT_EQ(wc.Weight.Count(), 3);
  EXPECT_EQ(wc.Weight.Item(1)->Title, "(1)");
  EXPECT_DOUBLE_EQ(wc.Weight.Item(1)->Vol, 0.001);

  // Over H2 0.5 the same width gives 0.000275 m3, which rounds to 0: the block stays, empty.
  wc.H2 = 0.5;
  // Runs again on the same object: the count stays at 3 because the rows are rebuilt, not
  // appended.
  wc.Calc();
  ASSERT_EQ(wc.Weight.Count(), 3);
  EXPECT_EQ(wc.Weight.Item(1)->Title, "(1)");
  EXPECT_EQ(wc.Weight.Item(1)->Vol, 0);
  EXPECT_EQ(wc.Weight.Item(1)->Weight, 0);
  EXPECT_EQ(wc.V, 0);
}

TEST(clsWc, AZeroLengthFailsAndLeavesNoSummaryRow) {
  clsWc wc;
  wc.B3 = 1;
  wc.L = 0;
  // With B3 = 1 and this coefficient a completed run would give a weight and a force, so the zeros
  // below show that a failure publishes neither.
  wc.KH = 0.2;
  wc.Calc();
  EXPECT_EQ(wc.Error, kErrDivisionByZero);
  EXPECT_EQ(wc.Weight.Item("単位幅当り"), nullptr);
  EXPECT_EQ(wc.V, 0);
  EXPECT_EQ(wc.He, 0);
}

TEST(clsWc, ASecondCalcAfterAFailureStartsAfresh) {
  clsWc wc;
  wc.L = 0;
  wc.Calc();
  ASSERT_EQ(wc.Error, kErrDivisionByZero);
  wc.L = 1;
  wc.B3 = 1;
  wc.Calc();
  EXPECT_EQ(wc.Error, 0);
  // Three blocks and two summaries, none left over from the failed run. The two default triangles
  // cancel, which leaves 1 · 1 · 23 = 23 kN.
  EXPECT_EQ(wc.Weight.Count(), 5);
  EXPECT_DOUBLE_EQ(wc.V, 23);
}

TEST(clsWc, OriginTakesOnlyZeroOrOne) {
  clsWc wc;
  wc.Origin(1);
  EXPECT_EQ(wc.Origin(), 1);
  // An out-of-range value is ignored without an error and the previous one stays; starting from 1
  // shows that it does not fall back to 0.
  wc.Origin(5);
  EXPECT_EQ(wc.Origin(), 1);
  wc.Origin(0);
  EXPECT_EQ(wc.Origin(), 0);
}

// Several tests here leave H2, Gc and L unset, so changing one of these defaults also shifts their
// expected numbers.
TEST(clsWc, DefaultsOfANewObject) {
  clsWc wc;
  EXPECT_EQ(wc.H2, 1);
  EXPECT_EQ(wc.B3, 0.45);
  EXPECT_EQ(wc.Gc, 23);
  EXPECT_EQ(wc.L, 1);
  EXPECT_EQ(wc.Weight.Count(), 0);
}

TEST_F(CalcWallWeights, AnOverflowingDimensionFailsTheStep) {
  // Each factor is finite, but their product exceeds the largest double, about 1.8e308.
  design_.Keijyo.B3 = 1e308;
  design_.Keijyo.H2 = 1e308;
  std::string reason;
  EXPECT_FALSE(basCalcMain::CalcWallWeights(design_, results_, reason));
  EXPECT_NE(reason.find("躯体自重"), std::string::npos) << reason;
  // A failed state still leaves its object in gWc, so a non-null pointer does not mean success;
  // Error has to be read.
  ASSERT_NE(results_.gWc[kNormalState], nullptr);
  EXPECT_EQ(results_.gWc[kNormalState]->Error, kErrOverflow);
  EXPECT_EQ(results_.gWc[kNormalState]->Weight.Count(), 0);
}

}  // namespace
