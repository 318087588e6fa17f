// The earth-pressure report of a design whose earth pressure is found by trial wedges, for the
// stability chapter (down to the base) and for the stem chapter (down to the stem base): per load
// state the trials around the governing one (one table per cut-slope type), the tension-crack
// depth, the thrust of the governing trial in the form its search worked with (normal: W − U;
// seismic: We = (W − U)/cos θ at θ; with the upper wedge's push E behind a cut slope), the
// equivalent coefficient Ka, the layered distribution and the force section. Forces kN, lengths
// m, intensities kN/m², unit weights kN/m³, angles degrees (α signed), printed as the calculation
// stored them.
#pragma once

#include <vector>

#include "earth_pressure/wedge_setup.h"
#include "print/figures/earth_pressure_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/stability/earth_pressure_sections.h"

class CSpTry;
class clsSpAnt;
struct InputDesign;
struct CalculationResults;

namespace basResOutAntSpTry {

// Layers a state's distribution table holds at most.
inline constexpr long kMaxLayers = 10;

// One trial of the search as its table row prints it: slip angle (degrees) and forces (kN); an
// upper wedge's Pa is the push E it gives the lower one, never below 0.
struct TrialRow {
  double Omega = 0, Wsa = 0, Wsw = 0, U = 0, Wq = 0, W = 0, CL = 0, Pa = 0;
  bool Governing = false;  // the trial whose thrust governs
  double Delta = 0;        // the wall friction the trial used, degrees
};

// The terms of one wedge's thrust as its formula prints them.
struct WedgeTerms {
  double W = 0;      // soil and surcharge, kN
  double U = 0;      // uplift, kN
  double We = 0;     // seismic weight (W − U)/cos θ, kN
  double CL = 0;     // cohesion force on the slip plane, kN
  double Omega = 0;  // slip angle, degrees
  double Fai = 0;    // friction angle on the slip plane, degrees
  double Pa = 0;     // thrust, kN (the upper wedge's: E)
};

// One layer of the distribution: thickness m, unit weight, γ·h and the vertical stress at its
// top and bottom, the coefficient K = Ka·cos(δ + α), the intensities at its top and bottom.
struct LayerRow {
  double H = 0, Gs = 0, GH = 0, GHU = 0, GHL = 0, KaU = 0, PaU = 0, PaL = 0;
};

struct TrialWedgeCase {
  long KiridoType = 1;  // 1 no cut slope, 2 cut face at or in front of the heel, 3 behind it
  std::vector<TrialRow> Trials;       // the window around the governing trial, in trial order
  std::vector<TrialRow> UpperTrials;  // KiridoType 3: the upper wedge of each row of Trials
  double Zc = 0, C = 0, Fai = 0, Gs = 0, Gsd = 0;  // crack depth and the backfill
  bool SeismicForm = false;  // the search worked with a seismic angle (WedgeSearchIsSeismic)
  double KH = 0;             // kh of the search
  double Theta = 0;          // its seismic angle atan(kh), degrees
  WedgeTerms Governing;      // the governing trial
  WedgeTerms Upper;        // KiridoType 3: its upper wedge (zeros but the angles for a single one)
  bool TwoWedges = false;  // KiridoType 3: the governing trial meets the cut face (E acts)
  double Push = 0;         // the upper wedge's push on the lower one: its thrust, not below 0, kN
  double Delta = 0;        // wall friction angle of the governing trial, degrees
  // The wall friction given to the search, degrees: a two-wedge trial whose lower wedge would
  // leave its base under it used less.
  double GivenDelta = 0;
  double Jei = 0;  // back-face angle α, degrees
  double Pa = 0;   // governing thrust, kN
  // Ka = 2·Pa / (γ·h1² + 2·γ·h1·h2 + γ'·h2²), with the surcharge q = Q1 for Bunpu 2.
  long Bunpu = 1;
  double H1 = 0, H2 = 0, Q1 = 0, Ka = 0;
  std::vector<LayerRow> Layers;
  earth_pressure_sections::ForceData Force;
};

struct TrialWedgeReportData {
  // The chapter: stability (down to the base) or stem (down to the stem base).
  wedge_setup::Frame Frame = wedge_setup::Frame::Stability;
  bool Printed[3] = {false, true, false};  // [1] normal, [2] seismic; [0] unused
  TrialWedgeCase Case[3];
};

// The positions (1-based) of the trials a state's table shows, of trialCount trials with the
// governing one at `governing`: three around it, moved inward at the ends of the list; for a cut
// face at the heel (KiridoType 2) the trial along the cut face first, then three around the
// governing one among the others. Error 9 when `governing` is outside the list.
std::vector<long> TrialWindow(long kiridoType, long trialCount, long governing);

// The printed values of one state. Error 9 for a governing trial outside the list or more than
// 10 layers or parts, 91 for a missing trial or upper-wedge record (behind a cut slope every trial
// has one).
TrialWedgeCase GatherCase(const CSpTry& search, const clsSpAnt& distribution);

// The printed states of gSpTry and gSpAnt (stability) or gTateSpTry and gTateSpAnt (stem): the
// normal one, and the seismic one when the design has seismic cases. A state that is not printed
// is not read.
TrialWedgeReportData CollectStabilityWedges(const InputDesign& design,
                                            const CalculationResults& results);
TrialWedgeReportData CollectStemWedges(const InputDesign& design,
                                       const CalculationResults& results);

// Writes the printed states, each beginning on a new page.
void WriteTrialWedge(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                     const earth_pressure_sections::FigureEntry& figure);

// The entry, for the stability chapter (Frame::Stability) or the stem chapter (Frame::Stem). True
// when everything was written; false after a run-time error (then nothing is written when the
// gathering failed, and what was written before the error stays).
bool PrintTrialWedge(
    chapter_frame::ReportRun& run, wedge_setup::Frame frame,
    const earth_pressure_sections::FigureEntry& figure = basZuSp::MakeEarthPressureFigure);

}  // namespace basResOutAntSpTry
