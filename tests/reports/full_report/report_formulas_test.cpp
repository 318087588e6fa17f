// The whole report and the summary, read back as an engineer checks them: for the realistic wall
// and a few dozen generated designs every printed substitution evaluates to its printed result
// within what the rounding of the printed operands allows, every verdict follows from the
// relation printed beside it, and no line with a formula is left unread.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "print/print_file_reader.h"
#include "reports/full_report/whole_report.h"
#include "tests/design/realistic_wall.h"
#include "tests/generated_designs.h"
#include "tests/reports/full_report/printed_formulas.h"

using namespace whole_report;
using printed_formulas::Audit;

namespace {

const char* const kTemplate = "Kelvadoran.FMT";  // beside the test executable

struct NamedDesign {
  std::string Name;
  InputDesign Design;
};

// The realistic wall and the generated designs, each of every feature the report prints.
std::vector<NamedDesign> Designs() {
  std::vector<NamedDesign> designs{{"realistic wall", RealisticLeaningWall()}};
  for (const GeneratedDesign& g : GeneratedDesigns(40)) designs.push_back({g.Name, g.Design});
  return designs;
}

struct PrintedChapter {
  std::string Name;
  Audit Found;
};

// Every chapter of the whole report and the summary, read back.
std::vector<PrintedChapter> ReadReport(const InputDesign& design,
                                       const CalculationResults& results) {
  std::vector<PrintedChapter> chapters;
  const WholeReport report = WriteWholeReport(design, results, kTemplate, {});
  const SummaryReport summary = WriteSummary(design, results, kTemplate, {});
  EXPECT_TRUE(report.FailedChapters.empty()) << report.FailedChaptersMessage();
  EXPECT_TRUE(summary.Written);
  const auto read = [&](const std::string& file, int item) {
    basResOutPrn::PrintFileContent content;
    std::string reason;
    EXPECT_TRUE(basResOutPrn::ReadPrintFile(file, content, reason)) << reason;
    chapters.push_back({ChapterName(item), printed_formulas::AuditPrintFile(content)});
  };
  for (int item = 0; item < kChapterCount; ++item) read(report.ChapterFiles[item], item);
  read(summary.PrintFile, kSummary);
  RemoveReportFiles(report.Files);
  RemoveReportFiles(summary.Files);
  return chapters;
}

}  // namespace

TEST(ReportFormulas, EveryPrintedFormulaComputesWithinTheRoundingOfItsPrintedOperands) {
  std::size_t formulas = 0, exact = 0, verdicts = 0, designs = 0;
  std::map<std::string, std::size_t> byChapter;
  for (const NamedDesign& d : Designs()) {
    CalculationResults results;
    std::string reason;
    if (!basCalcMain::RunCalculation(d.Design, results, reason)) continue;
    ++designs;
    for (const PrintedChapter& c : ReadReport(d.Design, results)) {
      const std::string where = d.Name + ", " + c.Name;
      for (const auto& f : c.Found.Formulas) {
        ++formulas;
        ++byChapter[c.Name];
        if (f.Computes) ++exact;
        EXPECT_TRUE(f.Explained) << where << ", page " << f.Page << ":\n"
                                 << f.Text << "\nprints " << f.Printed << ", its operands give "
                                 << f.Computed << " (" << f.Lowest << " … " << f.Highest
                                 << " within their rounding)";
      }
      for (const auto& v : c.Found.Verdicts) {
        ++verdicts;
        EXPECT_TRUE(v.Holds) << where << ", page " << v.Page
                             << ": the verdict does not follow from the printed relation:\n"
                             << v.Text;
      }
      for (const auto& u : c.Found.Unread) {
        ADD_FAILURE() << where << ", page " << u.Page << ": a formula the check cannot read ("
                      << u.Why << "):\n"
                      << u.Text;
      }
    }
  }
  // The check must have read the report, not passed it over: every chapter with formulas is read
  // (the design conditions, stability, shear key, stem and toe slab).
  EXPECT_GE(designs, 30u);
  EXPECT_GT(formulas, 3000u);
  EXPECT_GT(verdicts, 1000u);
  for (int item : {kDesignConditions, kStability, kShearKey, kStem, kToeSlab}) {
    EXPECT_GT(byChapter[ChapterName(item)], 20u) << ChapterName(item);
  }
  std::printf(
      "%zu formulas of %zu designs: %zu compute exactly from the printed operands, the "
      "others within their rounding; %zu verdicts\n",
      formulas, designs, exact, verdicts);
}
