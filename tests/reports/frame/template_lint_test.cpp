// The shipped report template, section by section: every section is printed by a chapter that lists
// it; each line a writer prints is defined and holds exactly the numeric and text fields its writer
// fills (a line printed as it stands holds none, so a stray "#", "&" or "!" in its wording shows
// here); every line of every section uses only the pictures the template's conventions give and
// keeps to the line width; and no line of a table is wider than the table's rules.
#include "tests/reports/frame/template_lint.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "print/report_run.h"
#include "print/report_template.h"

using namespace basResOutPrn;

namespace {

const char* const kFmtFile = "Kelvadoran.FMT";  // beside the test executable, as beside the program

// The pictures of the template's conventions: forces and moments, lengths, volumes, and factors
// (unit weights and stresses too); intensities share the force picture; the weights and forces of
// trial wedges; earth-pressure coefficients; numbers of layers, slices and table rows; section
// sizes in mm; allowable stresses take the length picture (their inputs have 3 decimals); ground
// reactions, which grow without bound as the resultant nears an edge of the base.
const std::set<std::string> kPictures = {"####0.00", "##0.000",    "###0.000",
                                         "##0.00",   "######0.00", "##0.0000",
                                         "#0",       "####0",      "#####0.00"};

// Every chapter's printed lines.
const std::vector<PrintedSections (*)()> kChapterLines = {
    StabilityChapterLines, EarthPressureChapterLines, MemberChapterLines, DesignConditionLines,
    PassiveResistanceLines};

// One section of the template file as it stands: its defined lines by index, in index order.
struct TemplateSection {
  std::string Key;
  std::map<long, std::string> Lines;  // index → text (UTF-8)
};

// Every section of the template, in file order: a section opens at a line that is no comment
// ("'"), not blank and not "End", outside a section, and runs to its "End".
std::vector<TemplateSection> ReadSections() {
  ReportRun run;
  const auto file = ReadTemplateFile(kFmtFile);
  std::vector<TemplateSection> sections;
  bool inside = false;
  for (const std::string& line : file->Lines) {
    if (inside) {
      inside = line != "End";
      continue;
    }
    if (line.empty() || line[0] == '\'' || line == "End") continue;
    inside = true;
    TemplateSection section{line, {}};
    TemplateLevels levels{};
    TemplateTexts texts{};
    levels.fill(-1);
    LoadTemplate(run, kFmtFile, line, levels, texts);
    for (long i = 1; i <= kMaxTemplateLines; ++i) {
      if (levels[i] >= 0) section.Lines[i] = texts[i];
    }
    sections.push_back(std::move(section));
  }
  return sections;
}

std::size_t Width(const std::string& utf8) { return cp932::Encode(utf8).size(); }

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

}  // namespace

TEST(ReportTemplate, EverySectionIsPrintedByAChapterThatListsIt) {
  std::set<std::string> listed;
  for (const auto chapter : kChapterLines) {
    for (const auto& [key, lines] : chapter()) listed.insert(key);
  }
  std::set<std::string> seen;
  for (const TemplateSection& section : ReadSections()) {
    EXPECT_TRUE(seen.insert(section.Key).second)
        << "section " << section.Key << " stands twice in the template: the second is never read";
    EXPECT_TRUE(listed.contains(section.Key))
        << "section " << section.Key
        << " is listed by no chapter: add the lines its writer prints to that chapter's "
           "template_lines_<chapter>.cpp, or remove the section";
  }
}

TEST(ReportTemplate, EveryPrintedLineHasExactlyTheFieldsItsWriterFills) {
  for (const auto chapter : kChapterLines) {
    for (const auto& [key, lines] : chapter()) {
      SCOPED_TRACE(key);
      ReportRun run;
      TemplateLevels levels{};
      TemplateTexts texts{};
      levels.fill(-1);
      ASSERT_NO_THROW(LoadTemplate(run, kFmtFile, key, levels, texts)) << "section missing";
      for (const PrintedLine& line : lines) {
        SCOPED_TRACE(line.index);
        EXPECT_GE(levels[line.index], 0) << "line not defined";
        const std::string bytes = cp932::Encode(texts[line.index]);
        EXPECT_EQ(FindNumericFields(bytes).size(), line.numericFields);
        EXPECT_EQ(FindTextFields(bytes).size(), line.textFields);
        EXPECT_LE(bytes.size(), line.width) << texts[line.index];
      }
    }
  }
}

TEST(ReportTemplate, EveryLineKeepsToTheWidthAndThePicturesOfTheConventions) {
  // A listed line may be given a width of its own; every other line has the template's.
  std::map<std::string, std::map<long, std::size_t>> widths;
  for (const auto chapter : kChapterLines) {
    for (const auto& [key, lines] : chapter()) {
      for (const PrintedLine& line : lines) widths[key][line.index] = line.width;
    }
  }
  for (const TemplateSection& section : ReadSections()) {
    for (const auto& [index, text] : section.Lines) {
      const std::string where = section.Key + " line " + std::to_string(index);
      const auto own = widths[section.Key].find(index);
      const std::size_t width = own == widths[section.Key].end() ? kLineWidth : own->second;
      EXPECT_LE(Width(text), width) << where << ": " << text;
      for (const TemplateField& f : FindNumericFields(cp932::Encode(text))) {
        EXPECT_TRUE(kPictures.contains(f.Picture))
            << where << ": " << f.Picture << " is no picture of the template";
      }
    }
  }
}

TEST(ReportTemplate, NoLineOfATableIsWiderThanItsRules) {
  // A table runs from its first rule to its last rule of the same width; every line between them
  // (headers, units, rows, separators, totals) stays within the rules, and so does every line a
  // writer prints inside a table from elsewhere in its section.
  std::map<std::string, std::string> texts;  // "key/index" → text
  for (const TemplateSection& section : ReadSections()) {
    for (const auto& [index, text] : section.Lines) {
      texts[section.Key + "/" + std::to_string(index)] = text;
    }
  }
  for (const auto chapter : kChapterLines) {
    for (const auto& [key, lines] : chapter()) {
      for (const PrintedLine& line : lines) {
        if (line.insideTableOf == 0) continue;
        const std::string& rule = texts[key + "/" + std::to_string(line.insideTableOf)];
        const std::string& text = texts[key + "/" + std::to_string(line.index)];
        EXPECT_TRUE(IsRule(rule)) << key << " line " << line.insideTableOf << " is no rule";
        EXPECT_LE(Width(text), Width(rule))
            << key << " line " << line.index << " runs past the rules of the table it is printed "
            << "in (" << Width(rule) << " bytes): " << text;
      }
    }
  }
  for (const TemplateSection& section : ReadSections()) {
    std::map<std::size_t, std::pair<long, long>> tables;  // rule width → first and last rule
    for (const auto& [index, text] : section.Lines) {
      if (!IsRule(text)) continue;
      const auto [table, added] = tables.try_emplace(Width(text), index, index);
      if (!added) table->second.second = index;
    }
    for (const auto& [rules, span] : tables) {
      for (auto line = section.Lines.lower_bound(span.first);
           line != section.Lines.end() && line->first <= span.second; ++line) {
        EXPECT_LE(Width(line->second), rules)
            << section.Key << " line " << line->first << " runs past the rules of its table ("
            << rules << " bytes): " << line->second;
      }
    }
  }
}
