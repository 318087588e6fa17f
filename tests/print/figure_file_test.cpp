// The figure file: its bytes, its extents, reading it back to the same drawing, and every way a
// damaged file is refused.
#include "print/figure_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "print/page_file.h"

using namespace basResOutPrnZ;

namespace {

// Three points, a segment, an arrow and a text.
FigureBuffer SmallDrawing() {
  // Point 3 sets the lowest y and gives a fractional coordinate; the text reaches above the
  // points, so the extents depend on both kinds of element.
  FigureBuffer fig;
  fig.AddPoint(0, 0);
  fig.AddPoint(40, 0);
  fig.AddPoint(12.5, -4);
  fig.AddLine(1, 2, 2);
  fig.AddArrow(2, kArrowRight, 1);
  fig.AddText("壁", 2, kTextHorizontal, 10, 5);
  return fig;
}

// The sub-figure on its file alone: its extents to be read back from the file.
SubFigure OnlyFile(const SubFigure& s) {
  // Only the path is carried over. ExtentKnown and Extent keep their defaults, so a page made from
  // this copy cannot use the extents measured when the figure was written.
  SubFigure file;
  file.File = s.File;
  return file;
}

}  // namespace

// Follows one drawing all the way round: buffer to figure file, file to buffer, then page file to
// the figure path it lists and back to the drawing.
TEST_F(FigureFileTest, ASmallFigureIsWrittenByteForByteAndReadBackToTheSameDrawing) {
  const SubFigure small = NewFigureFile(SmallDrawing(), "テスト", "土圧分布図");
  const std::string& path = small.File;
  // Extents: points x 0 … 40, y -4 … 0; the text at (10, 5) is one double-byte character,
  // 3.5278 mm wide and high, so y reaches 8.5278: W 40, H 12.5278, Xmin 0, Ymin -4, Xmax 40,
  // Ymax 8.5278. "40.00, 12.53, 0.00, " is 20 columns: blanks to column 29 before Ymin.
  EXPECT_EQ(Bytes(path), Cp("テスト\r\n"
                            "土圧分布図\r\n"
                            "40.00, 12.53, 0.00,         -4.00, 40.00, 8.53\r\n"
                            "座標情報\r\n"
                            "1, 0.000000, 0.000000\r\n"
                            "2, 40.000000, 0.000000\r\n"
                            "3, 12.500000, -4.000000\r\n"
                            "END\r\n"
                            "線分情報\r\n"
                            "1, 1, 2, 2\r\n"
                            "END\r\n"
                            "矢印(1)\r\n"
                            "1, 2, 3, 1\r\n"
                            "END\r\n"
                            "文字情報\r\n"
                            "壁\r\n"
                            "10.000000, 5.000000, 2, 3\r\n"
                            "END\r\n"));
  EXPECT_EQ(run.FigureFiles(), std::vector<std::string>{path}) << "a file of the run";
  EXPECT_TRUE(small.ExtentKnown);
  // The comparison is exact because the sub-figure carries the values rounded to two decimals,
  // 12.5278 as 12.53 and 8.5278 as 8.53. Unrounded extents here would centre the page differently
  // from extents read out of the file.
  EXPECT_EQ(small.Extent, (FigureExtents{40, 12.53, 0, -4, 40, 8.53})) << "as the file holds them";
  FigureFile back;
  ReadFailure failure;
  ASSERT_TRUE(ReadFigureFile(path, back, failure)) << failure.Reason;
  EXPECT_EQ(back.Producer, "テスト");
  EXPECT_EQ(back.Title, "土圧分布図");
  EXPECT_EQ(back.Extents, small.Extent);
  EXPECT_EQ(back.Drawing, SmallDrawing());

  // Its page, 120 × 100, centred by the extents as written: X = (120 - 40) / 2 - 0 = 40,
  // Y = (100 - 12.53) / 2 + 4 = 47.735. Centred by the extents read back from the file, it is
  // the same page.
  const std::string pageBytes =
      Cp("土圧分布図\r\n"
         " 120           100 \r\n" +
         path +
         "\r\n"
         " 40            47.735 \r\n"
         "END\r\n");
  // This page must take the extents from the figure file; the next one gets them with the
  // sub-figure. Both are held to the same bytes, so the two routes cannot drift apart.
  std::vector<SubFigure> readBack{OnlyFile(small)};
  EXPECT_EQ(Bytes(WriteNewCenteredPageFile(run, readBack, "土圧分布図", 120, 100)), pageBytes);
  std::vector<SubFigure> subFigures{small};
  const std::string page = WriteNewCenteredPageFile(run, subFigures, "土圧分布図", 120, 100);
  EXPECT_EQ(Bytes(page), pageBytes);
  PageFile pageBack;
  ASSERT_TRUE(ReadPageFile(page, pageBack, failure)) << failure.Reason;
  ASSERT_EQ(pageBack.Figures.size(), 1u);
  EXPECT_EQ(pageBack.Figures[0].File, path);
  // Y is compared exactly, since it is parsed from the text 47.735 and not computed again.
  EXPECT_EQ(pageBack.Figures[0].Y, 47.735);
  ASSERT_TRUE(ReadFigureFile(pageBack.Figures[0].File, back, failure)) << failure.Reason;
  EXPECT_EQ(back.Drawing, SmallDrawing()) << "the page leads back to the same drawing";
}

TEST_F(FigureFileTest, AOnePointFigureWritesOnlyItsPointSectionWithExtentsOfZero) {
  FigureBuffer fig;
  fig.AddPoint(3, 4);
  const std::string path = NewFigureFile(fig).File;
  // "0.00, 0.00, 3.00, " is 18 columns, so ten more blanks bring Ymin to column 29. Sections
  // without elements are left out altogether, title and END included.
  EXPECT_EQ(Bytes(path), Cp("p\r\nt\r\n"
                            "0.00, 0.00, 3.00,           4.00, 3.00, 4.00\r\n"
                            "座標情報\r\n1, 3.000000, 4.000000\r\nEND\r\n"));
  // Measures from the start of the title to its CR LF: four characters of two bytes each give 8,
  // where UTF-8 would give 12.
  const std::string bytes = Bytes(path);
  const std::size_t title = bytes.find(Cp("座標情報"));
  EXPECT_EQ(bytes.find("\r\n", title) - title, 8u) << "the section title is 8 CP932 bytes";
}

// Measures buffers directly, with no file and so no rounding: the expected values are exact
// multiples of the text size.
TEST(MeasureFigure, ATextCountsWithItsReferencePointAndItsFarCorner) {
  const TextStyleTable styles = ExampleTextStyles();
  const double s = kSize200Mm;
  FigureBuffer horizontal;
  horizontal.AddText("B = 2350", 2, kTextHorizontal, 0, 0);  // 8 single-byte: 4·s wide, s high
  EXPECT_EQ(MeasureFigure(horizontal, styles), (FigureExtents{4 * s, s, 0, 0, 4 * s, s}))
      << "with no point the box starts at the origin and the text widens it to its far corner";

  // The text covers x from 10 - 3.53 = 6.47 to 10 and y from 0 to 7.06. Its reference point
  // therefore sets Xmax and Ymin and its far corner sets Ymax, while the point at (5, 5) sets
  // Xmin, giving W = 10 - 5 = 5.
  FigureBuffer vertical;
  vertical.AddPoint(5, 5);
  vertical.AddText("土圧", 2, kTextVertical, 10, 0);  // 2·s wide along +y, s high along -x
  EXPECT_EQ(MeasureFigure(vertical, styles), (FigureExtents{5, 2 * s, 5, 0, 10, 2 * s}))
      << "a vertical text reaches from its point by its height in -x and its width in +y";

  // The third point lies inside the box of the other two and must not change it: W = 75 + 5 = 80
  // and H = 50 + 10 = 60.
  FigureBuffer points;
  points.AddPoint(-5, -10);
  points.AddPoint(75, 50);
  points.AddPoint(0, 0);
  EXPECT_EQ(MeasureFigure(points, styles), (FigureExtents{80, 60, -5, -10, 75, 50}));
}

TEST_F(FigureFileTest, TheExtentsLineStartsYminAtTheNext14ColumnZoneAndRightOnABoundary) {
  // Chosen to fill two 14-column zones exactly: W = 9900 + 100 = 10000 takes 10 columns with its
  // comma and blank, H = 1000 takes 9 and Xmin = -100 takes 9.
  FigureBuffer fig;
  fig.AddPoint(-100, 0);
  fig.AddPoint(9900, 1000);
  const std::string path = NewFigureFile(fig).File;
  // "10000.00, 1000.00, -100.00, " is 28 columns: Ymin begins at column 29, with no blank added.
  EXPECT_NE(Bytes(path).find("\r\n10000.00, 1000.00, -100.00, 0.00, 9900.00, 1000.00\r\n"),
            std::string::npos);
}

TEST_F(FigureFileTest, NoFigureFileIsMadeWhenItCannotBeWrittenWhole) {
  // Has to come before the first figure is written, so that the run's files go to this folder and
  // a leftover can be seen there.
  const std::string folder = UseOwnRunFolder();
  FigureBuffer fig = SmallDrawing();
  // Added to a drawing that is otherwise writable, so the failure comes from this one text.
  fig.AddText("😀", 2, kTextHorizontal, 0, 0);  // CP932 has no such character
  EXPECT_EQ(ErrorOf([&] { NewFigureFile(fig); }), kErrInvalidCall);
  EXPECT_TRUE(run.FigureFiles().empty());
  EXPECT_TRUE(RunFilesInFolder().empty()) << "no half-written figure is left in the run's folder";

  // This remove deletes a directory only when it is empty, so it also depends on the failed write
  // above having left nothing behind. The drawing used next is a valid one, which leaves the
  // absent folder as the cause.
  std::filesystem::remove(folder);  // the run's folder gone
  EXPECT_EQ(ErrorOf([&] { NewFigureFile(SmallDrawing()); }), kErrInvalidCall);
  EXPECT_TRUE(run.FigureFiles().empty()) << "nothing listed that was never made";
}

TEST_F(FigureFileTest, ADamagedFigureFileIsRefusedWithItsNumberAndLine) {
  const std::string head[] = {"p", "t", "40.00, 12.53, 0.00,         -4.00, 40.00, 8.53"};
  const struct {
    const char* name;
    std::initializer_list<std::string> lines;
    int error;
    const char* line;  // where the reason points
    const char* catches;
  } cases[] = {
      {"cut.fig",
       {head[0], head[1], head[2], "座標情報", "1, 0.000000, 0.000000"},
       kErrInputPastEnd,
       " 6 行目",
       "a file cut off inside a section"},
      {"cut_head.fig", {head[0], head[1]}, kErrInputPastEnd, " 3 行目", "no extents line"},
      {"no_points.fig", {head[0], head[1], head[2]}, kErrInputPastEnd, "", "no point section"},
      {"bad_number.fig",
       {head[0], head[1], head[2], "座標情報", "1, 0.0x0000, 0.000000", "END"},
       kErrTypeMismatch,
       " 5 行目",
       "a coordinate that is not a number"},
      {"bad_extents.fig",
       {head[0], head[1], "40.00, 12.53, 0.00", "座標情報", "END"},
       kErrTypeMismatch,
       " 3 行目",
       "an extents line with three fields"},
      {"order.fig",
       {head[0], head[1], head[2], "座標情報", "2, 0, 0", "END"},
       kErrSubscriptOutOfRange,
       " 5 行目",
       "a point row out of order renumbers every point"},
      {"dangling.fig",
       {head[0], head[1], head[2], "座標情報", "1, 0, 0", "END", "線分情報", "1, 1, 2, 1", "END"},
       kErrSubscriptOutOfRange,
       " 8 行目",
       "a segment to a point the file does not hold"},
      {"unknown.fig",
       {head[0], head[1], head[2], "座標情報", "END", "曲線情報", "END"},
       kErrTypeMismatch,
       " 6 行目",
       "a section the format does not have"},
      {"text_cut.fig",
       {head[0], head[1], head[2], "座標情報", "END", "文字情報", "壁"},
       kErrInputPastEnd,
       "",
       "a text without its position line"},
      {"fill.fig",
       {head[0], head[1], head[2], "座標情報", "END", "塗潰情報", "1, 1, 1, a", "END"},
       kErrSubscriptOutOfRange,
       " 7 行目",
       "a fill, which the program has no room for"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteLines(c.name, c.lines);
    FigureFile figure;
    // A title from an earlier figure is put in so that the last check of the loop proves a refused
    // read empties the object it was given.
    figure.Title = "前の図";
    ReadFailure failure;
    EXPECT_FALSE(ReadFigureFile(path, figure, failure)) << c.catches;
    EXPECT_EQ(failure.Number, c.error) << c.catches << ": " << failure.Reason;
    // The path and the line are looked for as one piece of text, so the line must follow the path
    // directly. An empty line asks for the path alone.
    EXPECT_NE(failure.Reason.find(path + std::string(c.line)), std::string::npos)
        << c.catches << ": " << failure.Reason;
    EXPECT_TRUE(figure.Title.empty() && figure.Drawing.Points().empty()) << c.catches;
  }
}

TEST_F(FigureFileTest, AFigureFileOverTheBoundOrMissingIsRefused) {
  FigureBuffer full;
  for (int i = 0; i < 600; ++i) full.AddPoint(i, 0);
  std::string bytes = Bytes(NewFigureFile(full).File);
  const std::string path = TempPath("full.fig");
  // The drawing has points only, so the last END closes the point section and the new row goes in
  // just before it, correctly numbered. The file is well formed except for holding one point too
  // many.
  bytes.insert(bytes.rfind("END"), "601, 0.000000, 0.000000\r\n");
  TextFileWriter out(path);
  out.WriteBytes(bytes);
  out.Close();
  FigureFile figure;
  ReadFailure failure;
  EXPECT_FALSE(ReadFigureFile(path, figure, failure));
  EXPECT_EQ(failure.Number, kErrSubscriptOutOfRange) << "a 601st point: " << failure.Reason;

  // TempPath deletes whatever has that name before returning it, so the file is certain to be
  // missing.
  EXPECT_FALSE(ReadFigureFile(TempPath("missing.fig"), figure, failure));
  EXPECT_EQ(failure.Number, kErrFileNotFound);
}

TEST_F(FigureFileTest, EveryTruncationOfAFigureFileIsRefusedOrReadUpToAWholeSection) {
  const std::string bytes = Bytes(NewFigureFile(SmallDrawing()).File);
  const std::string path = TempPath("truncated.fig");
  // Runs from the empty file to one byte short of the whole, so cuts also fall inside two-byte
  // characters, numbers and CR LF pairs.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TextFileWriter out(path);
    out.WriteBytes(bytes.substr(0, n));
    out.Close();
    FigureFile figure;
    ReadFailure failure;
    if (ReadFigureFile(path, figure, failure)) {
      // The format has no end mark: a file cut right after a section's END is a figure of the
      // sections before it, each of them whole.
      const FigureBuffer want = SmallDrawing();
      const FigureBuffer& got = figure.Drawing;
      // Points must be complete in any figure that is accepted, since a file without a point
      // section is refused. The later sections may be absent, but not partly read.
      EXPECT_EQ(got.Points(), want.Points()) << n;
      EXPECT_TRUE(got.Lines().empty() || got.Lines() == want.Lines()) << n;
      EXPECT_TRUE(got.Arrows().empty() || got.Arrows() == want.Arrows()) << n;
      EXPECT_TRUE(got.Texts().empty() || got.Texts() == want.Texts()) << n;
      // The last character other than CR or LF must be the D of the last END: with END at k that
      // character is at k + 2, and subtracting 2 gives k. Cuts after END, after its CR and after
      // its LF all satisfy this.
      EXPECT_EQ(bytes.substr(0, n).rfind("END"), bytes.substr(0, n).find_last_not_of("\r\n") - 2)
          << n << " bytes: a read ends only after an END";
    } else {
      // A refusal must carry an error number and leave no points behind, even when the cut came
      // after the point section had been read.
      EXPECT_NE(failure.Number, 0) << n;
      EXPECT_TRUE(figure.Drawing.Points().empty()) << n;
    }
  }
}
