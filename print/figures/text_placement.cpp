#include "print/figures/text_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/run_time_error.h"

namespace basResOutPrnZ {

namespace {

// A line that only grazes a text's box does not strike the text: its glyphs keep this far inside.
constexpr double kGlyphInset = 0.25;
// A value looks for a clear place this many text heights around its own before it settles for
// one that only keeps clear of texts; a label that leaves its part looks this far for a place
// clear of everything, mm.
constexpr double kValueReachHeights = 2;
constexpr double kLabelReach = 40;
// The grid a label looks over its part on for a place: this fine (mm), or this many steps across
// a large part.
constexpr double kFineStep = 0.25;
constexpr double kFineSteps = 200;
// A leader shorter than this would not show, mm.
constexpr double kShortestLeader = 0.3;
// Between texts spread apart on one line, mm.
constexpr double kRowSpacing = 1;

// An offset from a place and its length, mm.
struct Offset {
  double X = 0;
  double Y = 0;
  double R = 0;
};

// Offsets ordered nearest first, stably.
void SortByLength(std::vector<Offset>& o) {
  std::stable_sort(o.begin(), o.end(), [](const Offset& a, const Offset& b) { return a.R < b.R; });
}

// Offsets around a place, nearest first: every 0.5 mm close by, every 1 mm further out, every
// 2 mm far out (a label may have to look across the drawing).
const std::vector<Offset>& OffsetsAround() {
  static const std::vector<Offset> offsets = [] {
    std::vector<Offset> o;
    const auto grid = [&](double step, double from, double to) {
      const int n = static_cast<int>(std::lround(to / step));
      for (int i = -n; i <= n; ++i) {
        for (int j = -n; j <= n; ++j) {
          const double x = i * step;
          const double y = j * step;
          const double r = std::max(std::fabs(x), std::fabs(y));
          if (r > from && r <= to) o.push_back({x, y, std::hypot(x, y)});
        }
      }
    };
    grid(0.5, 0, 6);
    grid(1, 6, 60);
    grid(2, 60, 160);
    SortByLength(o);
    return o;
  }();
  return offsets;
}

TextBox Inset(const TextBox& b, double d) { return {b.X0 + d, b.Y0 + d, b.X1 - d, b.Y1 - d}; }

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

FigPoint Corner(const TextBox& b, int k) {
  return {k == 0 || k == 3 ? b.X0 : b.X1, k < 2 ? b.Y0 : b.Y1};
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
// clusters that then meet are joined in turn. Returns the new start of each text, in order.
std::vector<double> SpreadAlongLine(const std::vector<RowText>& texts) {
  struct Cluster {
    std::size_t first, count;  // texts[first .. first + count)
    double centreSum;          // sum of the texts' own centres
    double length;             // laid end to end with the spacing
    double ownStart;           // of a cluster of one text: that text's start, to the last bit
    double Start() const { return count == 1 ? ownStart : centreSum / count - length / 2; }
    double End() const { return Start() + length; }
  };
  std::vector<Cluster> clusters;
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
  std::vector<double> starts(texts.size());
  for (const Cluster& c : clusters) {
    double at = c.Start();
    for (std::size_t i = c.first; i < c.first + c.count; ++i) {
      starts[i] = at;
      at += texts[i].length + kRowSpacing;
    }
  }
  return starts;
}

// Spreads apart, along their line, the fixed texts that stand on one line (one anchor, baselines
// within a millionth of a mm: the texts of a dimension row) and overlap or nearly touch: short
// dimensions side by side stay readable. A text that overlaps none stays exactly where it is.
void SpreadFixedRows(FigureBuffer& fig, const TextStyleTable& styles,
                     const std::vector<bool>& moves) {
  const std::vector<FigText>& texts = fig.Texts();
  const auto baseline = [](const FigText& t) { return t.Anchor == kTextVertical ? t.X : t.Y; };
  std::vector<long> order;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!moves[i] && !texts[i].Text.empty()) order.push_back(static_cast<long>(i) + 1);
  }
  const auto at = [&](long n) -> const FigText& { return texts[static_cast<std::size_t>(n - 1)]; };
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    if (at(a).Anchor != at(b).Anchor) return at(a).Anchor < at(b).Anchor;
    return baseline(at(a)) < baseline(at(b));
  });
  for (std::size_t first = 0; first < order.size();) {
    const FigText head = at(order[first]);
    std::size_t next = first + 1;
    while (next < order.size() && at(order[next]).Anchor == head.Anchor &&
           baseline(at(order[next])) - baseline(head) < 1e-6) {
      ++next;
    }
    // A vertical text extends along y, a horizontal one along x, by its width.
    const bool alongY = head.Anchor == kTextVertical;
    std::vector<RowText> line;
    for (std::size_t k = first; k < next; ++k) {
      const FigText& t = at(order[k]);
      line.push_back({order[k], alongY ? t.Y : t.X, TextWidthMm(styles, t.Style, t.Text)});
    }
    std::sort(line.begin(), line.end(),
              [](const RowText& a, const RowText& b) { return a.centre() < b.centre(); });
    const std::vector<double> starts = SpreadAlongLine(line);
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

class Settler {
 public:
  Settler(FigureBuffer& fig, const TextStyleTable& styles, const std::vector<MovableText>& movable,
          const std::vector<bool>& moves, long leaderStyle, const std::optional<TextBox>& area,
          long barrierStyle)
      : fig_(fig), styles_(styles), movable_(movable), leaderStyle_(leaderStyle), area_(area) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
      if (!moves[i] && !fig.Texts()[i].Text.empty())
        texts_.push_back(BoxOf(fig.Texts()[i], styles));
    }
    for (const FigLine& l : fig.Lines()) {
      segments_.push_back({fig.Point(l.From), fig.Point(l.To)});
      if (barrierStyle != 0 && l.Style == barrierStyle) barriers_.push_back(segments_.back());
    }
    for (const FigArrow& a : fig.Arrows()) arrows_.push_back(ArrowBox(a));
    for (const MovableText& m : movable) {
      if (!m.Part.empty()) parts_.push_back(&m);
    }
  }

  void Run() {
    for (const MovableText& m : movable_) {
      const FigText t = fig_.Texts()[static_cast<std::size_t>(m.Text - 1)];
      if (t.Text.empty()) continue;  // a label past the named ones prints nothing
      // Every place of the text is its box moved: measured once.
      const TextBox box = BoxOf(t, styles_);
      textHeight_ = TextHeightMm(styles_, t.Style);
      fromRef_ = {box.X0 - t.X, box.Y0 - t.Y, box.X1 - t.X, box.Y1 - t.Y};
      const Place own = PlaceAt({t.X, t.Y});
      const Place p = m.Part.empty() ? SettleValue(own, m) : SettleLabel(own, m);
      fig_.MoveText(m.Text, p.Ref.X, p.Ref.Y);
      texts_.push_back(p.Box);
    }
  }

 private:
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

  // The text being settled at reference point ref.
  Place PlaceAt(const FigPoint& ref) const {
    return {ref,
            {ref.X + fromRef_.X0, ref.Y + fromRef_.Y0, ref.X + fromRef_.X1, ref.Y + fromRef_.Y1}};
  }

  bool ClearOfTexts(const TextBox& b) const {
    return std::none_of(texts_.begin(), texts_.end(),
                        [&](const TextBox& o) { return b.Overlaps(o); });
  }

  bool ClearOfLines(const TextBox& b) const {
    const TextBox glyphs = Inset(b, kGlyphInset);
    for (const auto& [a, c] : segments_) {
      if (std::max(a.X, c.X) <= glyphs.X0 || std::min(a.X, c.X) >= glyphs.X1 ||
          std::max(a.Y, c.Y) <= glyphs.Y0 || std::min(a.Y, c.Y) >= glyphs.Y1) {
        continue;
      }
      if (glyphs.CrossedBy(a, c)) return false;
    }
    return std::none_of(arrows_.begin(), arrows_.end(),
                        [&](const TextBox& o) { return glyphs.Overlaps(o); });
  }

  bool InArea(const TextBox& b) const {
    return !area_ ||
           (b.X0 >= area_->X0 && b.X1 <= area_->X1 && b.Y0 >= area_->Y0 && b.Y1 <= area_->Y1);
  }

  bool Clear(const TextBox& b) const { return InArea(b) && ClearOfTexts(b) && ClearOfLines(b); }

  bool InsidePart(const TextBox& b, const std::vector<FigPoint>& part) const {
    const TextBox glyphs = Inset(b, kGlyphInset);
    for (int k = 0; k < 4; ++k) {
      if (!InsidePolygon(part, Corner(glyphs, k))) return false;
    }
    return !EdgeCrosses(part, glyphs);
  }

  // Whether the box touches a labelled part other than `own`; for the label of a deducted part,
  // a deducted one.
  bool TouchesAPart(const TextBox& b, const MovableText* own = nullptr) const {
    for (const MovableText* m : parts_) {
      if (m == own || (own && own->Deducted && !m->Deducted)) continue;
      const std::vector<FigPoint>* part = &m->Part;
      for (int k = 0; k < 4; ++k) {
        if (InsidePolygon(*part, Corner(b, k))) return true;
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
    for (const Offset& d : OffsetsAround()) {
      if (d.R > reach) break;
      const Place p = PlaceAt({from.Ref.X + d.X, from.Ref.Y + d.Y});
      if (accept(p.Box)) return p;
    }
    return std::nullopt;
  }

  // The place nearest `own` on a fine grid over the part's extent that `accept` takes: a narrow
  // part may hold its label in a corner only a fraction of a millimetre wider than the label.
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
    std::vector<Offset> offsets;  // of the box's corner from its own place
    for (double y = y0; y + h <= y1 + kGlyphInset; y += step) {
      for (double x = x0; x + w <= x1 + kGlyphInset; x += step) {
        const double dx = x - kGlyphInset - own.Box.X0;
        const double dy = y - kGlyphInset - own.Box.Y0;
        offsets.push_back({dx, dy, std::hypot(dx, dy)});
      }
    }
    SortByLength(offsets);
    for (const Offset& d : offsets) {
      const Place p = PlaceAt({own.Ref.X + d.X, own.Ref.Y + d.Y});
      if (accept(p.Box)) return p;
    }
    return std::nullopt;
  }

  Place SettleValue(const Place& own, const MovableText& m) const {
    std::vector<Place> places{own};
    for (const FigPoint& a : m.Alternatives) places.push_back(PlaceAt(a));
    for (const Place& p : places) {
      if (Clear(p.Box)) return p;
    }
    const auto clear = [&](const TextBox& b) { return Clear(b); };
    if (auto p = Around(own, kValueReachHeights * textHeight_, clear)) return *p;
    for (const Place& p : places) {
      if (InArea(p.Box) && ClearOfTexts(p.Box)) return p;
    }
    return Anywhere(own);
  }

  // The nearest place no text is over, inside the area where there is one; the offsets reach
  // past any drawing of a page.
  Place Anywhere(const Place& from) const {
    const auto inArea = [&](const TextBox& b) { return InArea(b) && ClearOfTexts(b); };
    if (auto p = Around(from, 1e9, inArea)) return *p;
    const auto clear = [&](const TextBox& b) { return ClearOfTexts(b); };
    if (auto p = Around(from, 1e9, clear)) return *p;
    throw RunTimeError(kErrOverflow, "no room for a text of the figure");
  }

  Place SettleLabel(const Place& own, const MovableText& m) {
    const FigPoint centre{(own.Box.X0 + own.Box.X1) / 2, (own.Box.Y0 + own.Box.Y1) / 2};
    const auto inside = [&](const TextBox& b) {
      return InsidePart(b, m.Part) && Clear(b) && !TouchesAPart(Inset(b, kGlyphInset), &m);
    };
    if (inside(own.Box)) return own;
    if (auto p = WithinPart(own, m.Part, inside)) return *p;
    const auto outside = [&](const TextBox& b) {
      return Clear(b) && !TouchesAPart(b) && LeaderClear(b, centre, true);
    };
    const auto outsideAcrossTexts = [&](const TextBox& b) {
      return Clear(b) && !TouchesAPart(b) && LeaderClear(b, centre, false);
    };
    std::optional<Place> beside = Around(own, kLabelReach, outside);
    if (!beside) beside = Around(own, kLabelReach, outsideAcrossTexts);
    const Place p = beside ? *beside : Anywhere(own);
    AddLeader(p.Box, centre);
    return p;
  }

  // The leader's end on the label's box: the box's point nearest the label's own centre.
  static FigPoint LeaderStart(const TextBox& b, const FigPoint& centre) {
    return {std::clamp(centre.X, b.X0, b.X1), std::clamp(centre.Y, b.Y0, b.Y1)};
  }

  // Whether the leader from box b to the label's own centre keeps to the side of the barrier
  // lines it starts on and, with clearOfTexts, crosses no text.
  bool LeaderClear(const TextBox& b, const FigPoint& centre, bool clearOfTexts) const {
    const FigPoint start = LeaderStart(b, centre);
    const bool crossesBarrier = std::any_of(
        barriers_.begin(), barriers_.end(),
        [&](const auto& line) { return SegmentsCross(start, centre, line.first, line.second); });
    return !crossesBarrier &&
           (!clearOfTexts || std::none_of(texts_.begin(), texts_.end(), [&](const TextBox& o) {
             return o.CrossedBy(start, centre);
           }));
  }

  void AddLeader(const TextBox& b, const FigPoint& centre) {
    const FigPoint start = LeaderStart(b, centre);
    if (std::hypot(start.X - centre.X, start.Y - centre.Y) < kShortestLeader) return;
    const long from = fig_.AddPoint(start.X, start.Y);
    fig_.AddLine(from, fig_.AddPoint(centre.X, centre.Y), leaderStyle_);
    segments_.push_back({start, centre});
  }

  FigureBuffer& fig_;
  const TextStyleTable& styles_;
  const std::vector<MovableText>& movable_;
  const long leaderStyle_;
  const std::optional<TextBox> area_;
  std::vector<TextBox> texts_;  // the boxes of the fixed texts and of the texts settled so far
  std::vector<std::pair<FigPoint, FigPoint>> segments_;
  std::vector<TextBox> arrows_;
  std::vector<std::pair<FigPoint, FigPoint>> barriers_;  // lines no leader crosses
  std::vector<const MovableText*> parts_;                // the labels, with their parts
  double textHeight_ = 0;                                // of the text being settled
  TextBox fromRef_;                                      // its box less its reference point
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

void SettleTexts(FigureBuffer& fig, const TextStyleTable& styles,
                 const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area, long barrierStyle) {
  std::vector<bool> moves(fig.Texts().size(), false);
  for (const MovableText& m : movable) {
    if (m.Text < 1 || m.Text > static_cast<long>(moves.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "no such text in the figure");
    }
    moves[static_cast<std::size_t>(m.Text - 1)] = true;
  }
  SpreadFixedRows(fig, styles, moves);
  Settler(fig, styles, movable, moves, leaderStyle, area, barrierStyle).Run();
}

}  // namespace basResOutPrnZ
