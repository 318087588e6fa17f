// The toe-slab design-load figure of the toe-slab section forces: for one stability case, the
// outline of the wall body and under it, at the same horizontal scale with the toe at the same
// place, one diagram per load distribution the toe-slab step entered for the case, then their sum
// cut to the toe slab, "設計荷重". Each diagram is a row of blocks along its base line (y = 0),
// an intensity q (kN/m², positive upward) drawn at y = −q·Qs, one Qs for all diagrams; lengths
// along the base at Ls mm per m, x = 0 at the toe.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuMaeLd {

// The figure of gMaeCalcLd(stabilityCase), stabilityCase 1 … 4, on a page of width × height mm
// titled "つま先版設計荷重図", the outline's drawing "躯体形状", each diagram's by its load. The
// length scale puts the base, or as far as a load reaches past it, in width − 30 mm (the names'
// room on the left, the values' on the right): the loads use the page's width. Each diagram's
// base line ends where its own loads end; the first carries the widths of every segment a load of
// the figure stands on. The outline, at the same scale, takes the height the diagrams leave: the
// whole wall where it has room, else cut short with a break line (its back face within the page's
// right edge), showing the footing and at least 10 mm of the stem; where even that has no room,
// the scale is the largest at which it has. Returns the page file's path, or "" when the figure
// cannot be drawn (recorded in run.FigureFailures()): no such results, 5 or more input
// distributions, more than 20 segments in one, a wall of no base or height, diagrams taller than
// the page, a file that cannot be written. Loads whose intensities are all zero are drawn flat on
// their base lines, over all their segments.
std::string MakeToeDesignLoadFigure(basResOutPrn::ReportRun& run, long stabilityCase, double width,
                                    double height);

}  // namespace basZuMaeLd
