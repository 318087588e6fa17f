// The drawings a run has settled last, each with how it was settled: a figure drawn again exactly
// as before (the same distribution at both load states, a scale tried again) takes that settling
// instead of settling anew. A settling depends on nothing but what it is given: the drawing, the
// text styles, the dimensions and the gap of their texts, the movable texts, the leader and
// barrier styles and the area; given all of them equal to the last bit, it comes out the same.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"
#include "print/style_tables.h"

namespace basResOutPrnZ::text_placement {

// What a settling is given (SettleTexts' arguments and what it reads of the figure's state).
struct SettlingInput {
  const FigureBuffer& Fig;
  const TextStyleTable& TextStyles;
  const std::vector<DimensionRecord>& Dimensions;
  double DimensionTextGap;
  const std::vector<MovableText>& Movable;
  long LeaderStyle;
  const std::optional<TextBox>& Area;
  long BarrierStyle;
};

class SettledDrawings {
 public:
  // The drawing as it was settled from an input equal to `in`, or null.
  const FigureBuffer* Find(const SettlingInput& in) const;
  // Keeps `in`, before its drawing is settled; Settled then keeps the drawing settled. The
  // oldest kept settling makes way.
  void Given(const SettlingInput& in);
  void Settled(const FigureBuffer& fig);

 private:
  static constexpr std::size_t kKept = 4;
  struct Entry {
    FigureBuffer Fig;
    TextStyleTable TextStyles;
    std::vector<DimensionRecord> Dimensions;
    double DimensionTextGap = 0;
    std::vector<MovableText> Movable;
    long LeaderStyle = 0;
    std::optional<TextBox> Area;
    long BarrierStyle = 0;
    FigureBuffer SettledFig;
    bool Whole = false;  // settled, not only given
  };
  static bool Same(const Entry& e, const SettlingInput& in);
  std::vector<Entry> entries_;
  std::size_t next_ = 0;  // the entry the next input takes
};

}  // namespace basResOutPrnZ::text_placement
