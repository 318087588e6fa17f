#include "print/figures/text_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/run_time_error.h"

namespace basResOutPrnZ {

namespace {

// A line that only grazes a text's box does not strike the text: its glyphs keep this far inside.
constexpr double kGlyphInset = 0.25;
// A value looks for a clear place this many text heights around its own, then this many for one
// from which a leader runs to it clear; a label that leaves its part, or a dimension's text its
// line, looks this far for such a place, mm.
constexpr double kValueReachHeights = 2;
constexpr double kValueLeaderReachHeights = 4;
constexpr double kLabelReach = 40;
// A label whose leader would run through another part looks this much further for one whose
// leader runs through none, mm.
constexpr double kBetterLeaderReach = 10;
// The grid a label looks over its part on for a place: this fine (mm), or this many steps across
// a large part.
constexpr double kFineStep = 0.25;
constexpr double kFineSteps = 200;
// A leader, or the piece of a broken line, shorter than this would not show, mm.
constexpr double kShortestLeader = 0.3;
// What floating point may put a line beyond where it was set, mm.
constexpr double kHair = 1e-6;
// A dimension's text looks for a place along its line in steps this long, mm.
constexpr double kSlideStep = 0.25;
// Between texts spread apart on one line, mm.
constexpr double kRowSpacing = 1;

// An offset from a place and its length, mm.
struct Offset {
  double X = 0;
  double Y = 0;
  double R = 0;
};

// Offsets around a place, nearest first: every 0.5 mm close by (to 6 mm), every 1 mm further out
// (to 60 mm), every 2 mm far out (to 160 mm: a label may have to look across the drawing), each
// grid a square ring by ring, the place itself left out. Offsets at one distance come in the
// order their grids are written out: the finer grid first, then by x, then by y. Made ring by
// ring only as far as they are asked for, so that labels that find their places close by cost
// only the rings they looked over.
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

  // The radius of the next ring to make; infinity when every ring is made.
  double NextRingRadius() const {
    if (grid_ >= std::size(kGrids)) return std::numeric_limits<double>::infinity();
    return ring_ * kGrids[grid_].Step;
  }

  void MakeRing() {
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
  bool Next() {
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

  std::vector<Offset> sorted_;
  std::vector<Pending> pending_;  // a heap, nearest on top
  std::size_t grid_ = 0;
  int ring_ = kGrids[0].FirstRing;
};

// The offsets every drawing looks over: the same sequence for all, made once per thread as far as
// any label has looked (a few thousand offsets, tens of kilobytes).
NearestOffsets& OffsetsAround() {
  thread_local NearestOffsets offsets;
  return offsets;
}

// Which entries (text boxes, lines) may meet a box: the entries of the drawing as it stands when a
// settling starts are filed under the cells of a square grid they cover, a line only under those
// it runs through; a query looks at the entries filed where its box lies, and at those added
// since (the texts settled, the leaders drawn), instead of at all of them. The caller tests each
// exactly as it would test every one. An entry that moves is added again; one that shrinks keeps
// its filing, which then only costs a look.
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
    return AnyIn(RangeOf(box), test);
  }

  // The same over the cells of range r (RangeOf a box, of this index or of one over the same
  // bounds and cells).
  struct Range;
  template <class Test>
  bool AnyIn(const Range& r, Test test) const {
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

TextBox Inset(const TextBox& b, double d) { return {b.X0 + d, b.Y0 + d, b.X1 - d, b.Y1 - d}; }

// How far inside its box a text's glyphs keep, mm, along x and along y.
struct GlyphMargin {
  double X = 0;
  double Y = 0;
};

TextBox Inset(const TextBox& b, const GlyphMargin& m) {
  return {b.X0 + m.X, b.Y0 + m.Y, b.X1 - m.X, b.Y1 - m.Y};
}

// A double-byte glyph (a circled number, a kanji) fills its square: no margin. Single-byte ones
// keep their side bearings, and digits and letters keep below the top and above the bottom of
// the line; brackets run from top to bottom.
GlyphMargin GlyphMarginOf(const FigText& t, const TextStyleTable& styles) {
  const double halfWidths =
      static_cast<double>(std::count_if(t.Text.begin(), t.Text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
  const double singleByteWidth = halfWidths * TextHeightMm(styles, t.Style) / 2;
  if (TextWidthMm(styles, t.Style, t.Text) > singleByteWidth + 1e-9) return {};
  const bool brackets =
      std::any_of(t.Text.begin(), t.Text.end(), [](char c) { return c == '(' || c == ')'; });
  const double along = kGlyphInset;
  const double across = brackets ? 0 : kGlyphInset;
  return t.Anchor == kTextVertical ? GlyphMargin{across, along} : GlyphMargin{along, across};
}

bool Contains(const TextBox& b, const FigPoint& p) {
  return p.X > b.X0 && p.X < b.X1 && p.Y > b.Y0 && p.Y < b.Y1;
}

// Even-odd rule; a point on an edge may count either way.
bool InsidePolygon(const std::vector<FigPoint>& poly, const FigPoint& p) {
  if (poly.empty()) return false;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const FigPoint& a = poly[i];
    const FigPoint& b = poly[j];
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
      inside = !inside;
    }
  }
  return inside;
}

// Whether points (x0, y) and (x1, y) lie inside the polygon, as InsidePolygon takes each: both
// in one pass, where an edge crosses their level at one x for both.
struct InsidePair {
  bool First = false;
  bool Second = false;
};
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

// Whether boxes a and b overlap or touch.
bool Touch(const TextBox& a, const TextBox& b) {
  return a.X0 <= b.X1 && b.X0 <= a.X1 && a.Y0 <= b.Y1 && b.Y0 <= a.Y1;
}

bool EdgeCrosses(const std::vector<FigPoint>& poly, const TextBox& b) {
  if (poly.empty()) return false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if (b.CrossedBy(poly[j], poly[i])) return true;
  }
  return false;
}

// Texts of one line: they extend along x (horizontal) or y (vertical) from their reference point.
struct RowText {
  long text;      // its number in the drawing
  double start;   // along the line, mm
  double length;  // the text's width, mm
  double centre() const { return start + length / 2; }
};

// Spreads the texts of one line (sorted by centre) that overlap: neighbours closer than
// kRowSpacing are joined into a cluster laid end to end about the mean of their centres, and
// clusters that then meet are joined in turn. Sets the new start of each text, in order.
void SpreadAlongLine(const std::vector<RowText>& texts, std::vector<double>& starts) {
  struct Cluster {
    std::size_t first, count;  // texts[first .. first + count)
    double centreSum;          // sum of the texts' own centres
    double length;             // laid end to end with the spacing
    double ownStart;           // of a cluster of one text: that text's start, to the last bit
    double Start() const { return count == 1 ? ownStart : centreSum / count - length / 2; }
    double End() const { return Start() + length; }
  };
  thread_local std::vector<Cluster> clusters;  // its room kept from one line to the next
  clusters.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    clusters.push_back({i, 1, texts[i].centre(), texts[i].length, texts[i].start});
    while (clusters.size() > 1) {
      Cluster& last = clusters.back();
      Cluster& before = clusters[clusters.size() - 2];
      if (last.Start() >= before.End() + kRowSpacing) break;
      before.count += last.count;
      before.centreSum += last.centreSum;
      before.length += kRowSpacing + last.length;
      clusters.pop_back();
    }
  }
  starts.assign(texts.size(), 0);
  for (const Cluster& c : clusters) {
    double at = c.Start();
    for (std::size_t i = c.first; i < c.first + c.count; ++i) {
      starts[i] = at;
      at += texts[i].length + kRowSpacing;
    }
  }
}

// Spreads apart, along their line, the fixed texts that stand on one line (one anchor, baselines
// within a millionth of a mm: the texts of a dimension row) and overlap or nearly touch: short
// dimensions side by side stay readable. A text that overlaps none stays exactly where it is.
void SpreadFixedRows(FigureBuffer& fig, const TextStyleTable& styles,
                     const std::vector<bool>& moves) {
  const std::vector<FigText>& texts = fig.Texts();
  const auto baseline = [](const FigText& t) { return t.Anchor == kTextVertical ? t.X : t.Y; };
  // Their room kept from one drawing to the next.
  thread_local std::vector<long> order;
  thread_local std::vector<RowText> line;
  thread_local std::vector<double> starts;
  order.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!moves[i] && !texts[i].Text.empty()) order.push_back(static_cast<long>(i) + 1);
  }
  const auto at = [&](long n) -> const FigText& { return texts[static_cast<std::size_t>(n - 1)]; };
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    if (at(a).Anchor != at(b).Anchor) return at(a).Anchor < at(b).Anchor;
    return baseline(at(a)) < baseline(at(b));
  });
  for (std::size_t first = 0; first < order.size();) {
    const FigText& head = at(order[first]);
    std::size_t next = first + 1;
    while (next < order.size() && at(order[next]).Anchor == head.Anchor &&
           baseline(at(order[next])) - baseline(head) < 1e-6) {
      ++next;
    }
    // A vertical text extends along y, a horizontal one along x, by its width.
    const bool alongY = head.Anchor == kTextVertical;
    line.clear();
    for (std::size_t k = first; k < next; ++k) {
      const FigText& t = at(order[k]);
      line.push_back({order[k], alongY ? t.Y : t.X, TextWidthMm(styles, t.Style, t.Text)});
    }
    std::sort(line.begin(), line.end(),
              [](const RowText& a, const RowText& b) { return a.centre() < b.centre(); });
    SpreadAlongLine(line, starts);
    for (std::size_t k = 0; k < line.size(); ++k) {
      const FigText& t = at(line[k].text);
      fig.MoveText(line[k].text, alongY ? t.X : starts[k], alongY ? starts[k] : t.Y);
    }
    first = next;
  }
}

// Whether segments a–b and c–d cross each other: each has its ends on either side of the other
// (a leader that ends on a line reaches it without crossing to its other side).
bool SegmentsCross(const FigPoint& a, const FigPoint& b, const FigPoint& c, const FigPoint& d) {
  const auto side = [](const FigPoint& p, const FigPoint& q, const FigPoint& r) {
    const double cross = (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
  };
  return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
}

// The place of a text: its reference point and the box it covers there.
struct Place {
  FigPoint Ref;
  TextBox Box;
};

// A line of the drawing as the texts see it; Line is its number, whose ends a break may move.
struct Segment {
  FigPoint A;
  FigPoint B;
  long Line = 0;
};

class Settler {
 public:
  Settler(FigureState& f, const std::vector<MovableText>& movable, const std::vector<bool>& moves,
          long leaderStyle, const std::optional<TextBox>& area, long barrierStyle)
      : fig_(f.Fig),
        styles_(f.TextStyles),
        dimensions_(f.Dimensions),
        dimensionTextGap_(f.Dim.gDimTextGap),
        movable_(movable),
        leaderStyle_(leaderStyle),
        area_(area) {
    // Room for every text and line the settling may add (each movable text settled, a leader
    // each, a line broken for each dimension's text), so that they are seldom moved.
    const std::size_t grows = movable.size() + dimensions_.size();
    fixed_.reserve(moves.size());
    texts_.reserve(moves.size() + movable.size());
    textClearances_.reserve(moves.size() + movable.size());
    segments_.reserve(fig_.Lines().size() + grows);
    extensionOf_.reserve(fig_.Lines().size() + 1 + grows);
    arrows_.reserve(fig_.Arrows().size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
      if (!moves[i] && !fig_.Texts()[i].Text.empty()) {
        fixed_.push_back(static_cast<long>(i) + 1);
        texts_.push_back(BoxOf(fig_.Texts()[i], styles_));
        AddClearance(LineClearanceMm(TextHeightMm(styles_, fig_.Texts()[i].Style)));
      }
    }
    extensionOf_.assign(fig_.Lines().size() + 1, kNoDimension);
    const long lines = static_cast<long>(fig_.Lines().size());
    for (std::size_t k = 0; k < dimensions_.size(); ++k) {
      const DimensionRecord& r = dimensions_[k];
      const bool inDrawing = r.Text >= 1 && r.Text <= static_cast<long>(moves.size()) &&
                             std::all_of(r.ExtensionLines.begin(), r.ExtensionLines.end(),
                                         [&](long l) { return l >= 1 && l <= lines; });
      if (!inDrawing) throw RunTimeError(kErrSubscriptOutOfRange, "a dimension of another drawing");
      for (long l : r.ExtensionLines)
        extensionOf_[static_cast<std::size_t>(l)] = static_cast<long>(k);
    }
    for (const FigLine& l : fig_.Lines()) {
      segments_.push_back(
          {fig_.Point(l.From), fig_.Point(l.To), static_cast<long>(segments_.size()) + 1});
      if (barrierStyle != 0 && l.Style == barrierStyle) barriers_.push_back(segments_.back());
    }
    for (const FigArrow& a : fig_.Arrows()) arrows_.push_back(ArrowBox(a));
    for (const MovableText& m : movable) {
      if (m.Part.empty()) continue;
      parts_.push_back(&m);
      TextBox extent{m.Part.front().X, m.Part.front().Y, m.Part.front().X, m.Part.front().Y};
      for (const FigPoint& v : m.Part) {
        extent = {std::min(extent.X0, v.X), std::min(extent.Y0, v.Y), std::max(extent.X1, v.X),
                  std::max(extent.Y1, v.Y)};
      }
      partExtents_.push_back(extent);
    }
  }

  void Run() {
    for (std::size_t k = 0; k < dimensions_.size(); ++k) SettleDimension(static_cast<long>(k));
    for (const MovableText& m : movable_) {
      const FigText& t = fig_.Texts()[static_cast<std::size_t>(m.Text - 1)];
      if (t.Text.empty()) continue;  // a label past the named ones prints nothing
      Measure(t);
      const Place own = PlaceAt({t.X, t.Y});
      const Place p = m.Part.empty() ? SettleValue(own, m) : SettleLabel(own, m);
      fig_.MoveText(m.Text, p.Ref.X, p.Ref.Y);
      AddText(p.Box);
    }
  }

 private:
  // Whether the texts, lines and arrows are filed by where they lie: they are once the drawing has
  // been looked over a few times (a drawing settled in a few looks is cheaper looked over whole).
  bool Indexed() const {
    constexpr int kLooksBeforeIndex = 400;
    if (!indexed_ && ++looks_ > kLooksBeforeIndex) IndexWhereThingsLie();
    return indexed_;
  }

  // Files the texts, lines and arrows of the drawing by where they lie, over their extent and some
  // room around it for texts that move out. Made when a text first looks away from its place
  // (that look tries hundreds of places), or after a few looks (Indexed).
  void IndexWhereThingsLie() const {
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
    const TextBox bounds{extent.X0 - kRoom, extent.Y0 - kRoom, extent.X1 + kRoom,
                         extent.Y1 + kRoom};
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
  void MarkCellsAlong(const Segment& s, Mark mark) const {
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

  static TextBox SegmentBox(const Segment& s) {
    return {std::min(s.A.X, s.B.X), std::min(s.A.Y, s.B.Y), std::max(s.A.X, s.B.X),
            std::max(s.A.Y, s.B.Y)};
  }

  // The text being settled, settled at box b.
  void AddText(const TextBox& b) {
    texts_.push_back(b);
    AddClearance(clearance_);
    if (indexed_) textCells_.Add(texts_.size() - 1);
  }

  void AddClearance(double c) {
    textClearances_.push_back(c);
    largestClearance_ = std::max(largestClearance_, c);
  }

  void AddSegment(const Segment& s) {
    segments_.push_back(s);
    if (indexed_) segmentCells_.Add(segments_.size() - 1);
  }

  // Whether test holds for a text (by its number in texts_) that may meet box b.
  template <class Test>
  bool AnyTextNear(const TextBox& b, Test test) const {
    if (Indexed()) return textCells_.Any(b, test);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      if (test(i)) return true;
    }
    return false;
  }

  // Whether test holds for a line (by its number in segments_, from 0) that may meet box b.
  template <class Test>
  bool AnyLineNear(const TextBox& b, Test test) const {
    if (Indexed()) return segmentCells_.Any(b, test);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      if (test(i)) return true;
    }
    return false;
  }

 public:
 private:
  static constexpr long kNoDimension = -1;

  TextBox ArrowBox(const FigArrow& a) const {
    const FigPoint tip = fig_.Point(a.Point);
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

  // Takes text t as the one being settled: every place of it is its box moved, measured once;
  // its glyphs keep a little inside the box, or fill it (GlyphMarginOf).
  void Measure(const FigText& t) {
    const TextBox box = BoxOf(t, styles_);
    textHeight_ = TextHeightMm(styles_, t.Style);
    fromRef_ = {box.X0 - t.X, box.Y0 - t.Y, box.X1 - t.X, box.Y1 - t.Y};
    inset_ = GlyphMarginOf(t, styles_);
    clearance_ = LineClearanceMm(textHeight_);
  }

  // The box no line of the drawing may cross: the text being settled at box b with its clearance
  // (a line set exactly that far off, in floating point a hair either way, keeps it).
  TextBox KeptClear(const TextBox& b) const { return Inset(b, kHair - clearance_); }

  // The text being settled at reference point ref.
  Place PlaceAt(const FigPoint& ref) const {
    return {ref,
            {ref.X + fromRef_.X0, ref.Y + fromRef_.Y0, ref.X + fromRef_.X1, ref.Y + fromRef_.Y1}};
  }
  // The text being settled with its box at b.
  Place PlaceOfBox(const TextBox& b) const {
    return PlaceAt({b.X0 - fromRef_.X0, b.Y0 - fromRef_.Y0});
  }

  bool ClearOfTexts(const TextBox& b) const {
    return !AnyTextNear(b, [&](std::size_t i) { return b.Overlaps(texts_[i]); });
  }

  // Clear of the fixed texts other than text `own`.
  bool ClearOfFixed(const TextBox& b, long own) const {
    for (std::size_t i = 0; i < fixed_.size(); ++i) {
      if (fixed_[i] != own && b.Overlaps(texts_[i])) return false;
    }
    return true;
  }

  // Clear of the fixed texts other than text `own`, and a character's width (the text's height)
  // from those that read on one line with box b (a dimension text being settled): side by side,
  // level by more than half their height.
  bool ApartFromFixed(const TextBox& b, long own) const {
    for (std::size_t i = 0; i < fixed_.size(); ++i) {
      if (fixed_[i] == own) continue;
      const TextBox& o = texts_[i];
      if (b.Overlaps(o)) return false;
      const double level = alongX_ ? std::min(o.Y1, b.Y1) - std::max(o.Y0, b.Y0)
                                   : std::min(o.X1, b.X1) - std::max(o.X0, b.X0);
      if (level <= textHeight_ / 2) continue;
      const double gap =
          alongX_ ? std::max(o.X0 - b.X1, b.X0 - o.X1) : std::max(o.Y0 - b.Y1, b.Y0 - o.Y1);
      if (gap < textHeight_) return false;
    }
    return true;
  }

  static bool Crosses(const Segment& s, const TextBox& glyphs) {
    if (std::max(s.A.X, s.B.X) <= glyphs.X0 || std::min(s.A.X, s.B.X) >= glyphs.X1 ||
        std::max(s.A.Y, s.B.Y) <= glyphs.Y0 || std::min(s.A.Y, s.B.Y) >= glyphs.Y1) {
      return false;
    }
    return glyphs.CrossedBy(s.A, s.B);
  }

  // The lines that come within the clearance of the text being settled at box b, in the drawing's
  // order, until `each` returns false.
  template <class Each>
  void ForEachCrossing(const TextBox& b, Each each) const {
    const TextBox kept = KeptClear(b);
    if (!Indexed()) {
      for (std::size_t i = 0; i < segments_.size(); ++i) {
        if (Crosses(segments_[i], kept) && !each(segments_[i])) return;
      }
      return;
    }
    // A copy: breaking a line adds new ones.
    for (std::size_t i : segmentCells_.Near(kept)) {
      if (Crosses(segments_[i], kept) && !each(segments_[i])) return;
    }
  }

  bool ClearOfArrows(const TextBox& b) const {
    const TextBox glyphs = Inset(b, inset_);
    if (Indexed()) {
      return !arrowCells_.Any(glyphs, [&](std::size_t i) { return glyphs.Overlaps(arrows_[i]); });
    }
    return std::none_of(arrows_.begin(), arrows_.end(),
                        [&](const TextBox& o) { return glyphs.Overlaps(o); });
  }

  // Whether every line keeps its clearance from the text at box b, and no arrow crosses its
  // glyphs.
  bool ClearOfLines(const TextBox& b) const {
    const TextBox kept = KeptClear(b);
    const auto crosses = [&](std::size_t i) { return Crosses(segments_[i], kept); };
    if (Indexed()) {
      // The lines and the arrows are filed over the same cells.
      const TextBox glyphs = Inset(b, inset_);
      return !segmentCells_.AnyIn(segmentCells_.RangeOf(kept), crosses) &&
             !arrowCells_.AnyIn(arrowCells_.RangeOf(glyphs),
                                [&](std::size_t i) { return glyphs.Overlaps(arrows_[i]); });
    }
    return !AnyLineNear(kept, crosses) && ClearOfArrows(b);
  }

  bool InArea(const TextBox& b) const {
    return !area_ ||
           (b.X0 >= area_->X0 && b.X1 <= area_->X1 && b.Y0 >= area_->Y0 && b.Y1 <= area_->Y1);
  }

  bool Clear(const TextBox& b) const { return InArea(b) && ClearOfTexts(b) && ClearOfLines(b); }

  // Whether the text at box b stands inside the part its clearance from the part's edges.
  bool InsidePart(const TextBox& b, const std::vector<FigPoint>& part) const {
    const TextBox kept = KeptClear(b);
    for (const double y : {kept.Y0, kept.Y1}) {
      const InsidePair corners = InsidePolygon(part, y, kept.X0, kept.X1);
      if (!corners.First || !corners.Second) return false;
    }
    return !EdgeCrosses(part, kept);
  }

  // Whether the box touches a labelled part other than `own`; for the label of a deducted part,
  // a deducted one.
  bool TouchesAPart(const TextBox& b, const MovableText* own = nullptr) const {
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

  // The nearest place around `from` within reach (mm) that `accept` takes.
  template <class Accept>
  std::optional<Place> Around(const Place& from, double reach, Accept accept) const {
    NearestOffsets& offsets = OffsetsAround();
    for (std::size_t k = 0; const Offset* o = offsets.At(k); ++k) {
      const Offset& d = *o;
      if (d.R > reach) break;
      const Place p = PlaceAt({from.Ref.X + d.X, from.Ref.Y + d.Y});
      if (accept(p.Box)) return p;
    }
    return std::nullopt;
  }

  // The place nearest `own` on a fine grid over the part's extent that `accept` takes: a narrow
  // part may hold its label in a corner only a fraction of a millimetre wider than the label. The
  // grid is looked over ring by ring around the point nearest `own`, nearest first (ties in grid
  // order): a place found close by is found without looking over the rest of a large part.
  template <class Accept>
  std::optional<Place> WithinPart(const Place& own, const std::vector<FigPoint>& part,
                                  Accept accept) const {
    double x0 = part.front().X, x1 = x0, y0 = part.front().Y, y1 = y0;
    for (const FigPoint& v : part) {
      x0 = std::min(x0, v.X);
      x1 = std::max(x1, v.X);
      y0 = std::min(y0, v.Y);
      y1 = std::max(y1, v.Y);
    }
    const double w = own.Box.X1 - own.Box.X0;
    const double h = own.Box.Y1 - own.Box.Y0;
    // A large part has room enough for a coarser look.
    const double step = std::max(kFineStep, std::max(x1 - x0, y1 - y0) / kFineSteps);
    // The corner of the box kept clear (the text with its clearance, InsidePart) at
    // (x0 + i·step, y0 + j·step), i < nx, j < ny, as far as it reaches x1 and y1.
    const double c = clearance_;
    const auto count = [&](double span) {
      return span < 0 ? 0L : static_cast<long>(std::floor(span / step + 1e-9)) + 1;
    };
    const long nx = count(x1 - x0 - (w + 2 * c));
    const long ny = count(y1 - y0 - (h + 2 * c));
    if (nx == 0 || ny == 0) return std::nullopt;
    const auto nearest = [&](double from, long n) {
      return std::clamp(std::lround(from / step), 0L, n - 1);
    };
    const long ci = nearest(own.Box.X0 - c - x0, nx);
    const long cj = nearest(own.Box.Y0 - c - y0, ny);
    struct Candidate {
      double R;
      long Order;   // in the grid, row by row from the bottom
      double X, Y;  // offset of the box from its own place
      bool operator>(const Candidate& o) const { return R != o.R ? R > o.R : Order > o.Order; }
    };
    // A heap, nearest on top; its room kept from one look to the next.
    thread_local std::vector<Candidate> next;
    next.clear();
    const auto add = [&](long i, long j) {
      if (i < 0 || i >= nx || j < 0 || j >= ny) return;
      const double dx = x0 + i * step + c - own.Box.X0;
      const double dy = y0 + j * step + c - own.Box.Y0;
      next.push_back({std::sqrt(dx * dx + dy * dy), j * nx + i, dx, dy});
      std::push_heap(next.begin(), next.end(), std::greater<>());
    };
    const long rings = std::max({ci, nx - 1 - ci, cj, ny - 1 - cj});
    for (long k = 0; k <= rings; ++k) {
      for (long j = cj - k; j <= cj + k; ++j) {
        if (j == cj - k || j == cj + k) {
          for (long i = ci - k; i <= ci + k; ++i) add(i, j);
        } else {
          add(ci - k, j);
          if (k > 0) add(ci + k, j);
        }
      }
      // Every point of the rings further out lies at least k + 0.5 steps away.
      const double bound = k < rings ? (k + 0.5) * step : std::numeric_limits<double>::infinity();
      while (!next.empty() && next.front().R < bound) {
        std::pop_heap(next.begin(), next.end(), std::greater<>());
        const Candidate c = next.back();
        next.pop_back();
        const Place p = PlaceAt({own.Ref.X + c.X, own.Ref.Y + c.Y});
        if (accept(p.Box)) return p;
      }
    }
    return std::nullopt;
  }

  // Dimension k's text, where a line or another fixed text is over it (see SettleTexts).
  void SettleDimension(long k) {
    const DimensionRecord& r = dimensions_[static_cast<std::size_t>(k)];
    const FigText& t = fig_.Texts()[static_cast<std::size_t>(r.Text - 1)];
    const auto fixed = std::find(fixed_.begin(), fixed_.end(), r.Text);
    if (t.Text.empty() || fixed == fixed_.end()) return;
    Measure(t);
    const GlyphMargin glyphs = inset_;
    alongX_ = t.Anchor == kTextHorizontal;
    const Place own = PlaceAt({t.X, t.Y});
    // Its own extension lines may reach past its line into its clearance: they are cut short
    // there, and still meet the line.
    const auto clearOfLines = [&](const TextBox& b) { return ClearBesideOwnOvershoot(b, r, k); };
    const auto clear = [&](const TextBox& b) { return ClearOfFixed(b, r.Text) && clearOfLines(b); };
    if (clear(own.Box)) {
      CutOwnOvershoot(own.Box, r, k);
      return;
    }
    // A text that moves keeps its whole box clear of lines, and a character's width from the
    // texts on the same line: it must not read as part of its neighbour.
    inset_ = {};
    const auto apartFromTexts = [&](const TextBox& b) { return ApartFromFixed(b, r.Text); };
    const auto moved = [&](const TextBox& b) {
      return InArea(b) && apartFromTexts(b) && clearOfLines(b);
    };
    const Place mirrored = Mirrored(own, r);
    std::optional<Place> p = AlongLine(own, r, true, moved);
    if (!p) p = AlongLine(mirrored, r, true, moved);
    if (!p) p = AlongLine(own, r, false, moved);
    if (!p) p = AlongLine(mirrored, r, false, moved);
    inset_ = glyphs;
    if (!p && BreaksAround(own.Box, r, k)) return;
    inset_ = {};
    if (!p) {
      const FigPoint middle{(r.From.X + r.To.X) / 2, (r.From.Y + r.To.Y) / 2};
      // Looked for from over the middle of its dimension, so that its leader is short.
      const double shift = alongX_ ? middle.X - (own.Box.X0 + own.Box.X1) / 2
                                   : middle.Y - (own.Box.Y0 + own.Box.Y1) / 2;
      const Place over =
          PlaceAt({own.Ref.X + (alongX_ ? shift : 0), own.Ref.Y + (alongX_ ? 0 : shift)});
      // Beside its row, not over another dimension of it: it would read as that one's.
      const double d = alongX_ ? r.From.Y : r.From.X;
      const double band = dimensionTextGap_ + textHeight_;
      const auto offOthers = [&](const TextBox& b) {
        const double lo = alongX_ ? b.Y0 : b.X0;
        const double hi = alongX_ ? b.Y1 : b.X1;
        if (hi <= d - band || lo >= d + band) return true;
        return !OverAnotherOfItsRow(r, alongX_ ? b.X0 : b.Y0, alongX_ ? b.X1 : b.Y1);
      };
      const auto any = [](const TextBox&) { return true; };
      p = Away(over, middle, kLabelReach, apartFromTexts, offOthers, any);
      AddLeader(p->Box, middle);
    }
    CutOwnOvershoot(p->Box, r, k);
    fig_.MoveText(r.Text, p->Ref.X, p->Ref.Y);
    const std::size_t settled = static_cast<std::size_t>(fixed - fixed_.begin());
    texts_[settled] = p->Box;
    if (indexed_) textCells_.Add(settled);
  }

  // The dimension line's coordinate across it, and the side (+1 or −1) on which line s, an
  // extension line of dimension r, reaches past it.
  double AcrossOf(const FigPoint& p) const { return alongX_ ? p.Y : p.X; }
  double Side(const Segment& s, const DimensionRecord& r) const {
    const double d = AcrossOf(r.From);
    const double beyond = AcrossOf(s.B) - d;
    if (std::fabs(beyond) > 1e-9) return beyond > 0 ? 1 : -1;
    return AcrossOf(s.B) > AcrossOf(s.A) ? 1 : -1;
  }

  // Whether line s is an extension line of dimension k (r) that comes within the clearance of its
  // text at box b only past the dimension line: its piece there may go.
  bool OwnOvershoot(const Segment& s, const TextBox& b, const DimensionRecord& r, long k) const {
    const long owner = s.Line < static_cast<long>(extensionOf_.size())
                           ? extensionOf_[static_cast<std::size_t>(s.Line)]
                           : kNoDimension;
    if (owner != k) return false;
    const TextBox kept = KeptClear(b);
    const double d = AcrossOf(r.From);
    const double lo = alongX_ ? kept.Y0 : kept.X0;
    const double hi = alongX_ ? kept.Y1 : kept.X1;
    return Side(s, r) > 0 ? lo > d : hi < d;
  }

  // ClearOfLines for the text of dimension k at box b, its own extension lines' pieces past its
  // line aside.
  bool ClearBesideOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k) const {
    if (!ClearOfArrows(b)) return false;
    bool clear = true;
    ForEachCrossing(b, [&](const Segment& s) {
      clear = OwnOvershoot(s, b, r, k);
      return clear;
    });
    return clear;
  }

  // Cuts the pieces of dimension k's extension lines that reach past its line into the clearance
  // of its text at box b.
  void CutOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k) {
    std::vector<long> lines;
    ForEachCrossing(b, [&](const Segment& s) {
      if (OwnOvershoot(s, b, r, k)) lines.push_back(s.Line);
      return true;
    });
    for (long line : lines) BreakLine(line, KeptClear(b));
  }

  // The place nearest `from` along dimension r's line that `accept` takes: with `centred`, as far
  // as the text's middle stays over the dimension (or between there and where it stood);
  // otherwise as far as the text still reaches the dimension, 1 mm to spare (a short dimension's
  // text just beyond one of its extension lines, where no other dimension of its row lies), or
  // stays within its own length of where it stood.
  template <class Accept>
  std::optional<Place> AlongLine(const Place& from, const DimensionRecord& r, bool centred,
                                 Accept accept) const {
    const bool alongX = alongX_;
    const double a = alongX ? std::min(r.From.X, r.To.X) : std::min(r.From.Y, r.To.Y);
    const double b = alongX ? std::max(r.From.X, r.To.X) : std::max(r.From.Y, r.To.Y);
    const double s0 = alongX ? from.Box.X0 : from.Box.Y0;
    const double w = alongX ? from.Box.X1 - from.Box.X0 : from.Box.Y1 - from.Box.Y0;
    const double lo = centred ? std::min(a - w / 2, s0) : std::min(a - w - kRowSpacing, s0 - w);
    const double hi = centred ? std::max(b - w / 2, s0) : std::max(b + kRowSpacing, s0 + w);
    const auto overAnother = [&](double start) { return OverAnotherOfItsRow(r, start, start + w); };
    const int steps = static_cast<int>(std::ceil(std::max(s0 - lo, hi - s0) / kSlideStep));
    for (int i = 0; i <= steps; ++i) {
      for (const double ds : {i * kSlideStep, -i * kSlideStep}) {
        if (s0 + ds < lo || s0 + ds > hi || (i == 0 && ds < 0)) continue;
        if (!centred && overAnother(s0 + ds)) continue;
        const Place p = PlaceAt({from.Ref.X + (alongX ? ds : 0), from.Ref.Y + (alongX ? 0 : ds)});
        if (accept(p.Box)) return p;
      }
    }
    return std::nullopt;
  }

  // Whether a text of dimension r spanning from … to along its line stands over another
  // dimension of the same row: beside its own dimension, it would read as that one's.
  bool OverAnotherOfItsRow(const DimensionRecord& r, double from, double to) const {
    constexpr double kSameRow = 1e-6;  // mm
    return std::any_of(dimensions_.begin(), dimensions_.end(), [&](const DimensionRecord& o) {
      if (&o == &r) return false;
      const double across = alongX_ ? o.From.Y - r.From.Y : o.From.X - r.From.X;
      if (std::fabs(across) > kSameRow) return false;
      const double oa = alongX_ ? std::min(o.From.X, o.To.X) : std::min(o.From.Y, o.To.Y);
      const double ob = alongX_ ? std::max(o.From.X, o.To.X) : std::max(o.From.Y, o.To.Y);
      return std::min(ob, to) - std::max(oa, from) > kSameRow;
    });
  }

  // The place mirrored across dimension r's line: its text on the line's other side.
  Place Mirrored(const Place& p, const DimensionRecord& r) const {
    TextBox b = p.Box;
    if (alongX_) {
      const double d = r.From.Y;
      b = {b.X0, 2 * d - p.Box.Y1, b.X1, 2 * d - p.Box.Y0};
    } else {
      const double d = r.From.X;
      b = {2 * d - p.Box.X1, b.Y0, 2 * d - p.Box.X0, b.Y1};
    }
    return PlaceOfBox(b);
  }

  // Where the text of dimension k stands on its own dimension at box b, clear of texts and arrows,
  // and only extension lines come within its clearance (other dimensions', or its own where they
  // reach past its line): breaks each of them around it, its clearance away, and returns true;
  // otherwise changes nothing.
  bool BreaksAround(const TextBox& b, const DimensionRecord& r, long k) {
    const bool onOwn = alongX_
                           ? b.X1 > std::min(r.From.X, r.To.X) && b.X0 < std::max(r.From.X, r.To.X)
                           : b.Y1 > std::min(r.From.Y, r.To.Y) && b.Y0 < std::max(r.From.Y, r.To.Y);
    if (!onOwn || !ClearOfFixed(b, r.Text) || !ClearOfArrows(b)) return false;
    // Its own extension lines only where they reach past its line: cut there, they still meet it.
    const TextBox kept = KeptClear(b);
    std::vector<long> crossing;
    bool breakable = true;
    ForEachCrossing(b, [&](const Segment& s) {
      const long owner = s.Line < static_cast<long>(extensionOf_.size())
                             ? extensionOf_[static_cast<std::size_t>(s.Line)]
                             : kNoDimension;
      breakable = owner != kNoDimension && (owner != k || OwnOvershoot(s, b, r, k));
      crossing.push_back(s.Line);
      return breakable;
    });
    if (!breakable) return false;
    for (long line : crossing) BreakLine(line, kept);
    return true;
  }

  // Breaks line `line` (an extension line, or a piece of one, whose two points are its own) where
  // it passes through box b: it keeps the piece before the box, and a new line of its style and
  // dimension the piece after it. A piece too short to show is dropped, and so is the piece
  // before the box where another line runs along it (in a chain, the neighbour's extension line
  // up to the row of the text): the line then starts after the box. Where the drawing has no
  // room left for the new line, the line stays whole.
  void BreakLine(long line, const TextBox& b) {
    const Segment s = segments_[static_cast<std::size_t>(line - 1)];
    const double dx = s.B.X - s.A.X;
    const double dy = s.B.Y - s.A.Y;
    const double length = std::hypot(dx, dy);
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.A.X - b.X0, b.X1 - s.A.X, s.A.Y - b.Y0, b.Y1 - s.A.Y};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0) continue;
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
    }
    const auto at = [&](double t) { return FigPoint{s.A.X + t * dx, s.A.Y + t * dy}; };
    const FigPoint P = at(t0);
    const FigPoint Q = at(t1);
    const bool before = t0 * length >= kShortestLeader && !RunsAlongAnother(s.A, P, line);
    const bool after = (1 - t1) * length >= kShortestLeader;
    const FigLine l = fig_.Lines()[static_cast<std::size_t>(line - 1)];
    Segment& kept = segments_[static_cast<std::size_t>(line - 1)];
    if (before && after) {
      if (!HasRoom(2, 1)) return;
      const long from = fig_.AddPoint(Q.X, Q.Y);
      const long added = fig_.AddLine(from, fig_.AddPoint(s.B.X, s.B.Y), l.Style);
      AddSegment({Q, s.B, added});
      extensionOf_.push_back(extensionOf_[static_cast<std::size_t>(line)]);
      segments_[static_cast<std::size_t>(line - 1)].B = P;
      fig_.MovePoint(l.To, P.X, P.Y);
    } else if (after) {
      kept.A = Q;
      fig_.MovePoint(l.From, Q.X, Q.Y);
    } else {
      // Nothing after the box: the piece before it, or a line of no length.
      kept.B = before ? P : s.A;
      fig_.MovePoint(l.To, kept.B.X, kept.B.Y);
    }
  }

  // Whether a line other than `line` runs along the whole piece from a to b.
  bool RunsAlongAnother(const FigPoint& a, const FigPoint& b, long line) const {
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

  // Whether the drawing can take this many more points and lines.
  bool HasRoom(long points, long lines) const {
    return fig_.PointCount() + points <= kMaxFigPoints &&
           static_cast<long>(fig_.Lines().size()) + lines <= kMaxFigLines;
  }

  Place SettleValue(const Place& own, const MovableText& m) {
    if (Clear(own.Box)) return own;
    for (const FigPoint& a : m.Alternatives) {
      const Place p = PlaceAt(a);
      if (Clear(p.Box)) return p;
    }
    const auto clear = [&](const TextBox& b) { return Clear(b); };
    if (auto p = Around(own, kValueReachHeights * textHeight_, clear)) return *p;
    return Beside(own, nullptr);
  }

  Place SettleLabel(const Place& own, const MovableText& m) {
    // Asked first whether it touches another part: most places looked at near a part's edge do.
    const auto inside = [&](const TextBox& b) {
      return !TouchesAPart(Inset(b, kGlyphInset), &m) && InsidePart(b, m.Part) && Clear(b);
    };
    if (inside(own.Box)) return own;
    if (auto p = WithinPart(own, m.Part, inside)) return *p;
    return Beside(own, &m);
  }

  // A place away from `own` with a leader to its centre (Away); a label's touches no labelled part.
  Place Beside(const Place& own, const MovableText* label) {
    const FigPoint centre{(own.Box.X0 + own.Box.X1) / 2, (own.Box.Y0 + own.Box.Y1) / 2};
    const Place p = Away(
        own, centre, label ? kLabelReach : kValueLeaderReachHeights * textHeight_,
        [&](const TextBox& b) { return ClearOfTexts(b); },
        [&](const TextBox& b) { return !label || !TouchesAPart(b); },
        [&](const TextBox& b) { return !label || !LeaderThroughAPart(b, centre, *label); });
    AddLeader(p.Box, centre);
    return p;
  }

  // The place of a text that leaves `own`, to be tied to `target` by a leader; in this order of
  // preference, each the nearest such: within `reach` (mm), clear (of the texts
  // `clearOfTexts` takes, of lines and arrows, inside the area), taken by `fits`, its leader clear
  // of texts and barrier lines and, as `leaderFits` takes it, of other parts; the same with its
  // leader through other parts (looked for no further than kBetterLeaderReach beyond); the same
  // with its leader crossing a text but no barrier; clear, within a label's reach; clear of texts
  // inside the area; clear of texts. One look over the offsets, which
  // reach past any drawing of a page.
  template <class ClearOfTextsAt, class Fits, class LeaderFits>
  Place Away(const Place& own, const FigPoint& target, double reach, ClearOfTextsAt clearOfTexts,
             Fits fits, LeaderFits leaderFits) const {
    IndexWhereThingsLie();
    const TextsOverTarget over(*this, target);
    std::optional<Place> leaderClear, acrossTexts, clear, clearOfTextsInArea, clearOfTextsOnly;
    double leaderClearAt = 0;  // how far from `own` leaderClear lies, mm
    const auto keep = [](std::optional<Place>& kept, const Place& p) {
      if (!kept) kept = p;
    };
    NearestOffsets& offsets = OffsetsAround();
    for (std::size_t k = 0; const Offset* o = offsets.At(k); ++k) {
      const Offset& d = *o;
      // Past a leader's reach nothing is better than a clear place already found; a leader that
      // runs through no other part is worth a little further look only.
      if (d.R > reach && (leaderClear || acrossTexts || clear)) break;
      // A place clear of lines too is looked for as far as a label's, then one clear of texts
      // will do.
      if (d.R > kLabelReach && clearOfTextsInArea) break;
      if (leaderClear && d.R > leaderClearAt + kBetterLeaderReach) break;
      const Place p = PlaceAt({own.Ref.X + d.X, own.Ref.Y + d.Y});
      if (!InArea(p.Box)) {
        if (!clearOfTextsOnly && clearOfTexts(p.Box)) clearOfTextsOnly = p;
        continue;
      }
      if (clear) {
        // Every fallback is kept: only a place that passes every test matters now, in any order
        // of the tests, and most places near a part's label fail to fit.
        if (!fits(p.Box) || !clearOfTexts(p.Box) || !ClearOfLines(p.Box)) continue;
      } else {
        if (!clearOfTexts(p.Box)) continue;
        keep(clearOfTextsInArea, p);
        if (!ClearOfLines(p.Box)) continue;
        keep(clear, p);
        if (!fits(p.Box)) continue;
      }
      if (d.R > reach) continue;
      const LeaderWay way = LeaderFrom(p.Box, target, !acrossTexts);
      if (way == LeaderWay::kClear) {
        if (leaderFits(p.Box)) return p;
        if (!leaderClear) leaderClearAt = d.R;
        keep(leaderClear, p);
      } else if (way == LeaderWay::kAcrossTexts) {
        keep(acrossTexts, p);
      }
    }
    for (const std::optional<Place>* p :
         {&leaderClear, &acrossTexts, &clear, &clearOfTextsInArea, &clearOfTextsOnly}) {
      if (*p) return **p;
    }
    throw RunTimeError(kErrOverflow, "no room for a text of the figure");
  }

  // Whether the leader from box b toward `target` runs through a labelled part other than the
  // label's own (for the label of a deducted part, another deducted one): it would seem to name it.
  bool LeaderThroughAPart(const TextBox& b, const FigPoint& target, const MovableText& own) const {
    const FigPoint start = LeaderStart(b, target);
    const FigPoint end = LeaderEnd(start, target);
    const TextBox reach{std::min(start.X, end.X), std::min(start.Y, end.Y),
                        std::max(start.X, end.X), std::max(start.Y, end.Y)};
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const MovableText* m = parts_[i];
      if (m == &own || (own.Deducted && !m->Deducted)) continue;
      if (!Touch(reach, partExtents_[i])) continue;
      const std::vector<FigPoint>& part = m->Part;
      if (InsidePolygon(part, start)) return true;
      for (std::size_t i = 0, j = part.size() - 1; i < part.size(); j = i++) {
        if (SegmentsCross(start, end, part[j], part[i])) return true;
      }
    }
    return false;
  }

  // The leader's end at the text being settled at box b: the point nearest the text's own centre
  // its clearance away from the box.
  FigPoint LeaderStart(const TextBox& b, const FigPoint& centre) const {
    const TextBox kept = KeptClear(b);
    return {std::clamp(centre.X, kept.X0, kept.X1), std::clamp(centre.Y, kept.Y0, kept.Y1)};
  }

  // Text i of texts_ with its clearance: no line of the drawing enters it.
  TextBox KeptClearOfText(std::size_t i) const { return Inset(texts_[i], -textClearances_[i]); }

  // Where a leader from `start` toward `centre` ends: at `centre`, or short of the first text
  // that stands over it, or within its clearance (the place of a text that had to make way for
  // another), that clearance away from it.
  FigPoint LeaderEnd(const FigPoint& start, const FigPoint& centre) const {
    const double dx = centre.X - start.X;
    const double dy = centre.Y - start.Y;
    double t = 1;
    const auto shorten = [&](const TextBox& o) {
      if (Contains(o, start)) return;
      // Where the leader enters o: the largest of the entry parameters of its sides.
      double entry = 0;
      const double p[4] = {-dx, dx, -dy, dy};
      const double q[4] = {start.X - o.X0, o.X1 - start.X, start.Y - o.Y0, o.Y1 - start.Y};
      for (int i = 0; i < 4; ++i) {
        if (p[i] < 0) entry = std::max(entry, q[i] / p[i]);
      }
      t = std::min(t, entry);
    };
    if (overTarget_ && centre.X == target_.X && centre.Y == target_.Y) {
      for (std::size_t i : *overTarget_) shorten(KeptClearOfText(i));
    } else {
      for (std::size_t i = 0; i < texts_.size(); ++i) {
        const TextBox o = KeptClearOfText(i);
        if (Contains(o, centre)) shorten(o);
      }
    }
    t = std::max(t, 0.0);
    return {start.X + t * dx, start.Y + t * dy};
  }

  // How the leader from box b toward the text's own centre runs: clear (to the side of the
  // barrier lines it starts on, along no line, across no text), across texts only, or blocked.
  // Without acrossTextsAsked, one that crosses a text may be told across texts where it is
  // blocked (the caller then only asks whether it is clear).
  enum class LeaderWay { kClear, kAcrossTexts, kBlocked };
  LeaderWay LeaderFrom(const TextBox& b, const FigPoint& centre, bool acrossTextsAsked) const {
    const FigPoint start = LeaderStart(b, centre);
    const FigPoint end = LeaderEnd(start, centre);
    const bool crossesBarrier =
        std::any_of(barriers_.begin(), barriers_.end(),
                    [&](const Segment& line) { return SegmentsCross(start, end, line.A, line.B); });
    if (crossesBarrier) return LeaderWay::kBlocked;
    const auto acrossTexts = [&] {
      return AnyTextNear(Inset(SegmentBox({start, end, 0}), -largestClearance_),
                         [&](std::size_t i) { return KeptClearOfText(i).CrossedBy(start, end); });
    };
    if (!acrossTextsAsked && acrossTexts()) return LeaderWay::kAcrossTexts;
    if (RunsAlongALine(start, end)) return LeaderWay::kBlocked;
    if (!acrossTextsAsked) return LeaderWay::kClear;
    return acrossTexts() ? LeaderWay::kAcrossTexts : LeaderWay::kClear;
  }

  // The texts over the target of the leaders looked at while a text looks away from its place
  // (the texts stand still meanwhile): LeaderEnd looks at those only.
  class TextsOverTarget {
   public:
    TextsOverTarget(const Settler& s, const FigPoint& target) : s_(s) {
      for (std::size_t i = 0; i < s.texts_.size(); ++i) {
        if (Contains(s.KeptClearOfText(i), target)) over_.push_back(i);
      }
      s.target_ = target;
      s.overTarget_ = &over_;
    }
    ~TextsOverTarget() { s_.overTarget_ = nullptr; }
    TextsOverTarget(const TextsOverTarget&) = delete;
    TextsOverTarget& operator=(const TextsOverTarget&) = delete;

   private:
    const Settler& s_;
    std::vector<std::size_t> over_;
  };

  // Whether the piece from a to b runs along a line of the drawing, closer to it than a text's
  // clearance for a length that shows: a leader there would not be told from the line.
  bool RunsAlongALine(const FigPoint& a, const FigPoint& b) const {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    if (length < kShortestLeader) return false;
    const TextBox near{std::min(a.X, b.X) - kTextClearance, std::min(a.Y, b.Y) - kTextClearance,
                       std::max(a.X, b.X) + kTextClearance, std::max(a.Y, b.Y) + kTextClearance};
    return AnyLineNear(near, [&](std::size_t i) {
      const Segment& o = segments_[i];
      if (!Touch(near, {std::min(o.A.X, o.B.X), std::min(o.A.Y, o.B.Y), std::max(o.A.X, o.B.X),
                        std::max(o.A.Y, o.B.Y)})) {
        return false;
      }
      // o's ends along the piece and off it (signed), mm.
      const auto along = [&](const FigPoint& p) {
        return (dx * (p.X - a.X) + dy * (p.Y - a.Y)) / length;
      };
      const auto off = [&](const FigPoint& p) {
        return (dx * (p.Y - a.Y) - dy * (p.X - a.X)) / length;
      };
      // Both ends well beyond the clearance on one side: o keeps off the piece all along (the
      // margin far exceeds the rounding of the distances between its ends below).
      constexpr double kWellBeyond = kTextClearance + 1e-6;
      const double offA = off(o.A);
      const double offB = off(o.B);
      if ((offA >= kWellBeyond && offB >= kWellBeyond) ||
          (offA <= -kWellBeyond && offB <= -kWellBeyond)) {
        return false;
      }
      const double pa = along(o.A);
      const double pb = along(o.B);
      const double from = std::max(0.0, std::min(pa, pb));
      const double to = std::min(length, std::max(pa, pb));
      if (to - from < kShortestLeader) return false;
      // o's distance from the piece where they overlap, at both ends of the overlap.
      const auto offAt = [&](double t) { return offA + (offB - offA) * (t - pa) / (pb - pa); };
      return std::fabs(offAt(from)) < kTextClearance && std::fabs(offAt(to)) < kTextClearance;
    });
  }

  // The leader from box b toward `centre`, where it would show and the drawing has room for it.
  void AddLeader(const TextBox& b, const FigPoint& centre) {
    const FigPoint start = LeaderStart(b, centre);
    const FigPoint end = LeaderEnd(start, centre);
    if (std::hypot(start.X - end.X, start.Y - end.Y) < kShortestLeader) return;
    if (!HasRoom(2, 1)) return;
    const long from = fig_.AddPoint(start.X, start.Y);
    const long line = fig_.AddLine(from, fig_.AddPoint(end.X, end.Y), leaderStyle_);
    AddSegment({start, end, line});
    extensionOf_.push_back(kNoDimension);
  }

  FigureBuffer& fig_;
  const TextStyleTable& styles_;
  const std::vector<DimensionRecord>& dimensions_;
  const double dimensionTextGap_;  // between a dimension line and its text, mm
  const std::vector<MovableText>& movable_;
  const long leaderStyle_;
  const std::optional<TextBox> area_;
  // The lists below, their room kept from one settling to the next (a figure's scale is searched
  // for by settling its drawings many times over).
  struct Room {
    std::vector<long> Fixed;
    std::vector<TextBox> Texts;
    std::vector<double> TextClearances;
    std::vector<Segment> Segments;
    std::vector<long> ExtensionOf;
    std::vector<TextBox> Arrows;
    std::vector<Segment> Barriers;
    std::vector<const MovableText*> Parts;
    std::vector<TextBox> PartExtents;
  };
  static Room& Emptied() {
    thread_local Room room;
    room.Fixed.clear();
    room.Texts.clear();
    room.TextClearances.clear();
    room.Segments.clear();
    room.ExtensionOf.clear();
    room.Arrows.clear();
    room.Barriers.clear();
    room.Parts.clear();
    room.PartExtents.clear();
    return room;
  }
  Room& room_ = Emptied();
  std::vector<long>& fixed_ = room_.Fixed;  // the texts that do not move as values or labels do
  // The fixed texts' boxes, in that order, then those settled since; and their clearances, mm.
  std::vector<TextBox>& texts_ = room_.Texts;
  std::vector<double>& textClearances_ = room_.TextClearances;
  double largestClearance_ = 0;                         // of any text in texts_, mm
  std::vector<Segment>& segments_ = room_.Segments;     // every line, by number
  std::vector<long>& extensionOf_ = room_.ExtensionOf;  // by line number: the dimension it extends
  std::vector<TextBox>& arrows_ = room_.Arrows;
  std::vector<Segment>& barriers_ = room_.Barriers;        // lines no leader crosses
  std::vector<const MovableText*>& parts_ = room_.Parts;   // the labels, with their parts
  std::vector<TextBox>& partExtents_ = room_.PartExtents;  // the extent of each of those parts
  // While a text looks away from its place: the target of its leaders, and the texts_ over it.
  mutable FigPoint target_;
  mutable const std::vector<std::size_t>* overTarget_ = nullptr;
  mutable int looks_ = 0;           // over the drawing before it is indexed
  mutable bool indexed_ = false;    // the three below are made
  mutable CellIndex textCells_;     // texts_ by where they lie
  mutable CellIndex segmentCells_;  // segments_ by where they lie
  mutable CellIndex arrowCells_;    // arrows_ by where they lie
  double textHeight_ = 0;           // of the text being settled
  TextBox fromRef_;                 // its box less its reference point
  GlyphMargin inset_;               // how far inside its box its glyphs keep
  double clearance_ = 0;            // kept from the lines around its box, mm (LineClearanceMm)
  bool alongX_ = true;              // a dimension's text being settled: its line is level
};

}  // namespace

bool TextBox::Overlaps(const TextBox& o) const {
  return std::min(X1, o.X1) > std::max(X0, o.X0) && std::min(Y1, o.Y1) > std::max(Y0, o.Y0);
}

bool TextBox::CrossedBy(const FigPoint& a, const FigPoint& b) const {
  // The part of the line a + t·(b − a), 0 <= t <= 1, inside the box (Liang–Barsky); a part of
  // no length, or none, does not cross it.
  double t0 = 0;
  double t1 = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - X0, X1 - a.X, a.Y - Y0, Y1 - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;  // parallel to this side and outside (or on) it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t1 - t0 > 1e-9;
}

TextBox BoxOf(const FigText& t, const TextStyleTable& styles) {
  const double w = TextWidthMm(styles, t.Style, t.Text);
  const double h = TextHeightMm(styles, t.Style);
  if (t.Anchor == kTextVertical) return {t.X - h, t.Y, t.X, t.Y + w};
  return {t.X, t.Y, t.X + w, t.Y + h};
}

void SettleTexts(FigureState& f, const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area, long barrierStyle) {
  thread_local std::vector<bool> moves;  // its room kept from one drawing to the next
  moves.assign(f.Fig.Texts().size(), false);
  for (const MovableText& m : movable) {
    if (m.Text < 1 || m.Text > static_cast<long>(moves.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "no such text in the figure");
    }
    moves[static_cast<std::size_t>(m.Text - 1)] = true;
  }
  SpreadFixedRows(f.Fig, f.TextStyles, moves);
  Settler(f, movable, moves, leaderStyle, area, barrierStyle).Run();
}

}  // namespace basResOutPrnZ
