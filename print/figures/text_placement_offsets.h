// The offsets a text looks over for a place around its own, nearest first: every 0.5 mm close by
// (to 6 mm), every 1 mm further out (to 60 mm), every 2 mm far out (to 160 mm: a label may have
// to look across the drawing), each grid a square ring by ring, the place itself left out.
// Offsets at one distance come in the order their grids are written out: the finer grid first,
// then by x, then by y. Lengths in mm on paper, y upward.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace basResOutPrnZ::text_placement {

// An offset from a place and its length, mm.
struct Offset {
  double X = 0;
  double Y = 0;
  double R = 0;
};

// The offsets in their order, made ring by ring only as far as they are asked for, so that texts
// that find their places close by cost only the rings they looked over.
class NearestOffsets {
 public:
  // The k-th offset (from 0), or nullptr past the last.
  const Offset* At(std::size_t k) {
    while (k >= sorted_.size()) {
      if (!Next()) return nullptr;
    }
    return &sorted_[k];
  }

 private:
  struct Grid {
    double Step;
    int FirstRing, LastRing;  // rings of Chebyshev radius ring·Step
  };
  static constexpr Grid kGrids[] = {{0.5, 1, 12}, {1, 7, 60}, {2, 31, 80}};

  struct Pending {
    Offset O;
    int Grid = 0;
    // Nearest first; at one distance the order the grids are written out in.
    bool operator>(const Pending& b) const {
      if (O.R != b.O.R) return O.R > b.O.R;
      if (Grid != b.Grid) return Grid > b.Grid;
      if (O.X != b.O.X) return O.X > b.O.X;
      return O.Y > b.O.Y;
    }
  };

  double NextRingRadius() const;
  void MakeRing();
  bool Next();

  std::vector<Offset> sorted_;
  std::vector<Pending> pending_;  // a heap, nearest on top
  std::size_t grid_ = 0;
  int ring_ = kGrids[0].FirstRing;
};

}  // namespace basResOutPrnZ::text_placement
