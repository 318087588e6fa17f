// The passive-resistance sections of the stability chapter: the passive earth pressure of the soil
// in front of the wall (Mononobe-Okabe on a vertical face without wall friction), per load state
// the layer table with vertical stresses (kN/m²), coefficients and intensities (kN/m²), in the
// seismic state with the seismic coefficient and angle (degrees) at the top and bottom of each
// layer, then the figure and the table of the parts of the resultant with the horizontal passive
// resistance Pp (kN per metre of wall). Values as the calculation stored them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/figures/passive_pressure_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/pressure_parts_table.h"

class CSpCoulomb;
struct InputDesign;
struct CalculationResults;

namespace basResOutAntSpp {

// Layers a state's table holds at most (its parts: chapter_frame::kMaxPressureParts).
inline constexpr long kMaxPassiveLayers = 10;

// The passive-pressure figure of a state: the page file's path, "" when it could not be drawn.
using PassiveFigureEntry = std::function<std::string(chapter_frame::ReportRun&, long loadState,
                                                     double widthMm, double heightMm)>;

// One layer, top layer first: thickness m, unit weight kN/m³, its weight per area and the vertical
// stresses kN/m², seismic coefficients, seismic angles θ and friction angle φ in degrees, cohesion
// kN/m², horizontal passive coefficients and intensities kN/m² at its top (U) and bottom (L).
struct PassiveLayerRow {
  double H = 0, Gs = 0, GH = 0, GHU = 0, GHL = 0;
  double KhU = 0, KhL = 0, TU = 0, TL = 0;
  double Fai = 0, CU = 0, KaU = 0, KaL = 0, PaU = 0, PaL = 0;
};

struct PassiveStateData {
  std::vector<PassiveLayerRow> Layers;
  chapter_frame::PressurePartsData Parts;  // the parts of the resultant
  double Ph = 0;                           // horizontal passive resistance, kN
};

struct PassiveReportData {
  bool Considered = false;    // the sliding checks count the passive resistance: sections printed
  bool HasZone = false;       // front soil lies below the ignored depth: the states are printed
  bool Seismic = false;       // the seismic state is printed (seismic cases exist)
  double D = 0;               // depth below the front ground surface that is ignored, m
  double Hs = 0;              // front ground surface above the base, m
  PassiveStateData State[3];  // [1] normal, [2] seismic; [0] unused
};

// One state's layers, parts and resultant; error 9 for more than 10 layers or parts.
PassiveStateData GatherPassiveState(const CSpCoulomb& passive);

// What is printed, and both states whenever the passive resistance is considered (so that an
// 11th layer or part in either fails before anything is written); error 91 when the results lack
// a state.
PassiveReportData GatherPassive(const InputDesign& design, const CalculationResults& results);

// The sections: nothing when the passive resistance is not considered; the section head and one
// line saying there is no passive resistance when the passive zone has no depth; otherwise the
// normal state and, with seismic cases, the seismic state, each starting on a new page.
void WritePassiveResistance(chapter_frame::ReportRun& run, const PassiveReportData& data,
                            const PassiveFigureEntry& figure);

// The layer table of a state, from where the page stands, and the horizontal-force section of a
// state, on a new page (both part of WritePassiveResistance).
void WriteLayerTable(chapter_frame::ReportRun& run, const PassiveReportData& data, long state);
void WriteHorizontalForce(chapter_frame::ReportRun& run, const PassiveReportData& data, long state,
                          const PassiveFigureEntry& figure);

// The entry. True when the sections were written (or none was to be), false after a run-time
// error, the print file keeping what was written before it.
bool PrintPassiveResistance(chapter_frame::ReportRun& run,
                            const PassiveFigureEntry& figure = basZuSpp::MakePassivePressureFigure);

}  // namespace basResOutAntSpp
