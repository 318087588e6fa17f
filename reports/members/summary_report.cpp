#include "reports/members/summary_report.h"

#include <algorithm>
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
#include "reports/members/member_stress.h"

namespace basResOutIchiran {
namespace {

using chapter_frame::Requirement;
using chapter_frame::Section;

// Blank lines before every table after the first.
constexpr long kBlanksBeforeTable = 2;

CheckRow Computed(double value, double limit, double margin, Requirement rule) {
  return {RowKind::Computed, value, limit, margin, rule};
}

// A check that lost its meaning: it fails, with nothing to compare.
CheckRow NotComputed() { return {RowKind::NotComputed, 0, 0, 0, Requirement::AtMost}; }

// The lines of a row: as computed, as not computed, and (the eccentricity only) off the base.
struct RowLines {
  long Computed, NotComputed, OffBase = 0;
};

// A row's line; the case title on the first row of a case only. The mark and the word of a
// computed row follow from its value and limit as the line prints them.
void PrintRow(Section& s, const CheckRow& row, const RowLines& lines, const std::string& title) {
  switch (row.Kind) {
    case RowKind::Computed:
      s.FilledCheck(lines.Computed, {row.Value, row.Limit, row.Margin}, {row.Rule, {}, 1, 2, 2},
                    {title});
      break;
    case RowKind::NotComputed:
      s.Filled(lines.NotComputed, {}, {title, chapter_frame::kFailedWord});
      break;
    case RowKind::OffBase:
      s.Filled(lines.OffBase, {row.Value, row.Limit, row.Margin},
               {title, chapter_frame::kFailedWord});
      break;
  }
}

// The row lines of a section check in a table.
struct StressRowLines {
  RowLines Compression, Tension, Shear;
};

void PrintStressRows(Section& s, const StressRows& rows, const StressRowLines& lines, bool titled) {
  const std::string title = titled ? rows.Title : "";
  PrintRow(s, rows.Compression, lines.Compression, title);
  PrintRow(s, rows.Tension, lines.Tension, "");
  PrintRow(s, rows.Shear, lines.Shear, "");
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
  s.Filled(1, {}, {data.DesignTitle});
  s.Blank(2);
  s.Verbatim(2);
  s.Verbatim(3);
  // How a resultant off its base is stated, when a case has one.
  if (std::any_of(data.Stability.begin(), data.Stability.end(),
                  [](const StabilityRows& c) { return c.Eccentricity.Kind == RowKind::OffBase; })) {
    s.Verbatim(20);
  }
  s.Blank();
  PrintTable(s, data.Stability, 4, 10, 11, [&](const StabilityRows& c) {
    PrintRow(s, c.Sliding, {9, 15}, c.Title);
    PrintRow(s, c.Eccentricity, {12, 16, 19}, "");
    PrintRow(s, c.P1, {13, 17}, "");
    PrintRow(s, c.P2, {14, 18}, "");
  });
  s.Close();
}

void PrintShearKey(chapter_frame::ReportRun& run, const SummaryData& data) {
  Section s(run, "結果一覧_突起");
  // A table after the first: on the current page when it fits whole, else on a new one.
  s.KeptTogether(
      [&] {
        PrintTable(s, data.ShearKey, 1, 9, 10, [&](const ShearKeyRows& c) {
          PrintRow(s, c.Sliding, {8, 14}, c.Title);
          PrintStressRows(s, c.Root, {{11, 15}, {12, 16}, {13, 17}}, false);
        });
      },
      kBlanksBeforeTable);
  s.Close();
}

// The stem's and the toe slab's table: rows on lines 7, 10 and 11, or 12, 13 and 14 when their
// case has no ground reaction (the toe slab only).
void PrintStressTable(chapter_frame::ReportRun& run, const std::string& key,
                      const std::vector<StressRows>& cases) {
  Section s(run, key);
  s.KeptTogether(
      [&] {
        PrintTable(s, cases, 1, 8, 9, [&](const StressRows& c) {
          PrintStressRows(s, c, {{7, 12}, {10, 13}, {11, 14}}, true);
        });
      },
      kBlanksBeforeTable);
  s.Close();
}

StabilityRows GatherStabilityRows(const clsAntei& a) {
  StabilityRows rows;
  rows.Title = a.Title;
  const CaseSupport support = a.Support();
  if (support == CaseSupport::NoLoad) {
    rows.Sliding = rows.Eccentricity = rows.P1 = rows.P2 = NotComputed();
    return rows;
  }
  rows.Sliding = Computed(a.Fk, a.Fak, a.YudoFk, Requirement::AtLeast);
  if (support == CaseSupport::OffBase) {
    // As the chapter: the resultant left the base, |e| ≧ B/2.
    rows.Eccentricity = {RowKind::OffBase, std::fabs(a.E), a.B / 2, a.YudoFt, Requirement::AtMost};
    rows.P1 = rows.P2 = NotComputed();
    return rows;
  }
  rows.Eccentricity = Computed(a.E, a.Ea, a.YudoFt, Requirement::AtMost);
  rows.P1 = Computed(a.p1, a.Pa, a.YudoP1, Requirement::AtMost);
  rows.P2 = Computed(a.p2, a.Pa, a.YudoP2, Requirement::AtMost);
  return rows;
}

}  // namespace

StressRows GatherStressRows(const std::string& title, const CStress& stress, bool computed) {
  StressRows rows;
  rows.Title = title;
  if (!computed) {
    rows.Compression = rows.Tension = rows.Shear = NotComputed();
    return rows;
  }
  const member_stress::StressCheck c = member_stress::GatherStressCheck(stress);
  rows.Compression = Computed(c.Compression, c.Sca, c.Fsc, Requirement::AtMost);
  // The values the checks compare, so that each row's relation holds as printed: the tension as
  // −σt (tension positive), the shear as |τ|.
  rows.Tension = Computed(-c.Tension, c.Scat, c.Fsct, Requirement::AtMost);
  rows.Shear = Computed(std::fabs(c.Shear), c.Tca, c.Ftc, Requirement::AtMost);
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
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[i]);
      const bool computed = stabilityCase.Support() == CaseSupport::OnBase;
      const CTokki& key = *checked::Present(results.gTokki[i]);
      data.ShearKey.push_back(
          {stabilityCase.Title,
           computed ? Computed(key.Fk, key.Fka, key.YudoFk, Requirement::AtLeast) : NotComputed(),
           GatherStressRows(stabilityCase.Title, key.Stress, computed)});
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
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[i]);
      data.ToeSlab.push_back(GatherStressRows(stabilityCase.Title,
                                              *checked::Present(results.gMaeStress[i]),
                                              stabilityCase.Support() == CaseSupport::OnBase));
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
    WriteSummary(run,
                 GatherSummary(*checked::Present(run.Design()), *checked::Present(run.Results())));
  });
}

}  // namespace basResOutIchiran
