// End to end: the whole report and the summary of 50 calculated generated designs (every
// earth-pressure method, with and without key, toe slab, water and kH) and of one whose toe slab
// carries nothing: written without a failed chapter or figure, read back whole (every page file and
// drawing), no field overflowed, no page longer than its page length, and every margin the summary
// prints is the calculation's.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/numbering_settings.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/print_file_reader.h"
#include "print/report_writer.h"
#include "reports/full_report/whole_report.h"
#include "tests/generated_designs.h"
#include "tests/print/figures/figure_rule.h"

using namespace whole_report;

namespace {

constexpr int kDesigns = 50;

// A value as the summary prints a margin: 2 decimals.
std::string Margin(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, end.ptr);
}

void AddStressMargins(std::vector<std::string>& m, const CStress& s) {
  for (double v : {s.Fsc, s.Fsct, s.Ftc}) m.push_back(Margin(v));
}

// The margins of every check the summary lists, in its order, from the calculation's objects.
std::vector<std::string> CalculatedMargins(const InputDesign& d, const CalculationResults& r) {
  std::vector<std::string> m;
  // The checks a case cannot make print no margin; an eccentricity off the base prints its 0.
  const auto onBase = [&](long i) { return r.gAntei[i]->Support() == CaseSupport::OnBase; };
  for (long i = 1; i <= r.gAnteiCount; ++i) {
    const clsAntei& a = *r.gAntei[i];
    if (a.Support() != CaseSupport::NoLoad) m.push_back(Margin(a.YudoFk));
    if (a.Support() == CaseSupport::OffBase) m.push_back(Margin(a.YudoFt));
    if (onBase(i)) {
      for (double v : {a.YudoFt, a.YudoP1, a.YudoP2}) m.push_back(Margin(v));
    }
  }
  if (HasShearKey(d.Tokki)) {
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (!onBase(i)) continue;
      m.push_back(Margin(r.gTokki[i]->YudoFk));
      AddStressMargins(m, r.gTokki[i]->Stress);
    }
  }
  if (StemChecksAreReported(d.Keijyo)) {
    for (long i = 1; i <= r.gTateCount; ++i) AddStressMargins(m, r.gTate[i]->Stress);
  }
  if (HasToeSlab(d.Keijyo)) {
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (onBase(i)) AddStressMargins(m, *r.gMaeStress[i]);
    }
  }
  return m;
}

// The margin of every check row of a summary: the third of the three numbers after the check's
// name (value, limit, margin), ending in the verdict.
std::vector<std::string> PrintedMargins(const basResOutPrn::PrintFileContent& summary) {
  static const std::regex row(
      R"((-?[0-9]+\.[0-9]+) +\S+ +(-?[0-9]+\.[0-9]+) +(-?[0-9]+\.[0-9]+) +(OK|OUT) *$)");
  std::vector<std::string> m;
  for (const auto& page : summary.Pages) {
    for (const auto& line : page.Lines) {
      std::smatch match;
      if (std::regex_search(line.Text, match, row)) m.push_back(match[3]);
    }
  }
  return m;
}

// Reads a print file back as the viewer does, with every page file and drawing it names; no
// field may have overflowed into "*", and every drawing lies on its page with no text over another
// text or a line.
void ExpectReadsBackWhole(const std::string& path) {
  basResOutPrn::PrintFileContent content;
  std::string reason;
  ASSERT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  EXPECT_TRUE(content.Problems.empty());
  for (const auto& page : content.Pages) {
    for (const auto& line : page.Lines) {
      if (line.Kind != basResOutPrn::PrintLineKind::Figure) {
        EXPECT_EQ(line.Text.find("**"), std::string::npos) << "a field overflowed: " << line.Text;
        continue;
      }
      basResOutPrnZ::PageFile pageFile;
      basResOutPrnZ::ReadFailure failure;
      ASSERT_TRUE(basResOutPrnZ::ReadPageFile(line.PageFile, pageFile, failure)) << failure.Reason;
      for (const auto& sub : pageFile.Figures) {
        basResOutPrnZ::FigureFile figure;
        EXPECT_TRUE(basResOutPrnZ::ReadFigureFile(sub.File, figure, failure)) << failure.Reason;
      }
      // Every figure as the report draws it keeps the figures' rule.
      const std::string what = "figure \"" + pageFile.Title + "\" of " + path;
      ExpectInsidePage(line.PageFile, what);
      ExpectNoTextOverlaps(line.PageFile, what);
      ExpectTextsClearOfLines(line.PageFile, what);
    }
  }
}

// The lines on each page of a print file as the viewer reads it back, a figure counting the lines
// its height covers.
std::vector<long> PageLengths(const std::string& path) {
  basResOutPrn::PrintFileContent content;
  std::string reason;
  EXPECT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  std::vector<long> lengths;
  for (const basResOutPrn::PrintFilePage& page : content.Pages) {
    long lines = 0;
    for (const auto& line : page.Lines) {
      if (line.Kind != basResOutPrn::PrintLineKind::Figure) {
        ++lines;
        continue;
      }
      basResOutPrnZ::PageFile pageFile;
      basResOutPrnZ::ReadFailure failure;
      EXPECT_TRUE(basResOutPrnZ::ReadPageFile(line.PageFile, pageFile, failure)) << failure.Reason;
      lines += basResOutPrn::FigureLines(pageFile.Height);
    }
    lengths.push_back(lines);
  }
  return lengths;
}

// No page of a chapter's print file holds more lines than its page length: the viewer then never
// continues a page on a second sheet.
void ExpectNoPageLongerThan(const std::string& path, long linesPerPage) {
  const std::vector<long> lengths = PageLengths(path);
  for (std::size_t p = 0; p < lengths.size(); ++p) {
    EXPECT_LE(lengths[p], linesPerPage) << "page " << p + 1 << " of " << path;
  }
}

// Width of a printed line in report columns, its trailing blanks left out.
long PrintedWidth(const basResOutPrn::PrintFileLine& line) {
  const std::size_t end = line.Text.find_last_not_of(' ');
  if (end == std::string::npos) return 0;
  long width = 0;
  std::size_t bytes = 0;
  for (std::size_t c = 0; c < line.CharColumns.size() && bytes <= end; ++c) {
    width += line.CharColumns[c];
    bytes += basResOutPrn::Utf8CharBytes(line.Text, bytes);
  }
  return width;
}

bool IsRuleLine(const std::string& text) {
  static const std::string kRule = "─";
  const std::size_t start = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ');
  if (start == std::string::npos) return false;
  for (std::size_t i = start; i <= end; i += kRule.size()) {
    if (text.compare(i, kRule.size(), kRule) != 0) return false;
  }
  return true;
}

// Every table as printed, whatever filled its lines (fields the writer widened, rows it printed in
// place of others): a table is a run of lines without a blank one, and every line between its
// first and its last rule of one width stays within that width.
void ExpectTablesWithinTheirRules(const std::string& path, const std::string& what) {
  basResOutPrn::PrintFileContent content;
  std::string reason;
  ASSERT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  for (const basResOutPrn::PrintFilePage& page : content.Pages) {
    std::vector<const basResOutPrn::PrintFileLine*> block;
    const auto check = [&] {
      std::map<long, std::pair<std::size_t, std::size_t>> rules;  // width → first and last rule
      for (std::size_t i = 0; i < block.size(); ++i) {
        if (!IsRuleLine(block[i]->Text)) continue;
        const auto [rule, added] = rules.try_emplace(PrintedWidth(*block[i]), i, i);
        if (!added) rule->second.second = i;
      }
      for (const auto& [width, span] : rules) {
        for (std::size_t i = span.first; i <= span.second; ++i) {
          EXPECT_LE(PrintedWidth(*block[i]), width)
              << what << ": a line runs past the rules of its table:\n"
              << block[i]->Text;
        }
      }
      block.clear();
    };
    for (const basResOutPrn::PrintFileLine& line : page.Lines) {
      if (line.Kind == basResOutPrn::PrintLineKind::Figure || PrintedWidth(line) == 0) {
        check();
      } else {
        block.push_back(&line);
      }
    }
    check();
  }
}

// No page of a chapter's print file but its last is less than a quarter full.
void ExpectNoPageNearlyEmpty(const std::string& path, long linesPerPage, const std::string& what) {
  const std::vector<long> lengths = PageLengths(path);
  for (std::size_t p = 0; p + 1 < lengths.size(); ++p) {
    EXPECT_GE(4 * lengths[p], linesPerPage)
        << what << ", page " << p + 1 << " of " << lengths.size() << ": " << lengths[p]
        << " lines of " << linesPerPage;
  }
}

// The viewer's text dump of a print file: what it shows, and its own count of what it could not
// read.
std::string ViewerDump(const std::string& path) {
  std::string out;
#ifdef PAXOLET_EXE
  const std::string command =
      "QT_QPA_PLATFORM=offscreen \"" PAXOLET_EXE "\" --dump \"" + path + "\" 2>/dev/null";
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
#else
  (void)path;
#endif
  return out;
}

// The decimals of each column of a kind of table in a chapter's print file, over every table of
// that kind: the rows of `columns` numbers (and no other) from a line holding `header` to the
// table's end (a line holding `last`, or its closing rule).
std::vector<std::set<int>> TableColumnDecimals(const std::string& path, const std::string& header,
                                               const std::string& last, std::size_t columns) {
  static const std::regex number(R"(-?[0-9]+\.([0-9]+))");
  basResOutPrn::PrintFileContent content;
  std::string reason;
  EXPECT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  std::vector<std::set<int>> decimals(columns);
  bool inTable = false;
  for (const auto& page : content.Pages) {
    for (const auto& line : page.Lines) {
      if (line.Text.find(header) != std::string::npos) inTable = true;
      if (!inTable) continue;
      std::vector<int> row;
      for (auto m = std::sregex_iterator(line.Text.begin(), line.Text.end(), number);
           m != std::sregex_iterator(); ++m) {
        row.push_back(static_cast<int>((*m)[1].length()));
      }
      if (row.size() == columns) {
        for (std::size_t c = 0; c < columns; ++c) decimals[c].insert(row[c]);
      }
      if (line.Text.find(last) != std::string::npos) inTable = false;
    }
  }
  return decimals;
}

// The earth-pressure coefficient K of each distribution table in a chapter's print file: as the
// table's layer rows print it ("… × K ＝") and as the line under the table gives it ("K = Ka･cos(…)
// = … = K（…）"), one pair a table.
std::vector<std::pair<std::vector<std::string>, std::string>> CoefficientPictures(
    const std::string& path) {
  static const std::regex row(R"(×\s*(-?[0-9]+\.[0-9]+)\s*＝\s*$)");
  static const std::regex result(R"(=\s*(-?[0-9]+\.[0-9]+)（水平方向の土圧係数）)");
  basResOutPrn::PrintFileContent content;
  std::string reason;
  EXPECT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  std::vector<std::pair<std::vector<std::string>, std::string>> tables;
  std::vector<std::string> rows;
  for (const auto& page : content.Pages) {
    for (const auto& line : page.Lines) {
      std::smatch m;
      if (std::regex_search(line.Text, m, row)) rows.push_back(m[1]);
      if (std::regex_search(line.Text, m, result)) {
        tables.emplace_back(rows, m[1]);
        rows.clear();
      }
    }
  }
  return tables;
}

}  // namespace

TEST(GeneratedReports, TheTablesOfAChaptersCasesPrintEachColumnWithOnePicture) {
  // The cases' tables stand side by side: a column one case needs to more decimals (the earth
  // pressure's vertical component enters the load table unrounded, a wedge's forces its trial
  // table) takes them in every case's table: the load tables of the stability cases and of the
  // stem's, the trial tables of the two load states (one row a trial: no cut slope behind the
  // heel, whose upper wedge may need decimals of its own).
  const struct {
    const char* header;
    const char* last;
    std::size_t columns;
  } kinds[] = {{"鉛直力 V", "合  計", 4}, {"土砂重量", "＊ : 最大", 8}};
  int tables[2] = {};
  int coefficients = 0;
  for (int i = 0; i < kDesigns; ++i) {
    const GeneratedDesign g = GeneratedDesignAt(i);
    CalculationResults r;
    std::string reason;
    if (!basCalcMain::RunCalculation(g.Design, r, reason)) continue;
    const WholeReport report = WriteWholeReport(g.Design, r, "Kelvadoran.FMT", {});
    for (Chapter item : {Chapter::Stability, Chapter::Stem}) {
      for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const std::vector<std::set<int>> columns = TableColumnDecimals(
            report.ChapterFiles[item], kinds[k].header, kinds[k].last, kinds[k].columns);
        for (std::size_t c = 0; c < columns.size(); ++c) {
          EXPECT_LE(columns[c].size(), 1u)
              << g.Name << ", " << ChapterName(item) << ", " << kinds[k].header << ": column "
              << c + 1 << " printed with " << columns[c].size() << " pictures";
        }
        tables[k] += !columns[0].empty();
      }
      // A distribution table's K column takes the other state's decimals only where its state's
      // line gives K with them: within a state, the table and the line print one K.
      for (const auto& [rows, line] : CoefficientPictures(report.ChapterFiles[item])) {
        ++coefficients;
        for (const std::string& k : rows) {
          EXPECT_EQ(k, line) << g.Name << ", " << ChapterName(item)
                             << ": the table's K and the line's K are printed differently";
        }
      }
    }
    RemoveReportFiles(report.Files);
  }
  EXPECT_GT(tables[0], 40) << "the load tables were read, not passed over";
  EXPECT_GT(tables[1], 20) << "the trial tables were read, not passed over";
  EXPECT_GT(coefficients, 20) << "the distribution tables were read, not passed over";
}

TEST(GeneratedReports, NoPageButAChaptersLastIsNearlyEmptyAndNoTableLineRunsPastItsRules) {
  // A hundred designs: every feature that writes a section, and every way two sections meet.
  long pages = 0;
  for (int i = 0; i < 2 * kDesigns; ++i) {
    const GeneratedDesign g = GeneratedDesignAt(i);
    CalculationResults r;
    std::string reason;
    if (!basCalcMain::RunCalculation(g.Design, r, reason)) continue;
    const WholeReport report = WriteWholeReport(g.Design, r, "Kelvadoran.FMT", {});
    for (Chapter item : kChapters) {
      const long linesPerPage = item == Chapter::DesignConditions ? 72 : 62;
      ExpectNoPageNearlyEmpty(report.ChapterFiles[item], linesPerPage,
                              g.Name + ", " + ChapterName(item));
      ExpectTablesWithinTheirRules(report.ChapterFiles[item], g.Name + ", " + ChapterName(item));
      pages += static_cast<long>(PageLengths(report.ChapterFiles[item]).size());
    }
    const SummaryReport summary = WriteSummary(g.Design, r, "Kelvadoran.FMT", {});
    ExpectNoPageNearlyEmpty(summary.PrintFile, 62, g.Name + ", " + ChapterName(Chapter::Summary));
    ExpectTablesWithinTheirRules(summary.PrintFile, g.Name + ", " + ChapterName(Chapter::Summary));
    RemoveReportFiles(report.Files);
    RemoveReportFiles(summary.Files);
  }
  EXPECT_GT(pages, 1500) << "the chapters were read, not passed over";
}

TEST(GeneratedReports, FiftyDesignsWriteWholeReadBackWholeAndPrintTheCalculatedMargins) {
  NumberingSettings numbering;
  numbering.Method = 2;
  numbering.Style = {1, 2, 3, 4};
  numbering.Margin = {0, 2, 4, 6};
  std::array<int, 5> features{};  // key, toe slab, seismic, user distribution, ten slices
  std::vector<GeneratedDesign> designs = GeneratedDesigns(kDesigns);
  designs.push_back(DesignWithNoLoadOnTheToeSlab());  // its toe-slab figures too
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const GeneratedDesign& g = designs[i];
    SCOPED_TRACE(g.Name);
    CalculationResults r;
    std::string reason;
    if (!basCalcMain::RunCalculation(g.Design, r, reason)) {
      // A design refused for an earth pressure without a finite thrust has no report.
      ASSERT_TRUE(RefusedForUnboundedThrust(reason)) << reason;
      continue;
    }
    features[0] += HasShearKey(g.Design.Tokki);
    features[1] += HasToeSlab(g.Design.Keijyo);
    features[2] += HasSeismicCases(g.Design.Jyoken);
    features[3] += SpMethodDispatch(g.Design.SpMethod) == EarthPressureMethod::UserDistribution;
    features[4] += SpMethodDispatch(g.Design.SpMethod) == EarthPressureMethod::TenSlices;

    const WholeReport report = WriteWholeReport(g.Design, r, "Kelvadoran.FMT", numbering);
    EXPECT_EQ(report.FailedChaptersMessage(), "");
    for (const auto& f : report.FigureFailures) {
      ADD_FAILURE() << "figure " << f.Figure.Name << " of chapter " << ChapterName(f.Chapter)
                    << " failed with " << f.Figure.Error;
    }
    ExpectReadsBackWhole(report.CombinedFile);
    for (Chapter item : kChapters) {
      ExpectNoPageLongerThan(report.ChapterFiles[item],
                             item == Chapter::DesignConditions ? 72 : 62);
    }

    const SummaryReport summary = WriteSummary(g.Design, r, "Kelvadoran.FMT", numbering);
    EXPECT_TRUE(summary.Written);
    ExpectReadsBackWhole(summary.PrintFile);
    basResOutPrn::PrintFileContent content;
    ASSERT_TRUE(basResOutPrn::ReadPrintFile(summary.PrintFile, content, reason));
    EXPECT_EQ(PrintedMargins(content), CalculatedMargins(g.Design, r));

#ifdef PAXOLET_EXE
    if (i % 10 == 0) {
      const std::string dump = ViewerDump(report.CombinedFile);
      EXPECT_NE(dump.find("pages: "), std::string::npos);
      EXPECT_NE(dump.find("problems: 0\n"), std::string::npos) << dump;
      EXPECT_EQ(dump.find("could not"), std::string::npos) << dump;
      // Every sheet numbered, the numbers running on through the chapters from 1.
      const std::size_t sheets = dump.find("sheets: ");
      ASSERT_NE(sheets, std::string::npos);
      const long count = std::stol(dump.substr(sheets + 8));
      EXPECT_GT(count, 10);
      std::size_t at = 0;
      for (long n = 1; n <= count; ++n) {
        at = dump.find("  page no.  | - " + std::to_string(n) + " -\n", at);
        ASSERT_NE(at, std::string::npos) << "page number " << n;
      }
    }
#endif
    RemoveReportFiles(report.Files);
    RemoveReportFiles(summary.Files);
  }
  for (int count : features) EXPECT_GE(count, 5) << "each feature in several designs";
}
