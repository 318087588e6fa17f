// The block-division figure "ﾌﾞﾛｯｸ割図" of the stability chapter's weight tables: the wall body
// cut into its weight blocks (1)–(4) and, when soil lies on the toe slab, that soil cut into its
// blocks (a)–(d), dry above the front water level and submerged below it, each block labelled at
// its centroid as the weight table lists it; heights on the left, top widths above, base widths
// below and the soil's widths above its surface, in whole millimetres. It reads the wall shape
// and the front water level of the load state; the back water, backfill and shear key are not
// drawn. Frame as in structure_figure.h.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuBlock {

// Draws the figure of run.Design() for loadState (1 takes the normal front water level Hwf, any
// other value the seismic one Hwfe) on a page of width × height mm. Returns the page file's
// path, or "" when the figure could not be made (a wall with no stem height or no extent, a
// style table or file that cannot be read or written); the failure is then listed in
// run.FigureFailures().
std::string MakeBlockFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                            double height);

}  // namespace basZuBlock
