#include "print/figures/text_placement_settler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "print/figures/text_placement_scratch.h"

namespace basResOutPrnZ::text_placement {

namespace {

// A value looks for a clear place this many text heights around its own.
constexpr double kValueReachHeights = 2;
// The grid a label looks over its part on for a place: this fine (mm), or this many steps across
// a large part.
constexpr double kFineStep = 0.25;
constexpr double kFineSteps = 200;

}  // namespace

Settler::Settler(FigureState& f, const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area, TextPlacementScratch& room)
    : fig_(f.Fig),
      styles_(f.TextStyles),
      dimensions_(f.Dimensions),
      dimensionTextGap_(f.Dim.gDimTextGap),
      movable_(movable),
      leaderStyle_(leaderStyle),
      area_(area),
      obstacles_(room.Obstacles),
      offsets_(room.Offsets),
      candidates_(room.PartCandidates),
      maps_(room.Maps) {}

void Settler::Run() {
  for (std::size_t k = 0; k < dimensions_.size(); ++k) SettleDimension(static_cast<long>(k));
  for (const MovableText& m : movable_) {
    const FigText& t = fig_.Texts()[static_cast<std::size_t>(m.Text - 1)];
    if (t.Text.empty()) continue;  // a label past the named ones prints nothing
    Measure(t);
    const Place own = PlaceAt({t.X, t.Y});
    const Place p = m.Part.empty() ? SettleValue(own, m) : SettleLabel(own, m);
    fig_.MoveText(m.Text, p.Ref.X, p.Ref.Y);
    obstacles_.AddText(p.Box, clearance_);
  }
}

// Takes text t as the one being settled: every place of it is its box moved, measured once;
// its glyphs keep a little inside the box, or fill it (GlyphMarginOf).
void Settler::Measure(const FigText& t) {
  const TextBox box = BoxOf(t, styles_);
  textHeight_ = TextHeightMm(styles_, t.Style);
  fromRef_ = {box.X0 - t.X, box.Y0 - t.Y, box.X1 - t.X, box.Y1 - t.Y};
  inset_ = GlyphMarginOf(t, styles_);
  clearance_ = LineClearanceMm(textHeight_);
  // The drawing has changed since the last text was settled.
  for (ClearanceMap& m : maps_.Offsets) m.Stop();
  maps_.Part.Stop();
}

// The text being settled at reference point ref.
Place Settler::PlaceAt(const FigPoint& ref) const {
  return {ref,
          {ref.X + fromRef_.X0, ref.Y + fromRef_.Y0, ref.X + fromRef_.X1, ref.Y + fromRef_.Y1}};
}

// The text being settled with its box at b.
Place Settler::PlaceOfBox(const TextBox& b) const {
  return PlaceAt({b.X0 - fromRef_.X0, b.Y0 - fromRef_.Y0});
}

// Whether every line keeps its clearance from the text at box b, and no arrow crosses its
// glyphs.
bool Settler::ClearOfLines(const TextBox& b) const {
  return obstacles_.ClearOfLines(KeptClear(b), Glyphs(b));
}

bool Settler::InArea(const TextBox& b) const {
  return !area_ ||
         (b.X0 >= area_->X0 && b.X1 <= area_->X1 && b.Y0 >= area_->Y0 && b.Y1 <= area_->Y1);
}

bool Settler::Clear(const TextBox& b, unsigned char marks) const {
  return InArea(b) && ((marks & kClearOfTexts) || obstacles_.ClearOfTexts(b)) && ClearOfLines(b);
}

// Whether the text at box b stands inside the part its clearance from the part's edges.
bool Settler::InsidePart(const TextBox& b, const std::vector<FigPoint>& part) const {
  const TextBox kept = KeptClear(b);
  for (const double y : {kept.Y0, kept.Y1}) {
    const InsidePair corners = InsidePolygon(part, y, kept.X0, kept.X1);
    if (!corners.First || !corners.Second) return false;
  }
  return !EdgeCrosses(part, kept);
}

Place Settler::SettleValue(const Place& own, const MovableText& m) {
  if (Clear(own.Box)) return own;
  for (const FigPoint& a : m.Alternatives) {
    const Place p = PlaceAt(a);
    if (Clear(p.Box)) return p;
  }
  if (auto p = ClearAround(own, kValueReachHeights * textHeight_)) return *p;
  return Beside(own, nullptr);
}

Place Settler::SettleLabel(const Place& own, const MovableText& m) {
  // Asked first whether it touches another part: most places looked at near a part's edge do.
  const auto inside = [&](const TextBox& b, unsigned char marks) {
    return !obstacles_.TouchesAPart(Inset(b, kGlyphInset), &m) && InsidePart(b, m.Part) &&
           Clear(b, marks);
  };
  if (inside(own.Box, 0)) return own;
  if (auto p = WithinPart(own, m.Part, inside)) return *p;
  return Beside(own, &m);
}

// The nearest place around `from` within reach (mm) that is Clear; a place the clearance map
// marks as not clear is passed over.
std::optional<Place> Settler::ClearAround(const Place& from, double reach) const {
  for (std::size_t k = 0; const Offset* o = offsets_.At(k); ++k) {
    const Offset& d = *o;
    if (d.R > reach) break;
    const unsigned char marks = MarksAround(from, d);
    if (marks & (kOutsideArea | kOverText | kStruck)) continue;
    const Place p = PlaceAt({from.Ref.X + d.X(), from.Ref.Y + d.Y()});
    if (Clear(p.Box, marks)) return p;
  }
  return std::nullopt;
}

// Starts the map of a grid of the offsets around `from`; the maps of another place are stopped.
void Settler::StartMapAround(const Place& from, int grid) const {
  if (maps_.OffsetsFrom.X != from.Ref.X || maps_.OffsetsFrom.Y != from.Ref.Y) {
    for (ClearanceMap& m : maps_.Offsets) m.Stop();
    maps_.OffsetsFrom = from.Ref;
  }
  const int last = NearestOffsets::kGrids[grid].LastRing;
  std::vector<double>& steps = maps_.Steps[grid];
  if (steps.empty()) {
    for (int i = -last; i <= last; ++i) steps.push_back(i * kOffsetSteps[grid]);
  }
  const std::size_t centre = static_cast<std::size_t>(last);
  maps_.Offsets[grid].Start(obstacles_, area_, from.Ref, {fromRef_, clearance_, inset_}, steps,
                            steps, centre, centre);
}

// The place nearest `own` on a fine grid over the part's extent that `accept` takes (given its box
// and its marks on the clearance map): a narrow part may hold its label in a corner only a
// fraction of a millimetre wider than the label. The grid is looked over ring by ring around the
// point nearest `own`, nearest first (ties in grid order): a place found close by is found without
// looking over the rest of a large part.
template <class Accept>
std::optional<Place> Settler::WithinPart(const Place& own, const std::vector<FigPoint>& part,
                                         Accept accept) const {
  const TextBox extent = ExtentOf(part);
  const double x0 = extent.X0, x1 = extent.X1, y0 = extent.Y0, y1 = extent.Y1;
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
  // A heap, nearest on top.
  std::vector<PartCandidate>& next = candidates_;
  next.clear();
  // The places it looks at, as add makes them, for the clearance map of the grid.
  maps_.PartX.clear();
  maps_.PartY.clear();
  for (long i = 0; i < nx; ++i) maps_.PartX.push_back(x0 + i * step + c - own.Box.X0);
  for (long j = 0; j < ny; ++j) maps_.PartY.push_back(y0 + j * step + c - own.Box.Y0);
  maps_.Part.Start(obstacles_, area_, own.Ref, {fromRef_, clearance_, inset_}, maps_.PartX,
                   maps_.PartY, static_cast<std::size_t>(ci), static_cast<std::size_t>(cj));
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
      const PartCandidate c = next.back();
      next.pop_back();
      const std::size_t i = static_cast<std::size_t>(c.Order % nx);
      const std::size_t j = static_cast<std::size_t>(c.Order / nx);
      const unsigned char marks = maps_.Part.Marks(i, j);
      if (marks & (kOutsideArea | kOverText | kStruck)) continue;
      const Place p = PlaceAt({own.Ref.X + c.X, own.Ref.Y + c.Y});
      if (accept(p.Box, marks)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace basResOutPrnZ::text_placement
