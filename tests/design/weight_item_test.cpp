// Weight-table rows: the field order of a new row, lookup by position, by numeric text and by
// title (the summary rows are found by title), positioned inserts and removal bounds.
#include "design/weight_item.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two wall blocks and the two summary rows, as an owner leaves a calculated list.
colWeightItem CalculatedList() {
  colWeightItem list;
  list.Add(clsWeightItem::Make("(1)", 1, 0.5, 1.0, 1.0, 1, 0.5, 23, 11.5, 0.25, 0.5, 2.88, 5.75));
  list.Add(clsWeightItem::Make("(2)", 2, 0.3, 1.0, 1.0, 1, 0.15, 23, 3.45, 0.6, 0.333, 2.07, 1.15));
  list.Add(clsWeightItem::Make("合計", 0, 0, 0, 0, 0, 0.65, 0, 14.95, 0.331, 0.462, 4.95, 6.9));
  list.Add(
      clsWeightItem::Make("単位幅当り", 0, 0, 0, 0, 0, 0.65, 0, 14.95, 0.331, 0.462, 4.95, 6.9));
  return list;
}

}  // namespace

TEST(WeightItem, MakeSetsTheThirteenFieldsInOrder) {
  const auto w =
      clsWeightItem::Make("(a)", 2, 1.1, 2.2, 3.3, 1, 4.4, 5.5, 6.6, 7.7, 8.8, 9.9, 10.1);
  EXPECT_EQ(w.Title, "(a)");
  EXPECT_EQ(w.SectType, 2);
  EXPECT_DOUBLE_EQ(w.Size1, 1.1);
  EXPECT_DOUBLE_EQ(w.Size2, 2.2);
  EXPECT_DOUBLE_EQ(w.Size3, 3.3);
  EXPECT_EQ(w.N, 1);
  EXPECT_DOUBLE_EQ(w.Vol, 4.4);
  EXPECT_DOUBLE_EQ(w.G, 5.5);
  EXPECT_DOUBLE_EQ(w.Weight, 6.6);
  EXPECT_DOUBLE_EQ(w.X, 7.7);
  EXPECT_DOUBLE_EQ(w.y, 8.8);
  EXPECT_DOUBLE_EQ(w.Mx, 9.9);
  EXPECT_DOUBLE_EQ(w.My, 10.1);
  const clsWeightItem fresh;
  EXPECT_EQ(fresh.Title, "");
  EXPECT_DOUBLE_EQ(fresh.Weight, 0);
}

TEST(WeightItem, SummaryRowsAreFoundByTitleOnlyWhenPresent) {
  const auto list = CalculatedList();
  EXPECT_EQ(list.Item("単位幅当り"), list.Item(list.Count())) << "the last row";
  EXPECT_EQ(list.Item(std::string("合計")), list.Item(3));
  EXPECT_EQ(colWeightItem().Item("単位幅当り"), nullptr) << "an uncalculated list is empty";
  colWeightItem blocksOnly;
  blocksOnly.Add(clsWeightItem::Make("(1)", 1, 1, 1, 1, 1, 1, 23, 23, 0.5, 0.5, 11.5, 11.5));
  EXPECT_EQ(blocksOnly.Item("単位幅当り"), nullptr);
  EXPECT_EQ(list.Item("(9)"), nullptr) << "a title that names no row";
}

TEST(WeightItem, PositionsByNumberOrNumericText) {
  const auto list = CalculatedList();
  EXPECT_EQ(list.Item(0), nullptr);
  EXPECT_EQ(list.Item(list.Count() + 1), nullptr);
  ASSERT_NE(list.Item(2), nullptr);
  EXPECT_EQ(list.Item(2), list.Item("2")) << "a numeric text is a position, not a title";
  EXPECT_EQ(list.Item("0"), nullptr);
  EXPECT_EQ(list.Item("5"), nullptr);
  EXPECT_EQ(list.Item("1e300"), nullptr) << "a position beyond any list names nothing";
}

TEST(WeightItem, DuplicateTitleFindsTheFirst) {
  colWeightItem list;
  list.Add(clsWeightItem::Make("(1)", 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0));
  list.Add(clsWeightItem::Make("(1)", 1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(list.Item("(1)")->Weight, 1);
}

TEST(WeightItem, InsertsAndRemovesByPosition) {
  auto list = CalculatedList();
  EXPECT_FALSE(list.Remove(0));
  EXPECT_FALSE(list.Remove(list.Count() + 1));
  EXPECT_EQ(list.Count(), 4) << "a refused removal leaves the list unchanged";
  list.Add(clsWeightItem::Make("first", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1, true);
  list.Add(clsWeightItem::Make("second", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1, false);
  EXPECT_EQ(list.Item(1)->Title, "first");
  EXPECT_EQ(list.Item(2)->Title, "second");
  EXPECT_EQ(list.Item(3)->Title, "(1)");
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(list.Item(1)->Title, "second");
  colWeightItem empty;
  empty.Clear();
  EXPECT_EQ(empty.Count(), 0);
}
