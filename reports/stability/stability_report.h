// The closing sections of the stability chapter: for every stability case the summary of its load
// rows, then its sliding, overturning (eccentricity) and ground-reaction checks with their
// verdicts, each decided on the values as the line prints them. Forces kN, moments kN·m about the
// toe, lengths m, reactions kN/m², all per metre of wall and printed as the calculation stored them
// (already rounded); the writer computes only the divisor n of the allowable eccentricity B/n.
#pragma once

#include <string>
#include <vector>

#include "design/stability_case.h"
#include "reports/frame/chapter_frame.h"
#include "reports/frame/load_table.h"

struct InputDesign;
struct CalculationResults;

namespace basResOutAntAntei {

struct StabilityCaseData {
  std::string Title;
  std::vector<chapter_frame::LoadRow> LoadRows;  // moments about the toe
  double V = 0, H = 0;                           // ΣV, ΣH, kN
  double Mx = 0, My = 0;                         // ΣMx resisting, ΣMy overturning, kN·m
  double AbsH = 0;                               // |ΣH|, the divisor of the sliding factor, kN
  double E = 0;                                  // signed eccentricity, positive toward the toe, m
  double X1 = 0;                                 // distance of the resultant from the toe, m
  double B = 0;                                  // base width, m
  double Ea = 0;                                 // allowable eccentricity B/n, m
  double EaDivisor = 0;                          // n = B / Ea, not rounded
  double Myu = 0;                                // base friction coefficient
  double C = 0;                                  // base adhesion, kN/m²
  double Fk = 0, Fak = 0;                        // sliding safety factor and the required one
  double Pp = 0;          // passive resistance of the front soil, kN (0 when not considered)
  long Keijyo = 0;        // ground reaction: 0 trapezoid, 1 toe triangle, 2 heel triangle
  double p1 = 0, p2 = 0;  // ground reaction at the toe and at the heel edge, kN/m²
  double Pa = 0;          // allowable bearing pressure qa, kN/m²
  double Bx = 0;          // contact width of the reaction, m (the width the adhesion acts on)
  CaseSupport Support = CaseSupport::OnBase;  // which checks the case can make
};

struct StabilityReportData {
  bool Passive = false;  // the sliding check counts the passive resistance of the front soil
  std::vector<StabilityCaseData> Cases;
};

// One case's printed values (its verdicts are decided on them as printed). Error 9 for more than 20
// load rows, 11 for Ea = 0.
StabilityCaseData GatherCase(const clsAntei& c);

// Writes the four sections of every case of `data`, each case on a new page: its load table paged
// as every table is, each check kept on one page (a check that does not fit on the lines left
// starts the next page).
void WriteStability(chapter_frame::ReportRun& run, const StabilityReportData& data);

// Every case of the calculation and the design's passive-resistance switch. Error 9 for more
// cases than a calculation makes (4), 91 for a case the results lack.
StabilityReportData GatherStability(const InputDesign& design, const CalculationResults& results);

// The entry: gathers every case, then writes them into the run's print file. True when everything
// was written (also when there is no case: nothing is written), false after a run-time error, the
// print file keeping what was written before it.
bool PrintStability(chapter_frame::ReportRun& run);

}  // namespace basResOutAntAntei
