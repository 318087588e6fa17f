// The offsets a text looks over for a place, against every offset of the three grids sorted
// outright: the same offsets, each once, in the same order.
#include "print/figures/text_placement_offsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

using basResOutPrnZ::text_placement::NearestOffsets;
using basResOutPrnZ::text_placement::Offset;

TEST(NearestOffsets, AreEveryOffsetOfTheGridsOnceNearestFirstTiesInGridThenXThenYOrder) {
  struct Point {
    double X, Y, R;
    int Grid;
  };
  std::vector<Point> all;
  for (int g = 0; g < 3; ++g) {
    const NearestOffsets::Grid& grid = NearestOffsets::kGrids[g];
    for (int i = -grid.LastRing; i <= grid.LastRing; ++i) {
      for (int j = -grid.LastRing; j <= grid.LastRing; ++j) {
        const int ring = std::max(std::abs(i), std::abs(j));
        if (ring < grid.FirstRing) continue;
        const double x = i * grid.Step;
        const double y = j * grid.Step;
        all.push_back({x, y, std::hypot(x, y), g});
      }
    }
  }
  std::sort(all.begin(), all.end(), [](const Point& p, const Point& q) {
    if (p.R != q.R) return p.R < q.R;
    if (p.Grid != q.Grid) return p.Grid < q.Grid;
    if (p.X != q.X) return p.X < q.X;
    return p.Y < q.Y;
  });
  NearestOffsets offsets;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Offset* o = offsets.At(k);
    ASSERT_NE(o, nullptr) << "offset " << k << " of " << all.size();
    // Bit for bit: a place is its own place plus the offset, and must land where it did.
    ASSERT_TRUE(o->X() == all[k].X && o->Y() == all[k].Y && o->R == all[k].R &&
                o->Grid == all[k].Grid)
        << "offset " << k << ": (" << o->X() << ", " << o->Y() << ") where (" << all[k].X << ", "
        << all[k].Y << ") belongs";
  }
  EXPECT_EQ(offsets.At(all.size()), nullptr) << "nothing past the last ring";
}
