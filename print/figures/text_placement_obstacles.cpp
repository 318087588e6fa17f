#include "print/figures/text_placement_obstacles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/run_time_error.h"

namespace basResOutPrnZ::text_placement {

void Obstacles::Start(const FigureBuffer& fig, const TextStyleTable& styles,
                      const std::vector<bool>& moves,
                      const std::vector<DimensionRecord>& dimensions,
                      const std::vector<MovableText>& movable, long barrierStyle,
                      const std::optional<TextBox>& area) {
  area_ = area;
  cut_.reset();
  fixed_.clear();
  texts_.clear();
  textClearances_.clear();
  largestClearance_ = 0;
  segments_.clear();
  arrows_.clear();
  barriers_.clear();
  parts_.clear();
  partExtents_.clear();
  looks_ = 0;
  indexed_ = false;
  // Room for every text and line the settling may add (each movable text settled, a leader
  // each, a line broken for each dimension's text), so that they are seldom moved.
  const std::size_t grows = movable.size() + dimensions.size();
  fixed_.reserve(moves.size());
  texts_.reserve(moves.size() + movable.size());
  textClearances_.reserve(moves.size() + movable.size());
  segments_.reserve(fig.Lines().size() + grows);
  arrows_.reserve(fig.Arrows().size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!moves[i] && !fig.Texts()[i].Text.empty()) {
      fixed_.push_back(static_cast<long>(i) + 1);
      texts_.push_back(BoxOf(fig.Texts()[i], styles));
      const double clearance = LineClearanceMm(TextHeightMm(styles, fig.Texts()[i].Style));
      textClearances_.push_back(clearance);
      largestClearance_ = std::max(largestClearance_, clearance);
    }
  }
  for (const FigLine& l : fig.Lines()) {
    segments_.push_back({fig.Point(l.From), fig.Point(l.To),
                         static_cast<long>(segments_.size()) + 1, kNoDimension});
  }
  const long lines = static_cast<long>(fig.Lines().size());
  for (std::size_t k = 0; k < dimensions.size(); ++k) {
    const DimensionRecord& r = dimensions[k];
    const bool inDrawing = r.Text >= 1 && r.Text <= static_cast<long>(moves.size()) &&
                           std::all_of(r.ExtensionLines.begin(), r.ExtensionLines.end(),
                                       [&](long l) { return l >= 1 && l <= lines; });
    if (!inDrawing) throw RunTimeError(kErrSubscriptOutOfRange, "a dimension of another drawing");
    for (long l : r.ExtensionLines) Line(l).Dimension = static_cast<long>(k);
  }
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    if (barrierStyle != 0 && fig.Lines()[i].Style == barrierStyle) {
      barriers_.push_back(segments_[i]);
    }
  }
  for (const FigArrow& a : fig.Arrows()) arrows_.push_back(ArrowBox(fig, a));
  for (const MovableText& m : movable) {
    if (m.Part.empty()) continue;
    parts_.push_back(&m);
    partExtents_.push_back(ExtentOf(m.Part));
  }
}

void Obstacles::AddText(const TextBox& b, double clearance) {
  texts_.push_back(b);
  textClearances_.push_back(clearance);
  largestClearance_ = std::max(largestClearance_, clearance);
  if (indexed_) textCells_.Add(texts_.size() - 1);
}

void Obstacles::MoveFixedText(std::size_t i, const TextBox& b) {
  texts_[i] = b;
  if (indexed_) textCells_.Add(i);
}

void Obstacles::AddLine(const Segment& s) {
  segments_.push_back(s);
  if (indexed_) segmentCells_.Add(segments_.size() - 1);
}

// Whether the texts, lines and arrows are filed by where they lie: they are once the drawing has
// been looked over a few times (a drawing settled in a few looks is cheaper looked over whole).
bool Obstacles::Indexed() const {
  constexpr int kLooksBeforeIndex = 400;
  if (!indexed_ && ++looks_ > kLooksBeforeIndex) IndexWhereThingsLie();
  return indexed_;
}

// Files the texts, lines and arrows over their extent and some room around it for texts that
// move out.
void Obstacles::IndexWhereThingsLie() const {
  if (indexed_) return;
  indexed_ = true;
  TextBox extent{0, 0, 0, 0};
  bool any = false;
  const auto cover = [&](const TextBox& b) {
    extent = any ? TextBox{std::min(extent.X0, b.X0), std::min(extent.Y0, b.Y0),
                           std::max(extent.X1, b.X1), std::max(extent.Y1, b.Y1)}
                 : b;
    any = true;
  };
  for (const TextBox& b : texts_) cover(b);
  for (const Segment& s : segments_) cover(SegmentBox(s));
  if (area_) cover(*area_);
  constexpr double kRoom = 20;  // mm around the drawing
  constexpr double kCell = 5;   // mm: about a text's height and a few characters
  const TextBox bounds{extent.X0 - kRoom, extent.Y0 - kRoom, extent.X1 + kRoom, extent.Y1 + kRoom};
  textCells_.Build(bounds, kCell, texts_.size(),
                   [&](std::size_t i, auto mark) { textCells_.ForEachCell(texts_[i], mark); });
  segmentCells_.Build(bounds, kCell, segments_.size(),
                      [&](std::size_t i, auto mark) { MarkCellsAlong(segments_[i], mark); });
  arrowCells_.Build(bounds, kCell, arrows_.size(),
                    [&](std::size_t i, auto mark) { arrowCells_.ForEachCell(arrows_[i], mark); });
}

// Marks the cells segment s runs through: column by column, the rows its y spans over the
// column's x (ends included, so that every cell a box meeting s shares with it is marked).
template <class Mark>
void Obstacles::MarkCellsAlong(const Segment& s, Mark mark) const {
  const CellIndex& g = segmentCells_;
  const CellIndex::Range r = g.RangeOf(SegmentBox(s));
  const double dx = s.B.X - s.A.X;
  for (long i = r.I0; i <= r.I1; ++i) {
    long j0 = r.J0, j1 = r.J1;
    if (dx != 0 && r.I0 != r.I1) {
      // The segment's y at the column's edges, within its own x; the first and the last column
      // take the segment's ends (they may lie beyond the grid, filed at its edge).
      const double xl = i == r.I0 ? std::min(s.A.X, s.B.X) : g.ColumnLeft(i);
      const double xr = i == r.I1 ? std::max(s.A.X, s.B.X) : g.ColumnLeft(i + 1);
      const double yl = s.A.Y + (xl - s.A.X) * (s.B.Y - s.A.Y) / dx;
      const double yr = s.A.Y + (xr - s.A.X) * (s.B.Y - s.A.Y) / dx;
      // One row more each way: the edges computed in floating point may fall a hair short.
      j0 = std::max(r.J0, g.Row(std::min(yl, yr)) - 1);
      j1 = std::min(r.J1, g.Row(std::max(yl, yr)) + 1);
    }
    for (long j = j0; j <= j1; ++j) mark(g.Cell(i, j));
  }
}

// Whether test holds for a text (by its place in texts_) that may meet box b.
template <class Test>
bool Obstacles::AnyTextNear(const TextBox& b, Test test) const {
  if (Indexed()) return textCells_.Any(b, test);
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (test(i)) return true;
  }
  return false;
}

// Whether test holds for a line (by its place in segments_) that may meet box b.
template <class Test>
bool Obstacles::AnyLineNear(const TextBox& b, Test test) const {
  if (Indexed()) return segmentCells_.Any(b, test);
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    if (test(i)) return true;
  }
  return false;
}

TextBox Obstacles::ArrowBox(const FigureBuffer& fig, const FigArrow& a) const {
  const FigPoint tip = fig.Point(a.Point);
  switch (a.Direction) {
    case kArrowUp:
      return {tip.X - kArrowHeadHalfWidthMm, tip.Y - kArrowHeadLengthMm,
              tip.X + kArrowHeadHalfWidthMm, tip.Y};
    case kArrowDown:
      return {tip.X - kArrowHeadHalfWidthMm, tip.Y, tip.X + kArrowHeadHalfWidthMm,
              tip.Y + kArrowHeadLengthMm};
    case kArrowRight:
      return {tip.X - kArrowHeadLengthMm, tip.Y - kArrowHeadHalfWidthMm, tip.X,
              tip.Y + kArrowHeadHalfWidthMm};
    default:
      return {tip.X, tip.Y - kArrowHeadHalfWidthMm, tip.X + kArrowHeadLengthMm,
              tip.Y + kArrowHeadHalfWidthMm};
  }
}

bool Obstacles::ClearOfTexts(const TextBox& b) const {
  return !AnyTextNear(b, [&](std::size_t i) { return b.Overlaps(texts_[i]); });
}

bool Obstacles::ClearOfFixed(const TextBox& b, long own) const {
  for (std::size_t i = 0; i < fixed_.size(); ++i) {
    if (fixed_[i] != own && b.Overlaps(texts_[i])) return false;
  }
  return true;
}

bool Obstacles::ApartFromFixed(const TextBox& b, long own, bool alongX, double textHeight) const {
  for (std::size_t i = 0; i < fixed_.size(); ++i) {
    if (fixed_[i] == own) continue;
    const TextBox& o = texts_[i];
    if (b.Overlaps(o)) return false;
    const double level = alongX ? std::min(o.Y1, b.Y1) - std::max(o.Y0, b.Y0)
                                : std::min(o.X1, b.X1) - std::max(o.X0, b.X0);
    if (level <= textHeight / 2) continue;
    const double gap =
        alongX ? std::max(o.X0 - b.X1, b.X0 - o.X1) : std::max(o.Y0 - b.Y1, b.Y0 - o.Y1);
    if (gap < textHeight) return false;
  }
  return true;
}

bool Obstacles::ApartFromTexts(const TextBox& b, double textHeight) const {
  const TextBox near{b.X0 - textHeight, b.Y0, b.X1 + textHeight, b.Y1};
  return !AnyTextNear(near, [&](std::size_t i) {
    const TextBox& o = texts_[i];
    if (b.Overlaps(o)) return true;
    const double level = std::min(o.Y1, b.Y1) - std::max(o.Y0, b.Y0);
    const double gap = std::max(o.X0 - b.X1, b.X0 - o.X1);
    return level > textHeight / 2 && gap < textHeight;
  });
}

bool Obstacles::ClearOfArrows(const TextBox& glyphs) const {
  if (Indexed()) {
    return !arrowCells_.Any(glyphs, [&](std::size_t i) { return glyphs.Overlaps(arrows_[i]); });
  }
  return std::none_of(arrows_.begin(), arrows_.end(),
                      [&](const TextBox& o) { return glyphs.Overlaps(o); });
}

bool Obstacles::ClearOfLines(const TextBox& kept, const TextBox& glyphs) const {
  const auto crosses = [&](std::size_t i) { return Crosses(segments_[i], kept); };
  return !AnyLineNear(kept, crosses) && ClearOfArrows(glyphs);
}

bool Obstacles::TouchesAPart(const TextBox& b, const MovableText* own) const {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const MovableText* m = parts_[i];
    if (m == own || (own && own->Deducted && !m->Deducted)) continue;
    if (!Touch(b, partExtents_[i])) continue;
    const std::vector<FigPoint>* part = &m->Part;
    for (const double y : {b.Y0, b.Y1}) {
      const InsidePair corners = InsidePolygon(*part, y, b.X0, b.X1);
      if (corners.First || corners.Second) return true;
    }
    for (const FigPoint& v : *part) {
      if (Contains(b, v)) return true;
    }
    if (EdgeCrosses(*part, b)) return true;
  }
  return false;
}

bool Obstacles::ThroughAPart(const FigPoint& start, const FigPoint& end,
                             const MovableText& own) const {
  const TextBox reach{std::min(start.X, end.X), std::min(start.Y, end.Y), std::max(start.X, end.X),
                      std::max(start.Y, end.Y)};
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const MovableText* m = parts_[i];
    if (m == &own || (own.Deducted && !m->Deducted)) continue;
    if (!Touch(reach, partExtents_[i])) continue;
    const std::vector<FigPoint>& part = m->Part;
    if (InsidePolygon(part, start)) return true;
    for (std::size_t v = 0, u = part.size() - 1; v < part.size(); u = v++) {
      if (SegmentsCross(start, end, part[u], part[v])) return true;
    }
  }
  return false;
}

bool Obstacles::AcrossTexts(const FigPoint& start, const FigPoint& end) const {
  return AnyTextNear(Inset(SegmentBox({start, end}), -largestClearance_),
                     [&](std::size_t i) { return KeptClearOfText(i).CrossedBy(start, end); });
}

bool Obstacles::AcrossBarriers(const FigPoint& start, const FigPoint& end) const {
  return std::any_of(barriers_.begin(), barriers_.end(), [&](const Segment& line) {
    return SegmentsCross(start, end, line.A, line.B);
  });
}

bool Obstacles::RunsAlongALine(const FigPoint& a, const FigPoint& b) const {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  if (length < kShortestLeader) return false;
  const TextBox near{std::min(a.X, b.X) - kTextClearance, std::min(a.Y, b.Y) - kTextClearance,
                     std::max(a.X, b.X) + kTextClearance, std::max(a.Y, b.Y) + kTextClearance};
  // Whether the line from oA to oB runs along the piece.
  const auto along = [&](const FigPoint& oA, const FigPoint& oB) {
    if (!Touch(near, SegmentBox({oA, oB}))) return false;
    // o's ends along the piece and off it (signed), mm.
    const auto at = [&](const FigPoint& p) {
      return (dx * (p.X - a.X) + dy * (p.Y - a.Y)) / length;
    };
    const auto off = [&](const FigPoint& p) {
      return (dx * (p.Y - a.Y) - dy * (p.X - a.X)) / length;
    };
    // Both ends well beyond the clearance on one side: o keeps off the piece all along (the
    // margin far exceeds the rounding of the distances between its ends below).
    constexpr double kWellBeyond = kTextClearance + 1e-6;
    const double offA = off(oA);
    const double offB = off(oB);
    if ((offA >= kWellBeyond && offB >= kWellBeyond) ||
        (offA <= -kWellBeyond && offB <= -kWellBeyond)) {
      return false;
    }
    const double pa = at(oA);
    const double pb = at(oB);
    const double from = std::max(0.0, std::min(pa, pb));
    const double to = std::min(length, std::max(pa, pb));
    if (to - from < kShortestLeader) return false;
    // o's distance from the piece where they overlap, at both ends of the overlap.
    const auto offAt = [&](double t) { return offA + (offB - offA) * (t - pa) / (pb - pa); };
    return std::fabs(offAt(from)) < kTextClearance && std::fabs(offAt(to)) < kTextClearance;
  };
  return AnyLineNear(near, [&](std::size_t i) { return AnyPieceOf(segments_[i], along); });
}

bool Obstacles::NearALine(const FigPoint& p, double d) const {
  const TextBox near{p.X - d, p.Y - d, p.X + d, p.Y + d};
  return AnyLineNear(near, [&](std::size_t i) {
    return AnyPieceOf(segments_[i], [&](const FigPoint& a, const FigPoint& b) {
      return Touch(near, SegmentBox({a, b})) && DistanceToSegment(p, a, b) < d;
    });
  });
}

bool Obstacles::PassesALineEnd(const FigPoint& a, const FigPoint& b, double d) const {
  const TextBox near = Inset(SegmentBox({a, b}), -d);
  return AnyLineNear(near, [&](std::size_t i) {
    return AnyPieceOf(segments_[i], [&](const FigPoint& sA, const FigPoint& sB) {
      return (Contains(near, sA) && DistanceToSegment(sA, a, b) < d) ||
             (Contains(near, sB) && DistanceToSegment(sB, a, b) < d);
    });
  });
}

// Whether test(a, b) holds for line s as the tests see it: whole, or, an extension line through
// the box cut around (CutAround), for one of the pieces left of it.
template <class Test>
bool Obstacles::AnyPieceOf(const Segment& s, Test test) const {
  if (!cut_ || s.Dimension == kNoDimension || !Crosses(s, cut_->Box)) return test(s.A, s.B);
  const auto [t0, t1] = SegmentInside(s.A, s.B, cut_->Box);
  const double length = std::hypot(s.B.X - s.A.X, s.B.Y - s.A.Y);
  const auto at = [&](double t) {
    return FigPoint{s.A.X + t * (s.B.X - s.A.X), s.A.Y + t * (s.B.Y - s.A.Y)};
  };
  if (t0 * length >= std::max(kShortestLeader, cut_->ShortestBefore) && test(s.A, at(t0))) {
    return true;
  }
  return (1 - t1) * length >= kShortestLeader && test(at(t1), s.B);
}

bool Obstacles::RunsAlongAnother(const FigPoint& a, const FigPoint& b, long line) const {
  constexpr double kOn = 1e-6;  // mm: on the same line
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  if (length < kOn) return true;
  return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& o) {
    if (o.Line == line) return false;
    // Distances of o's ends from the line through a and b, and their positions along it.
    const auto off = [&](const FigPoint& p) {
      return std::fabs(dx * (p.Y - a.Y) - dy * (p.X - a.X)) / length;
    };
    const auto along = [&](const FigPoint& p) {
      return (dx * (p.X - a.X) + dy * (p.Y - a.Y)) / length;
    };
    if (off(o.A) > kOn || off(o.B) > kOn) return false;
    return std::min(along(o.A), along(o.B)) <= kOn &&
           std::max(along(o.A), along(o.B)) >= length - kOn;
  });
}

}  // namespace basResOutPrnZ::text_placement
