#include "print/figures/block_figure.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/tolerance.h"
#include "print/figure_entry.h"
#include "print/figures/block_division.h"
#include "print/figures/structure_figure.h"

using namespace basResOutPrnZ;

namespace basZuBlock {
namespace {

constexpr char kTitle[] = "ﾌﾞﾛｯｸ割図";

// The wall's inputs for one load state, m, and what the soil on the toe makes of them.
struct BlockWall {
  BlockWall(const CInpKeijyo& keijyo, long loadState)
      : k(keijyo), Hw(FrontWaterLevel(keijyo, loadState)) {}
  const CInpKeijyo& k;
  const double Hw;                            // front water level of the state
  const double t = checked::Div(k.B2, k.H2);  // front batter; no stem height, no figure
  const double H = WallHeight(k);
  const double W = BackTopCornerX(k);
  const double hS = std::max(k.Hs - k.H1, 0.0);  // soil above the toe slab
  const double hW = std::max(Hw - k.H1, 0.0);    // water above the toe slab
  const double hD = std::max(hS - hW, 0.0);      // dry layer, above the water
  const double hU = hS - hD;                     // submerged layer, below it
  // Soil laid out on the toe takes the inner place of the height chain and moves the top
  // chain's toe widths to its surface; it is drawn only when present beyond the tolerance.
  const bool laidOut = hS >= kPresenceTolerance && k.B1 >= kPresenceTolerance;

  // The whole wall and the soil weighed on its toe: a layer of no more than the tolerance is no
  // layer, as the weight table lists the other alone.
  BlockDivision Division() const {
    BlockDivision d;
    d.SoilLaidOut = laidOut;
    d.FrontBatter = t;
    if (!HasFrontSoil(k)) return d;
    if (hD > kPresenceTolerance && hU > kPresenceTolerance) {
      d.SoilLayers = {hD, hU};
    } else if (hU > kPresenceTolerance) {
      d.SoilLayers = {hU};
    } else {
      d.SoilLayers = {hD};
    }
    return d;
  }
};

// What the drawing of a run's design is drawn from besides the design: the front water level and
// the page room, to the bit.
std::string DrawingKey(double waterLevel, double width, double height) {
  std::string key = "block";
  for (const double v : {waterLevel, width, height}) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
  }
  return key;
}

std::string Draw(basResOutPrn::ReportRun& run, long loadState, double width, double height) {
  const BlockWall w(DesignOf(run).Keijyo, loadState);
  // Both load states draw the same blocks when the water stands alike in both.
  const std::string key = DrawingKey(w.Hw, width, height);
  const std::shared_ptr<const DrawnFigure>& kept = run.Caches().Drawing;
  FigureState f;
  if (kept && kept->Key == key && kept->Shape == w.k && kept->Styles == run.Caches().Styles &&
      kept->StyleFolder == run.StyleFolder()) {
    f = kept->State;
  } else {
    const BlockDivision division = w.Division();
    const StructureExtents extents{w.W, w.H, w.laidOut ? 20.0 : 15.0, 30};
    f = DrawStructureFigure(run, width, height, extents, [&](FigureState& g, double s) {
      return DrawBlockDivision(g, s, w.k, division);
    });
    run.Caches().Drawing = std::make_shared<const DrawnFigure>(
        DrawnFigure{key, w.k, run.Caches().Styles, run.StyleFolder(), f});
  }
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeBlockFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                            double height) {
  const char* name = loadState == 1 ? "ﾌﾞﾛｯｸ割図（常時）" : "ﾌﾞﾛｯｸ割図（地震時）";
  return FigureEntry(run, name, [&] { return Draw(run, loadState, width, height); });
}

}  // namespace basZuBlock
