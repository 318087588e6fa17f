#include "reports/members/stem_stress_report.h"

#include "core/checked.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/stem.h"

namespace basResOutTateStress {
namespace {

using chapter_frame::Section;

// The resultant and the stress check after the load table: each kept on one page, two blank lines
// below what stands above it, or on a new page when it would not end on the current one (a long
// load table).
constexpr long kBlanksBefore = 2;

void PrintStressLoads(chapter_frame::ReportRun& run, const StemStressReportData& data,
                      std::size_t caseIndex) {
  const StemCaseData& c = data.Cases[caseIndex];
  Section s(run, "たて壁_応力度(1)");
  s.NewPage();  // every case, the first too, on a page of its own
  if (caseIndex == 0) {
    s.Verbatim(1);
    s.Blank();
  }
  chapter_frame::PrintCaseTitle(s, 2, c.Title, data.Cases.size(), 0);
  s.Verbatim(3);
  chapter_frame::PrintLoadTable(s, 4, c.LoadRows, {c.Vo, c.Ho, c.Mx, c.My});
  s.Close();
}

// N = ΣV, S = ΣH, M = N·e with e = B/2 − X and X = (ΣV·x − ΣH·y) / ΣV.
void PrintStressResultant(chapter_frame::ReportRun& run, const StemCaseData& c) {
  Section s(run, "たて壁_応力度(2)");
  s.KeptTogether(
      [&] {
        s.Verbatim(1);
        s.Blank();
        s.Filled(2, {c.Vo});
        s.Blank();
        s.Filled(3, {c.Ho});
        s.Blank();
        s.Filled(4, {c.Vo, c.E, c.Mo});
        s.Blank();
        s.Verbatim(5);
        s.Blank();
        s.Filled(6, {c.B});
        s.Filled(7, {c.X, c.E});
        s.Verbatim(8);
        s.Blank();
        s.Filled(9, {c.Mx, c.My});
        s.Filled(10, {c.X});
        s.Filled(11, {c.Vo});
      },
      kBlanksBefore);
  s.Close();
}

// σ = N/A ± M/Z and τ = S/A on the base section b = 1000 mm wide, h = B deep.
void PrintStressCheck(chapter_frame::ReportRun& run, const StemCaseData& c) {
  const member_stress::StressCheck& st = c.Stress;
  Section s(run, "たて壁_応力度(3)");
  s.KeptTogether(
      [&] {
        s.Verbatim(1);
        s.Blank();
        s.Filled(2, {c.Vo, c.Mo});
        s.Verbatim(3);
        const int depthDecimals = member_stress::DepthDecimals(st);
        s.FilledToDecimals(4, {st.DepthMm, st.DepthMm}, {depthDecimals, depthDecimals});
        s.Blank();
        member_stress::PrintBendingChecks(s, 5, st);
        s.Blank(2);
        s.Verbatim(7);
        s.Blank();
        member_stress::PrintShearCheck(s, 8, c.Ho, st);
      },
      kBlanksBefore);
  s.Close();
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
  for (std::size_t i = 0; i < data.Cases.size(); ++i) {
    PrintStressLoads(run, data, i);
    PrintStressResultant(run, data.Cases[i]);
    PrintStressCheck(run, data.Cases[i]);
  }
}

bool PrintStemStresses(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteStemStresses(run, GatherStemStresses(*checked::Present(run.Results())));
  });
}

}  // namespace basResOutTateStress
