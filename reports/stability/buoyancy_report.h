// The buoyancy section of the stability chapter: per load state the net uplift along the base
// (kN/m², measured from the toe), its figure and the table of its parts with their forces (kN) and
// moments about the toe (kN·m), printed as the calculation stored them.
#pragma once

#include <functional>
#include <string>

#include "print/figures/uplift_figure.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/pressure_parts_table.h"

class clsPressure;

namespace basResOutAntUp {

// The uplift figure of a state: the page file's path, "" when it could not be drawn.
using UpliftFigureEntry = std::function<std::string(chapter_frame::ReportRun&, long loadState,
                                                    double widthMm, double heightMm)>;

struct BuoyancyReportData {
  double KH = 0;
  double p[3] = {0, 0, 0};  // uplift force of each state, kN ([1] normal, [2] seismic)
  chapter_frame::PressurePartsData State[3];  // parts of the printed states that have buoyancy
  bool Printed[3] = {false, false, false};
};

// Which states are printed (none unless the buoyancy of a state acts; then state 1, and state 2
// when the design is seismic), then the parts of the printed states that show a table (error 9 past
// 10 parts).
BuoyancyReportData GatherBuoyancy(double kh, const clsPressure& normal, const clsPressure& seismic);

void WriteBuoyancy(chapter_frame::ReportRun& run, const BuoyancyReportData& data,
                   const UpliftFigureEntry& figure);

// The entry: the uplift of both states (error 91 when the results lack one), then the printed
// states. True when they were written or none was to be, false after a run-time error, the print
// file keeping what was written before it.
bool PrintBuoyancy(chapter_frame::ReportRun& run,
                   const UpliftFigureEntry& figure = basZuUp::MakeUpliftFigure);

}  // namespace basResOutAntUp
