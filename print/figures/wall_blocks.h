// The wall body divided into its weight blocks, as the block-division and the stem block figures
// draw it: the outline's points 1–7 with the two feet of the verticals under the top corners, and
// the stem's blocks labelled in the order and by the presence rule of the weight table (front
// batter triangle, rectangle under the top, back triangle, each present beyond 0.001 m).
// Frame as in structure_figure.h: mm on paper, origin at the toe's bottom corner, y upward.
#pragma once

#include <string>
#include <vector>

#include "print/figure_state.h"

class CInpKeijyo;

namespace basResOutPrnZ {

// Point numbers of the wall-block drawing after the outline's 1–7 (structure_figure.h).
inline constexpr long kUnderFrontTop = 8;  // (x4, H1): below the front top corner
inline constexpr long kUnderBackTop = 9;   // (x5, H1): below the back top corner

// Appends points 1–9 at scale s; they must be the drawing's first points.
void AddWallBlockPoints(FigureBuffer& fig, const CInpKeijyo& keijyo, double s);

// The base chain of the block figures, gDimOffsetBelow under the base on row 1: B4 from b4From
// (the foot of the back face or the heel, one above the other) to below the back top corner when
// present beyond 0.001 m, then always the base width B from the toe to the heel, a bare number.
void AddBlockBaseChain(FigureState& f, const CInpKeijyo& keijyo, long b4From);

// The label of wall block n: "(1)", "(2)", …
std::string WallBlockLabel(long n);

// Labels the stem's blocks that are present, numbering on from `count` (the wall labels given so
// far), which it raises by one per block; appends each label's text number to `labels`.
void LabelStemBlocks(FigureState& f, const CInpKeijyo& keijyo, long& count,
                     std::vector<long>& labels);

}  // namespace basResOutPrnZ
