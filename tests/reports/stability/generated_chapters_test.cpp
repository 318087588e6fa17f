// The stability chapter of the realistic wall and of every generated design (its weights, residual
// water, buoyancy and stability checks), written in the chapter's order and read back as the
// viewer reads it: every writer succeeds, no number
// overflows its field into "*", no line of a table runs past its rules, and no page holds more
// lines than its page length.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design/calculation_results.h"
#include "earth_pressure/wedge_setup.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/stability/buoyancy_report.h"
#include "reports/stability/stability_report.h"
#include "reports/stability/water_report.h"
#include "reports/stability/weight_report.h"
#include "tests/generated_designs.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

// The figures are drawn and checked by the figure tests; here each figure line names none.
std::string NoFigure(basResOutPrn::ReportRun&, long, double, double) { return ""; }
std::string NoStateFigure(basResOutPrn::ReportRun&, wedge_setup::Frame, long, double, double) {
  return "";
}

// The column after the last character of a line that is not a blank, from column 0.
std::size_t EndColumn(const basResOutPrn::PrintFileLine& line) {
  std::size_t column = 0, end = 0;
  std::size_t byte = 0;
  for (unsigned char width : line.CharColumns) {
    const std::size_t next = basResOutPrn::Utf8CharBytes(line.Text, byte);
    column += width;
    if (line.Text.compare(byte, next, " ") != 0) end = column;
    byte += next;
  }
  return end;
}

// A table's rule: a line of "─" alone after its indentation; its first column and its end.
bool RuleSpan(const basResOutPrn::PrintFileLine& line, std::pair<std::size_t, std::size_t>& span) {
  const std::size_t start = line.Text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  static const std::string kRule = "─";
  for (std::size_t i = start; i < line.Text.size(); i += kRule.size()) {
    if (line.Text.compare(i, kRule.size(), kRule) != 0) return false;
  }
  span = {start, EndColumn(line)};
  return true;
}

// What is wrong with the pages of a chapter, one sentence each.
std::vector<std::string> PageFaults(const basResOutPrn::PrintFileContent& content,
                                    std::size_t linesPerPage) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p < content.Pages.size(); ++p) {
    const auto& lines = content.Pages[p].Lines;
    const std::string page = "page " + std::to_string(p + 1);
    if (lines.size() > linesPerPage) {
      faults.push_back(page + " holds " + std::to_string(lines.size()) + " lines");
    }
    // A table runs from its first rule to its last rule of the same place and width.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<std::size_t, std::size_t>> tables;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].Text.find("**") != std::string::npos) {
        faults.push_back(page + ": a field overflowed: " + lines[i].Text);
      }
      std::pair<std::size_t, std::size_t> span;
      if (!RuleSpan(lines[i], span)) continue;
      const auto [table, added] = tables.try_emplace(span, i, i);
      if (!added) table->second.second = i;
    }
    for (const auto& [rule, rows] : tables) {
      for (std::size_t i = rows.first; i <= rows.second; ++i) {
        if (EndColumn(lines[i]) > rule.second) {
          faults.push_back(page + ": past its table's rules: " + lines[i].Text);
        }
      }
    }
  }
  return faults;
}

class GeneratedChaptersTest : public CalculatedChapterTest {
 protected:
  // Calculates the design and writes its stability chapter: the weights, the residual water, the
  // buoyancy and the stability checks, in the chapter's order; true when every writer succeeded.
  bool WriteStabilityChapter(const InputDesign& design) {
    EXPECT_TRUE(Calculate(design)) << reason_;
    EmptyPrintFile();
    const bool weights = basResOutAntWeight::PrintStabilityWeights(run, NoFigure);
    return weights &&
           basResOutAntWp::PrintWaterPressure(run, wedge_setup::Frame::Stability, NoStateFigure) &&
           basResOutAntUp::PrintBuoyancy(run, NoFigure) && basResOutAntAntei::PrintStability(run);
  }
};

}  // namespace

TEST_F(GeneratedChaptersTest, EveryDesignsChapterReadsBackWithinItsFieldsTablesAndPages) {
  std::vector<GeneratedDesign> designs = GeneratedDesigns(40);
  designs.push_back({"the realistic wall", RealisticLeaningWall()});
  for (const GeneratedDesign& g : designs) {
    SCOPED_TRACE(g.Name);
    // A design refused for an earth pressure without a finite thrust has no chapter.
    if (!Calculate(g.Design) && RefusedForUnboundedThrust(reason_)) continue;
    EXPECT_TRUE(WriteStabilityChapter(g.Design));
    const basResOutPrn::PrintFileContent content = basResOutPrn::ParsePrintFile(Bytes());
    EXPECT_TRUE(content.Problems.empty());
    EXPECT_FALSE(content.Pages.empty());
    for (const std::string& fault : PageFaults(content, chapter_frame::kLinesPerPage)) {
      ADD_FAILURE() << fault;
    }
  }
}
