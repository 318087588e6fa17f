// The texts of a drawing's dimensions: each stays on its dimension where it can, else moves along
// its line, else breaks the extension lines that run through it, else goes beside the drawing.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "print/figures/text_placement_rows.h"
#include "print/figures/text_placement_settler.h"

namespace basResOutPrnZ::text_placement {

namespace {

// A dimension's text looks for a place along its line in steps this long, mm.
constexpr double kSlideStep = 0.25;

}  // namespace

// Dimension k's text, where a line or another fixed text is over it (see SettleTexts).
void Settler::SettleDimension(long k) {
  const DimensionRecord& r = dimensions_[static_cast<std::size_t>(k)];
  const FigText& t = fig_.Texts()[static_cast<std::size_t>(r.Text - 1)];
  const std::vector<long>& fixed = obstacles_.Fixed();
  const auto it = std::find(fixed.begin(), fixed.end(), r.Text);
  if (t.Text.empty() || it == fixed.end()) return;
  const std::size_t settled = static_cast<std::size_t>(it - fixed.begin());
  Measure(t);
  const GlyphMargin glyphs = inset_;
  alongX_ = t.Anchor == kTextHorizontal;
  const Place own = PlaceAt({t.X, t.Y});
  // Its own extension lines may reach past its line into its clearance: they are cut short
  // there, and still meet the line.
  const auto clearOfLines = [&](const TextBox& b) { return ClearBesideOwnOvershoot(b, r, k); };
  const auto clear = [&](const TextBox& b) {
    return obstacles_.ClearOfFixed(b, r.Text) && clearOfLines(b);
  };
  if (clear(own.Box)) {
    CutOwnOvershoot(own.Box, r, k);
    return;
  }
  // A text that moves keeps its whole box clear of lines, and a character's width from the
  // texts on the same line: it must not read as part of its neighbour.
  inset_ = {};
  const auto apartFromTexts = [&](const TextBox& b) {
    return obstacles_.ApartFromFixed(b, r.Text, alongX_, textHeight_);
  };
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
    const auto any = [](const FigPoint&, const FigPoint&) { return true; };
    const std::vector<LeaderTarget> targets{TargetAt(middle)};
    // It keeps apart from texts its own way; its tests of the area and the lines are the
    // clearance map's.
    const auto anywhere = [](const TextBox&) { return true; };
    p = Away(over, targets, kLabelReach, apartFromTexts, offOthers, anywhere, any,
             kOutsideArea | kStruck, false)
            .At;
    AddLeader(p->Box, targets.front());
  }
  CutOwnOvershoot(p->Box, r, k);
  fig_.MoveText(r.Text, p->Ref.X, p->Ref.Y);
  obstacles_.MoveFixedText(settled, p->Box);
}

// The side (+1 or −1) on which line s, an extension line of dimension r, reaches past its line.
double Settler::Side(const Segment& s, const DimensionRecord& r) const {
  const double d = AcrossOf(r.From);
  const double beyond = AcrossOf(s.B) - d;
  if (std::fabs(beyond) > 1e-9) return beyond > 0 ? 1 : -1;
  return AcrossOf(s.B) > AcrossOf(s.A) ? 1 : -1;
}

// Whether line s is an extension line of dimension k (r) that comes within the clearance of its
// text at box b only past the dimension line: its piece there may go.
bool Settler::OwnOvershoot(const Segment& s, const TextBox& b, const DimensionRecord& r,
                           long k) const {
  if (s.Dimension != k) return false;
  const TextBox kept = KeptClear(b);
  const double d = AcrossOf(r.From);
  const double lo = alongX_ ? kept.Y0 : kept.X0;
  const double hi = alongX_ ? kept.Y1 : kept.X1;
  return Side(s, r) > 0 ? lo > d : hi < d;
}

// Whether every line keeps its clearance from the text of dimension k at box b, its own
// extension lines' pieces past its line aside, and no arrow crosses its glyphs.
bool Settler::ClearBesideOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k) const {
  if (!obstacles_.ClearOfArrows(Glyphs(b))) return false;
  bool clear = true;
  obstacles_.ForEachCrossing(KeptClear(b), [&](const Segment& s) {
    clear = OwnOvershoot(s, b, r, k);
    return clear;
  });
  return clear;
}

// Cuts the pieces of dimension k's extension lines that reach past its line into the clearance
// of its text at box b.
void Settler::CutOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k) {
  std::vector<long> lines;
  obstacles_.ForEachCrossing(KeptClear(b), [&](const Segment& s) {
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
std::optional<Place> Settler::AlongLine(const Place& from, const DimensionRecord& r, bool centred,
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
bool Settler::OverAnotherOfItsRow(const DimensionRecord& r, double from, double to) const {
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
Place Settler::Mirrored(const Place& p, const DimensionRecord& r) const {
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
bool Settler::BreaksAround(const TextBox& b, const DimensionRecord& r, long k) {
  const bool onOwn = alongX_
                         ? b.X1 > std::min(r.From.X, r.To.X) && b.X0 < std::max(r.From.X, r.To.X)
                         : b.Y1 > std::min(r.From.Y, r.To.Y) && b.Y0 < std::max(r.From.Y, r.To.Y);
  if (!onOwn || !obstacles_.ClearOfFixed(b, r.Text) || !obstacles_.ClearOfArrows(Glyphs(b))) {
    return false;
  }
  // Its own extension lines only where they reach past its line: cut there, they still meet it.
  const TextBox kept = KeptClear(b);
  std::vector<long> crossing;
  bool breakable = true;
  obstacles_.ForEachCrossing(kept, [&](const Segment& s) {
    breakable = s.Dimension != kNoDimension && (s.Dimension != k || OwnOvershoot(s, b, r, k));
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
// up to the row of the text) or where it is shorter than `shortestBefore` (mm): the line then
// starts after the box. Where the drawing has no room left for the new line, the line stays
// whole.
void Settler::BreakLine(long line, const TextBox& b, double shortestBefore) {
  const Segment s = obstacles_.Line(line);
  const double dx = s.B.X - s.A.X;
  const double dy = s.B.Y - s.A.Y;
  const double length = std::hypot(dx, dy);
  const auto [t0, t1] = SegmentInside(s.A, s.B, b);
  const auto at = [&](double t) { return FigPoint{s.A.X + t * dx, s.A.Y + t * dy}; };
  const FigPoint P = at(t0);
  const FigPoint Q = at(t1);
  const bool before = t0 * length >= std::max(kShortestLeader, shortestBefore) &&
                      !obstacles_.RunsAlongAnother(s.A, P, line);
  const bool after = (1 - t1) * length >= kShortestLeader;
  const FigLine l = fig_.Lines()[static_cast<std::size_t>(line - 1)];
  if (before && after) {
    if (!HasRoom(2, 1)) return;
    const long from = fig_.AddPoint(Q.X, Q.Y);
    const long added = fig_.AddLine(from, fig_.AddPoint(s.B.X, s.B.Y), l.Style);
    obstacles_.AddLine({Q, s.B, added, s.Dimension});
    obstacles_.Line(line).B = P;
    fig_.MovePoint(l.To, P.X, P.Y);
  } else if (after) {
    obstacles_.Line(line).A = Q;
    fig_.MovePoint(l.From, Q.X, Q.Y);
  } else {
    // Nothing after the box: the piece before it, or a line of no length.
    Segment& kept = obstacles_.Line(line);
    kept.B = before ? P : s.A;
    fig_.MovePoint(l.To, kept.B.X, kept.B.Y);
  }
}

// Whether the drawing can take this many more points and lines.
bool Settler::HasRoom(long points, long lines) const {
  return fig_.PointCount() + points <= kMaxFigPoints &&
         static_cast<long>(fig_.Lines().size()) + lines <= kMaxFigLines;
}

}  // namespace basResOutPrnZ::text_placement
