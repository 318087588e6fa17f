// The template sections the stability-chapter writers print, line by line: each printed line is
// defined, holds exactly the numeric and text fields its writer fills (a line printed as it stands
// holds none, so a stray "#", "&" or "!" in its wording shows here), uses only the pictures the
// template's conventions give, and keeps to the line width.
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

// The width a template line's text may take, in CP932 bytes (the template's own convention).
constexpr std::size_t kLineWidth = 86;

// The pictures of the template's conventions: forces and moments, lengths, volumes, and factors
// (unit weights too); intensities share the force picture.
const std::set<std::string> kPictures = {"####0.00", "##0.000", "###0.000", "##0.00"};

struct PrintedLine {
  long index;
  std::size_t numericFields;  // 0 and 0 for a line printed as it stands
  std::size_t textFields;
};

std::vector<PrintedLine> Verbatim(std::initializer_list<long> indexes) {
  std::vector<PrintedLine> lines;
  for (long i : indexes) lines.push_back({i, 0, 0});
  return lines;
}

std::vector<PrintedLine> operator+(std::vector<PrintedLine> a, const std::vector<PrintedLine>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every line each writer prints, with the fields it fills.
const std::map<std::string, std::vector<PrintedLine>> kPrinted = {
    {"安定計算_重量(1)",
     Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 17}) +
         std::vector<PrintedLine>{
             {12, 7, 1}, {13, 7, 1}, {16, 3, 0}, {18, 1, 0}, {19, 1, 0}, {20, 1, 0}, {21, 1, 0}}},
    {"安定計算_重量(2)", Verbatim({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18}) +
                             std::vector<PrintedLine>{{13, 9, 1},
                                                      {14, 9, 1},
                                                      {17, 4, 0},
                                                      {19, 1, 0},
                                                      {20, 3, 0},
                                                      {21, 1, 0},
                                                      {22, 1, 0},
                                                      {23, 1, 0},
                                                      {24, 1, 0},
                                                      {25, 1, 0},
                                                      {26, 1, 0}}},
    {"安定計算_残留水圧",
     Verbatim({1, 2, 3, 5, 8, 9, 10, 11, 12, 16, 17, 19, 21}) +
         std::vector<PrintedLine>{
             {4, 3, 0}, {6, 3, 0}, {13, 7, 1}, {14, 7, 1}, {15, 7, 1}, {18, 2, 0}, {20, 1, 0}}},
    {"安定計算_浮力", Verbatim({1, 2, 3, 4, 6, 7, 8, 9, 10, 14, 15, 17, 18}) +
                          std::vector<PrintedLine>{{11, 7, 1}, {12, 7, 1}, {13, 7, 1}, {16, 2, 0}}},
    {"安定計算_外力集計", Verbatim({1, 3, 4, 5, 6, 7, 9, 10, 12}) +
                              std::vector<PrintedLine>{{2, 0, 1}, {8, 4, 1}, {11, 4, 0}}},
    {"安定計算_滑動照査(1)", {{1, 0, 0}, {2, 4, 0}, {3, 2, 2}, {4, 1, 0}, {5, 0, 1}}},
    {"安定計算_滑動照査(2)",
     {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 5, 0}, {6, 2, 2}, {7, 1, 0}, {8, 0, 1}}},
    {"安定計算_転倒照査",
     Verbatim({1, 3, 6}) +
         std::vector<PrintedLine>{
             {2, 3, 2}, {4, 1, 0}, {5, 2, 0}, {7, 2, 0}, {8, 1, 0}, {9, 1, 0}, {10, 0, 1}}},
    {"安定計算_地盤反力度",
     Verbatim({1, 3, 8, 10, 15, 16, 17}) +
         std::vector<PrintedLine>{{2, 4, 2},
                                  {4, 4, 2},
                                  {5, 1, 0},
                                  {6, 2, 2},
                                  {7, 1, 0},
                                  {9, 2, 0},
                                  {11, 1, 0},
                                  {12, 2, 2},
                                  {13, 2, 0},
                                  {14, 3, 0},
                                  {18, 0, 1}}},
};

}  // namespace

TEST(StabilityTemplate, EveryPrintedLineHasExactlyTheFieldsItsWriterFills) {
  for (const auto& [key, lines] : kPrinted) {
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
      EXPECT_LE(bytes.size(), kLineWidth) << texts[line.index];
    }
  }
}
