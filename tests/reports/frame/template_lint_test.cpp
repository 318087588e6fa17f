// The template sections the chapter writers print, line by line: each printed line is
// defined, holds exactly the numeric and text fields its writer fills (a line printed as it stands
// holds none, so a stray "#", "&" or "!" in its wording shows here), uses only the pictures the
// template's conventions give, and keeps to the line width.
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
// (unit weights and stresses too); intensities share the force picture; earth-pressure
// coefficients; numbers of layers and slices; section sizes in mm.
const std::set<std::string> kPictures = {"####0.00", "##0.000", "###0.000", "##0.00",
                                         "##0.0000", "#0",      "####0"};

// Every chapter's printed lines.
const std::vector<PrintedSections (*)()> kChapterLines = {
    StabilityChapterLines, EarthPressureChapterLines, MemberChapterLines};

}  // namespace

TEST(ReportTemplate, EveryPrintedLineHasExactlyTheFieldsItsWriterFills) {
  PrintedSections printed;
  for (const auto chapter : kChapterLines) printed.merge(chapter());
  for (const auto& [key, lines] : printed) {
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
      const auto numeric = FindNumericFields(bytes);
      EXPECT_EQ(numeric.size(), line.numericFields);
      EXPECT_EQ(FindTextFields(bytes).size(), line.textFields);
      for (const TemplateField& f : numeric) {
        EXPECT_TRUE(kPictures.contains(f.Picture)) << f.Picture << " is no picture of the template";
      }
      EXPECT_LE(bytes.size(), line.width) << texts[line.index];
    }
  }
}
