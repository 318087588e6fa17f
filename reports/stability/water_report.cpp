/*
 * Prints the residual water pressure of each load state, working from values copied out of the
 * results. The order of gathering matters: the levels and the acting flag of both states are read
 * first, from them it is decided which states print, and only then are the part tables of those
 * states gathered. When the water acts in neither state, no section is opened at all. A state's
 * text and its figure with table are separate sections, the second written only where there is
 * pressure to show.
 */
#include "reports/stability/water_report.h"

#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "print/template_lines/stability.h"

namespace basResOutAntWp {

using wedge_setup::Frame;

namespace {

using chapter_frame::Section;
namespace tl = template_lines::residual_water;

// Whether a state ends with its figure and table: its water acts, and the distribution has
// pressure within the reported height (the stem's may lie wholly below the stem base).
bool ShowsFigure(const WaterStateData& s) { return s.Acts && !s.Parts.Parts.empty(); }

// Called only after PrintCase has closed its own section, and only for a state with parts.
void PrintFigure(chapter_frame::ReportRun& run, const WaterReportData& data, long state,
                 const WaterFigureEntry& figure) {
  Section s(run, tl::kSection);
  const std::string pageFile = figure(run, data.Frame, state, 125, 90);
  // The figure stays with the table of its blocks.
  chapter_frame::PrintPressurePartsTable(s, data.State[state].Parts, tl::kTable,
                                         {2, [&] {
                                            s.FigureRefLine(pageFile, 90);
                                            s.Blank();  // its last text clear of the table's rule
                                          }});
  s.Close();
}

void PrintCase(chapter_frame::ReportRun& run, const WaterReportData& data, long state,
               const WaterFigureEntry& figure) {
  const WaterStateData& d = data.State[state];
  Section s(run, tl::kSection);
  if (state == 1) {
    s.NewPage();
    s.Verbatim(tl::kTitle);
    if (HasSeismicCases(data.KH)) {
      s.Blank();
      s.Verbatim(tl::kNormalTitle);
    }
  } else {
    // The seismic state looks back at the normal one: after a figure and table it starts a new
    // page, after text alone it goes on below on the same page. This relies on state 2 never being
    // printed without state 1.
    if (ShowsFigure(data.State[1])) {
      s.NewPage(1);
    } else {
      s.Blank();
    }
    s.Verbatim(tl::kSeismicTitle);
  }
  s.Blank();
  s.Filled(tl::kHeadDifference, {d.ELRWL, d.ELLWL, d.DH});
  s.Blank();
  s.Verbatim(tl::kDistributionNote);
  s.Blank();
  if (d.Acts) {
    s.Filled(tl::kIntensity, {d.Gw, d.DH, d.Pw});
  } else {
    s.Filled(tl::kIntensityNotActing, {d.Pw});
  }
  // Water that acts but leaves no part within the reported height gets this note in place of the
  // figure. A state whose water does not act gets neither.
  if (d.Acts && !ShowsFigure(d)) {
    s.Blank();
    s.Verbatim(tl::kNoHeadAboveSection);
  }
  s.Close();
  if (ShowsFigure(d)) PrintFigure(run, data, state, figure);
}

}  // namespace

WaterStateData GatherWaterState(const clsRWp& rwp, bool withParts) {
  WaterStateData d;
  d.ELLWL = rwp.ELLWL;
  d.ELRWL = rwp.ELRWL;
  d.DH = rwp.DH;
  d.Gw = rwp.Gw;
  d.Acts = rwp.AppliesPressure();
  // The stored intensity is dropped when no pressure applies, while the levels and their
  // difference stay as stored, so the report can still show a negative difference.
  d.Pw = d.Acts ? rwp.Pw : 0;
  if (withParts) d.Parts = chapter_frame::GatherPressureParts(rwp.Pressure);
  return d;
}

// Either state's water brings in state 1. Example: a seismic design with water acting only in
// state 2 prints both, state 1 with its line for pressure that does not act.
void DecidePrintedStates(WaterReportData& data) {
  const bool any = data.State[1].Acts || data.State[2].Acts;
  data.Printed[1] = any;
  data.Printed[2] = any && HasSeismicCases(data.KH);
}

void WriteWaterPressure(chapter_frame::ReportRun& run, const WaterReportData& data,
                        const WaterFigureEntry& figure) {
  for (long state : {1, 2}) {
    if (data.Printed[state]) PrintCase(run, data, state, figure);
  }
}

WaterReportData GatherWater(const InputDesign& design, const CalculationResults& results,
                            Frame frame) {
  const ByLoadState<clsRWp>& rwp = frame == Frame::Stability ? results.gRWp : results.gTateRWp;
  WaterReportData data;
  data.Frame = frame;
  data.KH = design.Jyoken.KH;
  // Both states are read even when the design has no seismic cases, because the decision below
  // looks at both; a missing one therefore fails in either case.
  for (long state : {kNormalState, kSeismicState}) {
    data.State[state] = GatherWaterState(*checked::Present(rwp[state]), false);
  }
  DecidePrintedStates(data);
  std::vector<chapter_frame::PressurePartsData*> tables;
  for (long state : {kNormalState, kSeismicState}) {
    if (data.Printed[state]) {
      // No presence check is needed, as the loop above has made it for both states. Gathering
      // parts only here keeps too many parts in an unprinted state from failing the report.
      data.State[state].Parts = chapter_frame::GatherPressureParts(rwp[state]->Pressure);
      tables.push_back(&data.State[state].Parts);
    }
  }
  chapter_frame::ShareColumnDecimals(tables);
  return data;
}

bool PrintWaterPressure(chapter_frame::ReportRun& run, Frame frame,
                        const WaterFigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const WaterReportData data =
        GatherWater(*checked::Present(run.Design()), *checked::Present(run.Results()), frame);
    WriteWaterPressure(run, data, figure);
  });
}

}  // namespace basResOutAntWp
