/*
 * Prints the entered earth-pressure distribution per load state, in two halves: gathering, then
 * writing. The entry picks the stability or stem results, and the collected data is complete
 * before the first section is opened, so an error while gathering comes before any output. The
 * printed flags set while collecting steer both halves: a state whose flag is false is neither
 * read nor written.
 */
#include "reports/stability/user_distribution_report.h"

#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"

namespace basResOutAntSpInp {

using wedge_setup::Frame;

namespace {

using chapter_frame::Section;

void PrintCase(chapter_frame::ReportRun& run, const UserDistributionReportData& data, long state,
               const earth_pressure_sections::FigureEntry& figure) {
  constexpr double kFigureWidthMm = 125;
  constexpr double kFigureHeightMm = 90;
  namespace tl = template_lines::user_distribution;
  Section s(run, tl::kSection);
  s.NewPage();
  if (state == kNormalState) {
    s.Verbatim(tl::kTitle);
    s.Blank();
    s.Verbatim(tl::kMethodNote);
    // A normal state that stands alone needs no state heading; it gets one only when a seismic
    // part follows from which it must be told apart.
    if (data.Printed[kSeismicState]) {
      s.Blank();
      s.Verbatim(tl::kNormalTitle);
    }
  } else {
    s.Verbatim(tl::kSeismicTitle);
  }
  // Drawn before the body is laid out, since the callback below refers to the page file. The same
  // height constant goes to the drawing and to the reference line, so the two must change
  // together.
  const std::string pageFile = figure(run, data.Frame, state, kFigureWidthMm, kFigureHeightMm);
  // The figure stays with the table of its blocks.
  earth_pressure_sections::PrintForceBody(s, tl::kBody, data.Frame, data.Case[state],
                                          {0, [&] {
                                             s.Verbatim(tl::kFigureTitle);
                                             s.Blank(2);
                                             s.FigureRefLine(pageFile, kFigureHeightMm);
                                             s.Blank();
                                           }});
  s.Close();
}

UserDistributionReportData Collect(const InputDesign& design,
                                   const ByLoadState<clsSpInp>& distributions, Frame frame) {
  UserDistributionReportData data;
  data.Frame = frame;
  // The normal flag is already true by the struct's default, so only the seismic one is decided
  // here.
  data.Printed[kSeismicState] = HasSeismicCases(design.Jyoken);
  std::vector<chapter_frame::PressurePartsData*> forces;
  for (long state : {kNormalState, kSeismicState}) {
    // Skipping comes before the presence check: a missing seismic distribution is no error in a
    // design without seismic cases.
    if (!data.Printed[state]) continue;
    data.Case[state] =
        earth_pressure_sections::GatherForce(*checked::Present(distributions[state]), kMaxParts);
    forces.push_back(&data.Case[state].Parts);
  }
  // Runs after the loop because the decimals are settled over all printed states together. The
  // pointers lead into the local data, so they must be used before it is returned.
  chapter_frame::ShareColumnDecimals(forces);
  return data;
}

}  // namespace

UserDistributionReportData CollectStabilityDistribution(const InputDesign& design,
                                                        const CalculationResults& results) {
  return Collect(design, results.gSpInp, Frame::Stability);
}

// The frame must match the result set read here, as it later goes to the figure and to the force
// body.
UserDistributionReportData CollectStemDistribution(const InputDesign& design,
                                                   const CalculationResults& results) {
  return Collect(design, results.gTateSpInp, Frame::Stem);
}

// Normal comes first because its branch in PrintCase alone writes the title and the method note.
void WriteDirectInput(chapter_frame::ReportRun& run, const UserDistributionReportData& data,
                      const earth_pressure_sections::FigureEntry& figure) {
  for (long state : {kNormalState, kSeismicState}) {
    if (data.Printed[state]) PrintCase(run, data, state, figure);
  }
}

bool PrintDirectInput(chapter_frame::ReportRun& run, Frame frame,
                      const earth_pressure_sections::FigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    const UserDistributionReportData data = frame == Frame::Stability
                                                ? CollectStabilityDistribution(design, results)
                                                : CollectStemDistribution(design, results);
    WriteDirectInput(run, data, figure);
  });
}

}  // namespace basResOutAntSpInp
