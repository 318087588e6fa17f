// The block division the weight tables are drawn as, for the block-division and the stem block
// figures: the wall body cut into its weight blocks, and the soil on the toe cut into its layers'
// blocks, each with its dimension chains, in the order and by the presence rules of the weight
// tables. One routine draws both figures; what differs between them is a parameter.
// Frame as in structure_figure.h: mm on paper, origin at the toe's bottom corner, y upward.
#pragma once

#include <vector>

#include "print/figure_state.h"
#include "print/figures/structure_figure.h"

class CInpKeijyo;

namespace basResOutPrnZ {

// What a block figure draws of the wall and its toe; the defaults draw the whole wall, with no
// soil on the toe.
struct BlockDivision {
  // The stem alone is the body weighed: the stem bold on a thin, dashed footing, with the line
  // under it bold; otherwise the whole outline is bold and that line dashed.
  bool StemBold = false;
  long B1From = kToeBottom;  // B1 of the top chain runs from this point (no soil laid out)
  long B4From = kBackFoot;   // B4 of the base chain runs from this point to under the back top
  // The footing is weighed as a block (the whole wall's table; the stem's has none), where its
  // height gives it one (WallBlocks).
  bool FootingBlock = true;
  // Soil on the toe at least 0.001 m deep and wide: the height chain gives it the inner place and
  // the top chain measures the toe's widths from its surface at Hs.
  bool SoilLaidOut = false;
  // The soil's layers drawn on the toe, top down (a dry layer over a submerged one), m; none when
  // the soil is not weighed. Each layer is a wedge on the front face and a part over the toe.
  std::vector<double> SoilLayers;
  double FrontBatter = 0;  // B2 / H2: the width a layer takes on the front face per metre
};

// Draws the wall's outline at scale s (points 1–7, then 8 and 9 below its top corners at the
// footing's top), its block division and chains — heights on the left, top widths above, B4 and
// the base width B below — then the soil's layers with their own heights on the left and widths
// above its surface. Returns the blocks to label: the wall's "(1)", "(2)", … in the order of its
// weight table (front batter triangle, rectangle under the top, the deducted back triangle, the
// footing), then the soil's "(a)", "(b)", … (per layer top down, its wedge on the front face,
// then its part over the toe).
std::vector<Block> DrawBlockDivision(FigureState& f, double s, const CInpKeijyo& keijyo,
                                     const BlockDivision& division);

}  // namespace basResOutPrnZ
