// The earth-pressure force section in its two copies, line by line through a template whose lines
// name themselves: how each copy opens, the paged table of parts, the lever arm, the vertical
// component of the stability chapter, and a resultant without a point of action.
#include "reports/stability/earth_pressure_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/pressure.h"
#include "earth_pressure/wedge_setup.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using earth_pressure_sections::ForceData;
using wedge_setup::Frame;

std::string Figure(basResOutPrn::ReportRun&, Frame, long state, double width, double height) {
  std::ostringstream s;
  s << "FIG" << state << "_" << width << "x" << height;
  return s.str();
}

// The lines "L1" … "L22" of the section, each named by its index; the row lines carry the part's
// label, the lever-arm and component lines their first value.
std::vector<std::string> MarkerTemplate(const char* key) {
  std::vector<std::string> t = {key};
  for (int n = 1; n <= 22; ++n) {
    std::string line = (n < 10 ? "  " : " ") + std::to_string(n) + " 0L" + std::to_string(n);
    if (n >= 8 && n <= 10) line += "&  &";
    if (n == 17 || n == 20 || n == 22) line += " ##0.00";
    t.push_back(line);
  }
  t.push_back("End");
  return t;
}

// The print file as tokens: a form feed "FF", a blank line "-", a figure "FIG…", else the line
// without its indentation and with each run of blanks as one.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = text.substr(start, end - start);
    for (std::size_t ff; (ff = line.find('\f')) != std::string::npos; line.erase(ff, 1)) {
      tokens.push_back("FF");
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      tokens.push_back("-");
    } else if (line.find("?FG") != std::string::npos) {
      tokens.push_back(line.substr(first, line.find(' ', first) - first));
    } else {
      std::string token;
      for (char c : line.substr(first)) {
        if (c != ' ' || (!token.empty() && token.back() != ' ')) token += c;
      }
      while (!token.empty() && token.back() == ' ') token.pop_back();
      tokens.push_back(token);
    }
  }
  return tokens;
}

// n parts whose kinds run 0, 1, 2, 0, 1, 2, …; the resultant as given.
ForceData Force(long n, double Ph = 75) {
  ForceData d;
  for (long i = 0; i < n; ++i) d.Parts.Parts.push_back({i % 3, 1, 10, 10, 0, 0.5, 5});
  d.Ph = d.Parts.p = Ph;
  d.My = d.Parts.M = 125;
  d.y = 1.67;
  d.Pv = 20.1;
  d.Delta = 20;
  d.Jei = -5.71;
  return d;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kHeader = {"L3", "L4", "L5", "L6", "L7"};
const std::vector<std::string> kLeverArm = {"-", "L15", "L16", "L17 1.67", "L18"};
const std::vector<std::string> kComponent = {"-", "L19", "L20 75.00", "L21"};

}  // namespace

class ForceSectionTest : public ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    UseTemplate(MarkerTemplate("安定計算_土圧力"));
  }
  std::vector<std::string> Write(const earth_pressure_sections::ForceSectionCopy& copy, Frame frame,
                                 const ForceData& data, long linesOnPage = 0) {
    EmptyPrintFile();
    PutLinesOnPage(run, linesOnPage);
    EXPECT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      earth_pressure_sections::PrintForceSection(run, copy, frame, 2, data, Figure);
    }));
    // What the section wrote, after the lines put on the page before it.
    return Tokens(Text().substr(BlankLinesBytes(linesOnPage).size()));
  }
};

TEST_F(ForceSectionTest, EachCopyOpensItsOwnWayAndWritesTheSameBody) {
  const std::vector<std::string> rows = {"L8①", "L11", "L9②", "L11", "L10③", "L12", "L13", "L14"};
  const std::vector<std::string> body = kHeader + rows + kLeverArm;
  // Below the distribution's lines (5 on the page: blank lines before the heading stand only below
  // other lines).
  EXPECT_EQ(Write(earth_pressure_sections::kTrialWedgeCopy, Frame::Stability, Force(3), 5),
            std::vector<std::string>({"-", "-", "L1", "-", "FIG2_125x80", "-"}) + body + kComponent)
      << "the trial-wedge copy continues the page of its distribution";
  EXPECT_EQ(
      Write(earth_pressure_sections::kTenSliceCopy, Frame::Stability, Force(3)),
      std::vector<std::string>({"FF", "L1", "-", "-", "FIG2_125x80", "-"}) + body + kComponent)
      << "the ten-slice copy starts a page";
  EXPECT_EQ(Write(earth_pressure_sections::kTrialWedgeCopy, Frame::Stem, Force(3), 5),
            std::vector<std::string>({"-", "-", "L1", "-", "FIG2_125x80", "-"}) + body)
      << "the stem chapter ends with the lever arm";
}

TEST_F(ForceSectionTest, ThePartsTablePagesByItsShareAndLabelsRunOn) {
  // 62 lines a page: the section writes 11 lines before its table and its 80 mm figure stands in
  // the place of 20 more (21 lines at 3.8 mm), so 10 on the page leave 21 at the table: a share of
  // 10 rows (10.5 to the even neighbour).
  std::vector<std::string> first, second;
  const std::vector<std::string> labels = {"①", "②", "③", "④", "⑤", "⑥", "⑦",
                                           "⑧", "⑨", "⑩", "⑪", "⑫", "⑬"};
  for (int i = 0; i < 13; ++i) {
    auto& page = i < 10 ? first : second;
    if (i != 0 && i != 10) page.push_back("L11");
    page.push_back("L" + std::to_string(8 + i % 3) + labels[i]);
  }
  const std::vector<std::string> opening = {"-", "-", "L1", "-", "FIG2_125x80", "-"};
  const std::vector<std::string> pageBreak = {"L14", "FF"};
  const std::vector<std::string> totals = {"L12", "L13", "L14"};
  EXPECT_EQ(
      Write(earth_pressure_sections::kTrialWedgeCopy, Frame::Stability, Force(13), 10),
      opening + kHeader + first + pageBreak + kHeader + second + totals + kLeverArm + kComponent)
      << "13 rows: 10, then a page break, the header again and 3 with the totals";
  // 12 rows would stay together (12 ≤ 10 + 2), but with their separators, the totals and the
  // closing line they take 26 of the 21 lines left: the page takes the 10 that fit, as for 13.
  const auto twelve =
      Write(earth_pressure_sections::kTrialWedgeCopy, Frame::Stability, Force(12), 10);
  const auto at = [&](const char* token) {
    return std::find(twelve.begin(), twelve.end(), token) - twelve.begin();
  };
  EXPECT_EQ(std::count(twelve.begin(), twelve.end(), "FF"), 1);
  EXPECT_LT(at("L8⑩"), at("FF"));
  EXPECT_GT(at("L9⑪"), at("FF"));
  EXPECT_GT(at("L12"), at("L10⑫")) << "the totals after the last row";
}

TEST_F(ForceSectionTest, AResultantWithoutAPointOfActionSaysSoInsteadOfDividing) {
  const auto tokens =
      Write(earth_pressure_sections::kTrialWedgeCopy, Frame::Stability, Force(3, 0.001));
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "L22 1.67"), 1);
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "L16"), 0);
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "L20 0.00"), 1) << "Pv still follows";
}

TEST_F(ChapterTest, TheForceSectionPrintsSignedAnglesAsTermsOfItsFormulas) {
  // Pv = Ph·tan(δ + α) = 75.00·tan(20 − 5.71) = 19.10 with α = −5.71 written as (-5.71).
  ForceData d = Force(1);
  d.Pv = 19.1;
  d.X = 2.5;
  d.Mx = 47.75;
  EXPECT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    earth_pressure_sections::PrintForceSection(run, earth_pressure_sections::kTrialWedgeCopy,
                                               Frame::Stability, 1, d, Figure);
  }));
  const std::string text = Text();
  EXPECT_NE(text.find("75.00×tan( 20.00＋(-5.71)) =    19.10 kN"), std::string::npos) << text;
  EXPECT_NE(text.find("19.10×  2.500 =    47.75 kN･m"), std::string::npos);
}
