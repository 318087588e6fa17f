// The passive-pressure figure of the passive-resistance section: the passive pressure of the soil
// in front of the wall of one load state as a layered pressure diagram mirrored onto the front
// face, one block per layer of the passive-resistance calculation.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuSpp {

// The figure of the layers of gSpCoulomb(loadState), loadState 1 or 2, on a page of width ×
// height mm. A depth range or a largest intensity below the presence tolerance is drawn at the
// scale of 1 (a wall without passive zone still gets its figure). Returns the page file's path,
// or "" when the figure cannot be drawn (recorded in run.FigureFailures()): no such results, no
// layers or more than 20, more than 20 labelled parts, a file that cannot be written.
std::string MakePassivePressureFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                                      double height);

}  // namespace basZuSpp
