// The embankment figure "形状図" of the design-condition chapter: the wall's outline with the
// backfill's ground surface behind it by the embankment shape (1 level, 2 constant slope 1:N,
// any other value the trapezoid of berm X1, slope X2 × Ho and upper level), the surcharges as
// load symbols (lines 5 mm above the ground with arrows every 2 mm) where they act in either
// state (SurchargeActs), and for the trapezoid the dimensions of its berm, slope and slope height
// in whole millimetres. The level and sloping surfaces carry one surcharge from its start X (xe
// in the seismic state; the nearer of those that act) behind the back top corner, and run the
// base width B beyond that start (B without a surcharge); the trapezoid's upper level is as wide
// as its slope, or B behind a slope of no width (a vertical step, or no step at all). Frame as
// in structure_figure.h.
#pragma once

#include <string>

#include "print/report_run.h"

namespace basZuMorido {

// Draws the figure of run.Design() on a page of width × height mm. Returns the page file's path,
// or "" when it could not be made (a slope 1:0, a drawing of no width or no height, a style
// table or file that cannot be read or written); the failure is then listed in
// run.FigureFailures().
std::string MakeEmbankmentFigure(basResOutPrn::ReportRun& run, double width, double height);

}  // namespace basZuMorido
