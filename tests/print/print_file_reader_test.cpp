// The print-file reader against files made by the print writer, and against damaged bytes: pages at
// form feeds, headings without their markers, text widths in report columns, figure references,
// and files with more pages or lines than a report has.
#include "print/print_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "core/cp932.h"
#include "print/heading_numbering.h"
#include "print_test_support.h"
#include "tests/test_temp_path.h"

using namespace basResOutPrn;

namespace {

// Adds up the report columns of a line, which differ from both its byte count and its character
// count: a half-width character takes one column, a full-width one two.
long Columns(const PrintFileLine& line) {
  return std::accumulate(line.CharColumns.begin(), line.CharColumns.end(), 0L);
}

size_t CodePointsOf(const std::string& utf8) {
  size_t n = 0;
  // In UTF-8 each byte after the first of a character has the form 10xxxxxx. Counting the bytes
  // that do not match it counts characters, so γ with its two bytes adds one.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

TEST_F(PrintFileTest, ReadsBackWhatTheWriterWrote) {
  // The last list gives the margins of levels 1 to 4. Body text and figure references stand two
  // columns inside the margin of the current heading: 0 + 2 = 2 under the level 1 heading, and 2 +
  // 2 = 4 once the level 2 heading is printed. This is where the indents and the figure column
  // expected below come from.
  run.Headings().Reset(3, {1, 1, 2, 0}, {0, 2, 4, 6});
  PrintLineCp932(run, 1, Cp("設計条件"));
  PrintLineCp932(run, 0, Cp("ｺﾝｸﾘｰﾄ γc = 23.00 kN/m3"));
  PrintLineCp932(run, 2, Cp("形状"));
  PrintFigureRefLine(run, "/tmp/a b/~KV1.tmp");
  // The page break puts a form feed in front of whatever is printed next. The heading level
  // carries over, so the first line of page 2 is still indented by 4.
  run.Print().BreakFullPage();
  PrintLineCp932(run, 0, Cp("①　許容値 ≦ 1.50"));
  PrintFigureRefLine(run, "");
  PrintFigureRefLine(run, "/tmp/~KV2.tmp", 2);
  // The closing empty line has to come back as a text line of its own, since page 2 has other
  // content and is kept.
  run.Print().BlankLines(1);
  std::string reason;
  PrintFileContent content;
  Written();  // writes the file out
  ASSERT_TRUE(ReadPrintFile(run.Print().Path(), content, reason)) << reason;
  ASSERT_EQ(content.Pages.size(), 2u);
  EXPECT_TRUE(content.Problems.empty());

  const auto& p1 = content.Pages[0].Lines;
  ASSERT_EQ(p1.size(), 4u);
  EXPECT_EQ(p1[0].Kind, PrintLineKind::Heading);
  EXPECT_EQ(p1[0].HeadingLevel, 1);
  EXPECT_EQ(p1[0].Text, "1. 設計条件") << "the marker goes, the label stays";
  EXPECT_EQ(p1[1].Kind, PrintLineKind::Text);
  EXPECT_EQ(p1[1].Text, "  ｺﾝｸﾘｰﾄ γc = 23.00 kN/m3");
  // The terms are the margin, six half-width kana, a blank, γ, and the fifteen ASCII characters
  // from "c" to "m3".
  EXPECT_EQ(Columns(p1[1]), 2 + 6 + 1 + 2 + 15) << "half-width kana 1 column, γ 2 columns";
  EXPECT_EQ(p1[2].HeadingLevel, 2);
  EXPECT_EQ(p1[2].Text, "  1.1 形状") << "the margin blanks stay in front of the heading";
  EXPECT_EQ(p1[3].Kind, PrintLineKind::Figure);
  EXPECT_EQ(p1[3].PageFile, "/tmp/a b/~KV1.tmp") << "a blank inside the path is kept";
  EXPECT_EQ(p1[3].FigureColumn, 4);

  const auto& p2 = content.Pages[1].Lines;
  ASSERT_EQ(p2.size(), 4u);
  EXPECT_EQ(p2[0].Text, "    ①　許容値 ≦ 1.50") << "the text after the form feed opens page 2";
  // The terms are the margin, ①, the full-width blank, the three kanji, a blank, ≦, and the five
  // characters of " 1.50".
  EXPECT_EQ(Columns(p2[0]), 4 + 2 + 2 + 6 + 1 + 2 + 5);
  // There is one width entry for each character, not for each byte or column: 4 + 1 + 1 + 3 + 1 +
  // 1 + 5 = 16 characters on 22 columns.
  EXPECT_EQ(p2[0].CharColumns.size(), 16u);
  EXPECT_EQ(p2[1].Kind, PrintLineKind::Figure);
  EXPECT_EQ(p2[1].PageFile, "") << "a failed figure";
  EXPECT_EQ(p2[2].PageFile, "/tmp/~KV2.tmp") << "the two-blank tail of the passive section";
  EXPECT_EQ(p2[3].Kind, PrintLineKind::Text);
  EXPECT_EQ(p2[3].Text, "");
}

TEST(PrintFileReader, DamagedAndUnusualBytesGiveWhatCanBeRead) {
  // A literal is split where a letter from A to F follows a form feed, because a hex escape takes
  // in every hex digit after it and "\x0CB" would be read as one character.
  const struct {
    std::string bytes;
    size_t pages;
    std::string firstText;  // text of the first line of the last page
    bool problem;
    const char* catches;
  } cases[] = {
      {"", 0, "", false, "an empty file has no page"},
      {"\x0C\x0C", 0, "", false, "form feeds alone make no blank sheet"},
      {"A\r\n\x0C\x0C"
       "B\r\n\x0C",
       2, "B", false, "an empty chapter between form feeds"},
      {"A\r\n\x0C\r\n  \r\n\x0C"
       "B",
       2, "B", false, "a page of blank lines alone prints no sheet"},
      {"A\nB\rC", 1, "A", false, "lone LF, lone CR and a last line without its end"},
      {"A\x0C"
       "B",
       2, "B", false, "a form feed inside a line splits it across the pages"},
      {"\x81 x", 1, "? x", true, "a lead byte without its partner: the blank is kept"},
      {"ab\x82", 1, "ab?", true, "a lead byte cut off at the end of the file"},
      {"\x85\x40z", 1, "?@z", true, "an unassigned double-byte code"},
      {"  path  ?FG;0a0;000;", 1, "  path  ?FG;0a0;000;", false, "a broken tail is text"},
      {"  ?R3x", 1, "  ?R3x", false, "only levels 1 and 2 carry a marker"},
  };
  for (const auto& c : cases) {
    const PrintFileContent content = ParsePrintFile(c.bytes);
    ASSERT_EQ(content.Pages.size(), c.pages) << c.catches;
    EXPECT_EQ(!content.Problems.empty(), c.problem) << c.catches;
    // With no page there is no last page to look into, and calling back() on the empty list would
    // be undefined.
    if (c.pages == 0) continue;
    const PrintFileLine& first = content.Pages.back().Lines.front();
    EXPECT_EQ(first.Text, c.firstText) << c.catches;
    // The widths must stay in step with the text even where a damaged byte became "?", or the
    // columns after it would belong to the wrong characters.
    EXPECT_EQ(first.CharColumns.size(), CodePointsOf(first.Text)) << c.catches;
  }
}

TEST(PrintFileReader, AFileThatCannotBeReadIsRefusedWithAReason) {
  // One path does not exist, the other exists but is a directory, so the refusal must not depend
  // on the file being absent.
  for (const std::string& path :
       {std::string("/nonexistent/~KV0.tmp"), std::filesystem::temp_directory_path().string()}) {
    PrintFileContent content;
    // A leftover problem is planted to show that a refused read empties the caller's content.
    content.Problems.push_back("stale");
    std::string reason;
    EXPECT_FALSE(ReadPrintFile(path, content, reason)) << path;
    EXPECT_NE(reason.find(path), std::string::npos) << "the reason names the file";
    EXPECT_TRUE(content.Pages.empty() && content.Problems.empty());
  }
}

TEST(PrintFileReader, AFileWithMorePagesOrLinesThanAReportHasIsRefusedBeforeItIsKept) {
  // Each kept line costs some hundred bytes: 9.4 million pages of one letter, within the byte
  // bound, took gigabytes and aborted the viewer under a memory limit.
  const std::string page72 = [] {
    std::string page;
    for (std::size_t i = 0; i < kMaxPageLines; ++i) page += "x\r\n";
    return page;
  }();
  std::string fullReport;  // the largest report: kMaxReportPages pages of kMaxPageLines lines
  // The last page ends with a form feed as well. That alone opens no further page, so the report
  // stays at its bound until one more byte follows.
  for (std::size_t p = 0; p < kMaxReportPages; ++p) fullReport += page72 + "\x0C";
  // The bounds count what the file holds, not what is kept. Blank pages are dropped from the
  // result, yet 9.4 million form feeds are still refused for their number of pages, and 72,001
  // line feeds for their number of lines. The row that cuts off the last form feed adds a 73rd
  // line to the last page, which makes 72,001 lines on 1000 pages.
  const struct {
    std::string bytes;
    std::size_t pages;  // kept; 0 when refused
    const char* reason;
    const char* catches;
  } cases[] = {
      {fullReport, kMaxReportPages, "", "a report at both bounds, a form feed after each page"},
      {fullReport + "x", 0, "ページ数が上限の 1000 を超えています", "one page more"},
      {std::string(kMaxReportLines, '\n'), 0, "",
       "line feeds up to the bound: blank pages dropped"},
      {std::string(kMaxReportLines + 1, '\n'), 0, "行数が上限の 72000 を超えています",
       "one line more, in one page"},
      {fullReport.substr(0, fullReport.size() - 1) + "x\r\n", 0,
       "行数が上限の 72000 を超えています", "one line more on the last page"},
      {[] {
         std::string b;
         for (int i = 0; i < 9'400'000; ++i) b += "a\x0C";
         return b;
       }(),
       0, "ページ数が上限の 1000 を超えています", "9.4 million pages of one letter"},
      {std::string(18'000'000, '\n'), 0, "行数が上限の 72000 を超えています",
       "18 million blank lines of one page, all kept until the page was dropped"},
      {std::string(9'400'000, '\x0C'), 0, "ページ数が上限の 1000 を超えています",
       "form feeds alone"},
  };
  const std::string path = TestTempPath("bounds.prn");
  for (const auto& c : cases) {
    { std::ofstream(path, std::ios::binary) << c.bytes; }
    // The stream above was a temporary, closed at the end of its statement, so the whole file is
    // written out before it is read.
    PrintFileContent content;
    std::string reason;
    const bool read = ReadPrintFile(path, content, reason);
    // An empty reason in the table stands for a file that is accepted, even when no page of it is
    // kept.
    EXPECT_EQ(read, std::string(c.reason).empty()) << c.catches;
    EXPECT_EQ(content.Pages.size(), c.pages) << c.catches;
    if (!read) {
      EXPECT_EQ(reason, "印刷ファイル " + path + " を読み込めません（" + c.reason + "）。")
          << c.catches;
    }
  }
  std::filesystem::remove(path);
}

// A print file is code-page-932 text: a binary file or a text of another code page is none, while
// every byte a print file holds (full-width text, half-width kana, form feeds) is.
TEST(NotPrintFileText, TellsABinaryFileOrAnotherCodePageFromAPrintFile) {
  // The row with the NUL byte gives its length, 3, because a string built from the bare literal
  // would end at the NUL and hold just "A". The UTF-8 row is left unencoded on purpose: the same
  // heading passes in the first row, where it is encoded.
  const struct {
    std::string bytes;
    const char* said;  // "" for a print file
    const char* catches;
  } cases[] = {
      {cp932::Encode("?R1設計条件\r\n  ｶﾞｲﾄﾞ　ΣＨ＝4.60\r\n\x0C  次\r\n"), "",
       "a print file: full-width and half-width text, a form feed"},
      {"", "", "an empty chapter's file"},
      {"\tA\r\n", "", "a tab"},
      {std::string("A\0B", 3), "文字でないファイル", "a NUL byte"},
      {"A\x1B[0m", "文字でないファイル", "an escape sequence"},
      {"A\x7F", "文字でないファイル", "the delete character"},
      {cp932::Encode("TOVIMARK INPUT FILE FORMAT V1：擁壁\r\n"), "設計ファイル（.kvx）",
       "a design file: text of the same code page, refused by what it is"},
      {"?R1設計条件\r\n", "計算書の印刷ファイルではなく、UTF-8 で保存されたテキストファイルです",
       "the report's text in UTF-8, said as the other refusals are"},
      {"plain ASCII\r\n", "", "ASCII alone is a print file of no Japanese"},
      {cp932::Encode("設計") + "\x81", "", "a lead byte cut off: shown as ?, not refused"},
  };
  for (const auto& c : cases) {
    const std::string why = basResOutPrn::NotPrintFileText(c.bytes);
    // An empty answer means the bytes can be shown as a print file. For a refusal just the telling
    // part of the message is looked for, so the wording around it may change.
    if (*c.said == '\0') {
      EXPECT_EQ(why, "") << c.catches;
    } else {
      EXPECT_NE(why.find(c.said), std::string::npos) << c.catches << ": " << why;
    }
  }
}
