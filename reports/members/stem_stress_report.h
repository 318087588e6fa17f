// The last sections of the chapter たて壁の設計: for every stem case (常時, and 地震時 in a seismic
// design), each on a page of its own, the loads on the stem base, the resultant with its
// eccentricity and design moment, and the stress check of the base section. Stem frame: x from
// the stem's front face, y up from the stem base; forces kN, moments kN·m, lengths m, stresses
// N/mm², section sizes mm, per metre of wall, as the calculation stored them.
#pragma once

#include <string>
#include <vector>

#include "reports/frame/chapter_frame.h"
#include "reports/frame/load_table.h"
#include "reports/members/member_stress.h"

struct InputDesign;
struct CalculationResults;
class CTate;

namespace basResOutTateStress {

struct StemCaseData {
  std::string Title;
  std::vector<chapter_frame::LoadRow> LoadRows;  // in the stem frame
  double Vo = 0, Ho = 0, Mx = 0, My = 0;         // sums of the rows
  double B = 0;                                  // stem thickness at its base, m
  double X = 0;                                  // resultant from the front face, m
  double E = 0;   // eccentricity B/2 − X, positive toward the front, m
  double Mo = 0;  // design moment Vo·E, kN·m
  member_stress::StressCheck Stress;
};

struct StemStressReportData {
  std::vector<StemCaseData> Cases;
};

// One case's printed values; error 9 for more than 20 load rows.
StemCaseData GatherCase(const CTate& stemCase);

// Every stem case: error 9 for more than 2, 91 for a case the results lack.
StemStressReportData GatherStemStresses(const CalculationResults& results);

void WriteStemStresses(chapter_frame::ReportRun& run, const StemStressReportData& data);

// The entry, appending to the stem chapter's print file. True when every case was written, false
// after a run-time error, the print file keeping what was written before it.
bool PrintStemStresses(chapter_frame::ReportRun& run);

}  // namespace basResOutTateStress
