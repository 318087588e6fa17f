// The residual water pressure on the back of the wall, for the stability chapter (down to the
// base) and for the stem chapter (down to the stem base): per load state the two water levels,
// the head difference ΔH and the greatest intensity Pw, then the distribution figure and the table
// of its parts. Levels m above the base, intensities kN/m², forces kN, moments kN·m about the
// bottom of the distribution, printed as the calculation stored them.
#pragma once

#include <functional>
#include <string>

#include "earth_pressure/wedge_setup.h"
#include "print/figures/water_pressure_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/pressure_parts_table.h"

class clsRWp;
struct InputDesign;
struct CalculationResults;

namespace basResOutAntWp {

// The water-pressure figure of a state: the page file's path, "" when it could not be drawn.
using WaterFigureEntry =
    std::function<std::string(chapter_frame::ReportRun&, wedge_setup::Frame frame, long loadState,
                              double widthMm, double heightMm)>;

struct WaterStateData {
  double ELLWL = 0;  // front water level, m
  double ELRWL = 0;  // residual water level behind the wall, m
  double DH = 0;     // head difference ELRWL − ELLWL, m (negative when the back level is lower)
  double Gw = 0;     // unit weight of water, kN/m³
  // Greatest intensity, kN/m²: 0 when the back level is not the higher one, as the calculation
  // then applies no water pressure.
  double Pw = 0;
  bool Acts = false;  // the calculation applies residual water pressure in this state
  chapter_frame::PressurePartsData Parts;  // the distribution within the reported height
};

struct WaterReportData {
  // The chapter: stability (down to the base) or stem (down to the stem base).
  wedge_setup::Frame Frame = wedge_setup::Frame::Stability;
  double KH = 0;
  WaterStateData State[3];  // [1] normal, [2] seismic; [0] unused
  bool Printed[3] = {false, false, false};
};

// The printed values of one state; its parts only when `withParts` (error 9 past 10 parts).
WaterStateData GatherWaterState(const clsRWp& rwp, bool withParts);

// Which states are printed: none unless the water of a state acts; then state 1, and state 2 when
// the design is seismic.
void DecidePrintedStates(WaterReportData& data);

// Writes the printed states.
void WriteWaterPressure(chapter_frame::ReportRun& run, const WaterReportData& data,
                        const WaterFigureEntry& figure);

// Both states of gRWp (Frame::Stability) or gTateRWp (Frame::Stem), the parts of the printed states
// only. Error 91 when the results lack a state, 9 past 10 parts in a printed state.
WaterReportData GatherWater(const InputDesign& design, const CalculationResults& results,
                            wedge_setup::Frame frame);

// The entry, for the stability chapter (Frame::Stability) or the stem chapter (Frame::Stem). True
// when the printed states were written or none was to be, false after a run-time error, the print
// file keeping what was written before it.
bool PrintWaterPressure(chapter_frame::ReportRun& run, wedge_setup::Frame frame,
                        const WaterFigureEntry& figure = basZuWp::MakeWaterPressureFigure);

}  // namespace basResOutAntWp
