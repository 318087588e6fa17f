// The offsets a text looks over for a place around its own, nearest first: every 0.5 mm close by
// (to 6 mm), every 1 mm further out (to 60 mm), every 2 mm far out (to 160 mm: a label may have
// to look across the drawing), each grid a square ring by ring, the place itself left out.
// Offsets at one distance come in the order their grids are written out: the finer grid first,
// then by x, then by y. Lengths in mm on paper, y upward.
#pragma once

#include <cstddef>
#include <vector>

namespace basResOutPrnZ::text_placement {

// The steps of the grids, mm: finest first.
inline constexpr double kOffsetSteps[] = {0.5, 1, 2};

// An offset from a place, (I, J) steps of its grid, and its length, mm.
struct Offset {
  double R = 0;
  signed char I = 0;
  signed char J = 0;
  unsigned char Grid = 0;
  double X() const { return I * kOffsetSteps[Grid]; }
  double Y() const { return J * kOffsetSteps[Grid]; }
};

// The offsets in their order, made only as far as they are asked for, so that texts that find
// their places close by cost only the offsets they looked over.
class NearestOffsets {
 public:
  // The grids: their steps (mm) and the square rings of Chebyshev radius ring·step they cover.
  struct Grid {
    double Step;
    int FirstRing, LastRing;
  };
  static constexpr Grid kGrids[] = {
      {kOffsetSteps[0], 1, 12}, {kOffsetSteps[1], 7, 60}, {kOffsetSteps[2], 31, 80}};

  // The k-th offset (from 0), or nullptr past the last.
  const Offset* At(std::size_t k) {
    while (k >= sorted_.size()) {
      if (!Next()) return nullptr;
    }
    return &sorted_[k];
  }

 private:
  // A point (a, b), 0 <= b <= a, of the first octant of a grid's ring a, in steps of the grid:
  // the offsets (±a, ±b) and (±b, ±a) lie as far out. Key: that distance squared in
  // (0.5 mm)², a whole number, so that equal distances compare equal.
  struct Octant {
    long long Key;
    int Grid;
    int A, B;
  };
  bool Next();
  void Push(int grid, int a, int b);

  std::vector<Offset> sorted_;
  // The next point of each ring begun and not yet done, a heap, least key on top: each ring's
  // points come in the order of their distance, b = 0 … a.
  std::vector<Octant> next_;
  // While the offsets at one distance are put in order: their order, and they in that order.
  std::vector<std::size_t> order_;
  std::vector<Offset> ordered_;
  bool begun_ = false;
};

}  // namespace basResOutPrnZ::text_placement
