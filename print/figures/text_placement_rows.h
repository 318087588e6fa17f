// The first step of settling a drawing's texts: the fixed texts that stand on one line (one
// anchor, one baseline: the texts of a dimension row) and overlap or nearly touch are spread
// apart along it, so that short dimensions side by side stay readable. Lengths in mm on paper.
#pragma once

#include <cstddef>
#include <vector>

#include "print/figure_buffer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ::text_placement {

// Between texts spread apart on one line, mm.
inline constexpr double kRowSpacing = 1;

// Texts of one line: they extend along x (horizontal) or y (vertical) from their reference point.
struct RowText {
  long text;      // its number in the drawing
  double start;   // along the line, mm
  double length;  // the text's width, mm
  double centre() const { return start + length / 2; }
};

// Texts of one line laid end to end with the spacing about the mean of their own centres.
struct RowCluster {
  std::size_t first, count;  // texts[first .. first + count)
  double centreSum;          // sum of the texts' own centres
  double length;             // laid end to end with the spacing
  double ownStart;           // of a cluster of one text: that text's start, to the last bit
  double Start() const { return count == 1 ? ownStart : centreSum / count - length / 2; }
  double End() const { return Start() + length; }
};

// The lists the spreading works in, their room kept from one drawing to the next.
struct RowRoom {
  std::vector<long> Order;  // the fixed texts by anchor and baseline
  std::vector<RowText> Line;
  std::vector<double> Starts;
  std::vector<RowCluster> Clusters;
};

// Spreads apart, along their line, the texts of fig that do not move (moves[i] false for text
// i + 1) and stand on one line (baselines within a millionth of a mm): those that overlap or
// come closer than kRowSpacing are laid end to end about their common centre, kRowSpacing between
// them; a text that overlaps none stays exactly where it is.
void SpreadFixedRows(FigureBuffer& fig, const TextStyleTable& styles,
                     const std::vector<bool>& moves, RowRoom& room);

}  // namespace basResOutPrnZ::text_placement
