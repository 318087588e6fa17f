#include "print/figures/text_placement_offsets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace basResOutPrnZ::text_placement {

namespace {

// The step of a grid in whole 0.5 mm.
long long HalfMillimetres(int grid) { return static_cast<long long>(2 * kOffsetSteps[grid]); }
// Room for the offsets within about 35 mm, as far as most texts look: grown from there only for
// a crowded drawing.
constexpr std::size_t kFirstRoom = 4096;

}  // namespace

void NearestOffsets::Push(int grid, int a, int b) {
  const long long u = HalfMillimetres(grid);
  const long long key = (static_cast<long long>(a) * a + static_cast<long long>(b) * b) * u * u;
  next_.push_back({key, grid, a, b});
  std::push_heap(next_.begin(), next_.end(),
                 [](const Octant& p, const Octant& q) { return p.Key > q.Key; });
}

// Appends the offsets at the next distance, in order; false when none is left. Distances that
// differ as whole numbers of (0.5 mm)² differ far beyond a rounding of their lengths, so the
// lengths come out in the order of the keys; those at one key are ordered by length, grid, x, y.
// A length does not depend on the signs or the order of x and y.
bool NearestOffsets::Next() {
  const auto later = [](const Octant& p, const Octant& q) { return p.Key > q.Key; };
  if (!begun_) {
    begun_ = true;
    sorted_.reserve(kFirstRoom);
    for (int g = 0; g < static_cast<int>(std::size(kGrids)); ++g) Push(g, kGrids[g].FirstRing, 0);
  }
  if (next_.empty()) return false;
  const long long key = next_.front().Key;
  const std::size_t first = sorted_.size();
  bool several = false;  // points of more than one octant at this distance
  while (!next_.empty() && next_.front().Key == key) {
    std::pop_heap(next_.begin(), next_.end(), later);
    const Octant o = next_.back();
    next_.pop_back();
    several = several || sorted_.size() > first;
    const double step = kGrids[o.Grid].Step;
    static_assert(kGrids[std::size(kGrids) - 1].LastRing <= 127, "a step index fits a char");
    const int a = o.A;
    const int b = o.B;
    const double R = std::hypot(a * step, b * step);
    // By x, then by y.
    const auto add = [&](int i, int j) {
      sorted_.push_back({R, static_cast<signed char>(i), static_cast<signed char>(j),
                         static_cast<unsigned char>(o.Grid)});
    };
    if (b == 0) {
      add(-a, 0);
      add(0, -a);
      add(0, a);
      add(a, 0);
    } else if (b == a) {
      add(-a, -a);
      add(-a, a);
      add(a, -a);
      add(a, a);
    } else {
      for (const int i : {-a, -b, b, a}) {
        const int j = i == -a || i == a ? b : a;
        add(i, -j);
        add(i, j);
      }
    }
    if (b < a) Push(o.Grid, a, b + 1);
    if (b == 0 && a < kGrids[o.Grid].LastRing) Push(o.Grid, a + 1, 0);
  }
  if (several) {
    // Octants of one grid at one distance, or of several grids: one order over all of them.
    order_.resize(sorted_.size() - first);
    for (std::size_t k = 0; k < order_.size(); ++k) order_[k] = k;
    const Offset* o = &sorted_[first];
    std::sort(order_.begin(), order_.end(), [&](std::size_t p, std::size_t q) {
      if (o[p].R != o[q].R) return o[p].R < o[q].R;
      if (o[p].Grid != o[q].Grid) return o[p].Grid < o[q].Grid;
      if (o[p].X() != o[q].X()) return o[p].X() < o[q].X();
      return o[p].Y() < o[q].Y();
    });
    ordered_.clear();
    for (std::size_t k : order_) ordered_.push_back(o[k]);
    std::copy(ordered_.begin(), ordered_.end(), sorted_.begin() + static_cast<long>(first));
  }
  return true;
}

}  // namespace basResOutPrnZ::text_placement
