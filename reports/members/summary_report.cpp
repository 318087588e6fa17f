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
#include "print/template_lines/members.h"
#include "reports/members/member_stress.h"

namespace basResOutIchiran {
namespace {

using chapter_frame::Requirement;
using chapter_frame::Section;

// Blank lines before every table after the first.
constexpr long kBlanksBeforeTable = 2;

CheckRow Computed(double value, double limit, double margin, Requirement rule, bool demand) {
  return {RowKind::Computed, value, limit, margin, rule, !demand};
}

// A check that lost its meaning: it fails, with nothing to compare.
CheckRow NotComputed() { return {RowKind::NotComputed, 0, 0, 0, Requirement::AtMost, false}; }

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

// The lines of a table around its rows: the heading, the top rule, the column header, the rule
// under it; the dashed line between two cases; the closing rule.
struct TableLines {
  long Heading, TopRule, ColumnHeader, HeaderRule, CaseSeparator, ClosingRule;
};

// Heading, the header between its rules, then the cases separated by a dashed line, then the
// closing rule.
template <class Case, class PrintCase>
void PrintTable(Section& s, const std::vector<Case>& cases, const TableLines& lines,
                const PrintCase& printCase) {
  for (long line : {lines.Heading, lines.TopRule, lines.ColumnHeader, lines.HeaderRule}) {
    s.Verbatim(line);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i > 0) s.Verbatim(lines.CaseSeparator);
    printCase(cases[i]);
  }
  s.Verbatim(lines.ClosingRule);
}

// Whether a row of any table of the summary satisfies test(row, whether it is a sliding row).
template <class Test>
bool AnyRow(const SummaryData& data, const Test& test) {
  const auto stress = [&](const StressRows& c) {
    return test(c.Compression, false) || test(c.Tension, false) || test(c.Shear, false);
  };
  for (const StabilityRows& c : data.Stability) {
    if (test(c.Sliding, true) || test(c.Eccentricity, false) || test(c.P1, false) ||
        test(c.P2, false)) {
      return true;
    }
  }
  for (const ShearKeyRows& c : data.ShearKey) {
    if (test(c.Sliding, true) || stress(c.Root)) return true;
  }
  return std::any_of(data.Stem.begin(), data.Stem.end(), stress) ||
         std::any_of(data.ToeSlab.begin(), data.ToeSlab.end(), stress);
}

void PrintStability(chapter_frame::ReportRun& run, const SummaryData& data) {
  namespace tl = template_lines::summary_stability;
  Section s(run, tl::kSection);
  s.Filled(tl::kTitle, {}, {data.DesignTitle});
  s.Blank(2);
  s.Verbatim(tl::kMarginNote);
  s.Verbatim(tl::kStressNote);
  // How a resultant off its base is stated, when a case has one.
  if (std::any_of(data.Stability.begin(), data.Stability.end(),
                  [](const StabilityRows& c) { return c.Eccentricity.Kind == RowKind::OffBase; })) {
    s.Verbatim(tl::kOffBaseNote);
  }
  // The fixed values of checks without a demand, when a row of the summary has one.
  if (AnyRow(data, [](const CheckRow& r, bool sliding) { return !sliding && r.NoDemand; })) {
    s.Verbatim(tl::kNoDemandNote);
  }
  if (AnyRow(data, [](const CheckRow& r, bool sliding) { return sliding && r.NoDemand; })) {
    s.Verbatim(tl::kNoHorizontalForceNote);
  }
  s.Blank();
  const TableLines table{tl::kHeading,    tl::kTopRule,       tl::kColumnHeader,
                         tl::kHeaderRule, tl::kCaseSeparator, tl::kClosingRule};
  PrintTable(s, data.Stability, table, [&](const StabilityRows& c) {
    PrintRow(s, c.Sliding, {tl::kSlidingRow, tl::kSlidingNotComputed}, c.Title);
    PrintRow(s, c.Eccentricity,
             {tl::kEccentricityRow, tl::kEccentricityNotComputed, tl::kEccentricityOffBase}, "");
    PrintRow(s, c.P1, {tl::kReactionP1Row, tl::kReactionP1NotComputed}, "");
    PrintRow(s, c.P2, {tl::kReactionP2Row, tl::kReactionP2NotComputed}, "");
  });
  s.Close();
}

void PrintShearKey(chapter_frame::ReportRun& run, const SummaryData& data) {
  namespace tl = template_lines::summary_shear_key;
  Section s(run, tl::kSection);
  const TableLines table{tl::kHeading,    tl::kTopRule,       tl::kColumnHeader,
                         tl::kHeaderRule, tl::kCaseSeparator, tl::kClosingRule};
  const StressRowLines rootRows{{tl::kCompressionRow, tl::kCompressionNotComputed},
                                {tl::kTensionRow, tl::kTensionNotComputed},
                                {tl::kShearRow, tl::kShearNotComputed}};
  // A table after the first: on the current page when it fits whole, else on a new one.
  s.KeptTogether(
      [&] {
        PrintTable(s, data.ShearKey, table, [&](const ShearKeyRows& c) {
          PrintRow(s, c.Sliding, {tl::kSlidingRow, tl::kSlidingNotComputed}, c.Title);
          PrintStressRows(s, c.Root, rootRows, false);
        });
      },
      kBlanksBeforeTable);
  s.Close();
}

// The section of the stem's or the toe slab's table and its lines.
struct StressTableSection {
  const char* Key;
  TableLines Table;
  StressRowLines Rows;
};
namespace stem = template_lines::summary_stem;
namespace toe = template_lines::summary_toe_slab;
// The stem's checks are always computed: its section has no not-computed rows.
constexpr StressTableSection kStemTable{
    stem::kSection,
    {stem::kHeading, stem::kTopRule, stem::kColumnHeader, stem::kHeaderRule, stem::kCaseSeparator,
     stem::kClosingRule},
    {{stem::kCompressionRow, 0}, {stem::kTensionRow, 0}, {stem::kShearRow, 0}}};
constexpr StressTableSection kToeSlabTable{
    toe::kSection,
    {toe::kHeading, toe::kTopRule, toe::kColumnHeader, toe::kHeaderRule, toe::kCaseSeparator,
     toe::kClosingRule},
    {{toe::kCompressionRow, toe::kCompressionNotComputed},
     {toe::kTensionRow, toe::kTensionNotComputed},
     {toe::kShearRow, toe::kShearNotComputed}}};

void PrintStressTable(chapter_frame::ReportRun& run, const StressTableSection& section,
                      const std::vector<StressRows>& cases) {
  Section s(run, section.Key);
  s.KeptTogether(
      [&] {
        PrintTable(s, cases, section.Table,
                   [&](const StressRows& c) { PrintStressRows(s, c, section.Rows, true); });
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
  rows.Sliding = Computed(a.Fk, a.Fak, a.YudoFk, Requirement::AtLeast, a.HasHorizontalForce());
  if (support == CaseSupport::OffBase) {
    // As the chapter: the resultant left the base, |e| ≧ B/2.
    rows.Eccentricity = {RowKind::OffBase, std::fabs(a.E), a.B / 2, a.YudoFt, Requirement::AtMost};
    rows.P1 = rows.P2 = NotComputed();
    return rows;
  }
  rows.Eccentricity = Computed(a.E, a.Ea, a.YudoFt, Requirement::AtMost, a.HasEccentricity());
  rows.P1 = Computed(a.p1, a.Pa, a.YudoP1, Requirement::AtMost, clsAntei::HasReaction(a.p1));
  rows.P2 = Computed(a.p2, a.Pa, a.YudoP2, Requirement::AtMost, clsAntei::HasReaction(a.p2));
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
  const auto row = [](double value, double limit, double margin) {
    return Computed(value, limit, margin, Requirement::AtMost, CStress::HasStress(value));
  };
  rows.Compression = row(c.Compression, c.Sca, c.Fsc);
  // The values the checks compare, so that each row's relation holds as printed: the tension as
  // −σt (tension positive), the shear as |τ|.
  rows.Tension = row(-c.Tension, c.Scat, c.Fsct);
  rows.Shear = row(std::fabs(c.Shear), c.Tca, c.Ftc);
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
      data.ShearKey.push_back({stabilityCase.Title,
                               computed ? Computed(key.Fk, key.Fka, key.YudoFk,
                                                   Requirement::AtLeast, key.HasForceToResist())
                                        : NotComputed(),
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
  if (!data.Stem.empty()) PrintStressTable(run, kStemTable, data.Stem);
  if (!data.ToeSlab.empty()) PrintStressTable(run, kToeSlabTable, data.ToeSlab);
}

bool PrintSummary(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteSummary(run,
                 GatherSummary(*checked::Present(run.Design()), *checked::Present(run.Results())));
  });
}

}  // namespace basResOutIchiran
