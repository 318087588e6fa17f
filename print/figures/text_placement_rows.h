// The first step of settling a drawing's texts: the fixed texts that stand on one line (one
// anchor, one baseline: the texts of a dimension row) and overlap or nearly touch are spread
// apart along it, so that short dimensions side by side stay readable. Lengths in mm on paper.
#pragma once

#include <vector>

#include "print/figure_buffer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ::text_placement {

// Between texts spread apart on one line, mm.
inline constexpr double kRowSpacing = 1;

// Spreads apart, along their line, the texts of fig that do not move (moves[i] false for text
// i + 1) and stand on one line (baselines within a millionth of a mm): those that overlap or
// come closer than kRowSpacing are laid end to end about their common centre, kRowSpacing between
// them; a text that overlaps none stays exactly where it is.
void SpreadFixedRows(FigureBuffer& fig, const TextStyleTable& styles,
                     const std::vector<bool>& moves);

}  // namespace basResOutPrnZ::text_placement
