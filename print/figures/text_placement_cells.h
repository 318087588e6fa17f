// The cell grid of a settling: which entries (text boxes, lines) may meet a box. The entries of
// the drawing as it stands when it is filed go under the cells of a square grid they cover, a
// line only under those it runs through; a query looks at the entries filed where its box lies,
// and at those added since (the texts settled, the leaders drawn), instead of at all of them. The
// caller tests each exactly as it would test every one. An entry that moves is added again; one
// that shrinks keeps its filing, which then only costs a look. Lengths in mm on paper.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "print/figures/text_placement.h"

namespace basResOutPrnZ::text_placement {

class CellIndex {
 public:
  // Files `count` entries over `bounds` in cells of `cell` mm; cellsOf(i, mark) marks the cells of
  // entry i. A box beyond the bounds is filed and found in the edge cells.
  template <class CellsOf>
  void Build(const TextBox& bounds, double cell, std::size_t count, CellsOf cellsOf) {
    bounds_ = bounds;
    cell_ = cell;
    perCell_ = 1 / cell;
    nx_ = std::max<long>(1, static_cast<long>(std::ceil((bounds.X1 - bounds.X0) / cell)));
    ny_ = std::max<long>(1, static_cast<long>(std::ceil((bounds.Y1 - bounds.Y0) / cell)));
    lastColumn_ = static_cast<double>(nx_ - 1);
    lastRow_ = static_cast<double>(ny_ - 1);
    // Counted first, then filled: the entries of all cells in one array.
    start_.assign(static_cast<std::size_t>(nx_ * ny_) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) cellsOf(i, [&](long c) { ++start_[c + 1]; });
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    entries_.assign(start_.back(), 0);
    std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < count; ++i) cellsOf(i, [&](long c) { entries_[next[c]++] = i; });
    added_.clear();
  }

  // Entry i added (or moved) after Build: every query looks at it.
  void Add(std::size_t i) { added_.push_back(i); }

  // Whether `test` holds for an entry filed where `box` lies or added since (an entry may be
  // tested more than once).
  template <class Test>
  bool Any(const TextBox& box, Test test) const {
    const Range r = RangeOf(box);
    for (long j = r.J0; j <= r.J1; ++j) {
      for (long i = r.I0; i <= r.I1; ++i) {
        const std::size_t c = static_cast<std::size_t>(j * nx_ + i);
        for (std::size_t k = start_[c]; k < start_[c + 1]; ++k) {
          if (test(entries_[k])) return true;
        }
      }
    }
    return std::any_of(added_.begin(), added_.end(), test);
  }

  // The entries filed where `box` lies or added since, each once, in ascending order.
  std::vector<std::size_t> Near(const TextBox& box) const {
    std::vector<std::size_t> near(added_);
    Any(box, [&](std::size_t e) {
      near.push_back(e);
      return false;
    });
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
  }

  // The cells box covers, edges included (floor keeps the order of coordinates, so two boxes
  // that meet share a cell), clamped to the grid.
  struct Range {
    long I0, I1, J0, J1;
  };
  Range RangeOf(const TextBox& b) const {
    return {Column(std::min(b.X0, b.X1)), Column(std::max(b.X0, b.X1)), Row(std::min(b.Y0, b.Y1)),
            Row(std::max(b.Y0, b.Y1))};
  }
  // Scaled by the inverse of the cell: still in the order of the coordinates, which is all the
  // filing and the queries rely on.
  long Column(double x) const { return Clamped((x - bounds_.X0) * perCell_, lastColumn_); }
  long Row(double y) const { return Clamped((y - bounds_.Y0) * perCell_, lastRow_); }
  long Cell(long i, long j) const { return j * nx_ + i; }
  // Calls each(cell) for every cell box covers.
  template <class Each>
  void ForEachCell(const TextBox& box, Each each) const {
    const Range r = RangeOf(box);
    for (long j = r.J0; j <= r.J1; ++j) {
      for (long i = r.I0; i <= r.I1; ++i) each(Cell(i, j));
    }
  }
  double ColumnLeft(long i) const { return bounds_.X0 + i * cell_; }

 private:
  // The cell of coordinate k (in cells): truncation is its floor where it is not clamped.
  static long Clamped(double k, double last) {
    return static_cast<long>(std::min(std::max(k, 0.0), last));
  }

  TextBox bounds_;
  double cell_ = 1;
  // Cells per mm; the last column and row, nx_ - 1 and ny_ - 1.
  double perCell_ = 1, lastColumn_ = 0, lastRow_ = 0;
  long nx_ = 1, ny_ = 1;
  std::vector<std::size_t> start_;    // by cell: where its entries start in entries_
  std::vector<std::size_t> entries_;  // the entries of every cell, cell by cell
  std::vector<std::size_t> added_;    // entries added since Build
};

}  // namespace basResOutPrnZ::text_placement
