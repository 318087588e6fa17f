// Heading labels: number styles, their limits, the joining methods and the counters' resets.
#include "print/heading_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_time_error.h"

using basResOutPrn::CircledLabel;
using basResOutPrn::FormatHeadingNumber;
using basResOutPrn::HeadingNumbers;

namespace {

// Asks for one label per entry of levels, in order. The counters move on inside headings, so a
// later call carries on from where this one stopped; some tests call it only for that effect and
// drop the labels.
std::vector<std::string> Labels(HeadingNumbers& headings, const std::vector<long>& levels) {
  std::vector<std::string> out;
  for (long level : levels) out.push_back(headings.NextLabel(level));
  return out;
}

}  // namespace

TEST(FormatHeadingNumber, WritesEachStyleAndStartsAgainPastItsLimit) {
  const struct {
    long style, n;
    const char* want;
    // The counter as the call leaves it: still n within the style's limit, 1 once the limit is
    // passed.
    long nAfter;
    const char* catches;
  } cases[] = {
      {1, 10, "10", 10, "decimal"},
      {1, 99, "99", 99, "99 is still within the decimal styles' limit"},
      {1, 100, "1", 1, "past 99 the decimal styles start again"},
      {2, 2, "(2)", 2, "parenthesised number"},
      {3, 2, "2)", 2, "number with a closing parenthesis"},
      {4, 26, "(z)", 26, "letters run a to z"},
      {4, 27, "(a)", 1, "past z the letters start again and the counter is set back"},
      {5, 3, "c)", 3, "letter with a closing parenthesis"},
      {6, 4, "(iv)", 4, "roman numerals are lower case"},
      {6, 11, "(i)", 1, "roman numerals stop at x"},
      {7, 9, "ix)", 9, "roman with a closing parenthesis"},
      {8, 1, "①", 1, "circled numbers"},
      {8, 20, "⑳", 20, "the last circled number"},
      {8, 21, "①", 1, "past ⑳ the circled numbers start again"},
      {9, 150, "･", 150, "the half-width dot has no limit"},
      {0, 5, "", 5, "style 0 prints no number"},
      {1, 0, "", 0, "a counter not started prints nothing"},
  };
  for (const auto& c : cases) {
    // A copy, because the function takes the counter by reference and may set it back, while the
    // table is const.
    long n = c.n;
    EXPECT_EQ(FormatHeadingNumber(c.style, n), c.want) << c.catches;
    EXPECT_EQ(n, c.nAfter) << c.catches;
  }
}

// Level 3 stands alone as "(1) ", without the chapter and section before it. The second level-1
// heading clears the level-2 counter, so the last label is "2.1 " and not "2.3 ".
TEST(HeadingNumbers, JoinsLevelsOneAndTwoWithAPointUnderMethodThree) {
  // Method 3 with styles 1, 1, 2, 4: headings of levels 1, 2, 2, 3, 3, 1, 2.
  HeadingNumbers headings;
  // The first list holds the styles of levels 1 to 4, the second their margins, which leave the
  // labels as they are.
  headings.Reset(3, {1, 1, 2, 4}, {0, 2, 4, 6});
  EXPECT_EQ(Labels(headings, {1, 2, 2, 3, 3, 1, 2}),
            (std::vector<std::string>{"1. ", "1.1 ", "1.2 ", "(1) ", "(2) ", "2. ", "2.1 "}));
  EXPECT_EQ(headings.Level(), 2);
}

TEST(HeadingNumbers, LabelsOfEachMethod) {
  const struct {
    long method;
    std::vector<std::string> want;  // level 1 (style 1), 2 (style 2), 3 (style 3)
  } cases[] = {
      {1, {"1 ", "(1) ", "1) "}},
      {2, {"1. ", "1-(1) ", "1) "}},
      {3, {"1. ", "1.(1) ", "1) "}},
      {7, {"1. ", "1.(1) ", "1) "}},  // any other method joins with "." too
  };
  for (const auto& c : cases) {
    HeadingNumbers headings;
    // A fresh object for each method, so every row counts from 1. Level 4 gets style 0 because no
    // heading here reaches it.
    headings.Reset(c.method, {1, 2, 3, 0}, {0, 0, 0, 0});
    EXPECT_EQ(Labels(headings, {1, 2, 3}), c.want) << "method " << c.method;
  }
  HeadingNumbers headings;
  // With style 1 on both levels the section reads "1-1 ": the method gives only the dash, and the
  // parentheses of "1-(1) " above come from style 2.
  headings.Reset(2, {1, 1, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(Labels(headings, {1, 2}), (std::vector<std::string>{"1. ", "1-1 "}));
}

TEST(HeadingNumbers, CountersPastTheirLimitStartAgain) {
  HeadingNumbers headings;
  headings.Reset(1, {1, 1, 4, 8}, {0, 0, 0, 0});
  for (int k = 0; k < 26; ++k) headings.NextLabel(3);  // the next level-3 heading is number 27
  EXPECT_EQ(headings.NextLabel(3), "(a) ");
  EXPECT_EQ(headings.Counter(3), 1);
  // "(b) " shows that the counter itself went back to 1. Had only the letter wrapped, the counter
  // would stand at 27 and go on growing.
  EXPECT_EQ(headings.NextLabel(3), "(b) ");

  for (int k = 0; k < 20; ++k) headings.NextLabel(4);  // style 8: number 21 is past ⑳
  EXPECT_EQ(headings.NextLabel(4), "① ");
  EXPECT_EQ(headings.Counter(4), 1);
}

TEST(HeadingNumbers, StyleNineDotsEveryHeadingAndStyleZeroLeavesABlank) {
  HeadingNumbers headings;
  // The fifth argument is the number the first chapter takes, so one heading is enough to put the
  // counter at 501, far past the 99 at which a decimal style starts again.
  headings.Reset(1, {9, 0, 1, 1}, {0, 0, 0, 0}, 501);  // no limit: never set back
  EXPECT_EQ(headings.NextLabel(1), "･ ");
  EXPECT_EQ(headings.Counter(1), 501);
  EXPECT_EQ(headings.NextLabel(2), " ") << "style 0: the text follows after one blank";
}

TEST(HeadingNumbers, AHigherHeadingClearsTheDeeperCounters) {
  HeadingNumbers headings;
  headings.Reset(3, {1, 1, 1, 1}, {0, 0, 0, 0});
  // Leaves the counters of levels 1 to 5 at 1, 2, 1, 1 and 2, so each zero checked below is a
  // change.
  Labels(headings, {1, 2, 2, 3, 4, 5, 5});
  EXPECT_EQ(headings.Counter(5), 2);
  EXPECT_EQ(headings.NextLabel(1), "2. ");
  for (long k = 2; k <= 5; ++k) EXPECT_EQ(headings.Counter(k), 0) << "level " << k;
  EXPECT_EQ(headings.NextLabel(2), "2.1 ");
  // Level 5 has no style of its own (never loaded): its label is empty.
  EXPECT_EQ(headings.NextLabel(5), " ");
}

TEST(HeadingNumbers, ALevelOutsideOneToFiveFailsWithError9AndChangesNothing) {
  HeadingNumbers headings;
  headings.Reset(3, {1, 1, 1, 1}, {0, 0, 0, 0});
  // Moves the level to 2 and its counter to 1 first, so that a refused call which altered either
  // would show in the checks at the end.
  headings.NextLabel(2);
  for (long level : {0L, 6L, -1L}) {
    try {
      // Caught by hand instead of with EXPECT_THROW because the error's number is checked too;
      // ADD_FAILURE lets the loop go on to the other levels.
      headings.NextLabel(level);
      ADD_FAILURE() << "level " << level << " accepted";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
    }
  }
  EXPECT_EQ(headings.Level(), 2);
  EXPECT_EQ(headings.Counter(2), 1);
}

TEST(HeadingNumbers, AResetClearsLevelsOneToFourAndKeepsTheFifthCounter) {
  HeadingNumbers headings;
  headings.Reset(3, {1, 1, 1, 1}, {0, 2, 4, 6});
  // One heading on each level puts all five counters at 1 and the current level at 5.
  Labels(headings, {1, 2, 3, 4, 5});
  // Method, styles and margins all differ from the first Reset, so a value left over from it would
  // be noticed.
  headings.Reset(2, {2, 3, 4, 5}, {1, 3, 5, 7});
  EXPECT_EQ(headings.Method(), 2);
  EXPECT_EQ(headings.Level(), 1);
  for (long k = 1; k <= 4; ++k) EXPECT_EQ(headings.Counter(k), 0) << "level " << k;
  EXPECT_EQ(headings.Counter(5), 1) << "only a heading of level 1-4 clears level 5";
  EXPECT_EQ(headings.Style(4), 5);
  EXPECT_EQ(headings.Margin(4), 7);
  // Reset takes four styles and four margins; level 5 has neither and reads 0 for both.
  EXPECT_EQ(headings.Style(5), 0);
  EXPECT_EQ(headings.Margin(5), 0);
}

TEST(HeadingNumbers, AfterAResetTheFirstChapterTakesTheNumberItIsGiven) {
  const struct {
    long firstChapter;
    long style;
    std::vector<std::string> want;  // chapter, section, next chapter
    const char* catches;
  } cases[] = {
      {1, 1, {"1. ", "1-1 ", "2. "}, "from 1, the default"},
      {5, 1, {"5. ", "5-1 ", "6. "}, "from 5: the chapters after it count on"},
      {0, 1, {"1. ", "1-1 ", "2. "}, "0 (a settings file without it) numbers from 1"},
      {-3, 1, {"1. ", "1-1 ", "2. "}, "a negative one too"},
      {99, 1, {"99. ", "99-1 ", "1. "}, "the last number of its style, then 1 again"},
      {3, 4, {"(c). ", "(c)-1 ", "(d). "}, "in the chapter's own style"},
  };
  for (const auto& c : cases) {
    HeadingNumbers headings;
    headings.Reset(2, {c.style, 1, 1, 1}, {0, 0, 0, 0}, c.firstChapter);
    // Levels 1, 2, 1: the second chapter shows that counting goes on from the given number. From
    // 99 the next would be 100, past the limit of style 1, hence "1. ".
    EXPECT_EQ(Labels(headings, {1, 2, 1}), c.want) << c.catches;
  }
}

// Unlike style 8 of the headings, where 21 starts again at ①, a number outside 1 to 20 throws
// here, so two blocks can't end up sharing a label.
TEST(CircledLabel, LabelsOneToTwentyAndFailsBeyond) {
  EXPECT_EQ(CircledLabel(1), "①");
  EXPECT_EQ(CircledLabel(10), "⑩");
  EXPECT_EQ(CircledLabel(20), "⑳");
  for (long n : {0L, 21L, -1L}) {
    EXPECT_THROW(CircledLabel(n), RunTimeError) << n << ": a block without a label of its own";
  }
}
