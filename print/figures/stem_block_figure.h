// The stem block figure "ﾌﾞﾛｯｸ割図" of the stem chapter's weight table: the whole wall's outline,
// the stem (the body above the footing) drawn bold and divided into its weight blocks (1)–(3),
// labelled at their centroids as the stem's weight table lists them, the footing thin and
// dashed; heights on the left, top widths above, base widths below, in whole millimetres. It
// reads the wall shape alone. Frame as in structure_figure.h.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuBlockTate {

// Draws the figure of run.Design() on a page of width × height mm. Returns the page file's path,
// or "" when it could not be made (a wall with no stem height, no width or no height, a style
// table or file that cannot be read or written); the failure is then listed in
// run.FigureFailures().
std::string MakeStemBlockFigure(basResOutPrn::ReportRun& run, double width, double height);

}  // namespace basZuBlockTate
