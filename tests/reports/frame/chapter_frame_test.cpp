// The frame the chapter writers share: sections, their slots, the failure exit, and the paging of
// a table of numbered rows.
#include "reports/frame/chapter_frame.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp932.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "print/template_line_observer.h"
#include "reports/frame/paged_row_table.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace chapter_frame;

namespace {

class FrameTest : public ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    UseTemplate({"試験_節", "  1 2見出し", "  2 0A=##0.0 B=##0.0 &  &", "  3 0B=##0.0 &  &",
                 "  4 0本文", "End"});
  }
};

}  // namespace

TEST_F(FrameTest, SlotsKeepWhatAnEarlierLineOfTheSameSectionPutThere) {
  ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.Verbatim(1);
    s.Filled(3);  // before any slot is set: zero and an empty text
    s.Filled(2, {1.25, 2.5}, {"常時"});
    s.Filled(3, {7});  // text slot 1 keeps 常時
    s.Blank();
    s.Verbatim(4);
    s.Close();
    Section next(run, "試験_節");
    next.Filled(3);               // a new section starts with fresh slots
    next.FigureRefLine("", 3.8);  // a figure of one line's height
    next.Close();
  }));
  EXPECT_EQ(Text(),
            "  ?R2見出し\r\n"
            "  B=  0.0     \r\n"
            "  A=  1.3 B=  2.5 常時\r\n"
            "  B=  7.0 常時\r\n"
            "\r\n"
            "  本文\r\n"
            "  B=  0.0     \r\n"
            "        ?FG;000;000;\r\n");
  EXPECT_EQ(run.Print().PageLineCount(), 8) << "every line counts, the figure line too";
  EXPECT_EQ(run.Print().LinesPerPage(), 62);
}

namespace {

// What an observer of a run heard, one entry a section or a line.
class RecordingObserver : public basResOutPrn::TemplateLineObserver {
 public:
  struct Line {
    std::string Section;
    long Index;
    basResOutPrn::TemplateLinePrinting Printing;
    std::string ValueSlots;  // the slots set, as bits from slot 20 down to slot 0
    std::string TextSlots;
    std::size_t ValuesGiven, TextsGiven;
    std::string Text;  // UTF-8
  };
  void SectionOpened(std::string_view key) override { sections.emplace_back(key); }
  void LinePrinted(const basResOutPrn::PrintedTemplateLine& l) override {
    lines.push_back({std::string(l.Section), l.Index, l.Printing, l.ValueSlotsSet.to_string(),
                     l.TextSlotsSet.to_string(), l.ValuesGiven, l.TextsGiven,
                     cp932::Decode(l.TextCp932)});
  }
  std::vector<std::string> sections;
  std::vector<Line> lines;
};

// The bits of slots `set` as SetSlots::to_string prints them.
std::string Slots(std::initializer_list<std::size_t> set) {
  basResOutPrn::SetSlots bits;
  for (std::size_t j : set) bits.set(j);
  return bits.to_string();
}

}  // namespace

TEST_F(FrameTest, AnObserverHearsEveryLineAsWrittenAndTheFileIsTheSame) {
  const auto write = [&] {
    return RunWriter(run, kLinesPerPage, [&] {
      Section s(run, "試験_節");
      s.Verbatim(1);
      s.Filled(3);  // no slot set yet
      // Lines kept together are heard when they are written, counted lines never.
      s.LinesOf([&] { s.Verbatim(4); });
      s.KeptTogether([&] { s.Filled(2, {1.25, 2.5}, {"常時"}); });
      s.Filled(3, {7});
      s.Close();
    });
  };
  ASSERT_TRUE(write());
  const std::string unobserved = Bytes();
  EmptyPrintFile();
  RecordingObserver observer;
  run.SetLineObserver(&observer);
  ASSERT_TRUE(write());
  run.SetLineObserver(nullptr);
  EXPECT_EQ(Bytes(), unobserved) << "observing changes nothing written";

  using enum basResOutPrn::TemplateLinePrinting;
  EXPECT_EQ(observer.sections, std::vector<std::string>{"試験_節"});
  const struct {
    long index;
    basResOutPrn::TemplateLinePrinting printing;
    std::string valueSlots, textSlots;
    std::size_t valuesGiven, textsGiven;
    std::string text;  // as the print file shows it after the line's indent
  } want[] = {
      {1, Verbatim, Slots({}), Slots({}), 0, 0, "見出し"},
      {3, Filled, Slots({}), Slots({}), 0, 0, "B=  0.0     "},
      {2, Filled, Slots({1, 2}), Slots({1}), 2, 1, "A=  1.3 B=  2.5 常時"},
      {3, Filled, Slots({1, 2}), Slots({1}), 1, 0, "B=  7.0 常時"},
  };
  ASSERT_EQ(observer.lines.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    const RecordingObserver::Line& got = observer.lines[i];
    EXPECT_EQ(got.Section, "試験_節");
    EXPECT_EQ(got.Index, want[i].index);
    EXPECT_EQ(got.Printing, want[i].printing);
    EXPECT_EQ(got.ValueSlots, want[i].valueSlots);
    EXPECT_EQ(got.TextSlots, want[i].textSlots);
    EXPECT_EQ(got.ValuesGiven, want[i].valuesGiven);
    EXPECT_EQ(got.TextsGiven, want[i].textsGiven);
    EXPECT_EQ(got.Text, want[i].text);
    EXPECT_NE(Text().find(want[i].text + "\r\n"), std::string::npos) << "as written";
  }
}

TEST_F(FrameTest, AFigureCountsTheLinesItCoversAndStartsAPageWhenItDoesNotFit) {
  // At 3.8 mm a line, a figure 80 mm tall covers ceil(80 / 3.8) = 22 lines: after it on a 62-line
  // page 40 lines remain. With 41 lines on the page it would run to line 63: it starts the next
  // page, and the page count goes on from its bottom.
  const struct {
    long onPage;
    bool breaks;
    long after;
  } cases[] = {{0, false, 22}, {40, false, 62}, {41, true, 22}};
  for (const auto& c : cases) {
    EmptyPrintFile();
    ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
      PutLinesOnPage(run, c.onPage);
      Section s(run, "試験_節");
      s.FigureRefLine("/tmp/fig.pg", 80);
      s.Close();
    }));
    EXPECT_EQ(Count(Text(), "\f"), c.breaks ? 1u : 0u) << c.onPage;
    EXPECT_EQ(run.Print().PageLineCount(), c.after) << c.onPage;
  }
}

TEST_F(FrameTest, LinesKeptTogetherMoveToTheNextPageWhenTheyDoNotFit) {
  // A 10-line page: a block of 4 lines (blank, heading, two filled lines) needs lines 7–10 when 6
  // stand on the page, so it fits; with 7 on the page it starts the next page.
  const struct {
    long onPage;
    long blockLines;
    bool breaks;
    long after;  // lines on the last page
    const char* catches;
  } cases[] = {
      {6, 4, false, 10, "exactly fits: no page break"},
      {7, 4, true, 4, "one line short: the block starts the next page"},
      {0, 12, true, 2,
       "a block longer than a page at the top of one runs on over a page break at line 10, and no "
       "empty page before it"},
      {2, 12, true, 3,
       "a block that does not fit on a page less than a quarter full starts there all the same and "
       "runs on (the blank line at the break dropped): no page of two lines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    ASSERT_TRUE(RunWriter(run, 10, [&] {
      PutLinesOnPage(run, c.onPage);
      Section s(run, "試験_節");
      s.KeptTogether([&] {
        s.Blank(c.blockLines - 3);
        s.Verbatim(1);
        s.Filled(2, {1.25, 2.5}, {"常時"});
        s.Filled(3, {7});  // text slot 1 still holds 常時 when the held lines are written
      });
      s.Close();
    }));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "\f"), c.breaks ? 1u : 0u);
    const std::string tail = "  A=  1.3 B=  2.5 常時\r\n  B=  7.0 常時\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(run.Print().PageLineCount(), c.after);
  }
}

TEST_F(FrameTest, BlankLinesBeforeAKeptBlockStandOnlyOnTheBlocksOwnPage) {
  // A 10-line page, a block of 4 lines with 2 blank lines before it: with 4 lines on the page
  // blanks and block end on line 10; with 5 the block starts the next page, without the blanks.
  const std::string block = "  本文\r\n  本文\r\n  本文\r\n  本文\r\n";
  const struct {
    long onPage;
    std::string text;
    long linesAfter;
    const char* catches;
  } cases[] = {
      {4, "\r\n\r\n" + block, 10, "blanks and block exactly fit"},
      {5, "\f" + block, 4, "one line short: a new page, the blanks dropped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    ASSERT_TRUE(RunWriter(run, 10, [&] {
      PutLinesOnPage(run, c.onPage);
      Section s(run, "試験_節");
      s.KeptTogether(
          [&] {
            for (int i = 0; i < 4; ++i) s.Verbatim(4);
          },
          2);
      s.Close();
    }));
    EXPECT_EQ(Text(), BlankLinesBytes(c.onPage) + c.text);
    EXPECT_EQ(run.Print().PageLineCount(), c.linesAfter);
  }
}

TEST_F(FrameTest, ACaseFollowsOnThePageWhenItFitsWholeElseStartsOne) {
  // A 20-line page and a case of 6 lines (a block kept together, and a table of two rows, which
  // count whole inside the case) in two sections, with 2 blank lines before it where it shares the
  // page: 12 lines on the page leave room (12 + 2 + 6 = 20); 13 do not, and the case starts the
  // next page; on a page with nothing on it the case asks for its page as any section does; and a
  // page that holds next to nothing (4 lines) keeps a case that does not fit whole, as it keeps
  // any section.
  const struct {
    long onPage;
    long caseLines;  // the table's rows
    const char* before;
    const char* catches;
  } cases[] = {
      {12, 2, "\r\n\r\n", "fits whole: two blank lines, no page break"},
      {13, 2, "\f", "one line short: a page of its own"},
      {0, 2, "\f", "an empty page: as a section's (the viewer shows no empty page)"},
      {4, 30, "\r\n\r\n", "a page less than a quarter full is not left so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    ASSERT_TRUE(RunWriter(run, 20, [&] {
      PutLinesOnPage(run, c.onPage);
      Section first(run, "試験_節");
      Section second(run, "試験_節");
      const auto head = [&] {
        first.KeptTogether([&] {
          first.Verbatim(1);
          first.Verbatim(4);
        });
      };
      PagedRowTableLines table;
      table.Header = [&] { second.Verbatim(4); };
      table.Row = [&](long) { second.Verbatim(4); };
      table.Separator = [] {};
      table.Closing = [&] { second.Verbatim(4); };
      const auto rows = [&] { PagedRowTable(second, c.caseLines, table); };
      const long lines = first.LinesOf(head) + second.LinesOf(rows);
      EXPECT_EQ(lines, 2 + 1 + c.caseLines + 1) << "the head, the header, the rows, the closing";
      first.NewCasePage(lines);
      head();
      rows();
    }));
    const std::string text = Text();
    EXPECT_EQ(text.substr(0, text.find("  ?R2")), BlankLinesBytes(c.onPage) + c.before);
  }
}

TEST_F(FrameTest, NoPageBreakInsideLinesKeptTogether) {
  EXPECT_FALSE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.KeptTogether([&] {
      s.Verbatim(4);
      s.NewPage();
    });
  }));
  EXPECT_EQ(Text(), "") << "nothing of the failed block is written";
}

TEST_F(FrameTest, AFailureReturnsFalseAndTheFileKeepsWhatWasWrittenBefore) {
  EXPECT_FALSE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.Verbatim(4);
    s.Close();
    Section missing(run, "試験_ない節");
    missing.Verbatim(1);
  }));
  EXPECT_EQ(Text(), "  本文\r\n") << "written out after the failure";
  EXPECT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.Verbatim(4);
    s.Close();
  })) << "the next writer runs and appends";
  EXPECT_EQ(Text(), "  本文\r\n  本文\r\n");
}

TEST_F(FrameTest, AFailedFilledLineLeavesNoHalfLine) {
  UseTemplate({"試験_節",
               "  1 0"
               "# # # # # # # # # # # # # # # # # # # # #",
               "End"});
  EXPECT_FALSE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.Filled(1, {1});
  })) << "21 numeric fields in one line";
  EXPECT_EQ(Bytes(), "");
}

TEST(PrintedVerdict, TheMarkIsTheRelationThatHoldsBetweenThePrintedNumbers) {
  const struct {
    double value, limit;
    Requirement rule;
    Verdict want;
  } cases[] = {
      {0.275, 0.275, Requirement::AtMost, {"≦", "OK"}},
      {0.276, 0.275, Requirement::AtMost, {"＞", "OUT"}},
      {1.50, 1.50, Requirement::AtLeast, {"≧", "OK"}},
      {1.49, 1.50, Requirement::AtLeast, {"＜", "OUT"}},
      {-0.300, 0.252, Requirement::AtMost, {"≦", "OK"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedVerdict(c.value, c.limit, c.rule), c.want) << c.value << " " << c.limit;
  }
}

TEST_F(FrameTest, ACheckIsJudgedOnItsValueAndLimitAsTheLinePrintsThem) {
  UseTemplate({"試験_照査", "  1 0e = ##0.000 m && B/n (n = ##0.00) = ##0.000 m   & &",
               "  2 0σt = ##0.000 N/mm2  －σt && σta = ##0.000 N/mm2   & &",
               "  3 0τ = ##0.000  |τ| && τa = ##0.000   & &",
               "  4 0& & Fs ##0.00 &&   ##0.00  ##0.00  & &", "End"});
  ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_照査");
    // B/n = 1.65 / 6 is 0.27499999999999997 in binary: e = 0.275 meets it as printed.
    s.FilledCheck(1, {0.275, 6, 1.65 / 6}, {Requirement::AtMost, Compared::AsPrinted, 1, 3});
    // −σt = 0.2304 prints 0.230 beside σta 0.230: within; 0.2306 prints 0.231: beyond.
    s.FilledCheck(2, {-0.2304, 0.23}, {Requirement::AtMost, Compared::Negated});
    s.FilledCheck(2, {-0.2306, 0.23}, {Requirement::AtMost, Compared::Negated});
    // |τ| compared, τ printed with its sign.
    s.FilledCheck(3, {-0.35, 0.33}, {Requirement::AtMost, Compared::Magnitude});
    // A factor, its mark and word in text slots 2 and 3 after a title.
    s.FilledCheck(4, {1.495, 1.5, 1.0}, {Requirement::AtLeast, {}, 1, 2, 2}, {"常時"});
    // Printed to 3 decimals where its picture has 2: judged at 3.
    s.FilledCheck(4, {1.4951, 1.495, 1.0}, {Requirement::AtLeast, {}, 1, 2, 2}, {"常時"}, {3, 3});
    s.Close();
  }));
  EXPECT_EQ(Text(),
            "  e =   0.275 m ≦ B/n (n =   6.00) =   0.275 m   OK \r\n"
            "  σt =  -0.230 N/mm2  －σt ≦ σta =   0.230 N/mm2   OK \r\n"
            "  σt =  -0.231 N/mm2  －σt ＞ σta =   0.230 N/mm2   OUT\r\n"
            "  τ =  -0.350  |τ| ＞ τa =   0.330   OUT\r\n"
            "  常  Fs   1.50 ≧     1.50    1.00  OK \r\n"
            "  常  Fs  1.495 ≧    1.495    1.00  OK \r\n");
}

namespace {

// A table of one-line rows written by PagedRowTable on 62-line pages, read back one letter a line:
// H header, R<n> row n, T totals, C closing, F page break. Its rows have no separator lines, so
// that every page's share fits on it and the share rule alone decides where the pages break.
class PagedTableTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    UseTemplate({"試験_表", "  1 0H", "  2 0R&   &", "  3 0T", "  4 0C", "End"});
  }
  // The table of `rows` rows, with its totals when asked, started with `linesLeft` lines left on
  // the page below its header.
  std::string Events(long linesLeft, long rows, bool totals = true) {
    EmptyPrintFile();
    EXPECT_TRUE(RunWriter(run, kLinesPerPage, [&] {
      PutLinesOnPage(run, kLinesPerPage - 1 - linesLeft);
      Section s(run, "試験_表");
      PagedRowTableLines lines;
      lines.Header = [&] { s.Verbatim(1); };
      lines.Row = [&](long row) { s.Filled(2, {}, {std::to_string(row)}); };
      lines.Separator = [] {};
      if (totals) lines.Totals = [&] { s.Verbatim(3); };
      lines.Closing = [&] { s.Verbatim(4); };
      PagedRowTable(s, rows, lines);
      s.Close();
    }));
    std::string events;
    const auto add = [&](const std::string& e) { events += (events.empty() ? "" : " ") + e; };
    const std::string text = Text();
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t end = text.find("\r\n", pos);
      std::string line = text.substr(pos, end - pos);
      pos = end == std::string::npos ? text.size() : end + 2;
      for (; !line.empty() && line[0] == '\f'; line.erase(0, 1)) add("F");
      const std::size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos) add(line.substr(first, line.find(' ', first) - first));
    }
    return events;
  }
};

std::string Rows(long from, long to) {
  std::string out;
  for (long r = from; r <= to; ++r) out += (r > from ? " R" : "R") + std::to_string(r);
  return out;
}

}  // namespace

TEST_F(PagedTableTest, PagesRowsByTheShareOfEachPage) {
  const struct {
    long linesLeft;
    long rows;
    std::string want;
    const char* catches;
  } cases[] = {
      {21, 12, "H " + Rows(1, 12) + " T C", "21 left: share 10, and 12 ≤ 10 + 2 stay together"},
      {21, 13, "H " + Rows(1, 10) + " C F H " + Rows(11, 13) + " T C", "13 break after 10"},
      {23, 14, "H " + Rows(1, 14) + " T C", "23 left: 11.5 rounds to the even 12, and 14 ≤ 12 + 2"},
      {23, 15, "H " + Rows(1, 12) + " C F H " + Rows(13, 15) + " T C", "15 break after 12"},
      {21, 41, "H " + Rows(1, 10) + " C F H " + Rows(11, 38) + " C F H " + Rows(39, 41) + " T C",
       "a further page takes (62 − 7) / 2 = 27.5 → 28 rows"},
      {21, 40, "H " + Rows(1, 10) + " C F H " + Rows(11, 40) + " T C",
       "30 ≤ 28 + 2 stay on page two"},
      {21, 1, "H R1 T C", "one row"},
      {21, 0, "H", "no rows: the header alone, not even the totals"},
      {0, 4, "F H " + Rows(1, 4) + " T C",
       "no room for the header and its first rows: the table starts the next page"},
  };
  for (const auto& c : cases) EXPECT_EQ(Events(c.linesLeft, c.rows), c.want) << c.catches;
  EXPECT_EQ(Events(21, 2, false), "H R1 R2 C") << "a table without totals";
}

TEST(PagedRowTable, SharesRoundHalvesToTheEvenNeighbour) {
  EXPECT_EQ(FirstPageShare(62, 41), 10);  // 10.5
  EXPECT_EQ(FirstPageShare(62, 39), 12);  // 11.5
  EXPECT_EQ(FirstPageShare(62, 40), 11);
  EXPECT_EQ(LaterPageShare(62), 28);  // 27.5
  EXPECT_EQ(LaterPageShare(72), 32);  // 32.5
  EXPECT_EQ(FirstPageShare(62, 62), 1);
  EXPECT_EQ(FirstPageShare(62, 70), 1) << "a page already over its length";
}

TEST_F(FrameTest, APagedTableBreaksWithAFormFeedByDefault) {
  ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    // Eight lines left: the header and two rows fit, then a share of three rows with their
    // separators and the closing line, and the page break.
    PutLinesOnPage(run, 54);
    PagedRowTableLines lines;
    lines.Header = [&] { s.Verbatim(1); };
    lines.Row = [&](long row) { s.Filled(3, {static_cast<double>(row)}); };
    lines.Separator = [&] { s.Verbatim(4); };
    lines.Closing = [&] { s.Blank(); };
    PagedRowTable(s, 4, lines);
    s.Close();
  }));
  EXPECT_EQ(Text(), BlankLinesBytes(54) +
                        "  ?R2見出し\r\n  B=  1.0     \r\n  本文\r\n  B=  2.0     \r\n  本文\r\n"
                        "  B=  3.0     \r\n\r\n"
                        "\f  ?R2見出し\r\n  B=  4.0     \r\n\r\n");
}

TEST_F(FrameTest, AFieldPrintedToMoreDecimalsKeepsItsWidthOrTakesTheBlanksBeforeIt) {
  UseTemplate({"試験_節", "  1 0p = 2×####0.00／(3×##0.000) = ####0.00", "  2 0x =   ##0.0 m",
               "  3 0x =##0.0 m", "  4 0x = ##0.0 m", "  5 0cos##0.00", "End"});
  const struct {
    long line;
    std::vector<double> values;
    std::vector<int> decimals;
    const char* printed;
    const char* catches;
  } cases[] = {
      {1,
       {226.576312, 0.043, 3512.81},
       {3},
       "  p = 2× 226.576／(3×  0.043) =  3512.81",
       "226.576 fits the width of ####0.00: nothing moves"},
      {1,
       {0, 0.043, 3512.81},
       {4},
       "  p = 2×    0.00／(3×  0.043) =  3512.81",
       "a value the picture shows whole keeps the picture"},
      {1,
       {226.576312, 0.043, 3512.81},
       {2},
       "  p = 2×  226.58／(3×  0.043) =  3512.81",
       "no more decimals than the picture: as Filled prints it"},
      {1,
       {226.576312, 0.04321, 3512.81},
       {0, 4},
       "  p = 2×  226.58／(3× 0.0432) =  3512.81",
       "a later field alone"},
      {2, {12.3456}, {4}, "  x = 12.3456 m", "12.3456 is wider than ##0.0: it takes two blanks"},
      {2,
       {1.2345},
       {4},
       "  x =  1.2345 m",
       "1.2345 would fit in five places, but a picture starts with # and takes a sixth"},
      {3, {12.3456}, {4}, "  x =12.3456 m", "no blank to take: the line widens"},
      {4,
       {12.3456},
       {4},
       "  x = 12.3456 m",
       "the one blank after \"=\" stays: the line widens rather than read \"=12.3456\""},
      {5, {11.309932}, {5}, "  cos 11.30993", "never joined to the word before it"},
  };
  for (const auto& c : cases) {
    EmptyPrintFile();
    ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
      Section s(run, "試験_節");
      if (c.values.size() == 3) {
        s.FilledToDecimals(c.line, {c.values[0], c.values[1], c.values[2]}, c.decimals);
      } else {
        s.FilledToDecimals(c.line, {c.values[0]}, c.decimals);
      }
      s.Close();
    }));
    EXPECT_EQ(Text(), std::string(c.printed) + "\r\n") << c.catches;
  }
}

TEST_F(FrameTest, ARowOfATablePrintsEveryValueOfAColumnWithItsDecimals) {
  // A column whose sum needs 3 decimals (102.493) prints its rows with 3 too, those stored to 2
  // (120.98) and zeros alike, so that the column's points stand one under the other; a formula's
  // line keeps such values as its picture shows them.
  UseTemplate({"試験_節", "  1 0V ####0.00 H ####0.00", "End"});
  ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.FilledRow(1, {120.98, 0}, {3, 3});
    s.FilledRow(1, {102.493, 81.92}, {3, 2});
    s.FilledToDecimals(1, {120.98, 0}, {3, 3});
    s.Close();
  }));
  EXPECT_EQ(Text(),
            "  V  120.980 H    0.000\r\n"
            "  V  102.493 H    81.92\r\n"
            "  V   120.98 H     0.00\r\n");
}

TEST_F(FrameTest, ARowAsKeptPrintsAColumnWithFewerDecimalsThanItsPictureInTheFieldsWidth) {
  // A volume kept to 2 decimals (0.0625 → 0.06) in a column pictured with 3: "0.06", not
  // "0.060", right in the field so that the rest of the line stays; kPictureDecimals leaves a
  // field as its picture prints it, and more decimals widen it as in a column.
  UseTemplate({"試験_節", "  1 0A ###0.000 W ####0.00|", "End"});
  ASSERT_TRUE(RunWriter(run, kLinesPerPage, [&] {
    Section s(run, "試験_節");
    s.FilledRowAsKept(1, {0.06, 1.08}, {2});
    s.FilledRowAsKept(1, {0.06, 1.08}, {kPictureDecimals, 3});
    s.FilledRowAsKept(1, {12, 1.08}, {0, 2});
    s.Close();
  }));
  EXPECT_EQ(Text(),
            "  A     0.06 W     1.08|\r\n"
            "  A    0.060 W    1.080|\r\n"
            "  A       12 W     1.08|\r\n");
}

TEST(DecimalsToReproduce, TheFewestDecimalsAtWhichTheFormulaGivesTheStoredResult) {
  // p1 = 2·ΣV / (3·X1) with ΣV = 226.576312 unrounded, X1 = 0.043: the calculation's 3512.81;
  // 2 × 226.58 / 0.129 = 3512.87, 2 × 226.576 / 0.129 = 3512.81 (3512.806).
  const double v = 226.576312;
  const auto p1 = [&](int d) { return 2 * basToolsStd::RoundHalfUp(v, d) / (3 * 0.043); };
  EXPECT_EQ(DecimalsToReproduce(2, 3512.81, 2, p1), 3);
  // 39.000146 / 0.1425 = 273.68523 rounds to 273.69 only from 5 decimals on (39.0001 gives
  // 273.68491).
  const auto close = [](int d) { return basToolsStd::RoundHalfUp(39.000146, d) / 0.1425; };
  EXPECT_EQ(DecimalsToReproduce(2, 273.69, 2, close), 5);
  // A result no number of decimals gives stays with the least: 1/3 printed as 0.34.
  EXPECT_EQ(DecimalsToReproduce(2, 0.34, 2, [](int) { return 1.0 / 3; }), 2);
}

TEST(ExactDecimals, PrintsEveryDigitALengthHasUpToTheMost) {
  const struct {
    double value;
    int want;
    const char* catches;
  } cases[] = {
      {300, 0, "whole millimetres"},
      {(1.6 + 0.9 - 1.4) * 1000, 0, "1100.0000000000002 of a sum in binary is 1100"},
      {1.1, 1, "a key 1.1 mm wide printed as 1 would make Z = 1000×1^2／6 not the one used"},
      {0.125, 3, ""},
      {1.23456, 3, "no more than asked"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chapter_frame::ExactDecimals(c.value, 3), c.want) << c.catches;
}
