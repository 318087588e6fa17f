// A text that finds no place of its own goes beside the drawing, tied to its place by a leader.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/run_time_error.h"
#include "print/figures/text_placement_settler.h"

namespace basResOutPrnZ::text_placement {

namespace {

// A value looks this many text heights around its own place for one from which a leader runs to
// it clear.
constexpr double kValueLeaderReachHeights = 4;
// A label whose leader would run through another part looks this much further for one whose
// leader runs through none, mm.
constexpr double kBetterLeaderReach = 10;

}  // namespace

// A place away from `own` with a leader to its centre (Away); a label's touches no labelled part.
Place Settler::Beside(const Place& own, const MovableText* label) {
  const FigPoint centre{(own.Box.X0 + own.Box.X1) / 2, (own.Box.Y0 + own.Box.Y1) / 2};
  const LeaderTarget target = TargetAt(centre);
  const Place p = Away(
      own, target, label ? kLabelReach : kValueLeaderReachHeights * textHeight_,
      [&](const TextBox& b) { return obstacles_.ClearOfTexts(b); },
      [&](const TextBox& b) { return !label || !obstacles_.TouchesAPart(b); },
      [&](const TextBox& b) { return !label || !LeaderThroughAPart(b, target, *label); },
      // Its tests of the area, the texts and the lines are the clearance map's.
      kOutsideArea | kOverText | kStruck | kClearOfTexts);
  AddLeader(p.Box, target);
  return p;
}

// The place of a text that leaves `own`, to be tied to `target` by a leader; in this order of
// preference, each the nearest such: within `reach` (mm), clear (of the texts
// `clearOfTexts` takes, of lines and arrows, inside the area), taken by `fits`, its leader clear
// of texts and barrier lines and, as `leaderFits` takes it, of other parts; the same with its
// leader through other parts (looked for no further than kBetterLeaderReach beyond); the same
// with its leader crossing a text but no barrier; clear, within a label's reach; clear of texts
// inside the area; clear of texts. One look over the offsets, which reach past any drawing of a
// page.
Place Settler::Away(const Place& own, const LeaderTarget& target, double reach,
                    const PlaceTest& clearOfTexts, const PlaceTest& fits,
                    const PlaceTest& leaderFits, unsigned char trusted) const {
  obstacles_.IndexWhereThingsLie();
  std::optional<Place> leaderClear, acrossTexts, clear, clearOfTextsInArea, clearOfTextsOnly;
  double leaderClearAt = 0;  // how far from `own` leaderClear lies, mm
  const auto keep = [](std::optional<Place>& kept, const Place& p) {
    if (!kept) kept = p;
  };
  for (std::size_t k = 0; const Offset* o = offsets_.At(k); ++k) {
    const Offset& d = *o;
    // Past a leader's reach nothing is better than a clear place already found; a leader that
    // runs through no other part is worth a little further look only.
    if (d.R > reach && (leaderClear || acrossTexts || clear)) break;
    // A place clear of lines too is looked for as far as a label's, then one clear of texts
    // will do.
    if (d.R > kLabelReach && clearOfTextsInArea) break;
    if (leaderClear && d.R > leaderClearAt + kBetterLeaderReach) break;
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
    if (leaderClear) {
      // Only a place that passes every test matters now, in any order of the tests: most places
      // near a part's label fail to fit, and most of the rest send their leader through a part.
      if (d.R <= reach && fits(p.Box) && ofTexts() && leaderFits(p.Box) && ClearOfLines(p.Box) &&
          LeaderFrom(p.Box, target, !acrossTexts) == LeaderWay::kClear) {
        return p;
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
    const LeaderWay way = LeaderFrom(p.Box, target, !acrossTexts);
    if (way == LeaderWay::kClear) {
      if (leaderFits(p.Box)) return p;
      leaderClearAt = d.R;
      leaderClear = p;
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

// The target of leaders to `centre`: the texts as they stand now (they stand still while a text
// looks away from its place).
LeaderTarget Settler::TargetAt(const FigPoint& centre) const {
  LeaderTarget target{centre, {}};
  for (std::size_t i = 0; i < obstacles_.TextCount(); ++i) {
    if (Contains(obstacles_.KeptClearOfText(i), centre)) target.Over.push_back(i);
  }
  return target;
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
// starts on, along no line, across no text), across texts only, or blocked. Without
// acrossTextsAsked, one that crosses a text may be told across texts where it is blocked (the
// caller then only asks whether it is clear).
Settler::LeaderWay Settler::LeaderFrom(const TextBox& b, const LeaderTarget& target,
                                       bool acrossTextsAsked) const {
  const FigPoint start = LeaderStart(b, target.Centre);
  const FigPoint end = LeaderEnd(start, target);
  if (obstacles_.AcrossBarriers(start, end)) return LeaderWay::kBlocked;
  if (!acrossTextsAsked && obstacles_.AcrossTexts(start, end)) return LeaderWay::kAcrossTexts;
  if (obstacles_.RunsAlongALine(start, end)) return LeaderWay::kBlocked;
  if (!acrossTextsAsked) return LeaderWay::kClear;
  return obstacles_.AcrossTexts(start, end) ? LeaderWay::kAcrossTexts : LeaderWay::kClear;
}

// Whether the leader from box b toward the target runs through a labelled part other than the
// label's own (for the label of a deducted part, another deducted one): it would seem to name it.
bool Settler::LeaderThroughAPart(const TextBox& b, const LeaderTarget& target,
                                 const MovableText& own) const {
  const FigPoint start = LeaderStart(b, target.Centre);
  return obstacles_.ThroughAPart(start, LeaderEnd(start, target), own);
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
