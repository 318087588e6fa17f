// The bound of a weight table: 20 block rows are gathered, a 21st fails before anything is
// written, and a list without its row per metre fails too.
#include "reports/frame/weight_block_table.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"
#include "design/wall_weight.h"
#include "design/weight_item.h"

namespace {

// `blocks` rectangles of 1 m³ at 23 kN/m³, then the two summary rows a calculated list ends with.
colWeightItem BlockList(long blocks, bool perMetre = true) {
  colWeightItem list;
  for (long i = 1; i <= blocks; ++i) {
    clsWeightItem b;
    b.Title = "(" + std::to_string(i) + ")";
    b.SectType = 1;
    b.Vol = 1;
    b.G = 23;
    b.Weight = 23;
    list.Add(b);
  }
  clsWeightItem total;
  total.Title = "合計";
  list.Add(total);
  clsWeightItem row;
  row.Title = perMetre ? "単位幅当り" : "合計";
  row.Weight = 23.0 * blocks;  // ΣW = 23 kN per block
  list.Add(row);
  return list;
}

}  // namespace

TEST(WeightBlockTable, HoldsTwentyBlockRowsAndFailsOnTheTwentyFirst) {
  const chapter_frame::WeightTable t =
      chapter_frame::GatherWeightTable(BlockList(20), kWallVolumeDigits);
  EXPECT_EQ(t.Rows.size(), 20u);
  EXPECT_DOUBLE_EQ(t.Weight, 460);  // 20 × 23
  try {
    chapter_frame::GatherWeightTable(BlockList(21), kWallVolumeDigits);
    ADD_FAILURE() << "a 21st block row";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
  }
  try {
    chapter_frame::GatherWeightTable(BlockList(3, false), kWallVolumeDigits);
    ADD_FAILURE() << "no row per metre";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrObjectMissing);
  }
}
