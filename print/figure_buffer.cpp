/*
 * Fills and edits the lists of a drawing. Adding goes through one helper that enforces the list's
 * bound, while coordinates and point numbers are checked before it is called, so a rejected
 * element leaves no row behind. Points therefore have to exist before the lines, circles and
 * arrows that use them. Styles and arrow directions are stored as given.
 */
#include "print/figure_buffer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/run_time_error.h"

namespace basResOutPrnZ {
namespace {

// Appends row to list unless the list is full; the number of the new row. The first row makes
// room for as many as a figure commonly holds, so that a figure grows its lists a few times only.
template <class Row>
long Append(std::vector<Row>& list, long bound, Row row) {
  // Tested before the push, so with a bound of 2 the third row throws and the list still holds
  // two.
  if (static_cast<long>(list.size()) >= bound) {
    throw RunTimeError(kErrSubscriptOutOfRange, "figure buffer full");
  }
  constexpr long kFirstRoom = 64;
  // Capacity is 0 only before the first row, since clearing a vector keeps its room; the smaller
  // value wins, 2 for rectangles and 64 for points.
  if (list.capacity() == 0) list.reserve(static_cast<std::size_t>(std::min(bound, kFirstRoom)));
  list.push_back(std::move(row));
  return static_cast<long>(list.size());
}

}  // namespace

// The reference points into the vector, and an AddPoint that outgrows its room invalidates it; a
// caller that goes on adding points takes a copy.
const FigPoint& FigureBuffer::Point(long n) const {
  if (n < 1 || n > PointCount()) {
    throw RunTimeError(kErrSubscriptOutOfRange, "no such point in the figure");
  }
  return points_[static_cast<std::size_t>(n - 1)];
}

long FigureBuffer::AddPoint(double x, double y) {
  return Append(points_, kMaxFigPoints, FigPoint{checked::Finite(x), checked::Finite(y)});
}

long FigureBuffer::AddLine(long from, long to, long style) {
  // Called only for the range check; the results are dropped.
  Point(from);
  Point(to);
  return Append(lines_, kMaxFigLines, FigLine{from, to, style});
}

long FigureBuffer::AddCircle(long centre, double radius, long style) {
  Point(centre);
  return Append(circles_, kMaxFigCircles, FigCircle{centre, checked::Finite(radius), style});
}

long FigureBuffer::AddArc(const double (&values)[5], long style) {
  FigArc arc;
  for (int i = 0; i < 5; ++i) arc.Values[i] = checked::Finite(values[i]);
  arc.Style = style;
  return Append(arcs_, kMaxFigArcs, arc);
}

long FigureBuffer::AddArrow(long point, long direction, long style) {
  Point(point);
  return Append(arrows_, kMaxFigArrows, FigArrow{point, direction, style});
}

long FigureBuffer::AddText(std::string_view text, long style, long anchor, double x, double y) {
  // Looked for character by character: find_first_of searches its set once per character.
  if (std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })) {
    throw RunTimeError(kErrInvalidCall, "a figure text holds a line break");
  }
  if (anchor != kTextHorizontal && anchor != kTextVertical) {
    throw RunTimeError(kErrInvalidCall, "a text anchor other than 1 or 3");
  }
  return Append(texts_, kMaxFigTexts,
                FigText{std::string(text), style, anchor, checked::Finite(x), checked::Finite(y)});
}

void FigureBuffer::MoveText(long n, double x, double y) {
  if (n < 1 || n > static_cast<long>(texts_.size())) {
    throw RunTimeError(kErrSubscriptOutOfRange, "no such text in the figure");
  }
  FigText& t = texts_[static_cast<std::size_t>(n - 1)];
  t.X = checked::Finite(x);
  t.Y = checked::Finite(y);
}

void FigureBuffer::MovePoint(long n, double x, double y) {
  // Rejects a bad n before it becomes an index, where 0 would wrap to a huge unsigned value.
  Point(n);
  FigPoint& p = points_[static_cast<std::size_t>(n - 1)];
  p.X = checked::Finite(x);
  p.Y = checked::Finite(y);
}

long FigureBuffer::AddRect(const long (&values)[4]) {
  FigRect rect;
  // Unlike arc values, these are integers and need no finiteness check.
  for (int i = 0; i < 4; ++i) rect.Values[i] = values[i];
  return Append(rects_, kMaxFigRects, rect);
}

}  // namespace basResOutPrnZ
