#include "print/figures/text_placement_clearance_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace basResOutPrnZ::text_placement {

namespace {

// A line is marked only where it runs through the box kept clear, less this margin all round,
// for at least kLeast: so far inside that no rounding of the tests' sums could tell otherwise.
constexpr double kMargin = 1e-6;  // mm
constexpr double kLeast = 1e-4;   // mm
// The window's reach at the first look, in places either side of the place looked from. Each
// widening marks its new strips against every text, arrow and line of the drawing: a window that
// starts this wide and doubles is made in few of them, and a text that finds its place close by
// marks a thousand places or so, less than it costs to go over the drawing a few more times.
constexpr std::size_t kFirstReach = 16;

}  // namespace

void ClearanceMap::Axis::Make(double ref, double from0, double from1, double kept, double glyph,
                              std::span<const double> d) {
  const std::size_t n = d.size();
  for (std::vector<double>* e : {&Box0, &Box1, &Kept0, &Kept1, &Glyph0, &Glyph1}) e->resize(n);
  // The sums PlaceAt, KeptClear and Glyphs make, term for term.
  for (std::size_t k = 0; k < n; ++k) {
    const double at = ref + d[k];
    Box0[k] = at + from0;
    Box1[k] = at + from1;
    Kept0[k] = Box0[k] + kept;
    Kept1[k] = Box1[k] - kept;
    Glyph0[k] = Box0[k] + glyph;
    Glyph1[k] = Box1[k] - glyph;
  }
  const double step = n > 1 ? (d[n - 1] - d[0]) / static_cast<double>(n - 1) : 1;
  PerStep = step > 0 ? 1 / step : 1;
}

// Where the spacing puts a, within 0 … n: a start for the steps to the place itself, which the
// ascending edges settle whatever the rounding.
std::size_t ClearanceMap::Axis::Guess(const std::vector<double>& e, double a) const {
  const double g = (a - e[0]) * PerStep;
  return !(g > 0) ? 0 : g >= static_cast<double>(e.size()) ? e.size() : static_cast<std::size_t>(g);
}

std::size_t ClearanceMap::Axis::FirstAbove(const std::vector<double>& e, double a) const {
  std::size_t k = Guess(e, a);
  while (k > 0 && e[k - 1] > a) --k;
  while (k < e.size() && e[k] <= a) ++k;
  return k;
}

std::size_t ClearanceMap::Axis::FirstAtOrAbove(const std::vector<double>& e, double a) const {
  std::size_t k = Guess(e, a);
  while (k > 0 && e[k - 1] >= a) --k;
  while (k < e.size() && e[k] < a) ++k;
  return k;
}

ClearanceMap::Range ClearanceMap::Axis::Overlapping(const std::vector<double>& lo,
                                                    const std::vector<double>& hi, double a,
                                                    double b) const {
  const std::size_t end = FirstAtOrAbove(lo, b);
  if (end == 0) return {};
  return {FirstAbove(hi, a), end - 1};
}

void ClearanceMap::Start(const Obstacles& obstacles, const std::optional<TextBox>& area,
                         const FigPoint& ref, const MappedText& text, std::span<const double> dx,
                         std::span<const double> dy, std::size_t ci, std::size_t cj) {
  obstacles_ = &obstacles;
  area_ = area;
  started_ = true;
  const double kept = kHair - text.Clearance;
  x_.Make(ref.X, text.FromRef.X0, text.FromRef.X1, kept, text.Inset.X, dx);
  y_.Make(ref.Y, text.FromRef.Y0, text.FromRef.Y1, kept, text.Inset.Y, dy);
  ci_ = ci;
  cj_ = cj;
  boxesWhole_ = true;
  glyphsWhole_ = true;
  for (const Axis* a : {&x_, &y_}) {
    for (std::size_t k = 0; k < a->Size(); ++k) {
      boxesWhole_ = boxesWhole_ && a->Box1[k] > a->Box0[k];
      glyphsWhole_ = glyphsWhole_ && a->Glyph1[k] > a->Glyph0[k];
    }
  }
  // InArea: the box's left edge at or right of the area's, its right edge at or left of it.
  insideArea_ = {0, x_.Size() - 1};
  if (area_) {
    const std::size_t end = x_.FirstAbove(x_.Box1, area_->X1);
    insideArea_ = end == 0 ? Range{} : Range{x_.FirstAtOrAbove(x_.Box0, area_->X0), end - 1};
  }
  reach_ = 0;
  columns_ = rows_ = Range{};
  width_ = 0;
}

// Widens the window to hold place (i, j), to twice its reach at least, marking only what it adds.
void ClearanceMap::Widen(std::size_t i, std::size_t j) {
  const auto distance = [](std::size_t a, std::size_t b) { return a > b ? a - b : b - a; };
  reach_ = std::max({distance(i, ci_), distance(j, cj_), 2 * reach_, kFirstReach});
  const Range columns{ci_ > reach_ ? ci_ - reach_ : 0, std::min(x_.Size() - 1, ci_ + reach_)};
  const Range rows{cj_ > reach_ ? cj_ - reach_ : 0, std::min(y_.Size() - 1, cj_ + reach_)};
  const std::size_t width = columns.Last - columns.First + 1;
  wider_.assign(width * (rows.Last - rows.First + 1), 0);
  const Range oldColumns = columns_, oldRows = rows_;
  if (!oldRows.Empty()) {
    for (std::size_t r = oldRows.First; r <= oldRows.Last; ++r) {
      std::memcpy(&wider_[(r - rows.First) * width + (oldColumns.First - columns.First)],
                  &marks_[(r - oldRows.First) * width_], width_);
    }
  }
  marks_.swap(wider_);
  columns_ = columns;
  rows_ = rows;
  width_ = width;
  if (oldRows.Empty()) {
    MarkRegion(rows, columns);
    return;
  }
  // What the window adds: the rows below and above the old ones, and the columns either side of
  // them along the old rows.
  if (rows.First < oldRows.First) MarkRegion({rows.First, oldRows.First - 1}, columns);
  if (rows.Last > oldRows.Last) MarkRegion({oldRows.Last + 1, rows.Last}, columns);
  if (columns.First < oldColumns.First) MarkRegion(oldRows, {columns.First, oldColumns.First - 1});
  if (columns.Last > oldColumns.Last) MarkRegion(oldRows, {oldColumns.Last + 1, columns.Last});
}

void ClearanceMap::Mark(std::size_t j, Range columns, unsigned char mark) {
  if (columns.Empty()) return;
  unsigned char* row = &marks_[(j - rows_.First) * width_];
  for (std::size_t k = columns.First; k <= columns.Last; ++k) row[k - columns_.First] |= mark;
}

// Marks the places of rows × columns, inside the window.
void ClearanceMap::MarkRegion(Range rows, Range columns) {
  const auto within = [](Range r, Range in) {
    return Range{std::max(r.First, in.First), std::min(r.Last, in.Last)};
  };
  for (std::size_t j = rows.First; j <= rows.Last; ++j) {
    const bool rowInside = !area_ || (y_.Box0[j] >= area_->Y0 && y_.Box1[j] <= area_->Y1);
    if (!rowInside || insideArea_.Empty()) {
      Mark(j, columns, kOutsideArea);
      continue;
    }
    if (insideArea_.First > 0) Mark(j, within(columns, {0, insideArea_.First - 1}), kOutsideArea);
    Mark(j, within(columns, {insideArea_.Last + 1, x_.Size() - 1}), kOutsideArea);
  }
  // Overlaps: each edge past the other box's facing edge, and both boxes of some width.
  if (boxesWhole_) {
    for (const TextBox& t : obstacles_->Texts()) {
      if (!(t.X1 > t.X0 && t.Y1 > t.Y0)) continue;
      const Range r = within(y_.Overlapping(y_.Box0, y_.Box1, t.Y0, t.Y1), rows);
      if (r.Empty()) continue;
      const Range c = within(x_.Overlapping(x_.Box0, x_.Box1, t.X0, t.X1), columns);
      for (std::size_t j = r.First; j <= r.Last; ++j) Mark(j, c, kOverText);
    }
  }
  if (glyphsWhole_) {
    for (const TextBox& a : obstacles_->Arrows()) {
      if (!(a.X1 > a.X0 && a.Y1 > a.Y0)) continue;
      const Range r = within(y_.Overlapping(y_.Glyph0, y_.Glyph1, a.Y0, a.Y1), rows);
      if (r.Empty()) continue;
      const Range c = within(x_.Overlapping(x_.Glyph0, x_.Glyph1, a.X0, a.X1), columns);
      for (std::size_t j = r.First; j <= r.Last; ++j) Mark(j, c, kStruck);
    }
  }
  // The lines that may come within the clearance of a box of the region.
  const double x0 = x_.Kept0[columns.First], x1 = x_.Kept1[columns.Last];
  const double y0 = y_.Kept0[rows.First], y1 = y_.Kept1[rows.Last];
  for (const Segment& s : obstacles_->Lines()) {
    if (std::max(s.A.X, s.B.X) <= x0 || std::min(s.A.X, s.B.X) >= x1 ||
        std::max(s.A.Y, s.B.Y) <= y0 || std::min(s.A.Y, s.B.Y) >= y1) {
      continue;
    }
    MarkLine(s, rows, columns);
  }
}

// Marks the places of rows × columns where line s runs through the box kept clear a margin
// inside it for at least kLeast: Crosses (its extent, then TextBox::CrossedBy) finds it there. A
// level or upright line marks a rectangle of places; a slanting one, row by row.
void ClearanceMap::MarkLine(const Segment& s, Range rows, Range columns) {
  const double minX = std::min(s.A.X, s.B.X), maxX = std::max(s.A.X, s.B.X);
  const double minY = std::min(s.A.Y, s.B.Y), maxY = std::max(s.A.Y, s.B.Y);
  const auto within = [](Range r, Range in) {
    return Range{std::max(r.First, in.First), std::min(r.Last, in.Last)};
  };
  // The boxes, a margin inside, that hold a run of the line from lo to hi along an axis for
  // kLeast, or that hold its point there (lo == hi) a margin either side.
  const auto holding = [](const Axis& a, double lo, double hi) {
    const double share = lo == hi ? 0 : kLeast;
    const std::size_t end = a.FirstAbove(a.Kept0, hi - kMargin - share);
    if (end == 0) return Range{};
    return Range{a.FirstAtOrAbove(a.Kept1, lo + kMargin + share), end - 1};
  };
  if (minY == maxY || minX == maxX) {
    if (maxX - minX < kLeast && maxY - minY < kLeast) return;  // a line of no length to speak of
    const Range r = within(holding(y_, minY, maxY), rows);
    if (r.Empty()) return;
    const Range c = within(holding(x_, minX, maxX), columns);
    for (std::size_t j = r.First; j <= r.Last; ++j) Mark(j, c, kStruck);
    return;
  }
  const Range along = y_.Overlapping(y_.Kept0, y_.Kept1, minY, maxY);
  const std::size_t first = std::max(along.First, rows.First);
  const std::size_t last = std::min(along.Last, rows.Last);
  if (along.Empty() || first > last) return;
  const double dx = s.B.X - s.A.X;
  const double dy = s.B.Y - s.A.Y;
  const double length = std::hypot(dx, dy);
  for (std::size_t j = first; j <= last; ++j) {
    const double ya = y_.Kept0[j] + kMargin;
    const double yb = y_.Kept1[j] - kMargin;
    if (!(ya < yb)) continue;
    // The piece of s within the row's level, its box's a margin inside.
    const double t1 = (ya - s.A.Y) / dy;
    const double t2 = (yb - s.A.Y) / dy;
    const double tLo = std::max(0.0, std::min(t1, t2));
    const double tHi = std::min(1.0, std::max(t1, t2));
    if ((tHi - tLo) * length < kLeast) continue;
    const double xa = s.A.X + tLo * dx;
    const double xb = s.A.X + tHi * dx;
    const double xLo = std::min(xa, xb);
    const double xHi = std::max(xa, xb);
    if (xHi - xLo < kLeast) continue;
    Mark(j, within(holding(x_, xLo, xHi), columns), kStruck);
  }
}

}  // namespace basResOutPrnZ::text_placement
