// The residual water-pressure figure of the residual-water sections: the residual water pressure
// on the back of the wall of one load state as a layered pressure diagram, one block per segment
// of its distribution, for the stability check or for the stem.
#pragma once

#include <string>

#include "earth_pressure/wedge_setup.h"
#include "print/report_run.h"

namespace basZuWp {

// The figure of gRWp(loadState) (Frame::Stability) or gTateRWp(loadState) (Frame::Stem), loadState
// 1 or 2, on a page of width × height mm. Returns the page file's path, or "" when the figure
// cannot be drawn (recorded in run.FigureFailures()): no such results, more than 20 segments or 20
// labelled parts, a zero depth range, a file that cannot be written.
std::string MakeWaterPressureFigure(basResOutPrn::ReportRun& run, wedge_setup::Frame frame,
                                    long loadState, double width, double height);

}  // namespace basZuWp
