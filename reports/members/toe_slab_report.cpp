#include "reports/members/toe_slab_report.h"

#include <vector>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/stability_case.h"
#include "print/template_lines/members.h"

namespace basResOutMae {
namespace {

using chapter_frame::kFailedWord;
using chapter_frame::Section;

// The design loads over the wall outline; then, on the next page, the load on the slab as
// numbered blocks with the section forces, labelled as the figure beside the table labels them.
// A case without a ground reaction says why instead.
void PrintToeSectionForces(Section& s, const ToeSlabReportData& data, long caseNumber,
                           const ToeFigureEntry& designLoads, const ToeFigureEntry& loadBlocks) {
  namespace tl = template_lines::toe_slab_forces;
  const ToeCaseData& c = data.Cases[caseNumber - 1];
  chapter_frame::ReportRun& run = s.Run();
  // The case's title and heading stay with the figure.
  if (c.Support != CaseSupport::OnBase) {
    // No ground reaction: no design load, and no figure of one.
    s.KeptTogether([&] {
      chapter_frame::PrintCaseTitle(s, tl::kCaseTitle, c.Title, data.Cases.size());
      s.Verbatim(tl::kDesignLoadsHeading);
      s.Blank();
      s.Verbatim(c.Support == CaseSupport::OffBase ? tl::kOffBaseReason : tl::kUpliftReason);
    });
    return;
  }
  s.KeptTogether([&] {
    chapter_frame::PrintCaseTitle(s, tl::kCaseTitle, c.Title, data.Cases.size());
    s.Verbatim(tl::kDesignLoadsHeading);
    s.Blank(2);
    s.FigureRefLine(designLoads(run, caseNumber, 120, 200), 200);
  });
  s.NewPage();
  const std::string pageFile = loadBlocks(run, caseNumber, 80, 80);
  chapter_frame::PrintPressurePartsTable(s, c.Loads, tl::kTable,
                                         {0, [&] {
                                            s.Verbatim(tl::kSectionForcesHeading);
                                            s.Blank();
                                            s.FigureRefLine(pageFile, 80);
                                          }});
}

// σ = ±M/Z and τ = S/A on the section b = 1000 mm wide, h = the slab thickness deep.
void PrintToeStresses(Section& s, const ToeCaseData& c) {
  namespace tl = template_lines::toe_slab_stresses;
  const member_stress::StressCheck& st = c.Stress;
  if (c.Support != CaseSupport::OnBase) {
    // Checks that cannot be made, each failed.
    s.KeptTogether(
        [&] {
          s.Verbatim(tl::kBendingHeading);
          s.Blank();
          for (long line : {tl::kCompressionNotComputed, tl::kTensionNotComputed}) {
            s.Filled(line, {}, {kFailedWord});
          }
          s.Blank(2);
          s.Verbatim(tl::kShearHeading);
          s.Blank();
          s.Filled(tl::kShearNotComputed, {}, {kFailedWord});
        },
        2);
    return;
  }
  // Each check on one page with its verdicts.
  s.KeptTogether(
      [&] {
        s.Verbatim(tl::kBendingHeading);
        s.Blank();
        s.Verbatim(tl::kSectionNote);
        s.Blank();
        s.Filled(tl::kBendingNumerator, {c.Loads.M});
        s.Verbatim(tl::kBendingFormula);
        s.FilledToDecimals(tl::kBendingDenominator, {st.DepthMm},
                           {member_stress::DepthDecimals(st)});
        s.Blank();
        member_stress::PrintBendingChecks(s, {tl::kCompressionCheck, tl::kTensionCheck}, st);
      },
      2);
  s.KeptTogether(
      [&] {
        s.Verbatim(tl::kShearHeading);
        s.Blank();
        member_stress::PrintShearCheck(
            s, {tl::kShearNumerator, tl::kShearCheck, tl::kShearDenominator}, c.Loads.p, st);
      },
      2);
}

// A case in its two sections. The first opens the chapter; a later one starts a page of its own,
// but a case without a ground reaction, which prints no figure, follows what stands before it on
// that page when it fits there whole.
void PrintCase(chapter_frame::ReportRun& run, const ToeSlabReportData& data, long caseNumber,
               const ToeFigureEntry& designLoads, const ToeFigureEntry& loadBlocks) {
  const ToeCaseData& c = data.Cases[caseNumber - 1];
  Section forces(run, template_lines::toe_slab_forces::kSection);
  Section stresses(run, template_lines::toe_slab_stresses::kSection);
  const auto forceLines = [&] {
    PrintToeSectionForces(forces, data, caseNumber, designLoads, loadBlocks);
  };
  const auto stressLines = [&] { PrintToeStresses(stresses, c); };
  if (caseNumber == 1) {
    forces.Verbatim(template_lines::toe_slab_forces::kChapterTitle);
    forces.Blank();
  } else if (c.Support == CaseSupport::OnBase) {
    forces.NewPage();
  } else {
    forces.NewCasePage(forces.LinesOf(forceLines) + stresses.LinesOf(stressLines));
  }
  forceLines();
  forces.Close();
  stressLines();
  stresses.Close();
}

}  // namespace

ToeSlabReportData GatherToeSlab(const CalculationResults& results) {
  chapter_frame::RequireCaseCount(results.gAnteiCount, kMaxStabilityCases);
  ToeSlabReportData data;
  for (long i = 1; i <= results.gAnteiCount; ++i) {
    ToeCaseData c;
    const clsAntei& stabilityCase = *checked::Present(results.gAntei[i]);
    c.Title = stabilityCase.Title;
    c.Support = stabilityCase.Support();
    c.Loads = chapter_frame::GatherPressureParts(*checked::Present(results.gMaePressure[i]));
    c.Stress = member_stress::GatherStressCheck(*checked::Present(results.gMaeStress[i]));
    data.Cases.push_back(c);
  }
  std::vector<chapter_frame::PressurePartsData*> loads;
  for (ToeCaseData& c : data.Cases) loads.push_back(&c.Loads);
  chapter_frame::ShareColumnDecimals(loads);
  return data;
}

void WriteToeSlab(chapter_frame::ReportRun& run, const ToeSlabReportData& data,
                  const ToeFigureEntry& designLoads, const ToeFigureEntry& loadBlocks) {
  for (long n = 1; n <= static_cast<long>(data.Cases.size()); ++n) {
    PrintCase(run, data, n, designLoads, loadBlocks);
  }
}

bool PrintToeSlab(chapter_frame::ReportRun& run, const ToeFigureEntry& designLoads,
                  const ToeFigureEntry& loadBlocks) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    WriteToeSlab(run, GatherToeSlab(*checked::Present(run.Results())), designLoads, loadBlocks);
  });
}

}  // namespace basResOutMae
