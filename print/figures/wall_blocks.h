// The wall body divided into its weight blocks, as the block-division and the stem block figures
// draw it: the outline's points 1–7 with the two feet of the verticals under the top corners, and
// its blocks in the order and by the presence rule of the weight table.
// Frame as in structure_figure.h: mm on paper, origin at the toe's bottom corner, y upward.
#pragma once

#include <string>
#include <vector>

#include "print/figure_state.h"
#include "print/figures/structure_figure.h"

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

// The wall body's blocks in the order and by the presence rule of its weight table: the front
// batter triangle, the rectangle under the top, the back triangle (the block the weight deducts),
// each present beyond 0.001 m, then, when the footing is drawn, the footing (present beyond
// 0.001 m of H1).
std::vector<Block> WallBlocks(const CInpKeijyo& keijyo, bool withFooting);

}  // namespace basResOutPrnZ
