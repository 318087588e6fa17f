// The chapter 突起の照査 (shear key under the base): the key's data once, then for every stability
// case on a page of its own the ground reactions at the key, the sliding check with the key and
// the stress check of the key's root section; a case without a ground reaction (its resultant off
// the base, or nothing bearing on the ground) says why its checks cannot be made, and fails them.
// Lengths m, forces kN, moments kN·m, reactions kN/m²,
// stresses N/mm², per metre of wall, as the calculation stored them; the section depth is printed
// in mm (the key width × 1000).
#pragma once

#include <string>
#include <vector>

#include "design/stability_case.h"
#include "reports/frame/chapter_frame.h"
#include "reports/members/member_stress.h"

struct InputDesign;
struct CalculationResults;
class CTokki;

namespace basResOutTokki {

struct ShearKeyCaseData {
  std::string Title;
  CaseSupport Support = CaseSupport::OnBase;  // of the stability case: not on base, no check
  double Ho = 0;                              // horizontal force to resist, kN
  double Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0;      // reactions at toe, heel, key front and back, kN/m²
  double Bd = 0, L1 = 0, L2 = 0;              // contact width, in front of and behind the key, m
  double Hk = 0, Fk = 0, Fka = 0;             // resistance with the key (kN), factor, required one
  bool HasForceToResist = true;               // false: Fk is 99.99 by convention, not Hk / Ho
  double Ht = 0, Mt = 0;                      // force on the key (kN), moment at its root (kN·m)
  member_stress::StressCheck Stress;
};

struct ShearKeyReportData {
  double X = 0, B = 0, H = 0;  // key position from the toe, width, height, m
  double Fai = 0;              // friction angle of the ground below, degrees
  double C = 0;                // its cohesion, kN/m²
  double Myu = 0;              // base friction coefficient
  std::vector<ShearKeyCaseData> Cases;
};

// The key's check in the stability case `stabilityCase`.
ShearKeyCaseData GatherCase(const clsAntei& stabilityCase, const CTokki& key);

// The key data and every case. Error 9 for more cases than a calculation makes, 91 for a case
// or key check the results lack.
ShearKeyReportData GatherShearKey(const InputDesign& design, const CalculationResults& results);

void WriteShearKey(chapter_frame::ReportRun& run, const ShearKeyReportData& data);

// The entry: the chapter into the run's print file. True when it was written whole, false after a
// run-time error, the print file keeping what was written before it.
bool PrintShearKey(chapter_frame::ReportRun& run);

}  // namespace basResOutTokki
