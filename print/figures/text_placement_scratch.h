// The room text placement reuses from one settling to the next: the last drawings settled, the
// offsets around a place as far as any text has looked, and the lists a settling works in, which
// keep their room for the next.
// A figure's drawings are settled many times over while its scale is searched for, and a
// report's figures one after another: one scratch serves them all. A run owns it (FigureScratch,
// print/figure_state.h) and each of its figures reaches it through its state; SettleTexts makes
// it at the run's first settling, or one for the call where a figure has no run.
#pragma once

#include <vector>

#include "print/figures/text_placement_memo.h"
#include "print/figures/text_placement_obstacles.h"
#include "print/figures/text_placement_offsets.h"
#include "print/figures/text_placement_rows.h"
#include "print/figures/text_placement_settler.h"

namespace basResOutPrnZ {

struct TextPlacementScratch {
  text_placement::SettledDrawings Settled;  // the last drawings settled, and how
  text_placement::NearestOffsets Offsets;
  std::vector<bool> Moves;  // by text of the drawing: whether it is a movable text
  text_placement::RowRoom Rows;
  text_placement::Obstacles Obstacles;
  std::vector<text_placement::PartCandidate> PartCandidates;  // a label's look over its part
  text_placement::PlaceMaps Maps;                             // of the text being settled
};

}  // namespace basResOutPrnZ
