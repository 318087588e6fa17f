#include "print/figures/text_placement_offsets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace basResOutPrnZ::text_placement {

// The radius of the next ring to make; infinity when every ring is made.
double NearestOffsets::NextRingRadius() const {
  if (grid_ >= std::size(kGrids)) return std::numeric_limits<double>::infinity();
  return ring_ * kGrids[grid_].Step;
}

void NearestOffsets::MakeRing() {
  const Grid& g = kGrids[grid_];
  const int m = ring_;
  const auto add = [&](int i, int j) {
    const double x = i * g.Step;
    const double y = j * g.Step;
    pending_.push_back({{x, y, std::hypot(x, y)}, static_cast<int>(grid_)});
    std::push_heap(pending_.begin(), pending_.end(), std::greater<>());
  };
  for (int i = -m; i <= m; ++i) {
    if (i == -m || i == m) {
      for (int j = -m; j <= m; ++j) add(i, j);
    } else {
      add(i, -m);
      add(i, m);
    }
  }
  if (++ring_ > g.LastRing && ++grid_ < std::size(kGrids)) ring_ = kGrids[grid_].FirstRing;
}

// Moves the nearest offset not yet given to sorted_; false when none is left. Every point of a
// ring lies at least the ring's radius away, so the nearest pending offset is the next one once
// every ring that close is made.
bool NearestOffsets::Next() {
  while (pending_.empty() || NextRingRadius() <= pending_.front().O.R) {
    if (NextRingRadius() == std::numeric_limits<double>::infinity()) break;
    MakeRing();
  }
  if (pending_.empty()) return false;
  std::pop_heap(pending_.begin(), pending_.end(), std::greater<>());
  sorted_.push_back(pending_.back().O);
  pending_.pop_back();
  return true;
}

}  // namespace basResOutPrnZ::text_placement
