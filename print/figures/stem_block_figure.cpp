#include "print/figures/stem_block_figure.h"

#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "print/figure_entry.h"
#include "print/figures/structure_figure.h"
#include "print/figures/wall_blocks.h"

using namespace basResOutPrnZ;

namespace basZuBlockTate {
namespace {

constexpr char kTitle[] = "ﾌﾞﾛｯｸ割図";

std::vector<Block> DrawStemBlocks(FigureState& f, double s, const CInpKeijyo& k) {
  AddWallBlockPoints(f.Fig, k, s);
  // The stem bold, the footing and the block division dashed.
  const struct {
    long from, to, style;
  } lines[] = {
      {kToeBottom, kToeTop, kDivisionLineStyle},
      {kToeTop, kFrontFoot, kDivisionLineStyle},
      {kFrontFoot, kFrontTop, kOutlineLineStyle},
      {kFrontTop, kBackTop, kOutlineLineStyle},
      {kBackTop, kBackFoot, kOutlineLineStyle},
      {kBackFoot, kHeelBottom, kDivisionLineStyle},
      {kHeelBottom, kToeBottom, kDivisionLineStyle},
      {kFrontFoot, kBackFoot, kOutlineLineStyle},
      {kFrontTop, kUnderFrontTop, kDivisionLineStyle},
      {kBackTop, kUnderBackTop, kDivisionLineStyle},
      {kBackFoot, kUnderBackTop, kDivisionLineStyle},
  };
  for (const auto& l : lines) f.Fig.AddLine(l.from, l.to, l.style);

  AddHeightChain(f, k, f.Fig.Point(kToeBottom).X - f.Dim.gDimOffset);
  AddTopChain(f, k, kToeTop, kFrontFoot, kFrontFoot);
  AddBlockBaseChain(f, k, kHeelBottom);

  return WallBlocks(k, false);
}

std::string Draw(basResOutPrn::ReportRun& run, double width, double height) {
  const CInpKeijyo& k = DesignOf(run).Keijyo;
  checked::Div(k.B2, k.H2);  // a wall without stem height has no stem to draw
  // Scaled on the drawing's real width, toe to the back top corner: a back face leaning over
  // the heel reaches beyond the base width.
  const StructureExtents extents{BackTopCornerX(k), WallHeight(k), 15, 30};
  FigureState f = DrawStructureFigure(run, width, height, extents, [&](FigureState& g, double s) {
    return DrawStemBlocks(g, s, k);
  });
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeStemBlockFigure(basResOutPrn::ReportRun& run, double width, double height) {
  return FigureEntry(run, "ﾌﾞﾛｯｸ割図（たて壁）", [&] { return Draw(run, width, height); });
}

}  // namespace basZuBlockTate
