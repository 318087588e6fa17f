// The chapter つま先版の設計 (toe slab): for every stability case the design loads on the toe slab
// over the wall outline, then on a page of its own the load on the slab as numbered blocks with
// its shear force and bending moment at the stem's front face, and the stress check of that
// section; a case without a ground reaction (its resultant off the base, or nothing bearing on the
// ground) says why it has no design load, and fails its checks. Along the slab u runs from the
// section toward the tip of the toe (m); intensities kN/m² (upward positive), forces kN, moments
// kN·m, stresses N/mm², the section depth in mm, per metre of wall, as the calculation stored them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/stability_case.h"
#include "print/figures/toe_design_load_figure.h"
#include "print/figures/toe_load_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/pressure_parts_table.h"
#include "reports/members/member_stress.h"

struct CalculationResults;

namespace basResOutMae {

// A figure of one stability case: the page file's path, "" when it could not be drawn.
using ToeFigureEntry = std::function<std::string(chapter_frame::ReportRun&, long stabilityCase,
                                                 double widthMm, double heightMm)>;

struct ToeCaseData {
  std::string Title;
  CaseSupport Support = CaseSupport::OnBase;  // of the stability case: not on base, no check
  chapter_frame::PressurePartsData Loads;     // the blocks, the shear force p and the moment M
  member_stress::StressCheck Stress;
};

struct ToeSlabReportData {
  std::vector<ToeCaseData> Cases;
};

// Every case's loads and section check. Error 9 for more cases than a calculation makes or more
// than 10 load blocks in a case, 91 for a result the calculation lacks.
ToeSlabReportData GatherToeSlab(const CalculationResults& results);

// Writes every case; the figures are those of the case's number (1 …).
void WriteToeSlab(chapter_frame::ReportRun& run, const ToeSlabReportData& data,
                  const ToeFigureEntry& designLoads, const ToeFigureEntry& loadBlocks);

// The entry: the chapter into the run's print file. True when it was written whole, false after a
// run-time error, the print file keeping what was written before it.
bool PrintToeSlab(chapter_frame::ReportRun& run,
                  const ToeFigureEntry& designLoads = basZuMaeLd::MakeToeDesignLoadFigure,
                  const ToeFigureEntry& loadBlocks = basZuMaeMd::MakeToeLoadFigure);

}  // namespace basResOutMae
