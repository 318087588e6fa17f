// Print files of a report run: the line forms byte for byte, line counting, page breaks, the bound
// on the files of one run, and each file written through the descriptor that made it.
#include "print/report_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "print/heading_numbering.h"
#include "print_test_support.h"
#include "tests/error_of.h"
#include "tests/file_size_limit.h"
#include "tests/scoped_env.h"
#include "tests/test_temp_path.h"

using namespace basResOutPrn;

TEST_F(PrintFileTest, WritesEveryLineFormByteForByte) {
  // Method 3, styles 1, 1, 2, 0; margins 0, 2, 4, 6 blanks for levels 1–4.
  run.Headings().Reset(3, {1, 1, 2, 0}, {0, 2, 4, 6});
  PrintLinePrefix(run, 1);
  PrintLineCp932(run, Cp("設計条件"));
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("本文"));
  PrintLinePrefix(run, 2);
  PrintLineCp932(run, Cp("形状"));
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("H1"));
  PrintLinePrefix(run, 3);
  PrintLineCp932(run, Cp("たて壁"));
  PrintLinePrefix(run, 4);
  PrintLineCp932(run, Cp("x"));
  PrintBlankLines(run, 1);
  PrintFormFeed(run);
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("次頁"));
  PrintFigureRefLine(run, "/tmp/~KV1.tmp");
  PrintFigureRefLine(run, "");
  PrintFigureRefLine(run, "/tmp/~KV2.tmp", 2);
  EXPECT_EQ(Written(), Cp("?R11. 設計条件\r\n"
                          "  本文\r\n"
                          "  ?R21.1 形状\r\n"
                          "    H1\r\n"
                          "    (1) たて壁\r\n"
                          "       x\r\n"  // margin 6, style 0: an empty label and its blank
                          "\r\n"
                          "\x0C"  // the form feed has no line end: the next text follows it
                          "        次頁\r\n"
                          "        /tmp/~KV1.tmp      ?FG;000;000;\r\n"
                          "              ?FG;000;000;\r\n"
                          "        /tmp/~KV2.tmp  ?FG;000;000;\r\n"));
}

TEST_F(PrintFileTest, WithoutNumberingHeadingsKeepMarkersAndBodyLinesTheFirstLevelsIndent) {
  run.Headings().Reset(0, {1, 1, 1, 1}, {1, 3, 5, 7});
  PrintLinePrefix(run, 1);
  PrintLineCp932(run, Cp("A"));
  PrintLinePrefix(run, 2);
  PrintLineCp932(run, Cp("B"));
  PrintLinePrefix(run, 3);
  PrintLineCp932(run, Cp("C"));
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("D"));
  EXPECT_EQ(Written(), " ?R1A\r\n   ?R2B\r\n     C\r\n   D\r\n");
  EXPECT_EQ(run.Headings().Counter(1), 0) << "no counter moves while numbering is off";
}

TEST_F(PrintFileTest, CountsStartedLinesBlankLinesAndFigureLinesButNotPlainLines) {
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("one counted line"));
  EXPECT_EQ(run.PageLineCount(), 1);
  PrintLineCp932(run, Cp("a plain line is the writer's to count"));
  EXPECT_EQ(run.PageLineCount(), 1);
  PrintBlankLines(run, 3);
  EXPECT_EQ(run.PageLineCount(), 4);
  PrintBlankLines(run, 0);
  PrintBlankLines(run, -2);
  EXPECT_EQ(run.PageLineCount(), 4);
  PrintFigureRefLine(run, "");
  EXPECT_EQ(run.PageLineCount(), 5);
  PrintFigureRefLine(run, "", 6, 24);
  EXPECT_EQ(run.PageLineCount(), 29) << "a figure line stands for the 24 lines its figure covers";
}

TEST_F(PrintFileTest, LinesThatFitFollowTheirBlanksAndLinesThatDoNotStartTheNextPageAtItsTop) {
  // 62 lines a page, 60 counted: 2 lines remain.
  PutLinesOnPage(run, 60);
  EXPECT_FALSE(KeepLinesTogether(run, 2, 1));  // a blank and a line fit on the 2 that remain
  EXPECT_EQ(run.PageLineCount(), 61);
  EXPECT_EQ(Written(), "\r\n");

  run.OpenPrintFile();
  PutLinesOnPage(run, 60);
  EXPECT_TRUE(KeepLinesTogether(run, 3, 1));  // a blank and 2 lines do not: a form feed, no blank
  EXPECT_EQ(run.PageLineCount(), 0);
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("x"));
  EXPECT_EQ(run.PageLineCount(), 1) << "the next page counts from its top";
  EXPECT_EQ(Written(), "\r\n\x0C  x\r\n") << "the next line follows the form feed directly";
}

TEST_F(PrintFileTest, ASectionGetsAPageOfItsOwnUnlessThatLeavesOneNearlyEmpty) {
  // 62 lines a page: a quarter is 15.5 lines, half a page 31.
  const struct {
    long onPage;
    bool ranOver;  // the lines on the page ran over from the page before
    bool breaks;
    const char* catches;
  } cases[] = {
      {15, false, false, "15 lines, under a quarter: the section follows on the page"},
      {16, false, true, "16 lines, a quarter or more: a page of its own"},
      {31, true, false, "a block that did not fit, half a page: not left alone on its page"},
      {32, true, true, "more than half a page ran over: a page of its own"},
      {60, false, true,
       "a full page: a page of its own, however little follows (a chapter's "
       "last page may be short)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    run.StartPage(c.ranOver);
    run.CountLines(c.onPage);
    EXPECT_EQ(StartSectionPage(run), c.breaks);
    EXPECT_EQ(run.PageLineCount(), c.breaks ? 0 : c.onPage);
    if (c.breaks) {
      EXPECT_FALSE(run.PageRanOver()) << "the new page is the section's own";
    }
  }
  EXPECT_EQ(Written(), "\x0C\x0C\x0C");
}

TEST_F(PrintFileTest, LinesKeptTogetherStartTheNextPageOnlyWhenTheyDoNotFitAndMayLeaveIt) {
  const struct {
    long onPage;
    long lines;
    long blanksBefore;
    bool breaks;
    long linesAfter;
    const char* catches;
  } cases[] = {
      {50, 12, 0, false, 50, "12 lines on lines 51–62: they fit"},
      {51, 12, 0, true, 0, "one line short: the next page, which holds what ran over"},
      {15, 60, 0, false, 15, "they do not fit, but moving them would leave 15 lines: they run on"},
      {0, 80, 0, false, 0, "nothing on the page: they start it"},
      {48, 14, 2, false, 50, "2 blanks and 12 lines on lines 49–62: the blanks are written"},
      {49, 14, 2, true, 0, "one line short: the next page starts without the blanks"},
      {0, 14, 2, false, 0, "nothing on the page: no blanks at its top"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    run.StartPage(false);
    run.CountLines(c.onPage);
    EXPECT_EQ(KeepLinesTogether(run, c.lines, c.blanksBefore), c.breaks);
    EXPECT_EQ(run.PageLineCount(), c.linesAfter);
    EXPECT_EQ(run.PageRanOver(), c.breaks);
  }
  EXPECT_EQ(Written(), "\x0C\r\n\r\n\x0C");
  PutLinesOnPage(run, 0);
  BreakFullPage(run);
  EXPECT_FALSE(run.PageRanOver()) << "an empty page is not broken";
}

TEST_F(PrintFileTest, WritingWithoutAnOpenFileFailsWithError52) {
  run.ClosePrintFile();
  run.ClosePrintFile();  // a second close is harmless
  EXPECT_EQ(ErrorOf([&] { PrintLinePrefix(run, 0); }), kErrBadFileName);
  EXPECT_EQ(ErrorOf([&] { PrintBlankLines(run, 1); }), kErrBadFileName);
  EXPECT_EQ(ErrorOf([&] { PrintFormFeed(run); }), kErrBadFileName);
  EXPECT_EQ(ErrorOf([&] { PrintLineCp932(run, Cp("x")); }), kErrBadFileName);
  EXPECT_EQ(run.PageLineCount(), 0);
}

TEST_F(PrintFileTest, TheHundredthFileOfARunIsMadeAndTheHundredAndFirstFailsWithError9) {
  ASSERT_EQ(run.PrintFiles().size(), 1u);  // the fixture's print file
  for (int k = 2; k <= 100; ++k) run.NewPrintFile();
  EXPECT_EQ(run.PrintFiles().size(), 100u);
  std::string bytes = "x";
  ASSERT_TRUE(ReadFileBytes(run.PrintFiles().back(), bytes));
  EXPECT_EQ(bytes, "") << "a new print file exists and is empty";
  EXPECT_EQ(ErrorOf([&] { run.NewPrintFile(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { run.NewPrintFile(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(run.PrintFiles().size(), 100u) << "the list keeps only files that exist, for deletion";

  for (int k = 1; k <= 100; ++k) run.NewFigureFileName();
  EXPECT_EQ(ErrorOf([&] { run.NewFigureFileName(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(run.FigureFiles().size(), 100u);
  for (const std::string& f : run.FigureFiles()) {
    EXPECT_TRUE(ReadFileBytes(f, bytes)) << f << " was not created";
  }
}

TEST_F(PrintFileTest, APrintFileIsWrittenFromWriterToWriterThroughTheFileTheRunMade) {
  struct stat made {};
  ASSERT_EQ(::stat(run.PrintFile().c_str(), &made), 0);
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("A"));
  run.ClosePrintFile();
  EXPECT_FALSE(run.PrintFileOpen()) << "the writer is done with it";
  EXPECT_TRUE(run.HoldsNewestPrintFile()) << "the run keeps it open for the next writer";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(run.PrintFile(), bytes));
  EXPECT_EQ(bytes, "  A\r\n") << "what a writer wrote is in the file once it ends";

  run.OpenPrintFile();
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("B"));
  run.ReleasePrintFile();
  EXPECT_FALSE(run.PrintFileOpen());
  EXPECT_FALSE(run.HoldsNewestPrintFile());
  ASSERT_TRUE(ReadFileBytes(run.PrintFile(), bytes));
  EXPECT_EQ(bytes, "  A\r\n  B\r\n");
  struct stat written {};
  ASSERT_EQ(::stat(run.PrintFile().c_str(), &written), 0);
  EXPECT_EQ(written.st_ino, made.st_ino) << "the file made, never replaced by another";
}

TEST_F(PrintFileTest, AFigureFileIsMadeWithItsBytesOrNotAtAll) {
  std::string folder = TestTempPath("XXXXXX");
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const ScopedEnv tmpdir("TMPDIR", folder.c_str());
  const std::string figure = run.WriteNewFigureFile("p\r\nt\r\n");
  EXPECT_EQ(run.FigureFiles(), std::vector<std::string>{figure});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(figure, bytes));
  EXPECT_EQ(bytes, "p\r\nt\r\n");
  {
    const FileSizeLimit full(4);  // the disk fills after 4 bytes of a file
    EXPECT_EQ(ErrorOf([&] { run.WriteNewFigureFile("0123456789"); }), kErrDiskFull);
  }
  EXPECT_EQ(run.FigureFiles(), std::vector<std::string>{figure}) << "a failed file is not listed";
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    left.push_back(entry.path().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{figure}) << "nor left half-written in the folder";
  std::filesystem::remove_all(folder);
}

TEST_F(PrintFileTest, AnEmptyChapterAddsOnlyTheFormFeedBeforeItWhenCombined) {
  // Chapter 1 is written; chapter 2's writers never run, so its file stays empty (0 bytes).
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("A"));
  run.ClosePrintFile();
  const std::string chapter1 = run.PrintFile();
  const std::string chapter2 = run.NewPrintFile();
  run.SetPrintFile(run.NewPrintFile());  // the combined file
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(chapter2, bytes));
  EXPECT_EQ(bytes.size(), 0u);

  for (const std::string& chapter : {chapter1, chapter2}) {
    if (chapter != chapter1) run.AppendFormFeed();
    std::string content;
    ASSERT_TRUE(ReadFileBytes(chapter, content));
    TextFileWriter out(run.PrintFile(), TextFileWriter::Mode::Append);
    out.WriteBytes(content);
    out.Close();
  }
  ASSERT_TRUE(ReadFileBytes(run.PrintFile(), bytes));
  EXPECT_EQ(bytes, "  A\r\n\x0C");
}

TEST_F(PrintFileTest, ANewPrintFileStartsOnAnEmptyFirstPage) {
  // The previous chapter ended on a page that holds what ran over from the page before it.
  PrintBlankLines(run, 40);
  BreakFullPage(run);
  PrintBlankLines(run, 20);
  ASSERT_TRUE(run.PageRanOver());
  run.SetPrintFile(run.NewPrintFile());
  EXPECT_EQ(run.PageLineCount(), 0) << "the next chapter's lines count from its own first page";
  EXPECT_FALSE(run.PageRanOver()) << "its first page is its own, not a run-over page";
  // So the chapter's first section asks for no page: nothing stands on it yet.
  run.OpenPrintFile();
  EXPECT_FALSE(KeepLinesTogether(run, 80, 2));
  EXPECT_EQ(Written(), "") << "no form feed and no blanks at the top of the file";
}

TEST_F(PrintFileTest, AppendFormFeedNeverFails) {
  run.SetPrintFile("/nonexistent-folder/~KVx.tmp");
  EXPECT_NO_THROW(run.AppendFormFeed());
}

TEST_F(PrintFileTest, ALevelBeyondFiveIsABodyLineUnlessItWouldBeNumbered) {
  PrintLinePrefix(run, 6);  // numbering off: indented as body text
  PrintLineCp932(run, Cp("x"));
  run.Headings().Reset(3, {1, 1, 1, 1}, {0, 2, 4, 6});
  EXPECT_EQ(ErrorOf([&] { PrintLinePrefix(run, 6); }), kErrSubscriptOutOfRange)
      << "a level-6 heading has no number to take";
  EXPECT_EQ(run.PageLineCount(), 1);
  EXPECT_EQ(Written(), "  x\r\n");
}

TEST_F(PrintFileTest, ANegativeMarginIndentsByNothing) {
  run.Headings().Reset(0, {0, 0, 0, 0}, {-3, 0, 0, 0});
  PrintLinePrefix(run, 1);
  PrintLineCp932(run, Cp("A"));
  PrintLinePrefix(run, 0);
  PrintLineCp932(run, Cp("B"));  // -3 + 2 blanks: none
  EXPECT_EQ(Written(), "?R1A\r\nB\r\n");
}
