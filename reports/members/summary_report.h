// The summary 結果一覧 that the results window shows: every check of every case, one row each,
// with the value checked, the limit, the calculation's margin and its verdict, in four tables:
// stability (sliding, eccentricity, ground reaction at toe and heel), shear key (sliding and the
// root section), stem and toe slab (section stresses). Each row says what its chapter says: the
// same value, relation and verdict, the verdict decided on the values as printed; a check its
// case cannot make (no ground reaction: the resultant off its base, or nothing bearing on the
// ground, clsAntei::Support) prints "算定できない" and OUT without numbers, and the eccentricity of
// a resultant off its base compares |e| with B/2, as the stability chapter does. Values as the
// calculation stored them.
#pragma once

#include <string>
#include <vector>

#include "reports/frame/chapter_frame.h"

struct InputDesign;
struct CalculationResults;
class CStress;

namespace basResOutIchiran {

// How a row states its check.
enum class RowKind {
  Computed,     // value, relation, limit, margin and verdict
  NotComputed,  // "算定できない" and OUT
  OffBase,      // the eccentricity of a resultant off the base: |e| ≧ B/2, its margin, OUT
};

// One check of one case.
struct CheckRow {
  RowKind Kind = RowKind::Computed;
  double Value = 0;   // the value checked (the achieved factor for a safety factor; OffBase |e|)
  double Limit = 0;   // the allowable (the required factor; OffBase B/2)
  double Margin = 0;  // SafetyMargin as the calculation stored it
  chapter_frame::Requirement Rule = chapter_frame::Requirement::AtMost;
  // The check had no demand and passed by a fixed value: a margin of 99.99 (999.99 for a
  // stress), or for sliding the factor Fs 99.99. The summary says the rule when a row uses it.
  bool NoDemand = false;
};

struct StabilityRows {
  std::string Title;
  CheckRow Sliding, Eccentricity, P1, P2;
};

struct StressRows {
  std::string Title;
  CheckRow Compression, Tension, Shear;
};

struct ShearKeyRows {
  std::string Title;
  CheckRow Sliding;
  StressRows Root;
};

struct SummaryData {
  std::string DesignTitle;
  std::vector<StabilityRows> Stability;
  std::vector<ShearKeyRows> ShearKey;  // empty unless the key is reported (HasShearKey)
  std::vector<StressRows> Stem;        // empty unless StemChecksAreReported
  std::vector<StressRows> ToeSlab;     // empty unless HasToeSlab
};

// The compressive, tensile and shear rows of a section check: the values the verdicts judge (the
// larger compression of the two faces, the face in greater tension as −σt, |Tc|); rows that cannot
// be computed when `computed` is false (a member of a case without a ground reaction).
StressRows GatherStressRows(const std::string& title, const CStress& stress, bool computed = true);

// Every table of the summary. Error 9 for more cases than a calculation makes, 91 for a result a
// printed table needs but the results lack.
SummaryData GatherSummary(const InputDesign& design, const CalculationResults& results);

void WriteSummary(chapter_frame::ReportRun& run, const SummaryData& data);

// The entry: the summary into the run's print file (a new one, the heading state already set).
// True when it was written whole, false after a run-time error, the print file keeping what was
// written before it.
bool PrintSummary(chapter_frame::ReportRun& run);

}  // namespace basResOutIchiran
