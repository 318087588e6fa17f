// The earth-pressure report of a design whose earth pressure is the distribution the engineer
// entered, for the stability chapter (down to the base) and for the stem chapter (cut at the stem
// base): per load state the distribution figure, the table of its rectangle and triangle parts,
// the resultant Ph with its moment and lever arm and, in the stability chapter, its vertical
// component and that component's moment about the toe. Forces kN, moments kN·m, lengths m,
// intensities kN/m², angles degrees (α signed), printed as the calculation stored them.
#pragma once

#include "earth_pressure/wedge_setup.h"
#include "print/figures/earth_pressure_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/stability/earth_pressure_sections.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutAntSpInp {

// Parts a state's table holds at most: ten layers, each a rectangle or up to two triangles.
inline constexpr long kMaxParts = 20;

struct UserDistributionReportData {
  // The chapter: stability (down to the base) or stem (down to the stem base).
  wedge_setup::Frame Frame = wedge_setup::Frame::Stability;
  bool Printed[3] = {false, true, false};  // [1] normal, [2] seismic (HasSeismicCases)
  earth_pressure_sections::ForceData Case[3];
};

// The printed states of gSpInp (stability) or gTateSpInp (stem); a state that is not printed is
// not read. Error 9 for more than 20 parts in a printed state, 91 for a missing distribution.
UserDistributionReportData CollectStabilityDistribution(const InputDesign& design,
                                                        const CalculationResults& results);
UserDistributionReportData CollectStemDistribution(const InputDesign& design,
                                                   const CalculationResults& results);

// Writes the printed states, each beginning on a new page.
void WriteDirectInput(chapter_frame::ReportRun& run, const UserDistributionReportData& data,
                      const earth_pressure_sections::FigureEntry& figure);

// The entry, for the stability chapter (Frame::Stability) or the stem chapter (Frame::Stem). True
// when everything was written; false after a run-time error (nothing written when the gathering
// failed; what was written before the error stays).
bool PrintDirectInput(
    chapter_frame::ReportRun& run, wedge_setup::Frame frame,
    const earth_pressure_sections::FigureEntry& figure = basZuSp::MakeEarthPressureFigure);

}  // namespace basResOutAntSpInp
