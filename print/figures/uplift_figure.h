// The uplift figure of the buoyancy section: the net water load along the base of one load state
// (upward positive) as a row of blocks along the base line, the toe at the left.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuUp {

// The figure of gUpPressure(loadState), loadState 1 or 2, on a page of width × height mm.
// Returns the page file's path, or "" when the figure cannot be drawn (recorded in
// run.FigureFailures()): no such results, more than 20 segments or 20 labelled parts, a base of no
// length, a load of no intensity anywhere, a file that cannot be written.
std::string MakeUpliftFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                             double height);

}  // namespace basZuUp
