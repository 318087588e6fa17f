// The one ordered collection: 1-based positions, positioned inserts, bounds, items by reference.
#include "core/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Reads by 1-based position up to Count, so no lookup returns null and the dereference holds.
std::vector<int> Values(const Collection<int>& col) {
  std::vector<int> v;
  for (long i = 1; i <= col.Count(); ++i) v.push_back(*col.Item(i));
  return v;
}
// Each value equals its position, so a shifted or lost item shows at once in the expected lists.
Collection<int> OneToFive() {
  Collection<int> col;
  for (int i = 1; i <= 5; ++i) col.Add(i);
  return col;
}
}  // namespace

// The inserts build on each other, so every expected list includes the items added before it.
TEST(Collection, InsertsBeforeAndAfterAPosition) {
  auto col = OneToFive();
  col.Add(10, 1, true);
  EXPECT_EQ(Values(col), (std::vector<int>{10, 1, 2, 3, 4, 5})) << "before 1 puts it first";
  col.Add(20, col.Count(), false);
  EXPECT_EQ(Values(col), (std::vector<int>{10, 1, 2, 3, 4, 5, 20})) << "after Count puts it last";
  // Position 2 holds the value 1 by now, because 10 was put in front; 30 therefore lands between 1
  // and 2.
  col.Add(30, 2, false);
  EXPECT_EQ(Values(col), (std::vector<int>{10, 1, 30, 2, 3, 4, 5, 20})) << "after 2 takes 3";
  col.Add(40, 0, true);
  EXPECT_EQ(*col.Item(col.Count()), 40) << "index 0 appends whatever before says";
}

TEST(Collection, RefusesAnInsertPositionThatNamesNoItem) {
  Collection<int> empty;
  EXPECT_THROW(empty.Add(1, 1, true), RunTimeError) << "an empty collection has no item 1";
  EXPECT_THROW(empty.Add(1, 1, false), RunTimeError);
  auto col = OneToFive();
  EXPECT_THROW(col.Add(9, -1, true), RunTimeError);
  // Position 6 is one past the last of five items: even inserting after it is refused, as the
  // position must name an existing item.
  EXPECT_THROW(col.Add(9, 6, false), RunTimeError);
  EXPECT_EQ(col.Count(), 5) << "a failed insert adds nothing";
}

TEST(Collection, ItemAndRemoveOutsideTheRangeAreHarmless) {
  auto col = OneToFive();
  // Zero, a negative and one past the end: the three ways to miss the range 1 to 5. Reading gives
  // null and removing gives false, with no error thrown.
  for (long i : {0L, -1L, 6L}) {
    EXPECT_EQ(col.Item(i), nullptr) << i;
    EXPECT_EQ(col.Find(i), nullptr) << i;
    EXPECT_FALSE(col.Remove(i)) << i;
  }
  EXPECT_EQ(col.Find(3), col.Item(3).get()) << "Find looks at the stored item itself";
  col.Reserve(100);
  EXPECT_EQ(col.Count(), 5) << "room for more is no item more";
  EXPECT_EQ(col.Count(), 5);
  EXPECT_TRUE(col.Remove(2));
  EXPECT_EQ(Values(col), (std::vector<int>{1, 3, 4, 5})) << "the former item 3 is now item 2";
}

// The pointer returned by Add shares ownership with the collection, so Clear gives up only the
// collection's hold. The second Clear checks that an empty collection takes it too.
TEST(Collection, HandsOutTheStoredItemWhichOutlivesClear) {
  Collection<std::string> col;
  auto a = col.Add("a");
  *a = "changed";
  EXPECT_EQ(*col.Item(1), "changed") << "Add returns the stored item, not a copy";
  col.Clear();
  EXPECT_EQ(col.Count(), 0);
  EXPECT_EQ(*a, "changed") << "a held item stays valid after Clear";
  col.Clear();
  EXPECT_EQ(col.Count(), 0);
}

TEST(Collection, ComparesItemsByValueInOrder) {
  auto a = OneToFive();
  auto b = OneToFive();
  EXPECT_TRUE(a == b) << "distinct items of equal value";
  b.Remove(5);
  EXPECT_FALSE(a == b) << "a different count";
  // Adding 6 brings the count back to five, so only the last value, 6 against 5, can make the two
  // differ.
  b.Add(6);
  EXPECT_FALSE(a == b) << "a different value";
  Collection<int> c;
  for (int i = 5; i >= 1; --i) c.Add(i);
  EXPECT_FALSE(a == c) << "the same values in another order";
}

// Writing through an item of the copy would reach the original if only the pointers were copied,
// so both sides are checked after each change.
TEST(Collection, ACopyHoldsItsOwnItems) {
  auto original = OneToFive();
  auto copy = original;
  *copy.Item(1) = 10;
  copy.Remove(5);
  EXPECT_EQ(Values(original), (std::vector<int>{1, 2, 3, 4, 5})) << "a shared item would change";
  EXPECT_EQ(Values(copy), (std::vector<int>{10, 2, 3, 4}));
  Collection<int> assigned;
  // The target starts with an item of its own, which the assignment must replace rather than keep
  // in front.
  assigned.Add(7);
  assigned = original;
  *assigned.Item(2) = 20;
  EXPECT_EQ(*original.Item(2), 2) << "assignment copies the items too";
  EXPECT_EQ(Values(assigned), (std::vector<int>{1, 20, 3, 4, 5}));
  // Only the target is checked; nothing is asked of the collection moved from.
  auto moved = std::move(assigned);
  EXPECT_EQ(Values(moved), (std::vector<int>{1, 20, 3, 4, 5})) << "a move keeps the items";
}
