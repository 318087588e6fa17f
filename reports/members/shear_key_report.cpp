/*
 * Writes the shear key chapter: one section with the key's input data and formulas, then one
 * section of results for each stability case. PrintShearKey drives it, first gathering design and
 * results into plain report data and then printing from that data alone, so the printing functions
 * do no design calculation. Each case takes one of two paths by its support: the full reactions,
 * sliding check and root section, or a reason followed by checks marked as failed.
 */
#include "reports/members/shear_key_report.h"

#include "core/checked.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "print/template_lines/members.h"

namespace basResOutTokki {
namespace {

using chapter_frame::kFailedWord;
using chapter_frame::Section;

void PrintKeyData(chapter_frame::ReportRun& run, const ShearKeyReportData& data) {
  namespace tl = template_lines::shear_key_data;
  Section s(run, tl::kSection);
  s.Verbatim(tl::kChapterTitle);
  s.Blank(2);
  s.Verbatim(tl::kHeading);
  s.Blank(2);
  // The rows print in the order listed here, so moving a row moves its line in the report.
  const struct {
    long line;
    double value;
  } dimensions[] = {{tl::kPosition, data.X}, {tl::kWidth, data.B},
                    {tl::kHeight, data.H},   {tl::kFrictionAngle, data.Fai},
                    {tl::kCohesion, data.C}, {tl::kBaseFriction, data.Myu}};
  for (const auto& d : dimensions) {
    s.Filled(d.line, {d.value});
    // One blank line parts the rows and two end the block. The end is recognised by the line
    // kBaseFriction, not by position, so a row added after it would need this test changed.
    s.Blank(d.line != tl::kBaseFriction ? 1 : 2);
  }
  s.Verbatim(tl::kMethodHeading);
  s.Blank();
  for (long line : {tl::kSlidingMethod, tl::kResistanceFormula, tl::kSafetyFactorFormula}) {
    s.Verbatim(line);
  }
  s.Blank(2);
  s.Verbatim(tl::kSectionMethod);
  s.Blank();
  for (long line : {tl::kKeyForceFormula, tl::kMomentFormula, tl::kSectionShape}) s.Verbatim(line);
  s.Close();
}

// Fs = Hk / Ho ≥ Fa; without a force to resist the key is not needed and Fs stays 99.99.
void PrintSliding(Section& s, const ShearKeyCaseData& c) {
  namespace tl = template_lines::shear_key_results;
  s.Verbatim(tl::kSlidingHeading);
  s.Blank();
  if (c.HasForceToResist) {
    // Numerator, check and denominator build one fraction over three adjoining lines, so no blank
    // line may come between them. Fk is printed as calculated and not divided again here.
    s.Filled(tl::kSlidingNumerator, {c.Hk});
    s.FilledCheck(tl::kSlidingCheck, {c.Fk, c.Fka}, chapter_frame::kSafetyFactorCheck);
    s.Filled(tl::kSlidingDenominator, {c.Ho});
  } else {
    s.FilledCheck(tl::kSlidingWithoutForce, {c.Fk, c.Fka}, chapter_frame::kSafetyFactorCheck);
  }
}

// σ = ±Mt / Z and τ = Ht / A on the root section b = 1000 mm wide, h = the key width deep.
void PrintRootSection(Section& s, const ShearKeyCaseData& c) {
  namespace tl = template_lines::shear_key_results;
  const member_stress::StressCheck& st = c.Stress;
  s.Verbatim(tl::kSectionHeading);
  s.Blank();
  s.Filled(tl::kKeyForce, {c.Ht});
  s.Blank();
  s.Filled(tl::kMoment, {c.Mt});
  s.Blank();
  // Mt is printed a second time, now as the numerator over the section modulus, whose denominator
  // carries the depth. That depth uses the same decimals as the shear area further down, so both
  // show the same h: 450.5 appears as 450.5 in each.
  s.Filled(tl::kBendingNumerator, {c.Mt});
  s.Verbatim(tl::kBendingFormula);
  s.FilledToDecimals(tl::kBendingDenominator, {st.DepthMm}, {member_stress::DepthDecimals(st)});
  s.Blank();
  member_stress::PrintBendingChecks(s, {tl::kCompressionCheck, tl::kTensionCheck}, st);
  s.Blank();
  member_stress::PrintShearCheck(s, {tl::kShearNumerator, tl::kShearCheck, tl::kShearDenominator},
                                 c.Ht, st);
}

// A case without a ground reaction: why, then each check as one that cannot be made and fails.
void PrintNotComputed(Section& s, const ShearKeyCaseData& c) {
  namespace tl = template_lines::shear_key_results;
  // Called only when the support is not OnBase, so everything other than OffBase gets the uplift
  // reason. A further CaseSupport value would print that reason too unless it is handled here.
  s.Verbatim(c.Support == CaseSupport::OffBase ? tl::kOffBaseReason : tl::kUpliftReason);
  s.Blank(2);
  s.Verbatim(tl::kSlidingHeading);
  s.Blank();
  // The value list is empty and only the failed word is filled in, so no figure from the key's
  // calculation appears for such a case.
  s.Filled(tl::kSlidingNotComputed, {}, {kFailedWord});
  s.Blank(2);
  s.Verbatim(tl::kSectionHeading);
  s.Blank();
  for (long line : {tl::kCompressionNotComputed, tl::kTensionNotComputed, tl::kShearNotComputed}) {
    s.Filled(line, {}, {kFailedWord});
  }
}

void PrintCase(Section& s, const ShearKeyReportData& data, const ShearKeyCaseData& c) {
  namespace tl = template_lines::shear_key_results;
  chapter_frame::PrintCaseTitle(s, tl::kCaseTitle, c.Title, data.Cases.size());
  // This test must stay ahead of the reactions below: GatherCase copies the key's numbers whatever
  // the support, and this return is what keeps them off the page.
  if (c.Support != CaseSupport::OnBase) {
    PrintNotComputed(s, c);
    return;
  }
  const struct {
    long line;
    double value;
  } reactions[] = {{tl::kHorizontalForce, c.Ho}, {tl::kPressureQ1, c.Q1},
                   {tl::kPressureQ2, c.Q2},      {tl::kPressureQ3, c.Q3},
                   {tl::kPressureQ4, c.Q4},      {tl::kReactionWidth, c.Bd},
                   {tl::kLengthL1, c.L1}};
  for (const auto& r : reactions) {
    s.Filled(r.line, {r.value});
    s.Blank();
  }
  // L2 stands outside the table because two blank lines follow it, where each row above is
  // followed by one.
  s.Filled(tl::kLengthL2, {c.L2});
  s.Blank(2);
  PrintSliding(s, c);
  s.Blank(2);
  PrintRootSection(s, c);
}

void PrintCheckResult(chapter_frame::ReportRun& run, const ShearKeyReportData& data,
                      const ShearKeyCaseData& c) {
  Section s(run, template_lines::shear_key_results::kSection);
  // Each case on the page before when it fits there whole, else on a page of its own.
  const auto lines = [&] { PrintCase(s, data, c); };
  s.NewCasePage(s.LinesOf(lines));
  lines();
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
  // Kept as its own flag, so PrintSliding chooses its layout by it and need not compare Fk with
  // 99.99.
  c.HasForceToResist = key.HasForceToResist();
  c.Ht = key.Ht;
  c.Mt = key.Mt;
  c.Stress = member_stress::GatherStressCheck(key.Stress);
  return c;
}

ShearKeyReportData GatherShearKey(const InputDesign& design, const CalculationResults& results) {
  // Checks the count against the limit before the loop below uses it as an index into both result
  // arrays.
  chapter_frame::RequireCaseCount(results.gAnteiCount, kMaxStabilityCases);
  const CInpTokki& tokki = design.Tokki;
  ShearKeyReportData data;
  data.X = tokki.X;
  data.B = tokki.B;
  data.H = tokki.H;
  data.Fai = tokki.Fai;
  data.C = tokki.C;
  data.Myu = tokki.Myu;
  // The result arrays are read from index 1 and a case shares its index with its key result: a
  // count of 3 reads entries 1 to 3, which become Cases[0] to Cases[2].
  for (long i = 1; i <= results.gAnteiCount; ++i) {
    const clsAntei& stabilityCase = *checked::Present(results.gAntei[i]);
    data.Cases.push_back(GatherCase(stabilityCase, *checked::Present(results.gTokki[i])));
  }
  return data;
}

void WriteShearKey(chapter_frame::ReportRun& run, const ShearKeyReportData& data) {
  PrintKeyData(run, data);
  // Without cases the chapter consists of the key data alone.
  for (const ShearKeyCaseData& c : data.Cases) PrintCheckResult(run, data, c);
}

bool PrintShearKey(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    // Gathering happens inside the closure, so a failure there arises under RunWriter just as one
    // in printing does, and before any line of the key data is printed.
    const ShearKeyReportData data =
        GatherShearKey(*checked::Present(run.Design()), *checked::Present(run.Results()));
    WriteShearKey(run, data);
  });
}

}  // namespace basResOutTokki
