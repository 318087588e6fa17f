// The earth-pressure report of a design whose earth pressure is distributed over ten slices, for
// the stability chapter (down to the base) and for the stem chapter (down to the stem base): per
// load state the governing trial wedge with its heel at each of the eleven levels, the growth of
// the horizontal thrust over each slice and the slice's uniform intensity, the thrust formula and
// its angles, the tension-crack depth, then the force section of the stepped distribution. Levels
// m above the base, forces kN, intensities kN/m², angles degrees (α signed), printed as the
// calculation stored them; intensities near the top of a cohesive backfill may be negative.
#pragma once

#include <vector>

#include "earth_pressure/wedge_setup.h"
#include "print/figures/earth_pressure_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/stability/earth_pressure_sections.h"

class CSpTry;
class clsSpInp;
class clsSpTryXPhi;
template <class T>
class Collection;
struct InputDesign;
struct CalculationResults;

namespace basResOutAntSpTryX {

// Slice records a state's table holds at most (a calculation makes 11: the top and ten slices).
inline constexpr long kMaxSlices = 30;

// One level: its elevation y, the slice height above it, the governing trial with its heel there
// (ω, W, U, C·L, Pa), the horizontal thrust Pah, its growth over the slice and the slice's
// intensity, and the wall friction the governing trial used. The top record holds only y.
struct SliceRow {
  double y = 0, H = 0, Omega = 0, W = 0, U = 0, CL = 0, Pa = 0, Pah = 0, DeltaPah = 0, phi = 0;
  double Delta = 0;
};

struct TenSliceCase {
  double KH = 0;             // kh of the searches
  double Theta = 0;          // their seismic angle atan(kh), degrees
  bool SeismicForm = false;  // the searches worked with a seismic angle (WedgeSearchIsSeismic)
  double Gs = 0, C = 0, Fai = 0, Zc = 0;  // the backfill and the crack depth
  bool CutSlope = false;  // a cut slope: a slice's governing wedge may slide on it or be two
  // The wall friction given to the searches, degrees: a level whose lower wedge would leave its
  // base under it used less.
  double GivenDelta = 0;
  std::vector<SliceRow> Slices;
  earth_pressure_sections::ForceData
      Force;  // the stepped distribution; its δ and α are the wedges'
};

struct TenSliceReportData {
  // The chapter: stability (down to the base) or stem (down to the stem base).
  wedge_setup::Frame Frame = wedge_setup::Frame::Stability;
  bool Printed[3] = {false, true, false};  // [1] normal, [2] seismic (TenSliceReportShowsSeismic)
  TenSliceCase Case[3];
};

// The printed values of one state. Error 9 for more than 30 slice records or 50 parts.
TenSliceCase GatherCase(const CSpTry& search, const Collection<clsSpTryXPhi>& slices,
                        const clsSpInp& distribution);

// The printed states of the stability results (gSpTry, gSpTryXPhi, gSpTryXInp) or the stem's
// (gTateSpTry, gTateSpTryXPhi, gTateSpTryXInp); a state that is not printed is not read.
TenSliceReportData CollectStabilityWedges(const InputDesign& design,
                                          const CalculationResults& results);
TenSliceReportData CollectStemWedges(const InputDesign& design, const CalculationResults& results);

// Writes the printed states, each beginning on a new page, its force section on the next.
void WriteNonlinear(chapter_frame::ReportRun& run, const TenSliceReportData& data,
                    const earth_pressure_sections::FigureEntry& figure);

// The entry, for the stability chapter (Frame::Stability) or the stem chapter (Frame::Stem). True
// when everything was written; false after a run-time error (nothing written when the gathering
// failed; what was written before the error stays).
bool PrintNonlinear(
    chapter_frame::ReportRun& run, wedge_setup::Frame frame,
    const earth_pressure_sections::FigureEntry& figure = basZuSp::MakeEarthPressureFigure);

}  // namespace basResOutAntSpTryX
