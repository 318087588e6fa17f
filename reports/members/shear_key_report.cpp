#include "reports/members/shear_key_report.h"

#include "core/checked.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/shear_key.h"
#include "design/stability_case.h"

namespace basResOutTokki {
namespace {

using chapter_frame::kFailedWord;
using chapter_frame::Section;

void PrintKeyData(chapter_frame::ReportRun& run, const ShearKeyReportData& data) {
  Section s(run, "突起_突起諸元");
  s.Verbatim(1);
  s.Blank(2);
  s.Verbatim(2);
  s.Blank(2);
  const double values[] = {data.X, data.B, data.H, data.Fai, data.C, data.Myu};
  for (long line = 3; line <= 8; ++line) {
    s.Filled(line, {values[line - 3]});
    s.Blank(line < 8 ? 1 : 2);
  }
  s.Verbatim(9);
  s.Blank();
  for (long line : {10, 11, 12}) s.Verbatim(line);
  s.Blank(2);
  s.Verbatim(13);
  s.Blank();
  for (long line : {14, 15, 16}) s.Verbatim(line);
  s.Close();
}

// Fs = Hk / Ho ≥ Fa; without a force to resist the key is not needed and Fs stays 99.99.
void PrintSliding(Section& s, const ShearKeyCaseData& c) {
  s.Verbatim(10);
  s.Blank();
  if (c.HasForceToResist) {
    s.Filled(11, {c.Hk});
    s.FilledCheck(12, {c.Fk, c.Fka}, chapter_frame::kSafetyFactorCheck);
    s.Filled(13, {c.Ho});
  } else {
    s.FilledCheck(25, {c.Fk, c.Fka}, chapter_frame::kSafetyFactorCheck);
  }
}

// σ = ±Mt / Z and τ = Ht / A on the root section b = 1000 mm wide, h = the key width deep.
void PrintRootSection(Section& s, const ShearKeyCaseData& c) {
  const member_stress::StressCheck& st = c.Stress;
  s.Verbatim(14);
  s.Blank();
  s.Filled(15, {c.Ht});
  s.Blank();
  s.Filled(16, {c.Mt});
  s.Blank();
  s.Filled(17, {c.Mt});
  s.Verbatim(18);
  s.FilledToDecimals(19, {st.DepthMm}, {member_stress::DepthDecimals(st)});
  s.Blank();
  member_stress::PrintBendingChecks(s, 20, st);
  s.Blank();
  member_stress::PrintShearCheck(s, 22, c.Ht, st);
}

// A case without a ground reaction: why, then each check as one that cannot be made and fails.
void PrintNotComputed(Section& s, const ShearKeyCaseData& c) {
  s.Verbatim(c.Support == CaseSupport::OffBase ? 26 : 27);
  s.Blank(2);
  s.Verbatim(10);
  s.Blank();
  s.Filled(28, {}, {kFailedWord});
  s.Blank(2);
  s.Verbatim(14);
  s.Blank();
  for (long line : {29, 30, 31}) s.Filled(line, {}, {kFailedWord});
}

void PrintCheckResult(chapter_frame::ReportRun& run, const ShearKeyReportData& data,
                      const ShearKeyCaseData& c) {
  Section s(run, "突起_照査結果");
  s.NewPage();  // every case, the first too, on a page of its own
  chapter_frame::PrintCaseTitle(s, 1, c.Title, data.Cases.size());
  if (c.Support != CaseSupport::OnBase) {
    PrintNotComputed(s, c);
    s.Close();
    return;
  }
  const double reactions[] = {c.Ho, c.Q1, c.Q2, c.Q3, c.Q4, c.Bd, c.L1};
  for (long line = 2; line <= 8; ++line) {
    s.Filled(line, {reactions[line - 2]});
    s.Blank();
  }
  s.Filled(9, {c.L2});
  s.Blank(2);
  PrintSliding(s, c);
  s.Blank(2);
  PrintRootSection(s, c);
  s.Close();
}

}  // namespace

ShearKeyCaseData GatherCase(const clsAntei& stabilityCase, const CTokki& key) {
  ShearKeyCaseData c;
  c.Title = stabilityCase.Title;
  c.Support = stabilityCase.Support();
  c.Ho = key.Ho;
  c.Q1 = key.Q1;
  c.Q2 = key.Q2;
  c.Q3 = key.Q3;
  c.Q4 = key.Q4;
  c.Bd = key.Bd;
  c.L1 = key.L1;
  c.L2 = key.L2;
  c.Hk = key.Hk;
  c.Fk = key.Fk;
  c.Fka = key.Fka;
  c.HasForceToResist = key.HasForceToResist();
  c.Ht = key.Ht;
  c.Mt = key.Mt;
  c.Stress = member_stress::GatherStressCheck(key.Stress);
  return c;
}

ShearKeyReportData GatherShearKey(const InputDesign& design, const CalculationResults& results) {
  chapter_frame::RequireCaseCount(results.gAnteiCount, kMaxStabilityCases);
  const CInpTokki& tokki = design.Tokki;
  ShearKeyReportData data;
  data.X = tokki.X;
  data.B = tokki.B;
  data.H = tokki.H;
  data.Fai = tokki.Fai;
  data.C = tokki.C;
  data.Myu = tokki.Myu;
  for (long i = 1; i <= results.gAnteiCount; ++i) {
    const clsAntei& stabilityCase = *checked::Present(results.gAntei[i]);
    data.Cases.push_back(GatherCase(stabilityCase, *checked::Present(results.gTokki[i])));
  }
  return data;
}

void WriteShearKey(chapter_frame::ReportRun& run, const ShearKeyReportData& data) {
  PrintKeyData(run, data);
  for (const ShearKeyCaseData& c : data.Cases) PrintCheckResult(run, data, c);
}

bool PrintShearKey(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const ShearKeyReportData data =
        GatherShearKey(*checked::Present(run.Design()), *checked::Present(run.Results()));
    WriteShearKey(run, data);
  });
}

}  // namespace basResOutTokki
