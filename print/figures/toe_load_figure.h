// The toe-slab load-distribution figure of the toe-slab section forces: the design load on the
// toe slab of one stability case, from the tip of the toe (left) to the face of the stem (right),
// as a row of blocks along the base line.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuMaeMd {

// The figure of gMaePressure(stabilityCase), stabilityCase 1 … 4, on a page of width × height
// mm. Returns the page file's path, or "" when the figure cannot be drawn (recorded in
// run.FigureFailures()): no such results, more than 20 segments or 20 labelled parts, a toe of no
// length, a load of no intensity anywhere, a file that cannot be written.
std::string MakeToeLoadFigure(basResOutPrn::ReportRun& run, long stabilityCase, double width,
                              double height);

}  // namespace basZuMaeMd
