// The report template file that ships beside the executable: code page 932 with CR LF, and every
// section it holds loads and has the fields its writer fills, no more and no fewer. A line printed
// as it stands has no field at all, so a stray "#", "&" or "!" in its wording fails here.
#include "print/template_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/text_file.h"
#include "print/report_run.h"
#include "print/report_template.h"

using namespace basResOutPrn;

namespace {

// Next to the test executable, as next to the program.
const char* const kFmtFile = "Kelvadoran.FMT";

struct LineLayout {
  long index;
  std::size_t numericFields;
  std::size_t textFields;
};

// Sections whose layout this test holds, with the fields of each of its lines as its writer fills
// them. The sections of the chapter writers are checked, line by line, beside those writers.
const std::map<std::string, std::vector<LineLayout>> kSections = {
    // Cohesion height: heading; c and φ; Zc with c, γ and φ substituted; γ.
    {"安定計算_試行くさび_Zc", {{1, 0, 0}, {2, 2, 0}, {3, 4, 0}, {4, 1, 0}}},
};

// Section keys in file order: outside a section every line that is neither empty nor a comment.
std::vector<std::string> SectionKeys(const std::string& path) {
  TextFileReader reader(path);
  std::vector<std::string> keys;
  std::string line;
  bool inSection = false;
  while (reader.ReadLine(line)) {
    if (inSection) {
      if (line == "End") inSection = false;
    } else if (!line.empty() && line[0] != '\'') {
      keys.push_back(line);
      inSection = true;
    }
  }
  EXPECT_FALSE(inSection) << "the last section has no End";
  return keys;
}

}  // namespace

TEST(TemplateFile, IsCodePage932WithCrLfLineEnds) {
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(kFmtFile, bytes)) << kFmtFile << " is not beside the executable";
  std::string utf8;
  EXPECT_TRUE(cp932::TryDecode(bytes, utf8));
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

TEST(TemplateFile, EverySectionLoadsAndKnownOnesHaveTheFieldsTheirWriterFills) {
  const std::vector<std::string> keys = SectionKeys(kFmtFile);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size())
      << "a key twice: only the first section could ever be read";
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    TemplateLevels levels{};
    TemplateTexts textsCp932{};
    levels.fill(-1);
    ReportRun run;
    long count = 0;
    EXPECT_NO_THROW(count = LoadTemplateCp932(run, kFmtFile, key, levels, textsCp932));
    const auto layout = kSections.find(key);
    if (layout == kSections.end()) continue;
    EXPECT_EQ(count, static_cast<long>(layout->second.size()));
    for (const LineLayout& line : layout->second) {
      SCOPED_TRACE(line.index);
      EXPECT_GE(levels[line.index], 0) << "line missing";
      EXPECT_EQ(FindNumericFields(textsCp932[line.index]).size(), line.numericFields);
      EXPECT_EQ(FindTextFields(textsCp932[line.index]).size(), line.textFields);
    }
  }
  for (const auto& [key, layout] : kSections) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " not in the file";
  }
}
