// The frame of a figure entry: a figure made with the shipped style tables ends as a page file
// listed in the run, and a figure that fails returns "" and is recorded in the run by name and
// error number, never passing as a figure.
#include "print/figure_entry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "figure_test_support.h"
#include "print/dimension_lines.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/report_writer.h"

using namespace basResOutPrnZ;

namespace {

// A wall 40 mm wide and 30 mm high with its base dimension, as a figure entry draws it.
std::string WallFigure(basResOutPrn::ReportRun& run) {
  return FigureEntry(run, "形状図", [&] {
    FigureState f = StartFigure(run, kStructureFigureDimensions);
    const long toe = f.Fig.AddPoint(0, 0);
    const long top = f.Fig.AddPoint(0, 30);
    const long heel = f.Fig.AddPoint(40, 0);
    f.Fig.AddLine(toe, top, 2);
    f.Fig.AddLine(top, heel, 2);
    f.Fig.AddLine(heel, toe, 2);
    AddDimensionBelow(f, toe, heel, -f.Dim.gDimOffsetBelow, 1, "B = 4000", "11111U");
    AddSubFigure(run, f, run.FigureProducer(), "形状図");
    return WriteNewCenteredPageFile(run, f.SubFigures, "形状図", 120, 100);
  });
}

}  // namespace

TEST_F(FigureFileTest, AFigureEntryWritesItsFigureAndPageWithTheShippedStylesListedInTheRun) {
  run.SetFigureProducer("Brenholt");
  const std::string page = WallFigure(run);
  ASSERT_FALSE(page.empty()) << (run.FigureFailures().empty() ? "" : run.FigureFailures()[0].Name);
  EXPECT_TRUE(run.FigureFailures().empty());
  ASSERT_EQ(run.FigureFiles().size(), 2u) << "the figure file, then the page file";
  EXPECT_EQ(run.FigureFiles()[1], page);

  PageFile p;
  FigureFile fig;
  ReadFailure failure;
  ASSERT_TRUE(ReadPageFile(page, p, failure)) << failure.Reason;
  ASSERT_EQ(p.Figures.size(), 1u);
  EXPECT_EQ(p.Figures[0].File, run.FigureFiles()[0]);
  ASSERT_TRUE(ReadFigureFile(p.Figures[0].File, fig, failure)) << failure.Reason;
  EXPECT_EQ(fig.Producer, "Brenholt");
  EXPECT_EQ(fig.Title, "形状図");
  EXPECT_EQ(fig.Drawing.PointCount(), 9) << "three corners and the dimension's six points";
  // The page centres the extents: the figure's box lies in the middle of the 120 × 100 page.
  const FigureExtents& e = fig.Extents;
  EXPECT_NEAR(p.Figures[0].X + e.Xmin + e.W / 2, 60, 0.01);
  EXPECT_NEAR(p.Figures[0].Y + e.Ymin + e.H / 2, 50, 0.01);
}

TEST_F(FigureFileTest, AFailingFigureReturnsNothingAndIsRecordedWithItsNameAndNumber) {
  const std::string shipped = run.StyleFolder();  // the executable's folder, holding the tables
  run.SetStyleFolder(TempPath("no_such_folder"));
  EXPECT_EQ(WallFigure(run), "");
  EXPECT_EQ(run.FigureFiles().size(), 0u);

  run.SetStyleFolder(shipped);
  const std::string drawn = FigureEntry(run, "土圧分布図", [&] {
    FigureState f = StartFigure(run, kPressureFigureDimensions);
    f.Fig.AddPoint(0, 0);
    AddSubFigure(run, f, "土圧の計算", "土圧分布図");
    f.Fig.AddLine(1, 2, 1);  // no point 2: fails after a figure file was named
    return std::string("never");
  });
  EXPECT_EQ(drawn, "");
  EXPECT_EQ(run.FigureFiles().size(), 1u)
      << "a named file stays listed, to be deleted with the run";

  const std::string internal = FigureEntry(
      run, "荷重図", []() -> std::string { throw std::logic_error("a fault of the program"); });
  EXPECT_EQ(internal, "");
  EXPECT_EQ(run.FigureFailures(),
            (std::vector<basResOutPrn::FigureFailure>{{"形状図", kErrFileNotFound},
                                                      {"土圧分布図", kErrSubscriptOutOfRange},
                                                      {"荷重図", kErrInternal}}));
}

TEST_F(FigureFileTest, AFigureFailsAtTheRunsBoundOfFilesAndAtTheTenthSubFigure) {
  while (run.FigureFiles().size() < 99) run.WriteNewFigureFile("");
  EXPECT_EQ(WallFigure(run), "") << "its page file would be the 101st file";
  EXPECT_EQ(run.FigureFailures().back(), (basResOutPrn::FigureFailure{"形状図", 9}));

  basResOutPrn::ReportRun fresh;
  FigureState f = StartFigure(fresh, kPressureFigureDimensions);
  EXPECT_EQ(f.Dim.gDimRowPitch, 6);
  EXPECT_EQ(f.TextStyles.Rows.size(), 2u);
  for (int i = 0; i < 10; ++i) AddSubFigure(fresh, f, "p", "t");
  EXPECT_EQ(ErrorOf([&] { AddSubFigure(fresh, f, "p", "t"); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(fresh.FigureFiles().size(), 10u) << "no file is named for an eleventh sub-figure";
  for (const std::string& file : fresh.FigureFiles()) std::remove(file.c_str());
}
