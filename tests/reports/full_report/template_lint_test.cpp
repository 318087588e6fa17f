// The shipped report template against what the writers print: the whole report and the summary of
// the realistic wall (and of a few walls wrong in one thing, for the paths no generated design
// takes), of generated designs (every feature) and of the earth-pressure designs (every backfill
// the wedges meet) are written with an observer that lints every template line as it is printed.
// Every section printed is in the template; every line printed is defined in its section; a line
// printed as it stands holds no field (a stray "#", "&" or "!" in its wording shows here); every
// field of a filled line reads a slot its section has set, and every value and text a writer gives
// a line is read by one of its fields; every line as printed keeps the line width and stays within
// the rules of the table it is printed in. Of the template as it stands: no section stands twice,
// every section and every line is printed by some design (or listed, with why), every line uses
// only the pictures of the template's conventions and keeps the width, and no line of a table is
// wider than its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp932.h"
#include "core/input_file.h"
#include "core/input_model.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"
#include "fixtures/realistic_wall.h"
#include "print/report_run.h"
#include "print/report_template.h"
#include "print/template_file.h"
#include "print/template_line_observer.h"
#include "reports/full_report/whole_report.h"
#include "tests/earth_pressure_designs.h"
#include "tests/generated_designs.h"

using namespace basResOutPrn;

namespace {

const char* const kFmtFile = "Kelvadoran.FMT";  // beside the test executable, as beside the program

// The width a template line may take, in CP932 bytes (the template's own convention), and the one
// exception it makes: the lines of a table of eleven columns, whose rules are that wide.
constexpr std::size_t kLineWidth = 86;
constexpr std::size_t kElevenColumnLineWidth = 88;

// The pictures of the template's conventions: forces and moments, lengths, volumes, and factors
// (unit weights and stresses too); intensities share the force picture; the weights and forces of
// trial wedges; earth-pressure coefficients; numbers of layers, slices and table rows; section
// sizes in mm; allowable stresses take the length picture (their inputs have 3 decimals); ground
// reactions, which grow without bound as the resultant nears an edge of the base.
const std::set<std::string> kPictures = {"####0.00", "##0.000",    "###0.000",
                                         "##0.00",   "######0.00", "##0.0000",
                                         "#0",       "####0",      "#####0.00"};

// Lines that print wider than the template's width, known: the most they may take, and why. The
// page holds the eleven-column row, so they still fit on it.
struct WiderLine {
  const char* Section;
  long Index;
  std::size_t Most;
};
const WiderLine kLinesPrintedWider[] = {
    // K = Ka･cos(δ＋α): Ka printed to the decimals that give K as stored, and a negative α (a back
    // face leaning over the heel) in parentheses, take two bytes past the width.
    {"安定計算_試行くさび_土圧分布", 12, kElevenColumnLineWidth},
};

// Sections no design of the lint reaches, each with the reason (none today: the designs reach every
// section); every other section must be printed by one of them.
const std::map<std::string, std::string> kSectionsNoDesignPrints = {};

// Lines no design of the lint prints, with the fields their writer fills (checked against the
// template here, as the designs check every other line as printed); every other line of the
// template must be printed by one of them.
struct UnprintedLine {
  const char* Section;
  long Index;
  std::size_t NumericFields;
  std::size_t TextFields;
};
const UnprintedLine kLinesNoDesignPrints[] = {
    // A case with ΣV ≤ 0 (uplift): no valid wall weighs less than the water lifts it by.
    {"安定計算_滑動照査(1)", 5, 0, 1},
    {"安定計算_滑動照査(2)", 8, 0, 1},
    {"安定計算_転倒照査", 10, 0, 1},
    {"安定計算_地盤反力度", 21, 0, 1},
    {"突起_照査結果", 27, 0, 0},
    {"つま先版_設計断面力", 19, 0, 0},
    {"結果一覧_安定計算", 15, 0, 2},
    {"結果一覧_安定計算", 16, 0, 2},
    // A part of the passive pressure of one intensity throughout: σv grows with depth in every
    // layer.
    {"受働抵抗_水平力", 8, 3, 1},
    // No writer prints it: the seismic earth pressure by the normal formula is said by line 19.
    {"設計条件_適用土圧公式", 20, 0, 0},
};

// A table of a section: from its first rule to its last.
struct TableSpan {
  std::size_t Width = 0;  // the rules' width, CP932 bytes
  long First = 0;
  long Last = 0;
};

// One section of the template file as it stands: its defined lines by index, in index order.
struct TemplateSection {
  std::string Key;
  std::map<long, std::string> Lines;       // index → text (UTF-8)
  std::map<long, std::string> LinesCp932;  // index → text (CP932 bytes)
  std::map<long, TableSpan> Spans;   // index of each rule → its first and last rule of that width
  std::map<long, TableSpan> Tables;  // index of each rule → the one table it rules
};

// A table's rule: a line of "─" alone (blanks before it allowed).
bool IsRule(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  static const std::string kRule = "─";
  for (std::size_t i = start; i < text.size(); i += kRule.size()) {
    if (text.compare(i, kRule.size(), kRule) != 0) return false;
  }
  return true;
}

// The rules of a section by width, in index order.
std::map<std::size_t, std::vector<long>> RulesByWidth(const TemplateSection& section) {
  std::map<std::size_t, std::vector<long>> rules;
  for (const auto& [index, text] : section.Lines) {
    if (IsRule(text)) rules[section.LinesCp932.at(index).size()].push_back(index);
  }
  return rules;
}

// Each rule's span: from the first to the last rule of its width in the section.
std::map<long, TableSpan> SpansOf(const TemplateSection& section) {
  std::map<long, TableSpan> spans;
  for (const auto& [width, rules] : RulesByWidth(section)) {
    for (long rule : rules) spans[rule] = {width, rules.front(), rules.back()};
  }
  return spans;
}

// Each rule's table. A table has three rules (above and below its header, below its rows), or
// four when its totals row has a rule of its own; six rules of one width are two tables of three
// (the section prints one table or the other, or both with text between them). Other counts are
// reported by the template test.
std::map<long, TableSpan> TablesOf(const TemplateSection& section) {
  std::map<long, TableSpan> tables;
  for (const auto& [width, rules] : RulesByWidth(section)) {
    const std::size_t perTable = rules.size() == 6 ? 3 : rules.size();
    for (std::size_t k = 0; k < rules.size(); ++k) {
      const std::size_t first = k - k % perTable;
      tables[rules[k]] = {width, rules[first], rules[first + perTable - 1]};
    }
  }
  return tables;
}

// Every section of the template, in file order: a section opens at a line that is no comment
// ("'"), not blank and not "End", outside a section, and runs to its "End".
const std::vector<TemplateSection>& Sections() {
  static const std::vector<TemplateSection> sections = [] {
    ReportRun run;
    const auto file = ReadTemplateFile(kFmtFile);
    std::vector<TemplateSection> read;
    bool inside = false;
    for (const std::string_view view : file->Lines) {
      const std::string line(view);
      if (inside) {
        inside = line != "End";
        continue;
      }
      if (line.empty() || line[0] == '\'' || line == "End") continue;
      inside = true;
      TemplateSection section{line, {}, {}, {}, {}};
      TemplateLevels levels{};
      TemplateTexts textsCp932{};
      levels.fill(-1);
      LoadTemplateCp932(run, kFmtFile, line, levels, textsCp932);
      for (long i = 1; i <= kMaxTemplateLines; ++i) {
        if (levels[i] < 0) continue;
        section.Lines[i] = cp932::Decode(textsCp932[i]);
        section.LinesCp932[i] = textsCp932[i];
      }
      section.Spans = SpansOf(section);
      section.Tables = TablesOf(section);
      read.push_back(std::move(section));
    }
    return read;
  }();
  return sections;
}

// The widest a line may be: the template's width, or the eleven-column table's for a line inside
// (or ruling) that table.
std::size_t WidthAllowed(std::size_t tableWidth) {
  return tableWidth == kElevenColumnLineWidth ? kElevenColumnLineWidth : kLineWidth;
}

// Lints every template line the writers print as they print it: each fault once, with the first
// design that showed it.
class PrintedLineLint final : public TemplateLineObserver {
 public:
  PrintedLineLint() {
    for (const TemplateSection& section : Sections()) sections_.try_emplace(section.Key, &section);
  }

  void StartDesign(const std::string& name) { design_ = name; }

  void SectionOpened(std::string_view key) override {
    const std::string k(key);
    printed_.insert(k);
    openTable_.erase(k);
    if (!sections_.contains(k)) Fault("section " + k + " is printed but not in the template");
  }

  void LinePrinted(const PrintedTemplateLine& line) override {
    ++lines_;
    const std::string key(line.Section);
    const auto section = sections_.find(key);
    if (section == sections_.end()) return;  // told when it was opened
    const std::string where = key + " line " + std::to_string(line.Index);
    const auto text = section->second->LinesCp932.find(line.Index);
    if (text == section->second->LinesCp932.end()) {
      Fault(where + " is printed but not defined in its section");
      return;
    }
    printedLines_.emplace(key, line.Index);
    const std::string utf8 = section->second->Lines.at(line.Index);
    const std::size_t numeric = FindNumericFields(text->second).size();
    const std::size_t textual = FindTextFields(text->second).size();
    if (line.Printing == TemplateLinePrinting::Verbatim) {
      if (numeric + textual > 0) {
        Fault(where + " is printed as it stands but holds " + std::to_string(numeric) +
              " numeric and " + std::to_string(textual) + " text fields: " + utf8);
      }
    } else {
      CheckSlots(where, line, numeric, textual, utf8);
    }
    CheckWidth(where, key, *section->second, line);
  }

  // Faults by what they say, with the line and the design that showed each first.
  const std::map<std::string, std::string>& Faults() const { return faults_; }
  // The sections opened, and the template lines printed, over every design.
  const std::set<std::string>& PrintedSections() const { return printed_; }
  const std::set<std::pair<std::string, long>>& PrintedLines() const { return printedLines_; }
  long LinesPrinted() const { return lines_; }

 private:
  // A fault once: what it is, and where it was first seen (the design, and the line as printed).
  void Fault(const std::string& what, const std::string& printed = "") {
    faults_.try_emplace(what, (printed.empty() ? "" : printed + "; ") + design_);
  }

  // Every field of the filled line reads a slot set by it or an earlier line of its section, and
  // every value and text its writer gives it is read by a field.
  void CheckSlots(const std::string& where, const PrintedTemplateLine& line, std::size_t numeric,
                  std::size_t textual, const std::string& utf8) {
    for (std::size_t j = 1; j <= numeric; ++j) {
      if (!line.ValueSlotsSet.test(j)) {
        Fault(where + ": numeric field " + std::to_string(j) +
              " reads a value slot no line of its section has set: " + utf8);
      }
    }
    for (std::size_t j = 1; j <= textual; ++j) {
      if (!line.TextSlotsSet.test(j)) {
        Fault(where + ": text field " + std::to_string(j) +
              " reads a text slot no line of its section has set: " + utf8);
      }
    }
    if (line.ValuesGiven > numeric || line.TextsGiven > textual) {
      Fault(where + " is given " + std::to_string(line.ValuesGiven) + " values and " +
            std::to_string(line.TextsGiven) + " texts, but holds " + std::to_string(numeric) +
            " numeric and " + std::to_string(textual) + " text fields: " + utf8);
    }
  }

  // The line as printed keeps the width, and stays within the rules of the table it is printed in:
  // a table is open from a rule of it until its last rule is printed.
  void CheckWidth(const std::string& where, const std::string& key, const TemplateSection& section,
                  const PrintedTemplateLine& line) {
    const auto rule = section.Tables.find(line.Index);
    if (rule != section.Tables.end()) openTable_[key] = rule->second;
    const auto open = openTable_.find(key);
    const std::size_t tableWidth = open == openTable_.end() ? 0 : open->second.Width;
    const std::size_t width = line.TextCp932.size();
    const std::string printed = cp932::Decode(line.TextCp932);
    std::size_t allowed = WidthAllowed(tableWidth);
    for (const WiderLine& wider : kLinesPrintedWider) {
      if (key == wider.Section && line.Index == wider.Index) allowed = wider.Most;
    }
    if (width > allowed) {
      Fault(where + " as printed is wider than " + std::to_string(allowed) + " bytes", printed);
    }
    if (tableWidth > 0 && width > tableWidth) {
      Fault(where + " as printed runs past the rules of the table it is printed in (" +
                std::to_string(tableWidth) + " bytes)",
            printed);
    }
    if (rule != section.Tables.end() && line.Index == rule->second.Last) openTable_.erase(key);
  }

  std::map<std::string, const TemplateSection*> sections_;  // the first section of each key
  std::map<std::string, TableSpan> openTable_;              // by section key
  std::map<std::string, std::string> faults_;
  std::set<std::string> printed_;
  std::set<std::pair<std::string, long>> printedLines_;  // (section key, line index)
  std::string design_;
  long lines_ = 0;
};

// Writes the whole report and the summary of `design` through the lint; false when the design does
// not calculate.
bool LintReportsOf(const std::string& name, const InputDesign& design, PrintedLineLint& lint) {
  CalculationResults results;
  std::string reason;
  if (!basCalcMain::RunCalculation(design, results, reason)) return false;
  lint.StartDesign(name);
  const whole_report::WholeReport report =
      whole_report::WriteWholeReport(design, results, kFmtFile, {}, {}, &lint);
  EXPECT_EQ(report.FailedChaptersMessage(), "") << name;
  const whole_report::SummaryReport summary =
      whole_report::WriteSummary(design, results, kFmtFile, {}, &lint);
  EXPECT_TRUE(summary.Written) << name;
  whole_report::RemoveReportFiles(report.Files);
  whole_report::RemoveReportFiles(summary.Files);
  return true;
}

// Walls that take the paths no generated design takes, each the realistic wall (or a generated
// design) wrong in just that.
std::vector<GeneratedDesign> RarePathDesigns() {
  std::vector<GeneratedDesign> designs;
  // An entered distribution of one intensity from top to bottom: a rectangle row; of none: a
  // resultant of 0, without a lever arm.
  const struct {
    double p;  // kN/m2
    const char* name;
  } uniform[] = {{10, "the user distribution of 10 kN/m2 throughout"},
                 {0, "the user distribution of no pressure"}};
  for (const auto& u : uniform) {
    InputDesign d = RealisticWallWithUserDistribution();
    for (long state = 1; state <= 2; ++state) {
      for (auto& row : d.Sp[state].Pa) row->PU = row->PL = u.p;
    }
    designs.push_back({u.name, d});
  }
  // Water at one level in front and behind in the normal state: uplift as a rectangle, no residual
  // water in that state but in the seismic one; then no water at all in the normal state: no
  // buoyancy there.
  InputDesign water = RealisticLeaningWall();
  water.Keijyo.Hwf = water.Keijyo.Hwb = 0.5;
  water.Keijyo.Hwfe = 0.2;
  water.Keijyo.Hwbe = 1.5;
  designs.push_back({"the realistic wall with level water in the normal state", water});
  water.Keijyo.Hwf = water.Keijyo.Hwb = 0;
  designs.push_back({"the realistic wall without water in the normal state", water});
  // Passive resistance with the front water inside its zone: two layers, both parts' triangles.
  InputDesign passive = RealisticLeaningWall();
  passive.Jyoken.IsPp = 2;
  passive.Jyoken.D = 0.2;
  passive.Keijyo.Hwf = passive.Keijyo.Hwfe = 0.5;
  designs.push_back({"the realistic wall with passive resistance in two layers", passive});
  // No horizontal force in the normal state: an other load holds the earth pressure and the
  // water back at the base (no moment), so sliding and the key take Fs 99.99 by their rule.
  InputDesign still = RealisticLeaningWall();
  CalculationResults calculated;
  std::string reason;
  if (basCalcMain::RunCalculation(still, calculated, reason)) {
    clsInpSonota hold;
    hold.Name = "水平力なし";
    hold.Ph = -calculated.gAntei[1]->H;
    hold.Tekiyou = 0;
    still.Sonota.Gairyoku.Add(hold);
    designs.push_back({"the realistic wall without a horizontal force in the normal state", still});
  }
  // A seismic resultant off the base, with a shear key that then cannot be checked.
  GeneratedDesign offBase = GeneratedDesignAt(13);
  offBase.Name += " with a shear key";
  offBase.Design.Tokki = RealisticLeaningWall().Tokki;
  offBase.Design.Tokki.X = 0.1;
  designs.push_back(offBase);
  // Two wedges whose lower one took a reduced wall friction to stay on its base, and a governing
  // upper wedge that stands on the cut face by itself.
  GeneratedDesign lifted{"cut-face-lower-wedge-lifted.kvx", {}};
  long err = 0;
  EXPECT_TRUE(basIO::ReadInputFile(std::string(EARTH_PRESSURE_CASES) + "/" + lifted.Name,
                                   lifted.Design, err))
      << lifted.Name << ": " << err;
  designs.push_back(lifted);
  designs.push_back(UpperWedgeStandingOnACutFace());
  return designs;
}

// The lint over every design, run once for the tests below.
const PrintedLineLint& Linted() {
  static const PrintedLineLint lint = [] {
    PrintedLineLint l;
    int reports = 0;
    reports += LintReportsOf("the realistic wall", RealisticLeaningWall(), l);
    for (const GeneratedDesign& g : RarePathDesigns()) {
      EXPECT_TRUE(LintReportsOf(g.Name, g.Design, l)) << g.Name << " calculates";
    }
    reports += LintReportsOf("the wall with no load on its toe slab",
                             DesignWithNoLoadOnTheToeSlab().Design, l);
    for (int i = 0; i < 100; ++i) {
      const GeneratedDesign g = GeneratedDesignAt(i);
      reports += LintReportsOf(g.Name, g.Design, l);
    }
    for (int i = 0; i < 60; ++i) {
      const GeneratedDesign g = EarthPressureDesignAt(i);
      reports += LintReportsOf(g.Name, g.Design, l);
    }
    EXPECT_GT(reports, 100) << "most designs calculate and were reported";
    return l;
  }();
  return lint;
}

}  // namespace

TEST(ReportTemplate, EveryLineTheWritersPrintIsDefinedFilledFromSetSlotsAndKeepsItsWidth) {
  const PrintedLineLint& lint = Linted();
  EXPECT_GT(lint.LinesPrinted(), 50000) << "the writers' lines were seen";
  for (const auto& [fault, design] : lint.Faults()) ADD_FAILURE() << fault << " (" << design << ")";
}

TEST(ReportTemplate, EverySectionStandsOnceAndIsPrintedBySomeDesign) {
  const std::set<std::string>& printed = Linted().PrintedSections();
  std::set<std::string> seen;
  for (const TemplateSection& section : Sections()) {
    EXPECT_TRUE(seen.insert(section.Key).second)
        << "section " << section.Key << " stands twice in the template: the second is never read";
    const bool unreached = kSectionsNoDesignPrints.contains(section.Key);
    EXPECT_NE(printed.contains(section.Key), unreached)
        << "section " << section.Key
        << (unreached ? " is printed: take it off the list of sections no design prints"
                      : " is printed by no design: give a design that prints it, or remove it");
  }
  for (const auto& [key, why] : kSectionsNoDesignPrints) {
    EXPECT_TRUE(seen.contains(key)) << key << " is listed as never printed but not in the template";
  }
}

TEST(ReportTemplate, EveryLineIsPrintedBySomeDesignOrListedWithTheFieldsItsWriterFills) {
  const std::set<std::pair<std::string, long>>& printed = Linted().PrintedLines();
  std::set<std::pair<std::string, long>> listed;
  for (const UnprintedLine& line : kLinesNoDesignPrints) {
    listed.emplace(line.Section, line.Index);
    const std::string where = std::string(line.Section) + " line " + std::to_string(line.Index);
    EXPECT_FALSE(printed.contains({line.Section, line.Index}))
        << where << " is printed: take it off the list of lines no design prints";
    const auto section =
        std::find_if(Sections().begin(), Sections().end(),
                     [&](const TemplateSection& s) { return s.Key == line.Section; });
    ASSERT_NE(section, Sections().end()) << where;
    const auto text = section->LinesCp932.find(line.Index);
    ASSERT_NE(text, section->LinesCp932.end()) << where << " is not defined";
    EXPECT_EQ(FindNumericFields(text->second).size(), line.NumericFields) << where;
    EXPECT_EQ(FindTextFields(text->second).size(), line.TextFields) << where;
  }
  for (const TemplateSection& section : Sections()) {
    for (const auto& [index, text] : section.Lines) {
      EXPECT_TRUE(printed.contains({section.Key, index}) || listed.contains({section.Key, index}))
          << section.Key << " line " << index
          << " is printed by no design: give a design that prints it, list it, or remove it: "
          << text;
    }
  }
}

TEST(ReportTemplate, EveryLineKeepsToTheWidthAndThePicturesOfTheConventions) {
  for (const TemplateSection& section : Sections()) {
    for (const auto& [index, text] : section.Lines) {
      const std::string where = section.Key + " line " + std::to_string(index);
      // The eleven-column table's width for a line between (or on) the rules of such a table.
      std::size_t tableWidth = 0;
      for (const auto& [rule, table] : section.Spans) {
        if (table.First <= index && index <= table.Last)
          tableWidth = std::max(tableWidth, table.Width);
      }
      EXPECT_LE(section.LinesCp932.at(index).size(), WidthAllowed(tableWidth))
          << where << ": " << text;
      for (const TemplateField& f : FindNumericFields(section.LinesCp932.at(index))) {
        EXPECT_TRUE(kPictures.contains(f.Picture))
            << where << ": " << f.Picture << " is no picture of the template";
      }
    }
  }
}

TEST(ReportTemplate, EveryTableHasThreeOrFourRulesOrIsTwoOfThree) {
  // The lint takes a table from the count of its rules (TablesOf): a table of another shape needs a
  // rule of its own there.
  for (const TemplateSection& section : Sections()) {
    for (const auto& [width, rules] : RulesByWidth(section)) {
      EXPECT_TRUE(rules.size() == 3 || rules.size() == 4 || rules.size() == 6)
          << section.Key << ": " << rules.size() << " rules " << width << " bytes wide";
    }
  }
}

TEST(ReportTemplate, NoLineOfATableIsWiderThanItsRules) {
  // A table runs from its first rule to its last rule of the same width; every line between them
  // (headers, units, rows, separators, totals) stays within the rules. The lines a writer prints
  // inside a table from elsewhere in its section are linted as printed.
  for (const TemplateSection& section : Sections()) {
    for (const auto& [rule, table] : section.Spans) {
      for (auto line = section.LinesCp932.lower_bound(table.First);
           line != section.LinesCp932.end() && line->first <= table.Last; ++line) {
        EXPECT_LE(line->second.size(), table.Width)
            << section.Key << " line " << line->first << " runs past the rules of its table ("
            << table.Width << " bytes): " << section.Lines.at(line->first);
      }
    }
  }
}
