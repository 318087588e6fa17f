// The tests of a text's box against what it keeps clear of: another box, a line, a polygon.
// Lengths in mm on paper, y upward. A box is open: a line along its edge, or a box that only
// touches it, does not meet it, unless a test says otherwise.
#pragma once

#include <algorithm>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figures/text_placement.h"
#include "print/style_tables.h"

namespace basResOutPrnZ::text_placement {

// A line that only grazes a text's box does not strike the text: its glyphs keep this far inside.
inline constexpr double kGlyphInset = 0.25;
// What floating point may put a line beyond where it was set, mm.
inline constexpr double kHair = 1e-6;
// A leader, or the piece of a broken line, shorter than this would not show, mm.
inline constexpr double kShortestLeader = 0.3;

// A line of the drawing as the texts see it: Line is its number, whose ends a break may move, and
// Dimension the dimension it is an extension line of (kNoDimension: none).
inline constexpr long kNoDimension = -1;
struct Segment {
  FigPoint A;
  FigPoint B;
  long Line = 0;
  long Dimension = kNoDimension;
};

// How far inside its box a text's glyphs keep, mm, along x and along y.
struct GlyphMargin {
  double X = 0;
  double Y = 0;
};

inline TextBox Inset(const TextBox& b, double d) {
  return {b.X0 + d, b.Y0 + d, b.X1 - d, b.Y1 - d};
}

inline TextBox Inset(const TextBox& b, const GlyphMargin& m) {
  return {b.X0 + m.X, b.Y0 + m.Y, b.X1 - m.X, b.Y1 - m.Y};
}

// A double-byte glyph (a circled number, a kanji) fills its square: no margin. Single-byte ones
// keep their side bearings, and digits and letters keep below the top and above the bottom of
// the line; brackets run from top to bottom.
GlyphMargin GlyphMarginOf(const FigText& t, const TextStyleTable& styles);

inline bool Contains(const TextBox& b, const FigPoint& p) {
  return p.X > b.X0 && p.X < b.X1 && p.Y > b.Y0 && p.Y < b.Y1;
}

// Whether boxes a and b overlap or touch.
inline bool Touch(const TextBox& a, const TextBox& b) {
  return a.X0 <= b.X1 && b.X0 <= a.X1 && a.Y0 <= b.Y1 && b.Y0 <= a.Y1;
}

// The box a segment spans.
inline TextBox SegmentBox(const Segment& s) {
  return {std::min(s.A.X, s.B.X), std::min(s.A.Y, s.B.Y), std::max(s.A.X, s.B.X),
          std::max(s.A.Y, s.B.Y)};
}

// Whether line s passes through box b, its extent looked at first.
inline bool Crosses(const Segment& s, const TextBox& b) {
  if (std::max(s.A.X, s.B.X) <= b.X0 || std::min(s.A.X, s.B.X) >= b.X1 ||
      std::max(s.A.Y, s.B.Y) <= b.Y0 || std::min(s.A.Y, s.B.Y) >= b.Y1) {
    return false;
  }
  return b.CrossedBy(s.A, s.B);
}

// Even-odd rule; a point on an edge may count either way.
bool InsidePolygon(const std::vector<FigPoint>& poly, const FigPoint& p);

// The smallest box holding every point of poly, which must have one.
TextBox ExtentOf(const std::vector<FigPoint>& poly);

// Whether points (x0, y) and (x1, y) lie inside the polygon, as InsidePolygon takes each: both
// in one pass, where an edge crosses their level at one x for both.
struct InsidePair {
  bool First = false;
  bool Second = false;
};
InsidePair InsidePolygon(const std::vector<FigPoint>& poly, double y, double x0, double x1);

// Whether an edge of the polygon passes through box b.
bool EdgeCrosses(const std::vector<FigPoint>& poly, const TextBox& b);

// The part of the segment from a to b inside box b: a + t·(b − a) for T0 <= t <= T1 (Liang–Barsky;
// T0 >= T1 when it misses the box).
struct Inside {
  double T0 = 0;
  double T1 = 1;
};
Inside SegmentInside(const FigPoint& a, const FigPoint& b, const TextBox& box);

// The distance from point p to the segment from a to b.
double DistanceToSegment(const FigPoint& p, const FigPoint& a, const FigPoint& b);

// The distance from point p to the nearest edge of the polygon.
double DistanceToEdges(const std::vector<FigPoint>& poly, const FigPoint& p);

// Whether segments a–b and c–d cross each other: each has its ends on either side of the other
// (a leader that ends on a line reaches it without crossing to its other side).
bool SegmentsCross(const FigPoint& a, const FigPoint& b, const FigPoint& c, const FigPoint& d);

}  // namespace basResOutPrnZ::text_placement
