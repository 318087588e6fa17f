/*
 * Prints the uplift on the base for the normal state and, in a seismic design, the seismic state.
 * Gathering first decides which states are printed and copies the parts of those whose uplift
 * acts; writing then follows these flags and tests the stored forces again for the layout. State 1
 * has to be written before state 2, because it opens the page with the title and state 2 spaces
 * itself by what state 1 left behind.
 */
#include "reports/stability/buoyancy_report.h"

#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "print/template_lines/stability.h"

namespace basResOutAntUp {
namespace {

using chapter_frame::Section;
namespace tl = template_lines::buoyancy;

void PrintFigure(chapter_frame::ReportRun& run, const BuoyancyReportData& data, long state,
                 const UpliftFigureEntry& figure) {
  Section s(run, tl::kSection);
  // The page file is made before the table is laid out; the lambda below merely refers to it, at
  // the same height of 90.
  const std::string pageFile = figure(run, state, 125, 90);
  // The figure stays with the table of its blocks.
  chapter_frame::PrintPressurePartsTable(s, data.State[state], tl::kTable,
                                         {2, [&] {
                                            s.FigureRefLine(pageFile, 90);
                                            s.Blank();  // its last text clear of the table's rule
                                          }});
  s.Close();
}

void PrintCase(chapter_frame::ReportRun& run, const BuoyancyReportData& data, long state,
               const UpliftFigureEntry& figure) {
  Section s(run, tl::kSection);
  if (state == 1) {
    s.NewPage();
    s.Verbatim(tl::kTitle);
    s.Blank();
    s.Verbatim(tl::kMethodNote);
    if (HasSeismicCases(data.KH)) {
      s.Blank(2);
      s.Verbatim(tl::kNormalTitle);
    }
  } else {
    // State 2 looks back at state 1: with no normal uplift, the text above ended at the not-acting
    // line, so two blank lines are enough and both states share a page.
    if (BuoyancyActs(data.p[1])) {
      s.NewPage();  // the normal state ended with its figure
    } else {
      s.Blank(2);
    }
    s.Verbatim(tl::kSeismicTitle);
  }
  const bool acts = BuoyancyActs(data.p[state]);
  if (!acts) {
    s.Blank();
    s.Verbatim(tl::kNotActing);
  }
  // Closed before PrintFigure, which opens a section of its own on the same run.
  s.Close();
  if (acts) PrintFigure(run, data, state, figure);
}

}  // namespace

BuoyancyReportData GatherBuoyancy(double kh, const clsPressure& normal,
                                  const clsPressure& seismic) {
  BuoyancyReportData data;
  data.KH = kh;
  data.p[1] = normal.p;
  data.p[2] = seismic.p;
  // State 1 carries the title, so it is printed even when the seismic uplift alone acts; it then
  // shows the not-acting line. State 2 is never printed without it.
  data.Printed[1] = BuoyancyActs(data.p[1]) || BuoyancyActs(data.p[2]);
  data.Printed[2] = data.Printed[1] && HasSeismicCases(kh);
  // Entry 0 is a filler so that the state number is the index; the loop starts at 1 and never
  // reaches the null.
  const clsPressure* uplift[3] = {nullptr, &normal, &seismic};
  std::vector<chapter_frame::PressurePartsData*> tables;
  for (long state : {1, 2}) {
    if (data.Printed[state] && BuoyancyActs(data.p[state])) {
      data.State[state] = chapter_frame::GatherPressureParts(*uplift[state]);
      // The pointer leads into the fixed array inside data, so it stays valid while the second
      // state is added.
      tables.push_back(&data.State[state]);
    }
  }
  chapter_frame::ShareColumnDecimals(tables);
  return data;
}

void WriteBuoyancy(chapter_frame::ReportRun& run, const BuoyancyReportData& data,
                   const UpliftFigureEntry& figure) {
  for (long state : {1, 2}) {
    if (data.Printed[state]) PrintCase(run, data, state, figure);
  }
}

bool PrintBuoyancy(chapter_frame::ReportRun& run, const UpliftFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    // Both results are demanded before anything is written, the seismic one even when KH makes the
    // design non-seismic.
    const BuoyancyReportData data =
        GatherBuoyancy(design.Jyoken.KH, *checked::Present(results.gUpPressure[kNormalState]),
                       *checked::Present(results.gUpPressure[kSeismicState]));
    WriteBuoyancy(run, data, figure);
  });
}

}  // namespace basResOutAntUp
