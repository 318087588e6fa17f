#include "print/figures/stem_block_figure.h"

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "print/figure_entry.h"
#include "print/figures/block_division.h"
#include "print/figures/structure_figure.h"

using namespace basResOutPrnZ;

namespace basZuBlockTate {
namespace {

constexpr char kTitle[] = "ﾌﾞﾛｯｸ割図";

// The stem alone is weighed: drawn bold on the dashed footing, B1 over the footing's top, B4 from
// the heel, the footing no block.
BlockDivision StemDivision() {
  BlockDivision d;
  d.StemBold = true;
  d.B1From = kToeTop;
  d.B4From = kHeelBottom;
  d.FootingBlock = false;
  return d;
}

std::string Draw(basResOutPrn::ReportRun& run, double width, double height) {
  const CInpKeijyo& k = DesignOf(run).Keijyo;
  checked::Div(k.B2, k.H2);  // a wall without stem height has no stem to draw
  // Scaled on the drawing's real width, toe to the back top corner: a back face leaning over
  // the heel reaches beyond the base width.
  const StructureExtents extents{BackTopCornerX(k), WallHeight(k), 15, 30};
  const BlockDivision division = StemDivision();
  FigureState f = DrawStructureFigure(run, width, height, extents, [&](FigureState& g, double s) {
    return DrawBlockDivision(g, s, k, division);
  });
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeStemBlockFigure(basResOutPrn::ReportRun& run, double width, double height) {
  return FigureEntry(run, "ﾌﾞﾛｯｸ割図（たて壁）", [&] { return Draw(run, width, height); });
}

}  // namespace basZuBlockTate
