// The report files' size bounds: a figure file and a page file at every bound of their formats,
// each line at its longest, are written and read back; one byte more than any such file can be,
// a device, a FIFO or a folder is refused unread by every reader, at once; and nothing but a
// run-time error leaves a reader.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_test_support.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/print_file_reader.h"
#include "print/style_tables.h"
#include "tests/non_regular_files.h"

using namespace basResOutPrnZ;

namespace {

// Largest coordinate a figure file can hold: 6 decimals of it must stay within the double range.
constexpr double kFarMm = 1e302;

// A drawing with every list at its bound, every number at its longest and every text a whole
// line's worth of double-byte characters.
FigureBuffer FullDrawing() {
  FigureBuffer fig;
  for (long i = 0; i < kMaxFigPoints; ++i) fig.AddPoint(i % 2 ? kFarMm : -kFarMm, -kFarMm);
  for (long i = 0; i < kMaxFigLines; ++i) fig.AddLine(1 + i % kMaxFigPoints, 2, 4);
  for (long i = 0; i < kMaxFigCircles; ++i) fig.AddCircle(1, -kFarMm, 4);
  const double arc[5] = {-kFarMm, -kFarMm, -kFarMm, -kFarMm, -kFarMm};
  for (long i = 0; i < kMaxFigArcs; ++i) fig.AddArc(arc, std::numeric_limits<int>::min());
  const long rect[4] = {1, 2, 3, 4};
  for (long i = 0; i < kMaxFigRects; ++i) fig.AddRect(rect);
  for (long i = 0; i < kMaxFigArrows; ++i) fig.AddArrow(1 + i, kArrowDown, 1);
  std::string text;
  while (text.size() + 4 <= kMaxFigureLineBytes) text += "壁";  // 2 bytes each in CP932
  for (long i = 0; i < kMaxFigTexts; ++i) fig.AddText(text, 2, kTextHorizontal, -kFarMm, -kFarMm);
  return fig;
}

}  // namespace

TEST_F(FigureFileTest, AFigureAndAPageAtEveryBoundOfTheirFormatsFitTheirFileBoundsAndReadBack) {
  const FigureBuffer full = FullDrawing();
  std::string figure;
  ASSERT_EQ(ErrorOf([&] { figure = NewFigureFile(full).File; }), 0);
  EXPECT_LE(Bytes(figure).size(), kMaxFigureFileBytes);
  FigureFile back;
  ReadFailure failure;
  ASSERT_TRUE(ReadFigureFile(figure, back, failure)) << failure.Reason;
  EXPECT_EQ(back.Drawing.Points().size(), full.Points().size());
  EXPECT_EQ(back.Drawing.Arcs().size(), full.Arcs().size());
  EXPECT_EQ(back.Drawing.Texts(), full.Texts());

  // Ten figures with paths of the longest a path can be, at the ends of the double range.
  std::vector<SubFigure> ten(kMaxSubFigures);
  for (SubFigure& s : ten) {
    s.File = "/" + std::string(kMaxPathBytes - 2, 'a');
    s.X = -std::numeric_limits<double>::max();
    s.Y = std::numeric_limits<double>::max();
  }
  const double largest = std::numeric_limits<double>::max();
  std::string page;
  ASSERT_EQ(ErrorOf([&] { page = WriteNewPageFile(run, ten, "形状図", largest, -largest); }), 0);
  EXPECT_LE(Bytes(page).size(), kMaxPageFileBytes);
  PageFile pageBack;
  ASSERT_TRUE(ReadPageFile(page, pageBack, failure)) << failure.Reason;
  EXPECT_EQ(pageBack.Figures.size(), ten.size());
}

TEST_F(FigureFileTest, AFigureOrPageLargerThanItsFileBoundIsNotWritten) {
  UseOwnRunFolder();
  // Texts of 12 KB: 500 of them would make a 6 MB file, more than the bound.
  FigureBuffer wordy;
  wordy.AddPoint(0, 0);
  const std::string text(12000, 'x');
  for (long i = 0; i < kMaxFigTexts; ++i) wordy.AddText(text, 2, kTextHorizontal, 0, 0);
  EXPECT_EQ(ErrorOf([&] { NewFigureFile(wordy); }), kErrSubscriptOutOfRange);

  std::vector<SubFigure> longPaths(kMaxSubFigures);
  for (SubFigure& s : longPaths) s.File = std::string(3 * kMaxPathBytes, 'a');
  EXPECT_EQ(ErrorOf([&] { WriteNewPageFile(run, longPaths, "t", 120, 100); }),
            kErrSubscriptOutOfRange);
  EXPECT_TRUE(run.FigureFiles().empty());
  EXPECT_TRUE(RunFilesInFolder().empty()) << "no file is made for either, not even in part";
}

TEST_F(FigureFileTest, EveryReportFileReaderRefusesAtOnceWhatNoReportFileCanBe) {
  const SpecialFiles files(TestTempPath("special"));
  const FifoRelease release(files.Fifo(), std::chrono::seconds(5));
  // Each reader on one path: why it failed (the print file reader gives no number: -1).
  using Reader = std::function<ReadFailure(const std::string&)>;
  const struct {
    const char* name;
    Reader read;
    std::size_t bound;
  } readers[] = {
      {"figure file",
       [](const std::string& p) {
         FigureFile figure;
         ReadFailure f;
         ReadFigureFile(p, figure, f);
         return f;
       },
       kMaxFigureFileBytes},
      {"page file",
       [](const std::string& p) {
         PageFile page;
         ReadFailure f;
         ReadPageFile(p, page, f);
         return f;
       },
       kMaxPageFileBytes},
      {"style table",
       [](const std::string& p) {
         LineStyleTable table;
         ReadFailure f;
         ReadLineStyles(p, table, f);
         return f;
       },
       kMaxStyleTableBytes},
      {"print file",
       [](const std::string& p) {
         basResOutPrn::PrintFileContent content;
         std::string reason;
         return basResOutPrn::ReadPrintFile(p, content, reason) ? ReadFailure{}
                                                                : ReadFailure{-1, reason};
       },
       basResOutPrn::kMaxPrintFileBytes},
  };
  for (const auto& r : readers) {
    const struct {
      std::string path;
      int error;
      const char* catches;
    } cases[] = {
        {"/dev/zero", kErrPathAccess, "a device: read until memory ran out"},
        {files.Fifo(), kErrPathAccess, "a FIFO: the open waited for a writer"},
        {files.Folder(), kErrPathAccess, "a folder"},
        {files.Sparse(r.name, r.bound + 1), kErrSubscriptOutOfRange, "one byte over the bound"},
    };
    for (const auto& c : cases) {
      const auto start = std::chrono::steady_clock::now();
      const ReadFailure failure = r.read(c.path);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
          << r.name << ", " << c.catches << ": the reader waited";
      if (failure.Number != -1) {
        EXPECT_EQ(failure.Number, c.error) << r.name << ", " << c.catches;
      }
      EXPECT_NE(failure.Reason.find(ReadFileFailure(c.error, r.bound)), std::string::npos)
          << r.name << ", " << c.catches << ": " << failure.Reason;
    }
  }
}

TEST(ReadReported, TurnsEveryExceptionOfAReadIntoAFailureWithANumber) {
  const struct {
    std::function<void()> read;
    int number;
    const char* catches;
  } cases[] = {
      {[] { throw RunTimeError(kErrInputPastEnd, "cut"); }, kErrInputPastEnd, "as it is"},
      {[] { throw std::bad_alloc(); }, kErrOutOfMemory, "memory ran out: ended the viewer"},
      {[] { std::string().reserve(std::string().max_size() + 1); }, kErrOutOfMemory,
       "a string asked to grow past its size"},
      {[] { std::vector<int>().at(1); }, kErrInternal, "a fault of the program, not of the file"},
      {[] {}, 0, "a read that returns"},
  };
  for (const auto& c : cases) {
    ReadFailure failure;
    EXPECT_EQ(ReadReported(failure, c.read), c.number == 0) << c.catches;
    EXPECT_EQ(failure.Number, c.number) << c.catches;
    EXPECT_EQ(failure.Reason.empty(), c.number == 0) << c.catches;
  }
}
