/*
 * Keeps the inputs of the last few settlings beside their results and looks a new input up among
 * them. Find goes through the kept entries; on null, the caller passes the input to Given, settles
 * the drawing and hands the result to Settled. Given and Settled work on the same slot, which
 * next_ names, and only Settled moves on to the next.
 */
#include "print/figures/text_placement_memo.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace basResOutPrnZ::text_placement {

namespace {

// Equal to the last bit: −0 and 0 are printed apart.
bool Same(double a, double b) {
  // Unlike ==, this also takes a NaN as equal to itself when the bits agree.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool Same(const FigPoint& a, const FigPoint& b) { return Same(a.X, b.X) && Same(a.Y, b.Y); }
bool Same(const TextBox& a, const TextBox& b) {
  return Same(a.X0, b.X0) && Same(a.Y0, b.Y0) && Same(a.X1, b.X1) && Same(a.Y1, b.Y1);
}
bool Same(const FigCircle& a, const FigCircle& b) {
  return a.Centre == b.Centre && Same(a.Radius, b.Radius) && a.Style == b.Style;
}
bool Same(const FigArc& a, const FigArc& b) {
  return std::equal(std::begin(a.Values), std::end(a.Values), std::begin(b.Values),
                    [](double x, double y) { return Same(x, y); }) &&
         a.Style == b.Style;
}
bool Same(const FigText& a, const FigText& b) {
  return a.Text == b.Text && a.Style == b.Style && a.Anchor == b.Anchor && Same(a.X, b.X) &&
         Same(a.Y, b.Y);
}
bool Same(const DimensionRecord& a, const DimensionRecord& b) {
  return a.Text == b.Text && Same(a.From, b.From) && Same(a.To, b.To) &&
         a.ExtensionLines == b.ExtensionLines;
}
// Declared ahead because the comparison of MovableText below needs it for its vectors.
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b);
bool Same(const MovableText& a, const MovableText& b) {
  return a.Text == b.Text && Same(a.Alternatives, b.Alternatives) && Same(a.Part, b.Part) &&
         a.Deducted == b.Deducted;
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  // With both ends given, vectors of different lengths compare unequal and neither is read past
  // its end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const T& x, const T& y) { return Same(x, y); });
}
bool Same(const FigureBuffer& a, const FigureBuffer& b) {
  return Same(a.Points(), b.Points()) && a.Lines() == b.Lines() && Same(a.Circles(), b.Circles()) &&
         Same(a.Arcs(), b.Arcs()) && a.Arrows() == b.Arrows() && Same(a.Texts(), b.Texts()) &&
         a.Rects() == b.Rects();
}

}  // namespace

// Whole is tested first, so an entry without its result never matches. The has_value test guards
// the dereference of in.Area. The free functions are qualified because this member hides their
// name.
bool SettledDrawings::Same(const Entry& e, const SettlingInput& in) {
  return e.Whole && e.LeaderStyle == in.LeaderStyle && e.BarrierStyle == in.BarrierStyle &&
         text_placement::Same(e.DimensionTextGap, in.DimensionTextGap) &&
         e.Area.has_value() == in.Area.has_value() &&
         (!e.Area || text_placement::Same(*e.Area, *in.Area)) &&
         text_placement::Same(e.Fig, in.Fig) && e.TextStyles == in.TextStyles &&
         text_placement::Same(e.Dimensions, in.Dimensions) &&
         text_placement::Same(e.Movable, in.Movable);
}

// The pointer leads into entries_, so it holds only until the next Given, which may move the
// entries.
const FigureBuffer* SettledDrawings::Find(const SettlingInput& in) const {
  for (const Entry& e : entries_) {
    if (Same(e, in)) return &e.SettledFig;
  }
  return nullptr;
}

void SettledDrawings::Given(const SettlingInput& in) {
  if (next_ >= entries_.size()) entries_.emplace_back();
  Entry& e = entries_[next_];
  // Cleared before the copying, so that a settling broken off by an exception leaves no match
  // behind.
  e.Whole = false;
  e.Fig = in.Fig;
  e.TextStyles = in.TextStyles;
  e.Dimensions = in.Dimensions;
  e.DimensionTextGap = in.DimensionTextGap;
  e.Movable = in.Movable;
  e.LeaderStyle = in.LeaderStyle;
  e.Area = in.Area;
  e.BarrierStyle = in.BarrierStyle;
}

// Needs a Given before it, which makes the slot.
void SettledDrawings::Settled(const FigureBuffer& fig) {
  Entry& e = entries_[next_];
  e.SettledFig = fig;
  e.Whole = true;
  // Slots go 0, 1, 2, 3, then 0 again: the fifth settling replaces the first.
  next_ = (next_ + 1) % kKept;
}

}  // namespace basResOutPrnZ::text_placement
