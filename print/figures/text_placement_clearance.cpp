/*
 * Works out how far glyphs keep inside a text's box and tests points, boxes and segments against
 * each other and against polygons. Every function depends on its arguments alone, so calls need no
 * order. The polygon edge walks pair each vertex with the one before it, starting from the last,
 * so the closing edge needs no repeated first point. Box crossings go through TextBox::CrossedBy,
 * and distances to a polygon through DistanceToSegment.
 */
#include "print/figures/text_placement_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace basResOutPrnZ::text_placement {

GlyphMargin GlyphMarginOf(const FigText& t, const TextStyleTable& styles) {
  const double halfWidths =
      static_cast<double>(std::count_if(t.Text.begin(), t.Text.end(), [](char c) {
        // Skips UTF-8 continuation bytes (10xxxxxx), so characters are counted, not bytes.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
  const double singleByteWidth = halfWidths * TextHeightMm(styles, t.Style) / 2;
  // Three characters 4 mm high make 3 · 4 / 2 = 6 mm; a wider text holds a double-byte glyph and
  // gets no margin. The 1e-9 absorbs rounding.
  if (TextWidthMm(styles, t.Style, t.Text) > singleByteWidth + 1e-9) return {};
  const bool brackets =
      std::any_of(t.Text.begin(), t.Text.end(), [](char c) { return c == '(' || c == ')'; });
  const double along = kGlyphInset;
  const double across = brackets ? 0 : kGlyphInset;
  // A vertical text runs along y, so its margins swap axes.
  return t.Anchor == kTextVertical ? GlyphMargin{across, along} : GlyphMargin{along, across};
}

TextBox ExtentOf(const std::vector<FigPoint>& poly) {
  // Starts from a vertex, not from zeros, which would pull the origin into the extent.
  TextBox extent{poly.front().X, poly.front().Y, poly.front().X, poly.front().Y};
  for (const FigPoint& v : poly) {
    extent = {std::min(extent.X0, v.X), std::min(extent.Y0, v.Y), std::max(extent.X1, v.X),
              std::max(extent.Y1, v.Y)};
  }
  return extent;
}

bool InsidePolygon(const std::vector<FigPoint>& poly, const FigPoint& p) {
  if (poly.empty()) return false;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const FigPoint& a = poly[i];
    const FigPoint& b = poly[j];
    // The first test passes only edges with ends on different sides of the level, so the division
    // never meets a zero height, and a vertex on the level is not counted twice.
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
      inside = !inside;
    }
  }
  return inside;
}

InsidePair InsidePolygon(const std::vector<FigPoint>& poly, double y, double x0, double x1) {
  InsidePair inside;
  if (poly.empty()) return inside;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const FigPoint& a = poly[i];
    const FigPoint& b = poly[j];
    if ((a.Y > y) != (b.Y > y)) {
      const double x = (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X;
      if (x0 < x) inside.First = !inside.First;
      if (x1 < x) inside.Second = !inside.Second;
    }
  }
  return inside;
}

bool EdgeCrosses(const std::vector<FigPoint>& poly, const TextBox& b) {
  if (poly.empty()) return false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // A box wholly inside the polygon meets no edge and gives false.
    if (b.CrossedBy(poly[j], poly[i])) return true;
  }
  return false;
}

Inside SegmentInside(const FigPoint& a, const FigPoint& b, const TextBox& box) {
  Inside in;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - box.X0, box.X1 - a.X, a.Y - box.Y0, box.Y1 - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) continue;
    const double t = q[i] / p[i];
    // For (0, 1) to (10, 1) and a box over x 2 to 4, y 0 to 2, the left side raises T0 to 0.2 and
    // the right lowers T1 to 0.4.
    if (p[i] < 0) {
      in.T0 = std::max(in.T0, t);
    } else {
      in.T1 = std::min(in.T1, t);
    }
  }
  return in;
}

double DistanceToSegment(const FigPoint& p, const FigPoint& a, const FigPoint& b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double DistanceToEdges(const std::vector<FigPoint>& poly, const FigPoint& p) {
  // Stays infinite for an empty polygon.
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    nearest = std::min(nearest, DistanceToSegment(p, poly[j], poly[i]));
  }
  return nearest;
}

bool SegmentsCross(const FigPoint& a, const FigPoint& b, const FigPoint& c, const FigPoint& d) {
  const auto side = [](const FigPoint& p, const FigPoint& q, const FigPoint& r) {
    const double cross = (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
  };
  // An end lying on the other line makes a product 0, so touching and collinear segments do not
  // cross.
  return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
}

}  // namespace basResOutPrnZ::text_placement
