// The earth-pressure distribution figure of the earth-pressure sections: the pressure on the back
// of the wall of one load state as a layered pressure diagram, for the stability check (down to
// the base) or for the stem (down to the stem base).
#pragma once

#include <string>

#include "earth_pressure/wedge_setup.h"
#include "print/report_run.h"

namespace basZuSp {

// The figure of the distribution the design's method makes (trial wedge, ten slices: its layers;
// user distribution: the part of it between the top of the distribution and the bottom of the
// section, as its resultant takes it) of the frame (the whole wall or the stem) and loadState 1 or
// 2, on a page of width × height mm. Returns the page file's path, or "" when the figure cannot
// be drawn (recorded in run.FigureFailures()): no such results, no layers or more than 30, more
// than 50 labelled parts, a zero scale, a file that cannot be written.
std::string MakeEarthPressureFigure(basResOutPrn::ReportRun& run, wedge_setup::Frame frame,
                                    long loadState, double width, double height);

}  // namespace basZuSp
