// The page file: its number form and zones byte for byte, centring a figure on the page, reading
// it back, and a damaged page file refused.
#include "print/page_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "print/report_writer.h"

using namespace basResOutPrnZ;

namespace {

// The page file's second line for a page of width × height.
std::string SizeLine(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes));
  // The title takes the first line, so the size line starts two bytes after the first CR LF and
  // stops before the next one. The line end is left off, and the tables can spell the two number
  // zones alone.
  const std::size_t start = bytes.find("\r\n") + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// A sub-figure drawn from `file`, its origin not yet set.
SubFigure OnFile(const std::string& file) {
  SubFigure s;
  s.File = file;
  return s;
}

}  // namespace

// Each number is written as a sign column (a blank or a minus), its digits and one closing blank,
// and the second starts at the next 14-column zone. 12345.678901 takes 1 + 12 + 1 = 14 columns, so
// the second number's sign column is column 15. 123456.789012 takes 15, so the second number moves
// on to column 29.
TEST_F(FigureFileTest, PageNumbersAreInGeneralFormWithoutExponentAndTheSecondAtTheNextZone) {
  const struct {
    double width, height;
    const char* want;
    const char* catches;
  } cases[] = {
      {125, 80, " 125           80 ", "a blank, 125, eleven blanks, 80 and a blank"},
      {0.5, -0.25, " .5           -.25 ", "no 0 before the point; a minus in place of the blank"},
      {1.4e-14, -3e-12, " 0             0 ", "a cancellation's remainder is 0, not 1.4E-14"},
      {1e-9, 0.00001234, " .000000001    .00001234 ", "small but kept: never in exponent form"},
      {0.1 + 0.2, 2.0 / 3, " .3            .666666666666667 ", "15 significant digits"},
      {12345.678901, 7, " 12345.678901  7 ",
       "the first number ends on column 14 exactly: the second starts on column 15"},
      {123456.789012, 7, " 123456.789012               7 ",
       "15 columns: the second number moves on to the zone at column 29"},
      {1e16, 1, " 10000000000000000           1 ", "a large number without exponent"},
  };
  for (const auto& c : cases) {
    // An empty figure list is enough here: the page file then holds just its title, its size and
    // the end mark, and the size line is still the second line.
    const std::string path = WriteNewPageFile(run, {}, "t", c.width, c.height);
    EXPECT_EQ(SizeLine(path), c.want) << c.catches;
    PageFile back;
    ReadFailure failure;
    ASSERT_TRUE(ReadPageFile(path, back, failure)) << failure.Reason;
    // The tolerance is needed because writing loses digits on purpose: 1.4e-14 comes back as 0,
    // and 2.0 / 3 comes back cut to 15 digits. Exact results are checked in the next test.
    EXPECT_NEAR(back.Width, c.width, 1e-9) << c.catches;
    EXPECT_NEAR(back.Height, c.height, 1e-9) << c.catches;
  }
}

// Writing with 15 digits has one trap at the top of the range: the largest double,
// 1.7976931348623157e308, would round up to 1.79769313486232e308, which no double can hold.
// Cutting the digits instead gives 1.79769313486231e308, which reads back.
TEST_F(FigureFileTest, EveryFiniteSizeAndOriginIsWrittenInAFormThatReadsBack) {
  // What a value reads back as: itself at 15 significant digits; next to the largest double,
  // where 15 digits would round past it, its digits cut toward zero; below 1E-9, 0.
  const double largest = std::numeric_limits<double>::max();
  const double tiniest = std::numeric_limits<double>::denorm_min();
  const struct {
    double x;
    double back;
    const char* catches;
  } cases[] = {
      {largest, 1.79769313486231e308, "rounded to 15 digits it leaves the range: was written 0"},
      {-largest, -1.79769313486231e308, "the same at the negative end"},
      {std::nextafter(largest, 0), 1.79769313486231e308, "the double below the largest"},
      {1.797693134862315e308, 1.79769313486231e308, "just above the last 15-digit value in range"},
      {1.79769313486231e308, 1.79769313486231e308, "the last 15-digit value in range"},
      {1.7976931348623e308, 1.7976931348623e308, "near the top, no rounding at all"},
      {std::numeric_limits<double>::min(), 0, "the smallest normal double is below 1E-9"},
      {tiniest, 0, "the smallest subnormal"},
      {-tiniest, 0, "the smallest negative subnormal"},
      {2.5e-310, 0, "a subnormal"},
      {1e-9, 1e-9, "the smallest value written as itself"},
      {123456789012345.4, 123456789012345, "the 16th digit rounds down"},
      {123456789012345.6, 123456789012346, "the 16th digit rounds up"},
      {999999999999999.75, 1e15, "rounding up carries into a 16th digit"},
      {0.1234567890123456, 0.123456789012346, "below 1: 15 digits after the leading zeros"},
      {-9.999999999999996e-5, -0.0001, "a small value that rounds up to a power of ten"},
  };
  for (const auto& c : cases) {
    // One value goes through three places at once: the page width, the figure's X and, negated,
    // its Y. Each case so covers both signs and both kinds of line, and the fixed height of 1
    // shows that an extreme neighbour does not disturb the number after it.
    SubFigure origin = OnFile("a.fig");
    origin.X = c.x;
    origin.Y = -c.x;
    std::string path;
    ASSERT_NO_THROW(path = WriteNewPageFile(run, {origin}, "t", c.x, 1)) << c.catches;
    PageFile back;
    ReadFailure failure;
    ASSERT_TRUE(ReadPageFile(path, back, failure)) << c.catches << ": " << failure.Reason;
    ASSERT_EQ(back.Figures.size(), 1u) << c.catches;
    EXPECT_EQ(back.Width, c.back) << c.catches << "\n" << SizeLine(path);
    EXPECT_EQ(back.Height, 1) << c.catches;
    EXPECT_EQ(back.Figures[0].X, c.back) << c.catches;
    // For the cases that read back as 0 the wanted value is -0.0 here; the two zeros compare
    // equal, so the sign of a zero is not tested.
    EXPECT_EQ(back.Figures[0].Y, -c.back) << c.catches;
  }
}

TEST_F(FigureFileTest, TheFirstFigureIsCentredOnThePageByItsExtentsAndTheOthersKeepTheirOrigins) {
  // Figure 1: extents W 80, H 60, Xmin -5, Ymin -10 on 120 × 100: origin ((120 - 80) / 2 + 5,
  // (100 - 60) / 2 + 10) = (25, 30). Figures 2 and 3 stay where the caller put them. Centred by
  // the extents the figure was written with, or by those read back from its file: the same page.
  FigureBuffer first;
  // Two opposite corners fix the extents: 75 - (-5) = 80 wide and 50 - (-10) = 60 high.
  first.AddPoint(-5, -10);
  first.AddPoint(75, 50);
  FigureBuffer other;
  other.AddPoint(0, 0);
  std::vector<SubFigure> written{NewFigureFile(first), NewFigureFile(other), NewFigureFile(other)};
  written[1].X = 3.5;
  written[1].Y = -7;
  for (const bool readBack : {false, true}) {
    std::vector<SubFigure> subFigures = written;
    if (readBack) {
      // Clearing the extents and their flag leaves the figure's own file as the source for
      // centring, so the second pass takes the reading path and must reach the same origin.
      for (SubFigure& s : subFigures) {
        s.Extent = {};
        s.ExtentKnown = false;
      }
    }
    const std::string page = WriteNewCenteredPageFile(run, subFigures, "形状図", 120, 100);
    // The extents are stored back into the caller's list, also when they had to be read from the
    // file first.
    EXPECT_EQ(subFigures[0].Extent, (FigureExtents{80, 60, -5, -10, 75, 50})) << readBack;
    PageFile back;
    ReadFailure failure;
    ASSERT_TRUE(ReadPageFile(page, back, failure)) << failure.Reason;
    ASSERT_EQ(back.Figures.size(), 3u);
    // The third figure's origin was left unset, so it is expected at 0, 0, while the second keeps
    // the values given above.
    const double origins[3][2] = {{25, 30}, {3.5, -7}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(back.Figures[i].File, subFigures[i].File);
      EXPECT_EQ(back.Figures[i].X, origins[i][0]) << "figure " << i + 1 << ", " << readBack;
      EXPECT_EQ(back.Figures[i].Y, origins[i][1]) << "figure " << i + 1 << ", " << readBack;
    }
  }
}

TEST_F(FigureFileTest, NoPageIsMadeWhenAFigureOnItCannotBeReadBackOrItHoldsTooMany) {
  std::vector<SubFigure> missing{OnFile(TempPath("gone.fig"))};
  // This figure file stops after two lines, so reading its extents runs into the end of the file.
  std::vector<SubFigure> cut{OnFile(WriteLines("cut.fig", {"p", "t"}))};
  // None of the eleven entries names a file, so the error expected for them is the one for the
  // count, not one about a figure.
  std::vector<SubFigure> eleven(11);
  UseOwnRunFolder();
  EXPECT_EQ(ErrorOf([&] { WriteNewCenteredPageFile(run, missing, "t", 120, 100); }),
            kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { WriteNewCenteredPageFile(run, cut, "t", 120, 100); }), kErrInputPastEnd);
  EXPECT_EQ(ErrorOf([&] { WriteNewPageFile(run, eleven, "t", 120, 100); }),
            kErrSubscriptOutOfRange);
  // The checks must come before a page file is created or registered with the run. Otherwise a
  // refused page would leave an empty file behind.
  EXPECT_TRUE(run.FigureFiles().empty());
  EXPECT_TRUE(RunFilesInFolder().empty()) << "no page file is made, not even an empty one";
}

TEST_F(FigureFileTest, ADamagedPageFileIsRefusedWithItsNumber) {
  // An initializer_list does not own its elements. They live as long as this variable, so it has
  // to stay declared beside the table whose last row refers to it. It holds a title, a size,
  // eleven pairs of path and origin, and END.
  std::initializer_list<std::string> eleven = {
      "t",     " 120  100 ", "a",     " 0 0 ", "a",     " 0 0 ", "a",     " 0 0 ", "a",
      " 0 0 ", "a",          " 0 0 ", "a",     " 0 0 ", "a",     " 0 0 ", "a",     " 0 0 ",
      "a",     " 0 0 ",      "a",     " 0 0 ", "a",     " 0 0 ", "END"};
  const struct {
    const char* name;
    std::initializer_list<std::string> lines;
    int error;
    const char* catches;
  } cases[] = {
      {"no_end.page", {"t", " 120  100 ", "/tmp/a", " 1  2 "}, kErrInputPastEnd, "no END"},
      {"no_origin.page", {"t", " 120  100 ", "/tmp/a"}, kErrInputPastEnd, "a path, cut off"},
      {"bad_size.page", {"t", " 120  1OO ", "END"}, kErrTypeMismatch, "a letter O for a zero"},
      {"one_number.page", {"t", " 120 ", "END"}, kErrTypeMismatch, "the height missing"},
      {"eleven.page", eleven, kErrSubscriptOutOfRange, "an eleventh figure"},
  };
  for (const auto& c : cases) {
    PageFile page;
    // A title is put in first so that the check below proves a failed read empties the caller's
    // page rather than leaving old contents in it.
    page.Title = "前";
    ReadFailure failure;
    EXPECT_FALSE(ReadPageFile(WriteLines(c.name, c.lines), page, failure)) << c.catches;
    EXPECT_EQ(failure.Number, c.error) << c.catches << ": " << failure.Reason;
    EXPECT_TRUE(page.Title.empty() && page.Figures.empty()) << c.catches;
  }
  PageFile page;
  ReadFailure failure;
  // A missing file is reported like a damaged one, by a false result and an error number, not by
  // an exception.
  EXPECT_FALSE(ReadPageFile(TempPath("missing.page"), page, failure));
  EXPECT_EQ(failure.Number, kErrFileNotFound);
}
