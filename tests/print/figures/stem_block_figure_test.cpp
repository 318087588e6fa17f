// The stem block figure: the stem's blocks with their labels and chains on the whole wall's
// outline, worked out by hand for the default wall, whose leaning back must stay on its page; the
// labels those of the stem's weight table; a wall it cannot draw.
#include "print/figures/stem_block_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calculation_results.h"
#include "design/stem.h"
#include "design/wall_weight.h"
#include "fixtures/realistic_wall.h"
#include "print/figure_buffer.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;
using Texts = std::vector<std::string>;

namespace {

class StemBlockFigure : public StructureFigureTest {
 protected:
  ReadBackFigure Draw() { return ReadBack(basZuBlockTate::MakeStemBlockFigure(run, 120, 100)); }
};

}  // namespace

TEST_F(StemBlockFigure, TheDefaultWallIsScaledOnItsRealWidthAndStaysOnItsPage) {
  // H1 0, H2 1, B1 0, B2 = B3 = B4 = 1: the drawing runs from the toe to the back top corner,
  // 2 m: sx = 105 / 2 = 52.5, sy = 70: s = 52.5. On the base width (1 m) it would be 70 and the
  // wall 140 mm wide on a 120 mm page.
  const ReadBackFigure r = Draw();
  const FigureBuffer& fig = r.Drawing();
  EXPECT_EQ(r.Figure.Title, "ﾌﾞﾛｯｸ割図");
  ExpectPoint(fig, 3, 0, 0);
  ExpectPoint(fig, 4, 52.5, 52.5);
  ExpectPoint(fig, 5, 105, 52.5);
  ExpectPoint(fig, 9, 105, 0);
  EXPECT_GE(r.Page.Figures[0].X + r.Figure.Extents.Xmin, 0);
  EXPECT_LE(r.Page.Figures[0].X + r.Figure.Extents.Xmax, 120);
  EXPECT_EQ(LabelsOf(fig), (Texts{"(1)", "(2)", "(3)"}));
  ExpectLabelAt(fig, "(1)", 35, 17.5);
  // The rectangle's centroid lies on the back face, which would strike its label through: the
  // label stands in the rectangle's part that is wall, above the back face, clear of (3).
  ExpectLabelInside(fig, "(2)", {{52.5, 52.5}, {105, 52.5}, {52.5, 0}});
  ExpectLabelAt(fig, "(3)", 87.5, 17.5);
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"1000", "1000", "1000", "1000", "1000"}))
      << "H2, B2, B3, B4, B: no H1 and no B1";
  ExpectDimension(fig, "1000", {-10, 0}, {-10, 52.5}, 1);
  ExpectDimension(fig, "1000", {0, 62.5}, {52.5, 62.5}, 2);
  ExpectDimension(fig, "1000", {52.5, 62.5}, {105, 62.5}, 3);
  ExpectDimension(fig, "1000", {52.5, -10}, {105, -10}, 4);  // heel to below the back top
  ExpectDimension(fig, "1000", {0, -10}, {52.5, -10}, 5);
}

TEST_F(StemBlockFigure, TheStemIsBoldTheFootingAndTheDivisionDashed) {
  design = RealisticLeaningWall();
  const FigureBuffer fig = Draw().Figure.Drawing;
  const std::vector<FigLine> want = {{1, 2, 4}, {2, 3, 4}, {3, 4, 2}, {4, 5, 2},
                                     {5, 6, 2}, {6, 7, 4}, {7, 1, 4}, {3, 6, 2},
                                     {4, 8, 4}, {5, 9, 4}, {6, 9, 4}};
  ASSERT_GE(fig.Lines().size(), want.size());
  EXPECT_EQ(std::vector<FigLine>(fig.Lines().begin(), fig.Lines().begin() + 11), want);
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"600", "4000", "1000", "1600", "900", "1400", "2100"}));
}

TEST_F(StemBlockFigure, TheLabelsAreThoseOfTheStemsWeightTable) {
  const struct {
    void (*change)(CInpKeijyo&);
    Texts labels;
    const char* catches;
  } cases[] = {
      {[](CInpKeijyo&) {}, {"(1)", "(2)", "(3)"}, "the default wall"},
      {[](CInpKeijyo& k) { k.B4 = 0; }, {"(1)", "(2)"}, "a vertical back: no back triangle"},
      {[](CInpKeijyo& k) { k.B2 = 0; }, {"(1)", "(2)"}, "a vertical front: the rectangle is (1)"},
      {[](CInpKeijyo& k) { k = RealisticLeaningWall().Keijyo; },
       {"(1)", "(2)", "(3)"},
       "the footing is no block of the stem"},
  };
  for (const auto& c : cases) {
    design = {};
    c.change(design.Keijyo);
    CalculationResults results;
    std::string reason;
    ASSERT_TRUE(basCalcMainTate::CalcStemWeight(design, results, reason)) << reason;
    Texts table;
    for (const auto& item : results.gTateWc->Weight) {
      if (item->Title[0] == '(') table.push_back(item->Title);
    }
    EXPECT_EQ(table, c.labels) << c.catches;
    EXPECT_EQ(LabelsOf(Draw().Figure.Drawing), table) << c.catches;
  }
}

TEST_F(StemBlockFigure, AWallWithoutStemHeightOrWidthFailsAndIsListed) {
  const struct {
    void (*change)(CInpKeijyo&);
    const char* catches;
  } cases[] = {
      {[](CInpKeijyo& k) { k.H2 = 0; }, "no stem height: B2 / H2"},
      {[](CInpKeijyo& k) { k.B2 = k.B3 = k.B4 = 0; }, "no width"},
  };
  for (const auto& c : cases) {
    design = {};
    c.change(design.Keijyo);
    run.TakeFigureFailures();
    EXPECT_EQ(basZuBlockTate::MakeStemBlockFigure(run, 120, 100), "") << c.catches;
    EXPECT_EQ(
        run.FigureFailures(),
        (std::vector<basResOutPrn::FigureFailure>{{"ﾌﾞﾛｯｸ割図（たて壁）", kErrDivisionByZero}}))
        << c.catches;
  }
}
