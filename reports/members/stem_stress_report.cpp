#include "reports/members/stem_stress_report.h"

#include "core/checked.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/stem.h"
#include "print/template_lines/members.h"

namespace basResOutTateStress {
namespace {

using chapter_frame::Section;

// The resultant and the stress check after the load table: each kept on one page, two blank lines
// below what stands above it, or on a new page when it would not end on the current one (a long
// load table).
constexpr long kBlanksBefore = 2;

void PrintStressLoads(Section& s, const StemStressReportData& data, std::size_t caseIndex) {
  namespace tl = template_lines::stem_stress_loads;
  const StemCaseData& c = data.Cases[caseIndex];
  if (caseIndex == 0) {
    s.Verbatim(tl::kHeading);
    s.Blank();
  }
  chapter_frame::PrintCaseTitle(s, tl::kCaseTitle, c.Title, data.Cases.size(), 0);
  s.Verbatim(tl::kLoadsHeading);
  chapter_frame::PrintLoadTable(s, tl::kTable, c.LoadRows, {c.Vo, c.Ho, c.Mx, c.My});
  // The earth pressure's row reads V 0.00 beside the stability chapter's Pv: said where it shows.
  s.Verbatim(tl::kVerticalComponentNote);
}

// N = ΣV, S = ΣH, M = N·e with e = B/2 − X and X = (ΣV·x − ΣH·y) / ΣV.
void PrintStressResultant(Section& s, const StemCaseData& c) {
  namespace tl = template_lines::stem_stress_resultant;
  s.KeptTogether(
      [&] {
        s.Verbatim(tl::kHeading);
        s.Blank();
        s.Filled(tl::kAxialForce, {c.Vo});
        s.Blank();
        s.Filled(tl::kShearForce, {c.Ho});
        s.Blank();
        s.Filled(tl::kMoment, {c.Vo, c.E, c.Mo});
        s.Blank();
        s.Verbatim(tl::kEccentricityNote);
        s.Blank();
        s.Filled(tl::kEccentricityNumerator, {c.B});
        s.Filled(tl::kEccentricity, {c.X, c.E});
        s.Verbatim(tl::kEccentricityDenominator);
        s.Blank();
        s.Filled(tl::kPositionNumerator, {c.Mx, c.My});
        s.Filled(tl::kPosition, {c.X});
        s.Filled(tl::kPositionDenominator, {c.Vo});
      },
      kBlanksBefore);
}

// σ = N/A ± M/Z and τ = S/A on the base section b = 1000 mm wide, h = B deep.
void PrintStressCheck(Section& s, const StemCaseData& c) {
  namespace tl = template_lines::stem_stress_check;
  const member_stress::StressCheck& st = c.Stress;
  s.KeptTogether(
      [&] {
        s.Verbatim(tl::kBendingHeading);
        s.Blank();
        s.Filled(tl::kBendingNumerator, {c.Vo, c.Mo});
        s.Verbatim(tl::kBendingFormula);
        const int depthDecimals = member_stress::DepthDecimals(st);
        s.FilledToDecimals(tl::kBendingDenominator, {st.DepthMm, st.DepthMm},
                           {depthDecimals, depthDecimals});
        s.Blank();
        member_stress::PrintBendingChecks(s, {tl::kCompressionCheck, tl::kTensionCheck}, st);
        s.Blank(2);
        s.Verbatim(tl::kShearHeading);
        s.Blank();
        member_stress::PrintShearCheck(
            s, {tl::kShearNumerator, tl::kShearCheck, tl::kShearDenominator}, c.Ho, st);
      },
      kBlanksBefore);
}

// A case in its three sections: the loads, the resultant, the stress check. It follows what stands
// before it on that page when it fits there whole, else it starts a page of its own.
void PrintCase(chapter_frame::ReportRun& run, const StemStressReportData& data,
               std::size_t caseIndex) {
  const StemCaseData& c = data.Cases[caseIndex];
  Section loads(run, template_lines::stem_stress_loads::kSection);
  Section resultant(run, template_lines::stem_stress_resultant::kSection);
  Section check(run, template_lines::stem_stress_check::kSection);
  const auto loadLines = [&] { PrintStressLoads(loads, data, caseIndex); };
  const auto resultantLines = [&] { PrintStressResultant(resultant, c); };
  const auto checkLines = [&] { PrintStressCheck(check, c); };
  loads.NewCasePage(loads.LinesOf(loadLines) + resultant.LinesOf(resultantLines) +
                    check.LinesOf(checkLines));
  loadLines();
  loads.Close();
  resultantLines();
  resultant.Close();
  checkLines();
  check.Close();
}

}  // namespace

StemCaseData GatherCase(const CTate& t) {
  StemCaseData c;
  c.Title = t.Title;
  c.LoadRows = chapter_frame::GatherLoadRows(t.Kajyu);
  c.Vo = t.Vo;
  c.Ho = t.Ho;
  c.Mx = t.Mx;
  c.My = t.My;
  c.B = t.B;
  c.X = t.X;
  c.E = t.E;
  c.Mo = t.Mo;
  c.Stress = member_stress::GatherStressCheck(t.Stress);
  return c;
}

StemStressReportData GatherStemStresses(const CalculationResults& results) {
  chapter_frame::RequireCaseCount(results.gTateCount, kMaxStemCases);
  StemStressReportData data;
  for (long i = 1; i <= results.gTateCount; ++i) {
    data.Cases.push_back(GatherCase(*checked::Present(results.gTate[i])));
  }
  return data;
}

void WriteStemStresses(chapter_frame::ReportRun& run, const StemStressReportData& data) {
  for (std::size_t i = 0; i < data.Cases.size(); ++i) PrintCase(run, data, i);
}

bool PrintStemStresses(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteStemStresses(run, GatherStemStresses(*checked::Present(run.Results())));
  });
}

}  // namespace basResOutTateStress
