// The second part of the design-condition chapter: the allowable bearing capacity, the passive
// resistance of the front soil, the materials with the allowable concrete stresses, the
// earth-pressure method with the wall friction angle and the cut slope, the other external loads,
// and the text on the stress check. Read from the input only, normal and seismic values side by
// side whatever kH is, each as the calculation uses it. Units: kN/m² for bearing capacity and
// cohesion, kN/m³ for unit weights, N/mm² for concrete, degrees, m, kN per metre of wall.
#pragma once

#include <string>
#include <vector>

#include "core/design_rules.h"
#include "reports/frame/chapter_frame.h"

struct InputDesign;

namespace basResOutJyoken2 {

// Other loads the table holds at most.
inline constexpr long kMaxOtherLoads = 10;

struct OtherLoadRow {
  std::string Name;  // centred in 12 columns as the load rows are
  double Pv = 0, Ph = 0, X = 0, y = 0;
  std::string Applies;  // "  常    時", "  地 震 時", "常時･地震時", or "" for another code
};

// Arrays by LoadState: [1] normal, [2] seismic; [0] unused.
struct DesignConditions2ReportData {
  double Qa = 0, Qae = 0;
  bool PassiveConsidered = false;
  bool PassiveZone = false;  // front soil lies below the ignored depth D
  double D = 0, Hs = 0;
  double Soil[6][3] = {};  // [row 1–5: γt, γsat, γ', φ, c][1 backfill, 2 front soil]
  double Gc = 0, Sck = 0;
  double Allowable[4][3] = {};  // [row 1–3: σca, σcat, τca][state]
  double Gw = 0;
  EarthPressureMethod Method = EarthPressureMethod::TrialWedge;
  bool StandardDelta = true;     // δ = 2φ/3 and φ/2 (DeltaSW 1), else as entered
  bool SeismicAsNormal = false;  // the seismic earth pressure is the normal one without surcharge
  bool CoefficientWithSurcharge = false;
  double Fai = 0;        // friction angle of the backfill, the φ of the standard δ
  double Delta[3] = {};  // δ each state's earth pressure uses, degrees
  bool CutSlope = false;
  double KiridoX = 0, KiridoTHT = 0, KiridoFai = 0;
  std::vector<OtherLoadRow> OtherLoads;
};

// Every value printed. δ comes from the set-up of the trial wedges (rounded there to 2 decimals),
// so the chapter prints the δ the earth pressure used. Error 9 for more than 10 other loads.
DesignConditions2ReportData GatherDesignConditions2(const InputDesign& design);

// The six sections (the other loads only when there are any), the first on the page where the
// first part ended.
void WriteDesignConditions2(chapter_frame::ReportRun& run, const DesignConditions2ReportData& data);

// The entry, after PrintDesignConditions1. True when every section was written, false after a
// run-time error (nothing is written when the gathering fails), the print file keeping what was
// written before it.
bool PrintDesignConditions2(chapter_frame::ReportRun& run);

}  // namespace basResOutJyoken2
