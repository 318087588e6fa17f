// Print files of a report run: the line forms byte for byte, line counting, page breaks, the bound
// on the files of one run, and each file written through the descriptor that made it, never by its
// name.
#include "print/report_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/held_folder.h"
#include "core/run_time_error.h"
#include "print/heading_numbering.h"
#include "print_test_support.h"
#include "tests/error_of.h"
#include "tests/file_size_limit.h"
#include "tests/test_temp_path.h"

using namespace basResOutPrn;

// Body lines and figure lines have no margin of their own: they take that of the last heading plus
// 2 blanks. Margin 0 gives 2 blanks for the first body line, margin 2 gives 4, and margin 6 gives
// the 8 blanks before the lines that follow the level-4 heading. The ?R marker stands only before
// levels 1 and 2.
TEST_F(PrintFileTest, WritesEveryLineFormByteForByte) {
  // Method 3, styles 1, 1, 2, 0; margins 0, 2, 4, 6 blanks for levels 1–4.
  run.Headings().Reset(3, {1, 1, 2, 0}, {0, 2, 4, 6});
  PrintLineCp932(run, 1, Cp("設計条件"));
  PrintLineCp932(run, 0, Cp("本文"));
  PrintLineCp932(run, 2, Cp("形状"));
  PrintLineCp932(run, 0, Cp("H1"));
  PrintLineCp932(run, 3, Cp("たて壁"));
  PrintLineCp932(run, 4, Cp("x"));
  run.Print().BlankLines(1);
  run.Print().BreakFullPage();
  PrintLineCp932(run, 0, Cp("次頁"));
  // The last argument is the number of blanks between the path and the ?FG mark, 6 when it is left
  // out. An empty path keeps both runs of blanks, so that line opens with 8 + 6 = 14.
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
  // Method 0 turns numbering off. Body indent then stays at the first level's margin plus 2, so D
  // gets 1 + 2 = 3 blanks although the last heading was level 3; following that heading would give
  // 5 + 2 = 7.
  run.Headings().Reset(0, {1, 1, 1, 1}, {1, 3, 5, 7});
  PrintLineCp932(run, 1, Cp("A"));
  PrintLineCp932(run, 2, Cp("B"));
  PrintLineCp932(run, 3, Cp("C"));
  PrintLineCp932(run, 0, Cp("D"));
  EXPECT_EQ(Written(), " ?R1A\r\n   ?R2B\r\n     C\r\n   D\r\n");
  EXPECT_EQ(run.Headings().Counter(1), 0) << "no counter moves while numbering is off";
}

TEST_F(PrintFileTest, CountsEveryLineAsItIsWrittenAndAFigureLineAsTheLinesItCovers) {
  PrintLineCp932(run, 0, Cp("one counted line"));
  EXPECT_EQ(run.Print().PageLineCount(), 1);
  run.Print().BlankLines(3);
  EXPECT_EQ(run.Print().PageLineCount(), 4);
  // A count of zero or less must write nothing and leave the page count alone; subtracting the 2
  // would let later lines run past the end of the page.
  run.Print().BlankLines(0);
  run.Print().BlankLines(-2);
  EXPECT_EQ(run.Print().PageLineCount(), 4);
  PrintFigureRefLine(run, "");
  EXPECT_EQ(run.Print().PageLineCount(), 5);
  // The fourth argument is the number of lines the figure covers: 5 + 24 = 29. The printed line
  // itself is one of those 24 and is not added on top.
  PrintFigureRefLine(run, "", 6, 24);
  EXPECT_EQ(run.Print().PageLineCount(), 29)
      << "a figure line stands for the 24 lines its figure covers";
  PrintFigureRefLine(run, "", 6, 0);
  EXPECT_EQ(run.Print().PageLineCount(), 30) << "and for its own line at least";
  run.Print().WriteBytes("\x0C\r\n");
  EXPECT_EQ(run.Print().PageLineCount(), 30) << "bytes written as they stand are on no page";
}

TEST_F(PrintFileTest, LinesThatFitFollowTheirBlanksAndLinesThatDoNotStartTheNextPageAtItsTop) {
  // 62 lines a page, 60 counted: 2 lines remain.
  PutLinesOnPage(run, 60);
  // The first argument includes the blanks named by the second: 2 means one blank and one line. 60
  // + 2 = 62 just fits, so the blank is written and the count becomes 61. The line itself is left
  // to the caller.
  EXPECT_FALSE(run.Print().KeepLinesTogether(2, 1));  // a blank and a line fit on the 2 left
  EXPECT_EQ(run.Print().PageLineCount(), 61);
  EXPECT_EQ(Written(), BlankLinesBytes(61));

  run.NewPrintFile();
  PutLinesOnPage(run, 60);
  // 60 + 3 = 63 is one more than the page holds, so the form feed goes out in place of the blank
  // and the count restarts at 0.
  EXPECT_TRUE(run.Print().KeepLinesTogether(3, 1));  // a blank and 2 lines do not: no blank
  EXPECT_EQ(run.Print().PageLineCount(), 0);
  PrintLineCp932(run, 0, Cp("x"));
  EXPECT_EQ(run.Print().PageLineCount(), 1) << "the next page counts from its top";
  EXPECT_EQ(Written(), BlankLinesBytes(60) + "\x0C  x\r\n")
      << "the next line follows the form feed directly";
}

// Two limits apply. A page begun normally is left once a quarter is used, so 15 lines stay and 16
// break. A page that holds what ran over is left only when more than half is used, so 31 lines
// stay and 32 break.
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
    // Each case needs a fresh file, since the line count and the run-over mark of the case before
    // would otherwise decide this one.
    run.NewPrintFile();
    std::string before;
    if (c.ranOver) {
      // A page broken for what did not fit on it.
      PutLinesOnPage(run, 1);
      run.Print().BreakFullPage();
      before = BlankLinesBytes(1) + "\x0C";
    }
    PutLinesOnPage(run, c.onPage);
    // Checks that the setup reached the state the case is about; the break expected below depends
    // on it.
    ASSERT_EQ(run.Print().PageRanOver(), c.ranOver);
    EXPECT_EQ(run.Print().StartSectionPage(), c.breaks);
    EXPECT_EQ(run.Print().PageLineCount(), c.breaks ? 0 : c.onPage);
    if (c.breaks) {
      // Unlike a break for lines that did not fit, a section break clears the run-over mark, so
      // the quarter limit applies to the new page again.
      EXPECT_FALSE(run.Print().PageRanOver()) << "the new page is the section's own";
    }
    EXPECT_EQ(Written(), before + BlankLinesBytes(c.onPage) + (c.breaks ? "\x0C" : ""));
  }
}

// A break needs two things: the lines do not fit, and the page already holds enough to be left.
// With 51 lines, 51 + 12 = 63 exceeds 62 and the page is left. With 15 lines, 15 + 60 = 75 does
// not fit either, but 15 is under the quarter of 15.5, so the lines run on over the page end.
TEST_F(PrintFileTest, LinesKeptTogetherStartTheNextPageOnlyWhenTheyDoNotFitAndMayLeaveIt) {
  const struct {
    long onPage;
    long lines;
    long blanksBefore;
    bool breaks;
    long linesAfter;
    const char* written;  // after the lines on the page
    const char* catches;
  } cases[] = {
      {50, 12, 0, false, 50, "", "12 lines on lines 51–62: they fit"},
      {51, 12, 0, true, 0, "\x0C", "one line short: the next page, which holds what ran over"},
      {15, 60, 0, false, 15, "",
       "they do not fit, but moving them would leave 15 lines: they run on"},
      {0, 80, 0, false, 0, "", "nothing on the page: they start it"},
      {48, 14, 2, false, 50, "\r\n\r\n",
       "2 blanks and 12 lines on lines 49–62: the blanks are written"},
      {49, 14, 2, true, 0, "\x0C", "one line short: the next page starts without the blanks"},
      {0, 14, 2, false, 0, "", "nothing on the page: no blanks at its top"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    run.NewPrintFile();
    PutLinesOnPage(run, c.onPage);
    EXPECT_EQ(run.Print().KeepLinesTogether(c.lines, c.blanksBefore), c.breaks);
    EXPECT_EQ(run.Print().PageLineCount(), c.linesAfter);
    // A break made here marks the new page as run over, which later raises the limit for a section
    // break from a quarter to half a page.
    EXPECT_EQ(run.Print().PageRanOver(), c.breaks);
    EXPECT_EQ(Written(), BlankLinesBytes(c.onPage) + c.written);
  }
  run.NewPrintFile();
  run.Print().BreakFullPage();
  EXPECT_FALSE(run.Print().PageRanOver()) << "an empty page is not broken";
  EXPECT_EQ(Written(), "");
}

TEST_F(PrintFileTest, NothingIsWrittenIntoAClosedPrintFileOrWhereNoneWasMade) {
  run.Print().Close();
  run.Print().Close();  // a second close is harmless
  // A run that never made a print file must answer just as one whose file is closed, so both go
  // through the same calls.
  ReportRun none;
  for (ReportRun* r : {&run, &none}) {
    EXPECT_EQ(ErrorOf([&] { PrintLineCp932(*r, 0, "x"); }), kErrBadFileName);
    EXPECT_EQ(ErrorOf([&] { PrintFigureRefLine(*r, ""); }), kErrBadFileName);
    EXPECT_EQ(ErrorOf([&] { r->Print().BlankLines(1); }), kErrBadFileName);
    EXPECT_EQ(ErrorOf([&] { r->Print().StartSectionPage(); }), kErrBadFileName);
    EXPECT_EQ(ErrorOf([&] { r->Print().WriteBytes("x"); }), kErrBadFileName);
    EXPECT_EQ(ErrorOf([&] { r->Print().WriteOut(); }), kErrBadFileName);
    EXPECT_EQ(r->Print().PageLineCount(), 0);
  }
  // Numbering is switched on so that a level-1 heading would take number 1. The counter still at 0
  // shows that the open file is checked before the number is taken; otherwise the next heading
  // printed would skip a number.
  run.Headings().Reset(3, {1, 1, 1, 1}, {0, 0, 0, 0});
  EXPECT_EQ(ErrorOf([&] { PrintLineCp932(run, 1, "x"); }), kErrBadFileName);
  EXPECT_EQ(run.Headings().Counter(1), 0) << "a line not written uses up no heading number";
}

TEST_F(PrintFileTest, TheHundredthFileOfARunIsMadeAndTheHundredAndFirstFailsWithError9) {
  ASSERT_EQ(run.PrintFiles().size(), 1u);  // the fixture's print file
  // The fixture's file is number 1, so the loop makes the 99 that bring the run to 100.
  for (int k = 2; k <= 100; ++k) run.NewPrintFile();
  EXPECT_EQ(run.PrintFiles().size(), 100u);
  // Starts non-empty so that the empty result below must come from reading the file, not from a
  // string left untouched.
  std::string bytes = "x";
  ASSERT_TRUE(ReadFileBytes(run.PrintFiles().back(), bytes));
  EXPECT_EQ(bytes, "") << "a new print file exists and is empty";
  EXPECT_EQ(run.Print().Path(), run.PrintFiles().back()) << "and is the one being written";
  EXPECT_EQ(ErrorOf([&] { run.NewPrintFile(); }), kErrSubscriptOutOfRange);
  // A refused call must not use up a place or change the outcome of the next one.
  EXPECT_EQ(ErrorOf([&] { run.NewPrintFile(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(run.PrintFiles().size(), 100u) << "the list keeps only files that exist, for deletion";
  EXPECT_EQ(ErrorOf([&] { run.Print().BlankLines(1); }), kErrBadFileName)
      << "no print file is being written: nothing goes on in the one before";

  // Figure files have a bound of their own: 100 more can be made although the print files have
  // already reached theirs.
  for (int k = 1; k <= 100; ++k) run.WriteNewFigureFile("");
  EXPECT_EQ(ErrorOf([&] { run.WriteNewFigureFile(""); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(run.FigureFiles().size(), 100u);
  for (const std::string& f : run.FigureFiles()) {
    EXPECT_TRUE(ReadFileBytes(f, bytes)) << f << " was not created";
  }
}

TEST_F(PrintFileTest, APrintFileIsWrittenFromWriterToWriterThroughTheFileTheRunMadeNeverByName) {
  const std::string path = run.Print().Path();
  struct stat made {};
  ASSERT_EQ(::stat(path.c_str(), &made), 0);
  EXPECT_EQ(run.Print().Identity().Number, static_cast<unsigned long long>(made.st_ino));
  PrintLineCp932(run, 0, "A");
  // Bytes may wait in the writer until this call. It leaves the file open, so B can still be added
  // further down.
  run.Print().WriteOut();
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "  A\r\n") << "what a writer wrote is in the file once it ends";

  // Another file put at the print file's name between two writers.
  const std::string made2 = TestTempPath("made");
  const std::string other = TestTempPath("other");
  // The rename below takes the print file's name away. This hard link keeps the same file
  // reachable, so the test can read what went into it.
  ASSERT_EQ(::link(path.c_str(), made2.c_str()), 0);  // the file made, by a second name
  {
    TextFileWriter out(other);
    out.WriteBytes("other");
    out.Close();
  }
  // The path now leads to a different file, while the run still holds the descriptor of the first
  // one. Opening by name again would put B into the wrong file.
  ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);

  PrintLineCp932(run, 0, "B");
  run.Print().Close();
  ASSERT_TRUE(ReadFileBytes(made2, bytes));
  EXPECT_EQ(bytes, "  A\r\n  B\r\n") << "the next writer goes on in the file made";
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  EXPECT_EQ(bytes, "other") << "the file put at its name is left alone";
  EXPECT_EQ(ErrorOf([&] { PrintLineCp932(run, 0, "C"); }), kErrBadFileName) << "closed";
  std::remove(made2.c_str());
}

TEST_F(PrintFileTest, AFigureFileIsMadeWithItsBytesOrNotAtAll) {
  std::string folder = TestTempPath("XXXXXX");
  // mkdtemp replaces the six X characters in place, so the string must be writable and end with
  // them.
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  // The run's files go into the folder it holds (the temporary folder, unless one is given).
  ASSERT_TRUE(run.Folder()) << "held since the run's first print file";
  // Moving the run into an empty folder lets the listing at the end prove that the figure is the
  // only file there.
  run.SetFolder(HeldFolder::Open(folder));
  const std::string figure = run.WriteNewFigureFile("p\r\nt\r\n");
  EXPECT_EQ(run.FigureFiles(), std::vector<std::string>{figure});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(figure, bytes));
  EXPECT_EQ(bytes, "p\r\nt\r\n");
  {
    // Ten bytes against a limit of 4 make the write fail partway, after the file has been started.
    // The block ends the limit before the folder is examined.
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

TEST_F(PrintFileTest, ANewPrintFileStartsOnAnEmptyFirstPage) {
  // The previous chapter ended on a page that holds what ran over from the page before it.
  run.Print().BlankLines(40);
  run.Print().BreakFullPage();
  // Leaves 20 lines on a run-over page, so both the count and the mark have something to lose when
  // the new file is made.
  run.Print().BlankLines(20);
  ASSERT_TRUE(run.Print().PageRanOver());
  run.NewPrintFile();
  EXPECT_EQ(run.Print().PageLineCount(), 0)
      << "the next chapter's lines count from its own first page";
  EXPECT_FALSE(run.Print().PageRanOver()) << "its first page is its own, not a run-over page";
  EXPECT_EQ(run.Print().LinesPerPage(), 62) << "the page length stays until a writer sets its own";
  // So the chapter's first section asks for no page: nothing stands on it yet.
  EXPECT_FALSE(run.Print().KeepLinesTogether(80, 2));
  EXPECT_EQ(Written(), "") << "no form feed and no blanks at the top of the file";
}

TEST_F(PrintFileTest, ALevelBeyondFiveIsABodyLineUnlessItWouldBeNumbered) {
  PrintLineCp932(run, 6, "x");  // numbering off: indented as body text
  run.Headings().Reset(3, {1, 1, 1, 1}, {0, 2, 4, 6});
  // The failure comes before anything is written or counted: the page count stays 1 and the file
  // holds only the x line.
  EXPECT_EQ(ErrorOf([&] { PrintLineCp932(run, 6, "y"); }), kErrSubscriptOutOfRange)
      << "a level-6 heading has no number to take";
  EXPECT_EQ(run.Print().PageLineCount(), 1);
  EXPECT_EQ(Written(), "  x\r\n");
}

TEST_F(PrintFileTest, ANegativeMarginIndentsByNothing) {
  // The 2 blanks of body text are added to the margin as given, and only the sum is held at zero.
  // Raising -3 to 0 first would indent B by 2.
  run.Headings().Reset(0, {0, 0, 0, 0}, {-3, 0, 0, 0});
  PrintLineCp932(run, 1, "A");
  PrintLineCp932(run, 0, "B");  // -3 + 2 blanks: none
  EXPECT_EQ(Written(), "?R1A\r\nB\r\n");
}
