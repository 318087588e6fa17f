// The load diagrams' engine alone, on blocks and rules of the test's own: where the blocks stand by
// the frame, which values and arrows it writes, which diagonal splits a block into the parts its
// labels name, and the room of its texts reused from one drawing to the next.
#include "print/figures/load_diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/figure_entry.h"
#include "print/figures/load_figure_parts.h"
#include "tests/print/figure_test_support.h"

using namespace basResOutPrnZ;

namespace {

class LoadDiagramTest : public FigureFileTest {
 protected:
  // Values at their corners, tried across it second; no marks.
  static LoadDiagramRules Plain() {
    LoadDiagramRules rules;
    rules.PlaceValue = [](const BlockValue& v, std::vector<FigPoint>& alternatives) {
      const FigPoint& P = v.Block->Corners[v.AtStart ? 1 : 2];
      alternatives.assign({{P.X, -P.Y}});
      return P;
    };
    return rules;
  }

  std::vector<std::string> TextsOf(const LoadDiagram& d) const {
    std::vector<std::string> texts;
    for (const MovableText& m : d.Texts()) texts.push_back(f.Fig.Texts()[m.Text - 1].Text);
    return texts;
  }

  FigureState f = StartFigure(run, kPressureFigureDimensions);
  LoadDiagram diagram;
};

TEST_F(LoadDiagramTest, BlocksStandOnTheLineByTheFrame) {
  // Side by side along the base from x = 5, 10 mm per m, intensities 2 mm per kN/m² below it:
  // block 1 from 5 to 5 + 10·1.5 = 20, block 2 on to 20 + 10·0.5 = 25. At their positions up the
  // wall, 10 mm per m: from y = 10·3 = 30 down to 10·1 = 10, intensities 2 mm per kN/m² in +x.
  const std::vector<LoadBlock> blocks{LoadBlock::Of(3, 1, 1.5, 4, 6, false),
                                      LoadBlock::Of(1, 0, 0.5, 6, 1, false)};
  LoadDiagramRules rules = Plain();
  rules.SideBySide = true;
  rules.Origin = 5;
  diagram.Draw(f, blocks, {10, -2, std::nullopt}, rules);
  const std::vector<FigPoint> base = f.Fig.Points();
  ASSERT_EQ(base.size(), 8u);
  EXPECT_EQ((std::vector<FigPoint>{{5, 0}, {5, -8}, {20, -12}, {20, 0}}),
            std::vector<FigPoint>(base.begin(), base.begin() + 4));
  EXPECT_EQ((std::vector<FigPoint>{{20, 0}, {20, -12}, {25, -2}, {25, 0}}),
            std::vector<FigPoint>(base.begin() + 4, base.end()))
      << "the second block starts where the first ends";
  EXPECT_DOUBLE_EQ(diagram.End(), 25);

  rules.SideBySide = false;
  rules.Origin = 0;
  rules.VerticalLine = true;
  diagram.Draw(f, {blocks.data(), 1}, {10, 2, std::pair{30.0, 10.0}}, rules);
  EXPECT_EQ((std::vector<FigPoint>{{0, 30}, {0, 10}, {0, 30}, {8, 30}, {12, 10}, {0, 10}}),
            f.Fig.Points())
      << "the wall line first, then the block at its elevations, intensities across in x";
  ASSERT_FALSE(f.Fig.Lines().empty());
  EXPECT_EQ(f.Fig.Lines().front(), (FigLine{1, 2, kReferenceLineStyle}));
}

TEST_F(LoadDiagramTest, ValuesOnceWhereTheyChangeAndArrowsFromTheBlockToTheLine) {
  // 6.00 ends block 1 and 6.005 starts block 2: one value. Under the base (across −1) a load up
  // points up, a load down points down.
  const std::vector<LoadBlock> blocks{LoadBlock::Of(0, 0, 1, 4, 6, false),
                                      LoadBlock::Of(0, 0, 1, 6.005, -3, false),
                                      LoadBlock::Of(0, 0, 1, 0, 0.0005, false)};
  LoadDiagramRules rules = Plain();
  rules.SideBySide = true;
  rules.StartArrowFrom = rules.EndArrowFrom = 0.09;
  diagram.Draw(f, blocks, {10, -1, std::nullopt}, rules);
  EXPECT_EQ(TextsOf(diagram), (std::vector<std::string>{"4.00", "6.00", "-3.00", "0.00", "0.00"}));
  std::vector<long> directions;
  for (const FigArrow& a : f.Fig.Arrows()) directions.push_back(a.Direction);
  EXPECT_EQ(directions, (std::vector<long>{kArrowUp, kArrowUp, kArrowUp, kArrowDown}));

  rules.WritesZeroValues = false;
  rules.VerticalLine = true;
  rules.ArrowsOfEitherSign = false;
  diagram.Draw(f, blocks, {10, -1, std::nullopt}, rules);
  EXPECT_EQ(TextsOf(diagram), (std::vector<std::string>{"4.00", "6.00", "-3.00"}))
      << "no values of no intensity";
  directions.clear();
  for (const FigArrow& a : f.Fig.Arrows()) directions.push_back(a.Direction);
  EXPECT_EQ(directions, (std::vector<long>{kArrowRight, kArrowRight, kArrowRight}))
      << "on the wall only the loads that push, from the −x side toward the line";
}

TEST_F(LoadDiagramTest, TheDiagonalSplitsTheBlockIntoThePartsItsLabelsName) {
  // A trapezoid of 4 over 2 kN/m², 1 m: two parts, split by the diagonal of the rules.
  const std::vector<LoadBlock> blocks{LoadBlock::Of(0, 0, 1, 4, 2, true)};
  const struct {
    BlockDiagonal diagonal;
    FigLine line;
    std::vector<FigPoint> firstPart;
  } cases[] = {
      {BlockDiagonal::LoadStartToLineEnd, {2, 4, kDiagonalLineStyle}, {{10, 0}, {0, 0}, {0, 40}}},
      {BlockDiagonal::LineStartToLoadEnd, {1, 3, kDiagonalLineStyle}, {{0, 0}, {0, 40}, {10, 20}}},
  };
  for (const auto& c : cases) {
    LoadDiagramRules rules = Plain();
    rules.SideBySide = true;
    rules.Diagonal = c.diagonal;
    diagram.Draw(f, blocks, {10, 10, std::nullopt}, rules);
    EXPECT_EQ(f.Fig.Lines().back(), c.line);
    ASSERT_EQ(diagram.Texts().size(), 4u) << "two values, two labels";
    EXPECT_EQ(diagram.Texts()[2].Part, c.firstPart) << "the part of the start intensity";
  }
}

TEST_F(LoadDiagramTest, ADrawingWritesIntoTheRoomOfTheOneBeforeAndKeepsNoneOfItsTexts) {
  // A label that cannot fit a block 0.1 mm wide settles first; drawn again without labels, the
  // values take its room and must not keep its part, nor the texts of the first drawing.
  LoadDiagramRules rules = Plain();
  rules.SideBySide = true;
  rules.LabelsTooBigGoFirst = true;
  diagram.Draw(f, std::vector{LoadBlock::Of(0, 0, 0.01, 5, 5, true)}, {10, 10, std::nullopt},
               rules);
  ASSERT_EQ(TextsOf(diagram), (std::vector<std::string>{"①", "5.00", "5.00"}))
      << "the label beside the drawing first";
  EXPECT_FALSE(diagram.Texts()[0].Part.empty());

  diagram.Draw(f, std::vector{LoadBlock::Of(0, 0, 1, 2, 3, false)}, {10, 10, std::nullopt}, rules);
  EXPECT_EQ(TextsOf(diagram), (std::vector<std::string>{"2.00", "3.00"}));
  for (const MovableText& m : diagram.Texts()) {
    EXPECT_TRUE(m.Part.empty()) << "a value is no label";
    EXPECT_EQ(m.Alternatives.size(), 1u);
  }
}

}  // namespace
