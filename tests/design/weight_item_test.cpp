// Weight-table rows: the field order of a new row, lookup by position, by numeric text and by
// title (the summary rows are found by title), positioned inserts and removal bounds.
#include "design/weight_item.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two wall blocks and the two summary rows, as an owner leaves a calculated list.
colWeightItem CalculatedList() {
  colWeightItem list;
  // Moments are weight times arm, rounded: 11.5 · 0.25 = 2.875 → 2.88 and 11.5 · 0.5 = 5.75.
  list.Add(clsWeightItem{.Title = "(1)",
                         .SectType = 1,
                         .Size1 = 0.5,
                         .Size2 = 1.0,
                         .Size3 = 1.0,
                         .N = 1,
                         .Vol = 0.5,
                         .G = 23,
                         .Weight = 11.5,
                         .X = 0.25,
                         .y = 0.5,
                         .Mx = 2.88,
                         .My = 5.75});
  // A triangle: ½ · 0.3 · 1.0 = 0.15 m3, 3.45 kN; My 3.45 · 0.333 = 1.149 → 1.15.
  list.Add(clsWeightItem{.Title = "(2)",
                         .SectType = 2,
                         .Size1 = 0.3,
                         .Size2 = 1.0,
                         .Size3 = 1.0,
                         .N = 1,
                         .Vol = 0.15,
                         .G = 23,
                         .Weight = 3.45,
                         .X = 0.6,
                         .y = 0.333,
                         .Mx = 2.07,
                         .My = 1.15});
  // Sums of the blocks: 11.5 + 3.45 = 14.95 kN, with the centre at 4.95/14.95 = 0.331 and
  // 6.9/14.95 = 0.462. Section type, sizes, N and G do not apply to a sum and keep their defaults.
  list.Add(clsWeightItem{.Title = "合計",
                         .Vol = 0.65,
                         .Weight = 14.95,
                         .X = 0.331,
                         .y = 0.462,
                         .Mx = 4.95,
                         .My = 6.9});
  // Must stay the last row: a test below expects it at position Count().
  list.Add(clsWeightItem{.Title = "単位幅当り",
                         .Vol = 0.65,
                         .Weight = 14.95,
                         .X = 0.331,
                         .y = 0.462,
                         .Mx = 4.95,
                         .My = 6.9});
  return list;
}

}  // namespace

TEST(WeightItem, ARowHoldsTheThirteenFieldsByName) {
  // Designated initializers compile only in declaration order, so this list also pins the field
  // order of the type. The measured values all differ, so a swapped pair would be noticed.
  const auto w = clsWeightItem{.Title = "(a)",
                               .SectType = 2,
                               .Size1 = 1.1,
                               .Size2 = 2.2,
                               .Size3 = 3.3,
                               .N = 1,
                               .Vol = 4.4,
                               .G = 5.5,
                               .Weight = 6.6,
                               .X = 7.7,
                               .y = 8.8,
                               .Mx = 9.9,
                               .My = 10.1};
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
  // A const object without an initializer compiles only if the numeric members have default values
  // in the type itself.
  const clsWeightItem fresh;
  EXPECT_EQ(fresh.Title, "");
  EXPECT_DOUBLE_EQ(fresh.Weight, 0);
}

TEST(WeightItem, SummaryRowsAreFoundByTitleOnlyWhenPresent) {
  const auto list = CalculatedList();
  EXPECT_EQ(list.Item("単位幅当り"), list.Item(list.Count())) << "the last row";
  // The std::string and the literal must both be taken as titles and lead to the same row object.
  EXPECT_EQ(list.Item(std::string("合計")), list.Item(3));
  EXPECT_EQ(colWeightItem().Item("単位幅当り"), nullptr) << "an uncalculated list is empty";
  colWeightItem blocksOnly;
  blocksOnly.Add(clsWeightItem{.Title = "(1)",
                               .SectType = 1,
                               .Size1 = 1,
                               .Size2 = 1,
                               .Size3 = 1,
                               .N = 1,
                               .Vol = 1,
                               .G = 23,
                               .Weight = 23,
                               .X = 0.5,
                               .y = 0.5,
                               .Mx = 11.5,
                               .My = 11.5});
  // The list is not empty here, so the lookup must answer null and not fall back to the last row.
  EXPECT_EQ(blocksOnly.Item("単位幅当り"), nullptr);
  EXPECT_EQ(list.Item("(9)"), nullptr) << "a title that names no row";
}

TEST(WeightItem, PositionsByNumberOrNumericText) {
  const auto list = CalculatedList();
  EXPECT_EQ(list.Item(0), nullptr);
  EXPECT_EQ(list.Item(list.Count() + 1), nullptr);
  // Without this guard two null results would compare equal in the next check and hide a failed
  // lookup.
  ASSERT_NE(list.Item(2), nullptr);
  // A row titled with bare digits could therefore not be found by its title; the brackets in "(2)"
  // keep block labels apart from positions.
  EXPECT_EQ(list.Item(2), list.Item("2")) << "a numeric text is a position, not a title";
  EXPECT_EQ(list.Item("0"), nullptr);
  // One past the end of the four rows, refused just like the numeric form.
  EXPECT_EQ(list.Item("5"), nullptr);
  // The text is a valid number but fits no integer type, and converting such a double is undefined
  // in C++, so the range must be checked before the conversion.
  EXPECT_EQ(list.Item("1e300"), nullptr) << "a position beyond any list names nothing";
}

TEST(WeightItem, DuplicateTitleFindsTheFirst) {
  colWeightItem list;
  list.Add(clsWeightItem{.Title = "(1)", .SectType = 1, .N = 1, .Weight = 1});
  // Titles are not unique keys: the second row is accepted, and its different weight shows which
  // of the two a lookup returns.
  list.Add(clsWeightItem{.Title = "(1)", .SectType = 1, .N = 1, .Weight = 2});
  EXPECT_DOUBLE_EQ(list.Item("(1)")->Weight, 1);
}

TEST(WeightItem, InsertsAndRemovesByPosition) {
  auto list = CalculatedList();
  EXPECT_FALSE(list.Remove(0));
  EXPECT_FALSE(list.Remove(list.Count() + 1));
  EXPECT_EQ(list.Count(), 4) << "a refused removal leaves the list unchanged";
  // With true the row goes in front of the given position, with false behind it. After both calls
  // the list reads first, second, (1), (2), then the summaries.
  list.Add(clsWeightItem{.Title = "first"}, 1, true);
  list.Add(clsWeightItem{.Title = "second"}, 1, false);
  EXPECT_EQ(list.Item(1)->Title, "first");
  EXPECT_EQ(list.Item(2)->Title, "second");
  EXPECT_EQ(list.Item(3)->Title, "(1)");
  // Later rows move up by one, so a position noted before a removal then names a different row.
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(list.Item(1)->Title, "second");
  colWeightItem empty;
  // Clearing a list that never had a row is allowed and leaves it empty.
  empty.Clear();
  EXPECT_EQ(empty.Count(), 0);
}
