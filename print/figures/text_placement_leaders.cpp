// A text that finds no place of its own goes beside the drawing, tied to its place by a leader.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "core/run_time_error.h"
#include "print/figures/text_placement_settler.h"

namespace basResOutPrnZ::text_placement {

namespace {

// A value looks this many text heights around its own place for one from which a leader runs to
// it clear.
constexpr double kValueLeaderReachHeights = 4;
// A text whose leader is not free looks this much further for a place where it is, mm.
constexpr double kBetterLeaderReach = 10;
// A label's leader passes the end of a line (a corner where lines meet) at least this far off,
// mm: nearer, it reads as running into it.
constexpr double kPastALineEnd = 0.25;
// A label looks this far from its own place for one over extension lines, mm: further out, the
// lines it breaks are those of dimensions away from its part.
constexpr double kOverExtensionLinesReach = 10;
// The grid over a label's part on which its leader's other ends are looked for: this many steps
// each way.
constexpr int kPartGridSteps = 9;
// Of those, the ones nearest its own point a leader may end at: a large part's far corners are
// no better ends than its nearer points.
constexpr std::size_t kPartEnds = 48;

}  // namespace

// A place away from `own` with a leader to its centre (Away). A label's touches no labelled part,
// stands a character's width from the texts it reads on one line with where its leader is free,
// and its leader may end anywhere well inside its part (TargetsInPart) where one to the part's
// own point would not be free; where no place has a free leader, one over extension lines may
// (OverExtensionLines).
Place Settler::Beside(const Place& own, const MovableText* label) {
  const FigPoint centre{(own.Box.X0 + own.Box.X1) / 2, (own.Box.Y0 + own.Box.Y1) / 2};
  std::vector<LeaderTarget> targets{TargetAt(centre)};
  if (label) {
    std::vector<LeaderTarget> inside = TargetsInPart(label->Part, centre);
    targets.insert(targets.end(), std::make_move_iterator(inside.begin()),
                   std::make_move_iterator(inside.end()));
  }
  // A label's leader runs through no other labelled part (for the label of a deducted part,
  // another deducted one): it would seem to name it.
  const LeaderTest leaderFits = [&](const FigPoint& start, const FigPoint& end) {
    return !label || !obstacles_.ThroughAPart(start, end, *label);
  };
  AwayPlace p = Away(
      own, targets, label ? kLabelReach : kValueLeaderReachHeights * textHeight_,
      [&](const TextBox& b) { return obstacles_.ClearOfTexts(b); },
      [&](const TextBox& b) { return !label || !obstacles_.TouchesAPart(b); },
      [&](const TextBox& b) { return !label || obstacles_.ApartFromTexts(b, textHeight_); },
      leaderFits,
      // Its tests of the area, the texts and the lines are the clearance map's.
      kOutsideArea | kOverText | kStruck | kClearOfTexts, label != nullptr);
  if (label && !p.Free) {
    if (std::optional<AwayPlace> over = OverExtensionLines(own, targets, leaderFits)) p = *over;
  }
  AddLeader(p.At.Box, targets[p.Target]);
  return p.At;
}

// A label with no free leader beside the drawing (a small part under the feet of extension
// lines): the nearest place within kOverExtensionLinesReach where it is clear of texts and arrows,
// touches no labelled part, and only extension lines come within its clearance, each reaching
// past it, which then break around it (a piece shorter than the label's height left between it and
// the point the line gives goes with it), its leader free; none leaves the drawing as it was.
std::optional<AwayPlace> Settler::OverExtensionLines(const Place& own,
                                                     const std::vector<LeaderTarget>& targets,
                                                     const LeaderTest& leaderFits) {
  for (std::size_t k = 0; const Offset* o = offsets_.At(k); ++k) {
    const Offset& d = *o;
    if (d.R > kOverExtensionLinesReach) break;
    const unsigned char marks = MarksAround(own, d);
    if (marks & (kOutsideArea | kOverText)) continue;
    const Place p = PlaceAt({own.Ref.X + d.X(), own.Ref.Y + d.Y()});
    const TextBox kept = KeptClear(p.Box);
    std::vector<long> crossing;
    bool extensionsOnly = true;
    // Each keeps a piece past it, toward its dimension: a line the label would cover to its end
    // would be lost.
    obstacles_.ForEachCrossing(kept, [&](const Segment& s) {
      const double past =
          (1 - SegmentInside(s.A, s.B, kept).T1) * std::hypot(s.B.X - s.A.X, s.B.Y - s.A.Y);
      extensionsOnly = s.Dimension != kNoDimension && past >= kShortestLeader;
      crossing.push_back(s.Line);
      return extensionsOnly;
    });
    if (!extensionsOnly || crossing.empty() || !InArea(p.Box) ||
        !((marks & kClearOfTexts) || obstacles_.ClearOfTexts(p.Box)) ||
        !obstacles_.ClearOfArrows(Glyphs(p.Box)) || obstacles_.TouchesAPart(p.Box)) {
      continue;
    }
    // An extension line starts past the label where only a stub of it would be left between
    // the point it gives and the label: the stub would read as a tick on the drawing. Its
    // leaders are tried with the lines as they would be broken.
    obstacles_.CutAround(kept, textHeight_);
    const LeaderChoice c = BestLeader(p.Box, targets, false, leaderFits, true, LeaderRank::kFree);
    obstacles_.Uncut();
    if (c.Rank != LeaderRank::kFree) continue;
    for (long line : crossing) BreakLine(line, kept, textHeight_);
    return AwayPlace{p, c.Target, true};
  }
  return std::nullopt;
}

// The place of a text that leaves `own`, to be tied by a leader to one of `targets` (the first
// its own place, the rest other points it may run to); in this order of preference, each the
// nearest such: within `reach` (mm), clear (of the texts `clearOfTexts` takes, of lines and
// arrows, inside the area), taken by `fits` and by `apart`, its leader to a target free
// (LeaderRank); with its leader to its own place, taken by `fits`: the same with its leader
// touching a line (or free from a place `apart` does not take), then through another part (both
// looked past for a free one no further than kBetterLeaderReach beyond the first of them); the same
// with its leader across a text but no barrier; clear, within a label's reach; clear of texts
// inside the area; clear of texts. One look over the offsets, which reach past any drawing of a
// page; the leaders of the last three run to the first target.
AwayPlace Settler::Away(const Place& own, const std::vector<LeaderTarget>& targets, double reach,
                        const PlaceTest& clearOfTexts, const PlaceTest& fits,
                        const PlaceTest& apart, const LeaderTest& leaderFits, unsigned char trusted,
                        bool fromLabel) const {
  obstacles_.IndexWhereThingsLie();
  std::optional<AwayPlace> touching, throughAPart, acrossTexts;
  std::optional<Place> clear, clearOfTextsInArea, clearOfTextsOnly;
  // How far from `own` a free leader is still looked for once a lesser one is found, mm.
  double lookedFor = std::numeric_limits<double>::infinity();
  const auto keep = [](std::optional<Place>& kept, const Place& p) {
    if (!kept) kept = p;
  };
  for (std::size_t k = 0; const Offset* o = offsets_.At(k); ++k) {
    const Offset& d = *o;
    // Past a leader's reach nothing is better than a clear place already found; a free leader is
    // worth a little further look only.
    if (d.R > reach && (touching || throughAPart || acrossTexts || clear)) break;
    // A place clear of lines too is looked for as far as a label's, then one clear of texts
    // will do.
    if (d.R > kLabelReach && clearOfTextsInArea) break;
    if (d.R > lookedFor) break;
    // The marks the tests are known to agree with: a mark is a test failed, or passed, for
    // certain (kClearOfTexts).
    const unsigned char marks = MarksAround(own, d) & trusted;
    if ((marks & kOutsideArea) && (clearOfTextsOnly || (marks & kOverText))) continue;
    if ((marks & kOverText) || (clear && (marks & kStruck))) continue;
    const Place p = PlaceAt({own.Ref.X + d.X(), own.Ref.Y + d.Y()});
    const auto ofTexts = [&] { return (marks & kClearOfTexts) || clearOfTexts(p.Box); };
    if ((marks & kOutsideArea) || !InArea(p.Box)) {
      if (!clearOfTextsOnly && ofTexts()) clearOfTextsOnly = p;
      continue;
    }
    if (touching || throughAPart) {
      // Only a place that passes every test matters now, in any order of the tests: most places
      // near a part's label fail to fit, and most of the rest send their leader through a part.
      if (d.R <= reach && fits(p.Box) && ofTexts() && ClearOfLines(p.Box)) {
        const LeaderChoice c = BestLeader(p.Box, targets, false, leaderFits, fromLabel,
                                          touching ? LeaderRank::kFree : LeaderRank::kTouching);
        if (c.Rank == LeaderRank::kFree && apart(p.Box)) return {p, c.Target, true};
        if (!touching && c.First <= LeaderRank::kTouching) touching = AwayPlace{p, 0};
      }
      continue;
    }
    if (clear) {
      // Every fallback is kept: only a place that passes every test matters now, in any order
      // of the tests, and most places near a part's label fail to fit.
      if (!fits(p.Box) || !ofTexts() || !ClearOfLines(p.Box)) continue;
    } else {
      if (!ofTexts()) continue;
      keep(clearOfTextsInArea, p);
      if ((marks & kStruck) || !ClearOfLines(p.Box)) continue;
      keep(clear, p);
      if (!fits(p.Box)) continue;
    }
    if (d.R > reach) continue;
    const LeaderChoice c =
        BestLeader(p.Box, targets, !acrossTexts, leaderFits, fromLabel, LeaderRank::kAcrossTexts);
    if (c.Rank == LeaderRank::kFree && apart(p.Box)) return {p, c.Target, true};
    // Otherwise its leader runs to its own place; a free one from a place that crowds another
    // text is a lesser choice too.
    switch (std::max(c.First, LeaderRank::kTouching)) {
      case LeaderRank::kTouching:
        touching = AwayPlace{p, 0};
        lookedFor = d.R + kBetterLeaderReach;
        break;
      case LeaderRank::kThroughAPart:
        throughAPart = AwayPlace{p, 0};
        lookedFor = d.R + kBetterLeaderReach;
        break;
      case LeaderRank::kAcrossTexts:
        if (!acrossTexts) acrossTexts = AwayPlace{p, 0};
        break;
      default:
        break;
    }
  }
  for (const std::optional<AwayPlace>* p : {&touching, &throughAPart, &acrossTexts}) {
    if (*p) return **p;
  }
  for (const std::optional<Place>* p : {&clear, &clearOfTextsInArea, &clearOfTextsOnly}) {
    if (*p) return {**p, 0};
  }
  throw RunTimeError(kErrOverflow, "no room for a text of the figure");
}

// The first free leader from box b to one of the targets, looked at in their order (Rank and
// Target; blocked where there is none), and the rank of the one to the first target where it is
// no worse than `worst`, else blocked (First): another point of the part is worth a free leader
// only. Across texts as LeaderFrom tells it with acrossTextsAsked.
Settler::LeaderChoice Settler::BestLeader(const TextBox& b,
                                          const std::vector<LeaderTarget>& targets,
                                          bool acrossTextsAsked, const LeaderTest& leaderFits,
                                          bool fromLabel, LeaderRank worst) const {
  LeaderChoice best;
  if (targets.empty()) return best;
  const LeaderWay way = LeaderFrom(b, targets.front(), acrossTextsAsked, fromLabel);
  LeaderRank rank = LeaderRank::kBlocked;
  if (way == LeaderWay::kClear || way == LeaderWay::kTouching) {
    const FigPoint start = LeaderStart(b, targets.front().Centre);
    if (!leaderFits(start, LeaderEnd(start, targets.front()))) {
      rank = LeaderRank::kThroughAPart;
    } else {
      rank = way == LeaderWay::kClear ? LeaderRank::kFree : LeaderRank::kTouching;
    }
  } else if (way == LeaderWay::kAcrossTexts) {
    rank = LeaderRank::kAcrossTexts;
  }
  best.First = rank <= worst ? rank : LeaderRank::kBlocked;
  if (rank == LeaderRank::kFree) return {rank, 0, best.First};
  // The other targets for a free leader alone: its cheapest tests first, and whether a line
  // comes near its start asked once for each start (most of them share the nearest corner).
  FigPoint lastStart{std::numeric_limits<double>::quiet_NaN(), 0};
  bool lastStartNear = false;
  for (std::size_t t = 1; t < targets.size(); ++t) {
    // It leaves the text from a side, level with its glyphs: from a corner it would read as
    // leaving the text's neighbourhood rather than the text.
    const FigPoint& to = targets[t].Centre;
    const bool beside = to.Y > b.Y0 && to.Y < b.Y1;
    const bool overOrUnder = to.X > b.X0 && to.X < b.X1;
    if (!beside && !overOrUnder) continue;
    const FigPoint start = LeaderStart(b, to);
    if (start.X != lastStart.X || start.Y != lastStart.Y) {
      lastStart = start;
      lastStartNear = fromLabel && obstacles_.NearALine(start, clearance_);
    }
    if (lastStartNear) continue;
    const FigPoint end = LeaderEnd(start, targets[t]);
    if (!leaderFits(start, end)) continue;
    if (fromLabel && obstacles_.PassesALineEnd(start, end, kPastALineEnd)) continue;
    if (obstacles_.AcrossBarriers(start, end) || obstacles_.AcrossTexts(start, end) ||
        obstacles_.RunsAlongALine(start, end)) {
      continue;
    }
    return {LeaderRank::kFree, t, best.First};
  }
  return best;
}

// The target of leaders to `centre`: the texts as they stand now (they stand still while a text
// looks away from its place).
LeaderTarget Settler::TargetAt(const FigPoint& centre) const {
  LeaderTarget target{centre, {}};
  for (std::size_t i = 0; i < obstacles_.TextCount(); ++i) {
    if (Contains(obstacles_.KeptClearOfText(i), centre)) target.Over.push_back(i);
  }
  return target;
}

// Points well inside a label's part, besides its own point `centre`, that its leader may end at:
// on a grid over the part, those inside it at least a leader that shows (kShortestLeader) from
// its edges and from every line, and clear of every text with its clearance; the kPartEnds
// nearest the centre, nearest first.
std::vector<LeaderTarget> Settler::TargetsInPart(const std::vector<FigPoint>& part,
                                                 const FigPoint& centre) const {
  std::vector<LeaderTarget> inside;
  if (part.size() < 3) return inside;
  const TextBox extent = ExtentOf(part);
  const double x0 = extent.X0, x1 = extent.X1, y0 = extent.Y0, y1 = extent.Y1;
  for (int j = 0; j < kPartGridSteps; ++j) {
    for (int i = 0; i < kPartGridSteps; ++i) {
      const FigPoint p{x0 + (i + 0.5) * (x1 - x0) / kPartGridSteps,
                       y0 + (j + 0.5) * (y1 - y0) / kPartGridSteps};
      if (!InsidePolygon(part, p) || DistanceToEdges(part, p) < kShortestLeader ||
          obstacles_.NearALine(p, kShortestLeader)) {
        continue;
      }
      bool overText = false;
      for (std::size_t t = 0; t < obstacles_.TextCount() && !overText; ++t) {
        overText = Contains(obstacles_.KeptClearOfText(t), p);
      }
      if (!overText) inside.push_back({p, {}});
    }
  }
  const auto away = [&](const LeaderTarget& t) {
    return std::hypot(t.Centre.X - centre.X, t.Centre.Y - centre.Y);
  };
  std::stable_sort(inside.begin(), inside.end(),
                   [&](const LeaderTarget& a, const LeaderTarget& b) { return away(a) < away(b); });
  if (inside.size() > kPartEnds) inside.resize(kPartEnds);
  return inside;
}

// The leader's end at the text being settled at box b: the point nearest the text's own centre
// its clearance away from the box.
FigPoint Settler::LeaderStart(const TextBox& b, const FigPoint& centre) const {
  const TextBox kept = KeptClear(b);
  return {std::clamp(centre.X, kept.X0, kept.X1), std::clamp(centre.Y, kept.Y0, kept.Y1)};
}

// Where a leader from `start` toward the target ends: at its centre, or short of the first text
// that stands over it, or within its clearance (the place of a text that had to make way for
// another), that clearance away from it.
FigPoint Settler::LeaderEnd(const FigPoint& start, const LeaderTarget& target) const {
  const double dx = target.Centre.X - start.X;
  const double dy = target.Centre.Y - start.Y;
  double t = 1;
  for (std::size_t i : target.Over) {
    const TextBox o = obstacles_.KeptClearOfText(i);
    if (Contains(o, start)) continue;
    // Where the leader enters o: the largest of the entry parameters of its sides.
    double entry = 0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {start.X - o.X0, o.X1 - start.X, start.Y - o.Y0, o.Y1 - start.Y};
    for (int k = 0; k < 4; ++k) {
      if (p[k] < 0) entry = std::max(entry, q[k] / p[k]);
    }
    t = std::min(t, entry);
  }
  t = std::max(t, 0.0);
  return {start.X + t * dx, start.Y + t * dy};
}

// How the leader from box b toward the target runs: clear (to the side of the barrier lines it
// starts on, along no line, across no text), so but a label's touching a line, across texts
// only, or blocked. Without acrossTextsAsked, one that crosses a text may be told across texts
// where it is blocked or touching a line (the caller then only asks whether it is clear).
Settler::LeaderWay Settler::LeaderFrom(const TextBox& b, const LeaderTarget& target,
                                       bool acrossTextsAsked, bool fromLabel) const {
  const FigPoint start = LeaderStart(b, target.Centre);
  const FigPoint end = LeaderEnd(start, target);
  if (obstacles_.AcrossBarriers(start, end)) return LeaderWay::kBlocked;
  if (!acrossTextsAsked && obstacles_.AcrossTexts(start, end)) return LeaderWay::kAcrossTexts;
  if (obstacles_.RunsAlongALine(start, end)) return LeaderWay::kBlocked;
  if (acrossTextsAsked && obstacles_.AcrossTexts(start, end)) return LeaderWay::kAcrossTexts;
  // A label's leader that starts on a line, or at the end of one, reads as a tick of that line or
  // as the line carried on, not as the label's; one that passes by the end of a line (a corner
  // where lines meet) reads as running into it.
  if (fromLabel && (obstacles_.NearALine(start, clearance_) ||
                    obstacles_.PassesALineEnd(start, end, kPastALineEnd))) {
    return LeaderWay::kTouching;
  }
  return LeaderWay::kClear;
}

// The leader from box b toward the target, where it would show and the drawing has room for it.
void Settler::AddLeader(const TextBox& b, const LeaderTarget& target) {
  const FigPoint start = LeaderStart(b, target.Centre);
  const FigPoint end = LeaderEnd(start, target);
  if (std::hypot(start.X - end.X, start.Y - end.Y) < kShortestLeader) return;
  if (!HasRoom(2, 1)) return;
  const long from = fig_.AddPoint(start.X, start.Y);
  const long line = fig_.AddLine(from, fig_.AddPoint(end.X, end.Y), leaderStyle_);
  obstacles_.AddLine({start, end, line, kNoDimension});
}

}  // namespace basResOutPrnZ::text_placement
