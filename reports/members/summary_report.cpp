#include "reports/members/summary_report.h"

#include <cmath>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "print/report_writer.h"
#include "reports/members/member_stress.h"

namespace basResOutIchiran {
namespace {

using chapter_frame::Section;
using chapter_frame::Verdict;

// Blank lines before every table after the first.
constexpr long kBlanksBeforeTable = 2;

CheckRow Computed(double value, double limit, double margin, const Verdict& verdict) {
  return {true, value, limit, margin, verdict};
}

// A check that lost its meaning: it fails, with nothing to compare.
CheckRow NotComputed() { return {false, 0, 0, 0, {"", "OUT"}}; }

// The line of a row: `line` when computed, `notComputedLine` otherwise; the case title on the
// first row of a case only.
void PrintRow(Section& s, const CheckRow& row, long line, long notComputedLine,
              const std::string& title) {
  if (row.Computed) {
    s.Filled(line, {row.Value, row.Limit, row.Margin}, {title, row.Verdict.Mark, row.Verdict.Text});
  } else {
    s.Filled(notComputedLine, {}, {title, row.Verdict.Text});
  }
}

// The row lines of a section check in a table.
struct StressRowLines {
  long Compression, Tension, Shear;
};

void PrintStressRows(Section& s, const StressRows& rows, const StressRowLines& lines, bool titled) {
  const std::string title = titled ? rows.Title : "";
  PrintRow(s, rows.Compression, lines.Compression, lines.Compression, title);
  PrintRow(s, rows.Tension, lines.Tension, lines.Tension, "");
  PrintRow(s, rows.Shear, lines.Shear, lines.Shear, "");
}

// Heading, the header between its rules, then the cases separated by a dashed line, then the
// closing rule.
template <class Case, class PrintCase>
void PrintTable(Section& s, const std::vector<Case>& cases, long firstHeader, long separator,
                long closing, const PrintCase& printCase) {
  for (long line = firstHeader; line < firstHeader + 4; ++line) s.Verbatim(line);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i > 0) s.Verbatim(separator);
    printCase(cases[i]);
  }
  s.Verbatim(closing);
}

void PrintStability(chapter_frame::ReportRun& run, const SummaryData& data) {
  Section s(run, "結果一覧_安定計算");
  basResOutPrn::StartFirstPage(run);  // the summary's file starts with it
  s.Filled(1, {}, {data.DesignTitle});
  s.Blank(2);
  s.Verbatim(2);
  s.Verbatim(3);
  s.Blank();
  PrintTable(s, data.Stability, 4, 10, 11, [&](const StabilityRows& c) {
    PrintRow(s, c.Sliding, 9, 15, c.Title);
    PrintRow(s, c.Eccentricity, 12, 16, "");
    PrintRow(s, c.P1, 13, 17, "");
    PrintRow(s, c.P2, 14, 18, "");
  });
  s.Close();
}

void PrintShearKey(chapter_frame::ReportRun& run, const SummaryData& data) {
  Section s(run, "結果一覧_突起");
  // A table after the first: on the current page when it fits whole, else on a new one.
  s.KeptTogether(
      [&] {
        PrintTable(s, data.ShearKey, 1, 9, 10, [&](const ShearKeyRows& c) {
          PrintRow(s, c.Sliding, 8, 8, c.Title);
          PrintStressRows(s, c.Root, {11, 12, 13}, false);
        });
      },
      kBlanksBeforeTable);
  s.Close();
}

void PrintStressTable(chapter_frame::ReportRun& run, const std::string& key,
                      const std::vector<StressRows>& cases) {
  Section s(run, key);
  s.KeptTogether(
      [&] {
        PrintTable(s, cases, 1, 8, 9, [&](const StressRows& c) {
          PrintStressRows(s, c, {7, 10, 11}, true);
        });
      },
      kBlanksBeforeTable);
  s.Close();
}

StabilityRows GatherStabilityRows(const clsAntei& a) {
  using chapter_frame::SafetyFactorVerdict;
  using chapter_frame::UpperLimitVerdict;
  StabilityRows rows;
  rows.Title = a.Title;
  if (!a.LoadsTheGround()) {
    rows.Sliding = rows.Eccentricity = rows.P1 = rows.P2 = NotComputed();
    return rows;
  }
  rows.Sliding = Computed(a.Fk, a.Fak, a.YudoFk, SafetyFactorVerdict(a.HanteiFk));
  if (!a.ResultantOnBase()) {
    rows.Eccentricity = rows.P1 = rows.P2 = NotComputed();
    return rows;
  }
  rows.Eccentricity = Computed(a.E, a.Ea, a.YudoFt, UpperLimitVerdict(a.HanteiFt));
  rows.P1 = Computed(a.p1, a.Pa, a.YudoP1, UpperLimitVerdict(a.HanteiP1));
  rows.P2 = Computed(a.p2, a.Pa, a.YudoP2, UpperLimitVerdict(a.HanteiP2));
  return rows;
}

}  // namespace

StressRows GatherStressRows(const std::string& title, const CStress& stress) {
  const member_stress::StressCheck c = member_stress::GatherStressCheck(stress);
  StressRows rows;
  rows.Title = title;
  rows.Compression = Computed(c.Compression, c.Sca, c.Fsc, c.CompressionVerdict);
  // The values the checks compare, so that each row's relation holds as printed: the tension as
  // −σt (tension positive), the shear as |τ|.
  rows.Tension = Computed(-c.Tension, c.Scat, c.Fsct, c.TensionVerdict);
  rows.Shear = Computed(std::fabs(c.Shear), c.Tca, c.Ftc, c.ShearVerdict);
  return rows;
}

SummaryData GatherSummary(const InputDesign& design, const CalculationResults& results) {
  chapter_frame::RequireCaseCount(results.gAnteiCount, kMaxStabilityCases);
  SummaryData data;
  data.DesignTitle = design.Jyoken.Title;
  for (long i = 1; i <= results.gAnteiCount; ++i) {
    data.Stability.push_back(GatherStabilityRows(*checked::Present(results.gAntei[i])));
  }
  if (HasShearKey(design.Tokki)) {
    for (long i = 1; i <= results.gAnteiCount; ++i) {
      const std::string& title = results.gAntei[i]->Title;
      const CTokki& key = *checked::Present(results.gTokki[i]);
      data.ShearKey.push_back(
          {title,
           Computed(key.Fk, key.Fka, key.YudoFk, chapter_frame::SafetyFactorVerdict(key.HanteiFk)),
           GatherStressRows(title, key.Stress)});
    }
  }
  if (StemChecksAreReported(design.Keijyo)) {
    chapter_frame::RequireCaseCount(results.gTateCount, kMaxStemCases);
    for (long i = 1; i <= results.gTateCount; ++i) {
      const CTate& stem = *checked::Present(results.gTate[i]);
      data.Stem.push_back(GatherStressRows(stem.Title, stem.Stress));
    }
  }
  if (HasToeSlab(design.Keijyo)) {
    for (long i = 1; i <= results.gAnteiCount; ++i) {
      data.ToeSlab.push_back(
          GatherStressRows(results.gAntei[i]->Title, *checked::Present(results.gMaeStress[i])));
    }
  }
  return data;
}

void WriteSummary(chapter_frame::ReportRun& run, const SummaryData& data) {
  PrintStability(run, data);
  if (!data.ShearKey.empty()) PrintShearKey(run, data);
  if (!data.Stem.empty()) PrintStressTable(run, "結果一覧_たて壁", data.Stem);
  if (!data.ToeSlab.empty()) PrintStressTable(run, "結果一覧_つま先版", data.ToeSlab);
}

bool PrintSummary(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteSummary(run, GatherSummary(*checked::Present(run.Design), *checked::Present(run.Results)));
  });
}

}  // namespace basResOutIchiran
