// The sections the earth-pressure reports share. The tension-crack depth of the backfill, which
// the trial-wedge and the ten-slice reports print ("安定計算_試行くさび_Zc"). The earth-pressure
// force of one load state, which closes the trial-wedge and the ten-slice reports
// ("安定計算_土圧力") and forms the body of the user-distribution report: the distribution
// figure, the table of its rectangle and triangle parts with their forces, lever arms and
// moments, the resultant Ph with its moment My about the bottom of the distribution and its lever
// arm y, and, in the stability chapter only, the vertical component Pv = Ph·tan(δ + α) and its
// moment Mx about the toe. Forces kN, moments kN·m, lengths m, angles degrees (α signed, negative
// for a back face leaning over the backfill), printed as the calculation stored them.
#pragma once

#include <functional>
#include <string>

#include "earth_pressure/wedge_setup.h"
#include "print/template_lines/earth_pressure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/pressure_parts_table.h"

class SpDistribution;

namespace earth_pressure_sections {

// The earth-pressure figure of a state: the page file's path, "" when it could not be drawn.
using FigureEntry = std::function<std::string(chapter_frame::ReportRun&, wedge_setup::Frame frame,
                                              long loadState, double widthMm, double heightMm)>;

struct ForceData {
  chapter_frame::PressurePartsData Parts;  // the parts; their totals are Ph and My
  double Ph = 0;                           // horizontal resultant, kN
  double My = 0;                           // its moment about the bottom of the distribution, kN·m
  double y = 0;                            // its lever arm above the bottom of the distribution, m
  double X = 0;      // horizontal distance of the point of action from the toe, m
  double Pv = 0;     // vertical component, kN
  double Mx = 0;     // moment of Pv about the toe, kN·m
  double Delta = 0;  // wall friction angle δ, degrees
  double Jei = 0;    // back-face angle α, degrees
  // A δ the calculation reduced (the lower wedge of two kept on its base) and keeps unrounded:
  // the fewest decimals it prints with in Pv's line, more where that line needs them; 0 for a δ
  // as given or rounded by the calculation, printed by its picture.
  int ReducedDeltaDecimals = 0;
};

// Whether a trial's wall friction `delta` is below the one given to its search: the lower wedge of
// two kept on its base (degrees). The trial's δ went through radians and back; a difference that
// small is no reduction.
inline bool WallFrictionReduced(double delta, double given) { return delta < given - 1e-9; }

// The section "安定計算_試行くさび_Zc": Zc = 2·c/γ·tan(45° + φ/2) with the backfill's cohesion c
// (kN/m²), friction angle φ (degrees) and unit weight γ (kN/m³), kept on one page.
void PrintCrackDepth(chapter_frame::ReportRun& run, double C, double Fai, double Gs, double Zc);

// The printed values of a distribution; error 9 for more than maxParts parts.
ForceData GatherForce(const SpDistribution& distribution, long maxParts);

// The two copies of the force section: the trial-wedge report's continues the page of its
// distribution table and holds at most 10 parts; the ten-slice report's starts a page and holds
// at most 50.
struct ForceSectionCopy {
  bool StartsPage;
  long MaxParts;
};
inline constexpr ForceSectionCopy kTrialWedgeCopy{false, chapter_frame::kMaxPressureParts};
inline constexpr ForceSectionCopy kTenSliceCopy{true, 50};

// The section "安定計算_土圧力" of one state, with its 125 × 80 mm figure.
void PrintForceSection(chapter_frame::ReportRun& run, const ForceSectionCopy& copy,
                       wedge_setup::Frame frame, long loadState, const ForceData& data,
                       const FigureEntry& figure);

// The figure (with what opens the section: `opening`, kept on one page with the table's head) and
// what follows it in a section laid out as "安定計算_土圧力": the table, the lever arm y = My / Ph
// (or the line of a resultant without one) and, in the stability chapter, the vertical component
// and its moment, on the section's lines `lines`.
void PrintForceBody(chapter_frame::Section& s, const template_lines::ForceBodyLines& lines,
                    wedge_setup::Frame frame, const ForceData& data,
                    const chapter_frame::TableLead& opening);

}  // namespace earth_pressure_sections
