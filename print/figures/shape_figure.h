// The wall shape figure "形状図" of the design-condition chapter: the cross-section of the wall
// body with the shear key under its base when one is provided, and three dimension chains in
// whole millimetres: heights on the left (the total "H = " over footing and body when there is a
// footing), top widths above, base widths below (the total "B = " on the outer row when there is
// a key). Water, front ground and backfill are not drawn. Frame as in structure_figure.h; the key
// hangs below y = 0.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuKeijyo {

// Draws the figure of run.Design() on a page of width × height mm. Returns the page file's path,
// or "" when it could not be made (a wall of no width or no height, a style table or file that
// cannot be read or written); the failure is then listed in run.FigureFailures().
std::string MakeShapeFigure(basResOutPrn::ReportRun& run, double width, double height);

}  // namespace basZuKeijyo
