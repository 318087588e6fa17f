// The block-division figure: the wall's blocks and the front soil's blocks with their labels and
// dimension chains, worked out by hand for the default wall, a wall with a footing and soil on
// its toe, dry and half under water; the labels always those of the weight table beside it; and
// a wall it cannot draw failing with nothing drawn.
#include "print/figures/block_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/calculation_results.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "figure_rule.h"
#include "fixtures/realistic_wall.h"
#include "print/figure_buffer.h"
#include "print/figures/structure_figure.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;
using Texts = std::vector<std::string>;

namespace {

class BlockFigure : public StructureFigureTest {
 protected:
  // FootingWall with the front water level: W 2.1, H 3.5: sx = 100 / 2.1, sy = 70 / 3.5 = 20.
  void WallWithFooting(double frontWater) {
    design.Keijyo = FootingWall();
    design.Keijyo.Hwf = frontWater;
  }
  ReadBackFigure Normal() { return ReadBack(basZuBlock::MakeBlockFigure(run, 1, 120, 100)); }
};

}  // namespace

TEST_F(BlockFigure, TheDefaultWallIsThreeStemBlocksAt52point5mmPerMetre) {
  // H1 0, H2 1, B1 0, B2 = B3 = B4 = 1: W 2, H 1, margin 15: sx = 105 / 2 = 52.5, sy = 70.
  const ReadBackFigure r = Normal();
  const FigureBuffer& fig = r.Drawing();
  EXPECT_EQ(r.Figure.Title, "ﾌﾞﾛｯｸ割図");
  EXPECT_EQ(r.Page.Title, "ﾌﾞﾛｯｸ割図");
  ExpectPoint(fig, 3, 0, 0);  // points 1, 2 and 3 coincide at the toe
  ExpectPoint(fig, 4, 52.5, 52.5);
  ExpectPoint(fig, 5, 105, 52.5);
  ExpectPoint(fig, 6, 52.5, 0);
  ExpectPoint(fig, 9, 105, 0);
  EXPECT_EQ(LabelsOf(fig), (Texts{"(1)", "(2)", "(3)"})) << "no footing block";
  // Front triangle (0,0) (52.5,52.5) (52.5,0): centroid (35, 17.5); the rectangle's (78.75,
  // 26.25); the back triangle (105,0) (105,52.5) (52.5,0): (87.5, 17.5).
  ExpectLabelAt(fig, "(1)", 35, 17.5);
  // The rectangle's centroid lies on the back face, which would strike its label through: the
  // label stands in the rectangle's part that is wall, above the back face, clear of (3).
  ExpectLabelInside(fig, "(2)", {{52.5, 52.5}, {105, 52.5}, {52.5, 0}});
  ExpectLabelAt(fig, "(3)", 87.5, 17.5);
  // H2 on the left at -10, B2 and B3 10 above the top, B4 and B 10 below the base.
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"1000", "1000", "1000", "1000", "1000"}));
  ExpectDimension(fig, "1000", {-10, 0}, {-10, 52.5}, 1);
  ExpectDimension(fig, "1000", {0, 62.5}, {52.5, 62.5}, 2);
  ExpectDimension(fig, "1000", {52.5, 62.5}, {105, 62.5}, 3);
  ExpectDimension(fig, "1000", {52.5, -10}, {105, -10}, 4);
  ExpectDimension(fig, "1000", {0, -10}, {52.5, -10}, 5);
  EXPECT_EQ(fig.Lines().size(), 10u + 5 * 3) << "outline 7, division 3, three per dimension";
}

TEST_F(BlockFigure, DrySoilOnTheToeIsOneLayerWithItsBatterWedgeAndItsOwnChains) {
  WallWithFooting(0);
  const ReadBackFigure r = Normal();
  const FigureBuffer& fig = r.Drawing();
  ExpectPoint(fig, 5, 42, 70);  // (B1 + B2 + B3)·20, H·20
  EXPECT_EQ(LabelsOf(fig), (Texts{"(1)", "(2)", "(3)", "(4)", "(a)", "(b)"}));
  EXPECT_EQ(DimensionTextsOf(fig),
            (Texts{"500", "3000", "1000", "600", "500", "300", "1800", "1000", "1000", "200"}));
  // The height chain gives the inner place (-10) to the soil: it stands at -17.5.
  ExpectDimension(fig, "500", {-17.5, 0}, {-17.5, 10}, 1);
  ExpectDimension(fig, "3000", {-17.5, 10}, {-17.5, 70});
  // Top chain 10 above the top; B1 and B2 measured from the ground surface at 30.
  ExpectDimension(fig, "1000", {0, 80}, {20, 80}, 1);
  ExpectDimension(fig, "600", {20, 80}, {32, 80});
  ExpectDimension(fig, "500", {32, 80}, {42, 80}, 2);
  ExpectDimension(fig, "300", {36, -10}, {42, -10});
  ExpectDimension(fig, "1800", {0, -10}, {36, -10});
  // The soil: 1.0 thick at -10, its chain 10 above the ground: B1 and the wedge 1.0 × 0.2.
  ExpectDimension(fig, "1000", {-10, 10}, {-10, 30}, 2);
  ExpectDimension(fig, "1000", {0, 40}, {20, 40}, 3);
  ExpectDimension(fig, "200", {20, 40}, {24, 40});
  // (a) the wedge (20,10) (20,30) (24,30), 4 mm wide where its label is 5.3: beside it with a
  // leader to its centroid; (b) the rectangle over the toe, 0…20 × 10…30, at its centroid.
  ExpectLeaderTo(fig, "(a)", 64.0 / 3, 70.0 / 3);
  ExpectLabelAt(fig, "(b)", 10, 20);
  // The footing (4) over the whole base 0…36 × 0…10.
  ExpectLabelAt(fig, "(4)", 18, 5);
}

TEST_F(BlockFigure, FrontWaterInTheSoilSplitsItIntoFourBlocksUnderAWaterLine) {
  WallWithFooting(1.0);  // 0.5 above the toe slab: 0.5 dry over 0.5 submerged, batters 0.1 each
  const ReadBackFigure r = Normal();
  const FigureBuffer& fig = r.Drawing();
  EXPECT_EQ(LabelsOf(fig), (Texts{"(1)", "(2)", "(3)", "(4)", "(a)", "(b)", "(c)", "(d)"}));
  const Texts dims = DimensionTextsOf(fig);
  EXPECT_EQ(Texts(dims.begin() + 7, dims.end()), (Texts{"500", "500", "1100", "100", "100"}));
  // The water line at 1.0 m (y 20) from 1 mm before the toe to the front face (1.1 m, x 22).
  bool waterLine = false;
  for (const FigLine& l : fig.Lines()) {
    const FigPoint a = fig.Point(l.From);
    const FigPoint b = fig.Point(l.To);
    if (l.Style == 1 && std::abs(a.Y - 20) < 1e-6 && std::abs(b.Y - 20) < 1e-6 &&
        std::abs(a.X + 1) < 1e-6 && std::abs(b.X - 22) < 1e-6) {
      waterLine = true;
    }
  }
  EXPECT_TRUE(waterLine);
  ExpectDimension(fig, "500", {-10, 20}, {-10, 30}, 3);  // dry, from the water to the ground
  ExpectDimension(fig, "500", {-10, 10}, {-10, 20}, 4);  // submerged
  ExpectDimension(fig, "1100", {0, 47.5}, {22, 47.5});   // row 2 of the soil chain
  ExpectDimension(fig, "100", {22, 47.5}, {24, 47.5}, 1);
  ExpectDimension(fig, "100", {20, 40}, {22, 40}, 2);  // row 1: the submerged wedge alone
  // The wedges are 2 mm wide: their labels stand beside them with leaders into them; the dry
  // wedge (22,20) (22,30) (24,30) lies under the feet of the extension lines of its dimensions.
  ExpectLabelledByLeader(fig, "(a)", {{22, 20}, {22, 30}, {24, 30}});
  ExpectLabelAt(fig, "(b)", 11, 25);               // dry, over the toe and the wet wedge
  ExpectLeaderTo(fig, "(c)", 62.0 / 3, 50.0 / 3);  // wet wedge (20,10) (20,20) (22,20)
  ExpectLabelAt(fig, "(d)", 10, 15);               // wet, over the toe slab
}

TEST_F(BlockFigure, TheLabelOfASoilWedgeUnderTheFeetOfExtensionLinesLeadsIntoIt) {
  // Walls of 5 m on a 1:0.4 front batter with 400 mm of soil on the toe: the soil's wedge against
  // the front face is 0.4 × 0.4 = 160 mm wide at the ground, and under water 200 mm into the soil
  // the dry wedge above it 0.2 × 0.4 = 80 mm (the realistic wall's too): a sliver of a few
  // millimetres between the vertical at the foot of the front face (or at the submerged wedge's
  // top) and the face, under the feet of the extension lines of the soil's dimensions. Its label
  // (a) stands beside it, and its leader must read as its own, not as one of those lines carried
  // on or as a tick on the ground.
  const auto wall = [](double h1, double frontWater) {
    InputDesign d = RealisticLeaningWall();
    d.Keijyo.H1 = h1;
    d.Keijyo.H2 = 5.0 - h1;
    d.Keijyo.B2 = 0.4 * d.Keijyo.H2;
    d.Keijyo.B4 = 1.6;
    d.Keijyo.Hs = h1 + 0.4;
    d.Keijyo.Hwf = d.Keijyo.Hwfe = frontWater;
    return d;
  };
  const struct {
    InputDesign d;
    double submerged;  // the submerged layer under the dry wedge, m
    double dry;        // the dry wedge's width at the ground, m
    const char* catches;
  } cases[] = {
      {wall(0.5, 0), 0, 0.16, "5 m wall, 400 mm of dry soil"},
      {wall(0.5, 0.7), 0.2, 0.08, "the same, water 200 mm into the soil"},
      {RealisticLeaningWall(), 0.2, 0.08, "the realistic wall: 200 mm dry over 200 mm submerged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    design = c.d;
    const CInpKeijyo& k = design.Keijyo;
    const std::string page = basZuBlock::MakeBlockFigure(run, 1, 120, 100);
    const ReadBackFigure r = ReadBack(page);
    const FigureBuffer& fig = r.Drawing();
    // The drawing's scale from the front top corner, H above the toe's bottom at the origin.
    const double s = fig.Point(kFrontTop).Y / (k.H1 + k.H2);
    const double t = k.B2 / k.H2;
    const double x = fig.Point(kFrontFoot).X + c.submerged * t * s;  // the wedge's vertical
    const double ground = k.Hs * s;
    ExpectLabelledByLeader(fig, "(a)",
                           {{x, (k.H1 + c.submerged) * s}, {x, ground}, {x + c.dry * s, ground}});
    ExpectTextsClearOfLines(page, c.catches);
    ExpectNoTextOverlaps(page, c.catches);
  }
}

TEST_F(BlockFigure, SoilOfJustTheToleranceIsLaidOutButNotDrawn) {
  // No footing, toe 1.0, ground 0.001 above the base: the soil is laid out (margin 20, the
  // height chain at -17.5, B1 and B2 measured from the ground) but not drawn. W 3, H 1: the rule
  // gives sx = 100 / 3, but the chain's vertical text then ends at -17.5 - 1 - 3.5278 and the
  // drawing is 2.0278 mm wider than its page: it is drawn at (100 - 2.0278) / 3 instead.
  design.Keijyo.B1 = 1;
  design.Keijyo.Hs = 0.001;
  const double s = (100 - (17.5 + 1 + kSize200Mm - 20)) / 3;
  const ReadBackFigure r = Normal();
  const FigureBuffer& fig = r.Drawing();
  EXPECT_NEAR(r.Figure.Extents.W, 120, 0.01);
  EXPECT_EQ(LabelsOf(fig), (Texts{"(1)", "(2)", "(3)"}));
  EXPECT_EQ(DimensionTextsOf(fig), (Texts{"1000", "1000", "1000", "1000", "1000", "2000"}));
  ExpectDimension(fig, "1000", {-17.5, 0}, {-17.5, s}, 1);
  ExpectDimension(fig, "1000", {0, s + 10}, {s, s + 10}, 2);  // B1
  bool fromGround = false;  // B1's extension line starts 1 mm above the ground at the toe
  for (const FigPoint& p : fig.Points()) {
    fromGround = fromGround || (p.X == 0 && std::abs(p.Y - (0.001 * s + 1)) < 1e-6);
  }
  EXPECT_TRUE(fromGround);
}

TEST_F(BlockFigure, TheLoadStateChoosesTheFrontWaterLevel) {
  WallWithFooting(0);
  design.Keijyo.Hwfe = 1.0;
  EXPECT_EQ(LabelsOf(Normal().Drawing()).size(), 6u) << "normal: Hwf 0, one dry layer";
  const ReadBackFigure seismic = ReadBack(basZuBlock::MakeBlockFigure(run, 2, 120, 100));
  EXPECT_EQ(LabelsOf(seismic.Drawing()).size(), 8u) << "seismic: Hwfe 1.0, two layers";
}

TEST_F(BlockFigure, TheLabelsAreThoseOfTheWeightTablesBesideTheFigure) {
  // The figure reads the shape alone; the weight tables are calculated. Wherever their presence
  // rules could part, both must list the same blocks in the same order.
  const auto edit = [](auto change) {
    InputDesign d;
    d.Keijyo = FootingWall();
    change(d.Keijyo);
    return d;
  };
  const struct {
    InputDesign d;
    const char* catches;
  } cases[] = {
      {InputDesign{}, "the default wall: no footing, no soil"},
      {edit([](CInpKeijyo&) {}), "one dry layer"},
      {edit([](CInpKeijyo& k) { k.Hwf = 1.0; }), "two layers"},
      {edit([](CInpKeijyo& k) { k.Hwf = 2.0; }), "water above the ground: one submerged layer"},
      {edit([](CInpKeijyo& k) { k.Hwf = 0.3; }), "water below the footing's top: one dry layer"},
      {edit([](CInpKeijyo& k) {
         k.B2 = 0;
         k.Hwf = 1.0;
       }),
       "a vertical front face: no wedges"},
      {edit([](CInpKeijyo& k) { k.B4 = 0; }), "a vertical back face: no back triangle"},
      {edit([](CInpKeijyo& k) {
         k.H1 = 0;
         k.Hs = 0.006;
         k.Hwf = 0.001;
       }),
       "water exactly 0.001 above the footing: the 1 mm is no layer, the dry 5 mm is"},
      {edit([](CInpKeijyo& k) {
         k.H1 = 0;
         k.Hs = 0.006;
         k.Hwf = 0.005;
       }),
       "a dry layer of exactly 0.001 over 5 mm under water: the submerged one alone"},
      {RealisticLeaningWall(), "the realistic wall, 0.2 dry over 0.2 submerged"},
  };
  for (const auto& c : cases) {
    design = c.d;
    CalculationResults results;
    std::string reason;
    ASSERT_TRUE(basCalcMain::CalcWallWeights(design, results, reason)) << reason;
    ASSERT_TRUE(basCalcMain::CalcToeSoilWeights(design, results, reason)) << reason;
    Texts table;
    for (const auto* list : {&results.gWc[1]->Weight, &results.gWsf[1]->Weight}) {
      for (const auto& item : *list) {
        if (item->Title[0] == '(') table.push_back(item->Title);
      }
    }
    EXPECT_EQ(LabelsOf(Normal().Drawing()), table) << c.catches;
  }
}

TEST_F(BlockFigure, EachLoadStateDrawsTheBlocksOfItsOwnWater) {
  // Water 1.0 in both states (two layers on the toe): the seismic figure is the normal one, in a
  // file of its own. Seismic water 2.0 over the 1.5 ground: one submerged layer instead of two,
  // drawn anew with fewer labels, as the normal figure of a shape with that water draws it.
  WallWithFooting(1.0);
  design.Keijyo.Hwfe = 1.0;
  const std::string normal = basZuBlock::MakeBlockFigure(run, 1, 120, 100);
  const std::string alike = basZuBlock::MakeBlockFigure(run, 2, 120, 100);
  const ReadBackFigure n = ReadBack(normal), a = ReadBack(alike);
  ASSERT_FALSE(n.Page.Figures.empty() || a.Page.Figures.empty());
  EXPECT_NE(n.Page.Figures[0].File, a.Page.Figures[0].File);
  EXPECT_EQ(Bytes(n.Page.Figures[0].File), Bytes(a.Page.Figures[0].File));

  design.Keijyo.Hwfe = 2.0;
  const Texts seismic = LabelsOf(ReadBack(basZuBlock::MakeBlockFigure(run, 2, 120, 100)).Drawing());
  EXPECT_LT(seismic.size(), LabelsOf(n.Drawing()).size());
  design.Keijyo.Hwf = 2.0;
  EXPECT_EQ(LabelsOf(Normal().Drawing()), seismic);
}

TEST_F(BlockFigure, SoilWhoseWaterStandsAMillimetreAboveTheFootingIsItsDryLayer) {
  // 6 mm of soil on the toe, water 0.001 above the footing: the submerged millimetre is not
  // present, so the soil is one layer 5 mm thick, not a layer dimensioned "1" over the whole
  // soil height.
  design.Keijyo.B1 = 1;
  design.Keijyo.Hs = 0.006;
  design.Keijyo.Hwf = 0.001;
  const ReadBackFigure r = Normal();
  const FigureBuffer& fig = r.Drawing();
  const Texts vertical = TextsOf(fig, kTextVertical);
  ASSERT_FALSE(vertical.empty());
  EXPECT_EQ(vertical.back(), "5") << "the soil's thickness";
}

TEST_F(BlockFigure, AWallItCannotDrawFailsAndIsListedInTheRun) {
  const struct {
    void (*change)(CInpKeijyo&);
    int error;
    const char* catches;
  } cases[] = {
      {[](CInpKeijyo& k) { k.H2 = 0; }, kErrDivisionByZero, "no stem height: the batter B2 / H2"},
      {[](CInpKeijyo& k) { k.B2 = k.B3 = k.B4 = 0; }, kErrDivisionByZero, "no width: the scale"},
  };
  for (const auto& c : cases) {
    design = {};
    c.change(design.Keijyo);
    run.TakeFigureFailures();
    EXPECT_EQ(basZuBlock::MakeBlockFigure(run, 2, 120, 100), "") << c.catches;
    ASSERT_EQ(run.FigureFailures().size(), 1u) << c.catches;
    EXPECT_EQ(run.FigureFailures()[0].Name, "ﾌﾞﾛｯｸ割図（地震時）");
    EXPECT_EQ(run.FigureFailures()[0].Error, c.error) << c.catches;
  }
  EXPECT_TRUE(run.FigureFiles().empty()) << "no file named before the drawing failed";
}
