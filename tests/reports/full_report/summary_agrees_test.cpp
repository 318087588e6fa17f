// The summary and the chapters speak with one voice: for the realistic wall and 100 generated
// designs, read back as a reviewer reads them, every check of every case prints in the summary the
// value, relation, limit and verdict its chapter prints (a check its case cannot make says so in
// both), and every printed relation holds between its printed numbers with the verdict it states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/full_report/whole_report.h"
#include "tests/generated_designs.h"

using namespace whole_report;

namespace {

constexpr int kDesigns = 100;

// One printed check as a reader takes it from its line.
struct PrintedCheck {
  std::string Symbol;    // Fs, e, p1, p2, p (both edges), σc, σt, τ
  bool Computed = true;  // false: "算定できない" (or "定まらない") and its verdict
  double Value = 0;      // the value the relation compares (−σt, |τ|, |e| as the line states)
  std::string Relation;  // ≦ ≧ ＜ ＞
  double Limit = 0;
  std::string Word;  // OK / OUT
  std::string Line;

  bool operator==(const PrintedCheck& o) const {
    return Symbol == o.Symbol && Computed == o.Computed && Value == o.Value &&
           Relation == o.Relation && Limit == o.Limit && Word == o.Word;
  }
};

std::string Describe(const PrintedCheck& c) {
  if (!c.Computed) return c.Symbol + ": 算定できない " + c.Word;
  return c.Symbol + ": " + std::to_string(c.Value) + " " + c.Relation + " " +
         std::to_string(c.Limit) + " " + c.Word;
}

// The symbol of a check line, of a chapter or of the summary.
std::string SymbolOf(const std::string& line) {
  const auto has = [&](const char* s) { return line.find(s) != std::string::npos; };
  if (has("Fs") || has("滑動")) return "Fs";
  if (has("σc")) return "σc";
  if (has("σt")) return "σt";
  if (has("τ")) return "τ";
  if (has("p1")) return "p1";
  if (has("p2")) return "p2";
  if (has("地盤反力度は算定できない")) return "p";
  if (has("偏心量") || has("B/n") || has("|e|") || has("定まらない")) return "e";
  return "";
}

struct NumberAt {
  double Value;
  std::size_t At;
};

// The numbers of a line: a sign and digits standing alone (not "mm2", not "B/2").
std::vector<NumberAt> Numbers(const std::string& line) {
  static const std::regex number(R"((^|[\s=(（])(-?[0-9]+(\.[0-9]+)?)(?=[\s)）]|$))");
  std::vector<NumberAt> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back({std::stod((*it)[2].str()), static_cast<std::size_t>((*it).position(2))});
  }
  return out;
}

// A line that states a verdict: its check. nullopt for any other line.
std::optional<PrintedCheck> CheckOf(const std::string& text) {
  static const std::regex verdict(R"(\s(OK|OUT)\s*$)");
  std::smatch m;
  if (!std::regex_search(text, m, verdict)) return std::nullopt;
  PrintedCheck c;
  c.Line = text;
  c.Word = m[1];
  c.Symbol = SymbolOf(text);
  if (text.find("算定できない") != std::string::npos ||
      text.find("定まらない") != std::string::npos) {
    c.Computed = false;
    return c;
  }
  std::size_t mark = std::string::npos;
  for (const char* r : {"≦", "≧", "＜", "＞"}) {
    const std::size_t at = text.rfind(r);
    if (at != std::string::npos && (mark == std::string::npos || at > mark)) {
      mark = at;
      c.Relation = r;
    }
  }
  if (mark == std::string::npos) return c;  // a verdict without a relation: caught below
  const std::vector<NumberAt> numbers = Numbers(text);
  const auto before = std::find_if(numbers.rbegin(), numbers.rend(),
                                   [&](const NumberAt& n) { return n.At < mark; });
  // The limit: after the last "=" that follows the relation, else the first number after it.
  const std::size_t equals = text.rfind('=');
  const std::size_t from = equals != std::string::npos && equals > mark ? equals : mark;
  const auto after =
      std::find_if(numbers.begin(), numbers.end(), [&](const NumberAt& n) { return n.At > from; });
  if (before == numbers.rend() || after == numbers.end()) return c;
  c.Value = before->Value;
  c.Limit = after->Value;
  // What stands between the value and the relation says what is compared.
  const std::string between = text.substr(before->At, mark - before->At);
  if (between.find("－σt") != std::string::npos) c.Value = -c.Value;
  if (between.find("|τ|") != std::string::npos || between.find("|e|") != std::string::npos) {
    c.Value = std::fabs(c.Value);
  }
  return c;
}

// Whether a check's printed relation holds between its printed numbers and its verdict follows:
// ≦ and ≧ are met (OK), ＞ and ＜ are not (OUT); |e| ≧ B/2, a resultant off the base, fails.
bool Holds(const PrintedCheck& c) {
  if (!c.Computed) return c.Word == "OUT";
  if (c.Relation.empty()) return false;
  const bool relation = c.Relation == "≦"    ? c.Value <= c.Limit
                        : c.Relation == "≧"  ? c.Value >= c.Limit
                        : c.Relation == "＜" ? c.Value < c.Limit
                                             : c.Value > c.Limit;
  const bool offBase = c.Line.find("|e|") != std::string::npos && c.Relation == "≧";
  const bool meets = !offBase && (c.Relation == "≦" || c.Relation == "≧");
  return relation && meets == (c.Word == "OK");
}

using CaseChecks = std::vector<PrintedCheck>;

// The checks of a print file's lines (from `from` to `to`, lines counted through its pages), one
// group per case: a case begins at its first check, `first`.
std::vector<CaseChecks> Cases(const std::vector<std::string>& lines, const std::string& first) {
  std::vector<CaseChecks> cases;
  for (const std::string& line : lines) {
    const std::optional<PrintedCheck> c = CheckOf(line);
    if (!c) continue;
    if (c->Symbol == first || cases.empty()) cases.emplace_back();
    cases.back().push_back(*c);
  }
  return cases;
}

std::vector<std::string> Lines(const std::string& path) {
  basResOutPrn::PrintFileContent content;
  std::string reason;
  EXPECT_TRUE(basResOutPrn::ReadPrintFile(path, content, reason)) << reason;
  std::vector<std::string> lines;
  for (const auto& page : content.Pages) {
    for (const auto& line : page.Lines) lines.push_back(line.Text);
  }
  return lines;
}

// The summary's lines by table: the stability table and those of the shear key, the stem and the
// toe slab, each after its heading.
std::map<Chapter, std::vector<std::string>> SummaryTables(const std::vector<std::string>& lines) {
  const std::pair<const char*, Chapter> headings[] = {{"安定計算", Chapter::Stability},
                                                      {"突起の照査", Chapter::ShearKey},
                                                      {"たて壁の設計", Chapter::Stem},
                                                      {"つま先版の設計", Chapter::ToeSlab}};
  std::map<Chapter, std::vector<std::string>> tables;
  std::optional<Chapter> table;
  for (const std::string& line : lines) {
    for (const auto& [heading, item] : headings) {
      if (line.find(heading) != std::string::npos && line.find("ケース") == std::string::npos &&
          !CheckOf(line)) {
        table = item;
      }
    }
    if (table) tables[*table].push_back(line);
  }
  return tables;
}

// Every check the chapter prints for a case is in the summary's row of that case, the same; the
// summary's other rows are the reactions at an edge a triangle does not print.
void ExpectSameChecks(const CaseChecks& chapter, const CaseChecks& summary,
                      const std::string& where) {
  std::map<std::string, PrintedCheck> rows;
  for (const PrintedCheck& c : summary) rows[c.Symbol] = c;
  std::map<std::string, bool> matched;
  for (const PrintedCheck& c : chapter) {
    if (c.Symbol == "p") {  // neither reaction could be computed
      for (const char* edge : {"p1", "p2"}) {
        EXPECT_TRUE(rows.count(edge) && !rows[edge].Computed && rows[edge].Word == c.Word)
            << where << ": " << edge << " in the summary, the chapter says\n"
            << c.Line;
        matched[edge] = true;
      }
      continue;
    }
    ASSERT_TRUE(rows.count(c.Symbol)) << where << ": no summary row for\n" << c.Line;
    EXPECT_TRUE(rows[c.Symbol] == c)
        << where << ":\nchapter " << Describe(c) << "\n  " << c.Line << "\nsummary "
        << Describe(rows[c.Symbol]) << "\n  " << rows[c.Symbol].Line;
    matched[c.Symbol] = true;
  }
  for (const auto& [symbol, row] : rows) {
    if (matched[symbol]) continue;
    EXPECT_TRUE(symbol == "p1" || symbol == "p2")
        << where << ": the summary's row is in no chapter line\n"
        << row.Line;
  }
}

struct Report {
  ByChapter<std::vector<std::string>> Chapters;
  std::vector<std::string> Summary;
};

Report Read(const InputDesign& design, const CalculationResults& results) {
  const WholeReport report = WriteWholeReport(design, results, "Kelvadoran.FMT", {});
  const SummaryReport summary = WriteSummary(design, results, "Kelvadoran.FMT", {});
  EXPECT_TRUE(report.FailedChapters.empty()) << report.FailedChaptersMessage();
  EXPECT_TRUE(summary.Written);
  Report r;
  for (Chapter item : kChapters) r.Chapters[item] = Lines(report.ChapterFiles[item]);
  r.Summary = Lines(summary.PrintFile);
  RemoveReportFiles(report.Files);
  RemoveReportFiles(summary.Files);
  return r;
}

}  // namespace

TEST(SummaryAgrees, ACheckLineIsReadAsAReviewerReadsIt) {
  const struct {
    const char* line;
    const char* symbol;
    double value, limit;
    const char* relation;
    bool holds;
  } cases[] = {
      {"  e =   0.275 m  ≦  B/n (n =   6.00) =   0.275 m   OK ", "e", 0.275, 0.275, "≦", true},
      {"  e =   0.275 m  ＞  B/n (n =   6.00) =   0.275 m   OUT", "e", 0.275, 0.275, "＞", false},
      {"  e =  -6.375 m  |e| ≧ B/2 =   0.905 m             OUT", "e", 6.375, 0.905, "≧", true},
      {"  σt =  -0.231 N/mm2 （引張を負）  －σt ＞ σta =   0.230 N/mm2   OUT", "σt", 0.231, 0.23,
       "＞", true},
      {"    τ = ── = ─────── =  -0.024 N/mm2  |τ| ≦ τa =   0.330 N/mm2   OK ", "τ", 0.024, 0.33,
       "≦", true},
      {"  常時         滑動の安全率 Fs                 1.09 ＜     1.50      0.73  OUT", "Fs", 1.09,
       1.5, "＜", true},
      {"               偏心量 |e| (m) 合力が底面外    6.375 ≧    0.905      0.00  OUT", "e", 6.375,
       0.905, "≧", true},
      {"               地盤反力度 p2 (kN/m2)       200.00 ≦   150.00      0.75  OK ", "p2", 200,
       150, "≦", false},
  };
  for (const auto& c : cases) {
    const std::optional<PrintedCheck> check = CheckOf(c.line);
    ASSERT_TRUE(check) << c.line;
    EXPECT_EQ(check->Symbol, c.symbol) << c.line;
    EXPECT_DOUBLE_EQ(check->Value, c.value) << c.line;
    EXPECT_DOUBLE_EQ(check->Limit, c.limit) << c.line;
    EXPECT_EQ(check->Relation, c.relation) << c.line;
    EXPECT_EQ(Holds(*check), c.holds) << c.line;
  }
  const std::optional<PrintedCheck> none =
      CheckOf("    σc : 算定できない                            OUT");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Symbol, "σc");
  EXPECT_FALSE(none->Computed);
  EXPECT_EQ(CheckOf("  ΣV が 0 以下のため（浮き上がり），地盤反力度は算定できない。   OUT")->Symbol,
            "p");
}

TEST(SummaryAgrees, EveryCheckOfEveryCaseIsTheSameInTheSummaryAsInItsChapterAndHolds) {
  std::vector<std::pair<std::string, InputDesign>> designs{
      {"realistic wall", RealisticLeaningWall()}};
  for (const GeneratedDesign& g : GeneratedDesigns(kDesigns))
    designs.emplace_back(g.Name, g.Design);
  std::size_t compared = 0, notComputed = 0, offBase = 0, calculated = 0;
  for (const auto& [name, design] : designs) {
    CalculationResults results;
    std::string reason;
    if (!basCalcMain::RunCalculation(design, results, reason)) continue;
    ++calculated;
    const Report r = Read(design, results);
    const std::map<Chapter, std::vector<std::string>> tables = SummaryTables(r.Summary);
    const std::pair<Chapter, const char*> sections[] = {{Chapter::Stability, "Fs"},
                                                        {Chapter::ShearKey, "Fs"},
                                                        {Chapter::Stem, "σc"},
                                                        {Chapter::ToeSlab, "σc"}};
    for (const auto& [item, first] : sections) {
      // The stem chapter is written above no footing too, but neither printed nor summarised.
      if (!ChapterOffered(item, design)) continue;
      const std::string where = name + ", " + ChapterName(item);
      const std::vector<CaseChecks> chapter = Cases(r.Chapters[item], first);
      const auto table = tables.find(item);
      const std::vector<CaseChecks> summary =
          table == tables.end() ? std::vector<CaseChecks>{} : Cases(table->second, first);
      ASSERT_EQ(chapter.size(), summary.size()) << where << ": cases in the chapter and summary";
      for (std::size_t k = 0; k < chapter.size(); ++k) {
        ExpectSameChecks(chapter[k], summary[k], where + ", case " + std::to_string(k + 1));
        for (const PrintedCheck& c : chapter[k]) {
          ++compared;
          notComputed += !c.Computed;
          offBase += c.Line.find("|e| ≧ B/2") != std::string::npos;
        }
      }
    }
    // No printed relation is false, in any chapter or the summary.
    std::vector<std::vector<std::string>> files(r.Chapters.begin(), r.Chapters.end());
    files.push_back(r.Summary);
    for (const auto& lines : files) {
      for (const std::string& line : lines) {
        const std::optional<PrintedCheck> c = CheckOf(line);
        if (!c) continue;
        EXPECT_TRUE(Holds(*c)) << name << ": the printed relation does not hold:\n" << line;
      }
    }
  }
  // The comparison must have met every kind of check: computed, not computed, off the base.
  EXPECT_GE(calculated, 90u);
  EXPECT_GT(compared, 1400u);
  EXPECT_GT(notComputed, 20u);
  EXPECT_GT(offBase, 5u);
  std::printf("%zu checks of %zu designs compared, %zu not computed, %zu off the base\n", compared,
              calculated, notComputed, offBase);
}
