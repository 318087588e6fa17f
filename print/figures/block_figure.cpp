#include "print/figures/block_figure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/structure_figure.h"
#include "print/figures/wall_blocks.h"

using namespace basResOutPrnZ;

namespace basZuBlock {
namespace {

constexpr char kTitle[] = "ﾌﾞﾛｯｸ割図";

double R3(double x) { return basToolsStd::RoundHalfUp(x, 3); }

// The label of soil block n: "(a)", "(b)", …
std::string SoilBlockLabel(long n) {
  return std::string("(") + static_cast<char>('a' + n - 1) + ")";
}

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
  const bool soilDrawn = HasFrontSoil(k);
};

// One drawing at scale s (mm per m): the figure, the wall, and the labels given so far.
struct BlockDrawing {
  BlockDrawing(FigureState& figure, const BlockWall& wall, double scale)
      : f(figure), w(wall), k(wall.k), t(wall.t), s(scale) {}
  FigureState& f;
  const BlockWall& w;
  const CInpKeijyo& k;
  const double t;
  const double s;
  FigureBuffer& Fig() { return f.Fig; }
  double X(long p) { return Fig().Point(p).X; }
  double Y(long p) { return Fig().Point(p).Y; }

  // The soil on the toe as one layer h thick, all dry or all submerged, up to the front ground;
  // its blocks in the order of the weight table.
  std::vector<BlockRow> DrawFrontSoilOneLayer(double h) {
    const double dx = R3(h * t);  // width of the soil on the batter at the ground surface
    const double ground = k.Hs * s;
    const long n = Fig().PointCount();
    Fig().AddPoint(X(kToeBottom) - f.Dim.gDimTextGap, ground);
    Fig().AddPoint(X(kToeTop), ground);
    Fig().AddPoint(X(kFrontFoot), ground);
    Fig().AddPoint(X(kFrontFoot) + dx * s, ground);
    Fig().AddLine(n + 1, n + 4, kOutlineLineStyle);
    Fig().AddLine(n + 2, kToeTop, kDivisionLineStyle);
    Fig().AddLine(n + 3, kFrontFoot, kDivisionLineStyle);
    AddDimensionLeft(f, kToeTop, n + 1, X(kToeBottom) - f.Dim.gDimOffset, 1, DimensionText(h),
                     kFullDimension);
    const double above = Y(n + 1) + f.Dim.gDimOffset;
    AddDimensionAbove(f, n + 2, n + 3, above, 1, DimensionText(k.B1), kFullDimension);
    if (dx > kPresenceTolerance) {
      AddDimensionAbove(f, n + 3, n + 4, above, 1, DimensionText(dx), kFullDimension);
    }
    return {{dx > kPresenceTolerance, {kFrontFoot, n + 3, n + 4}},  // on the batter
            {true, {kToeTop, n + 2, n + 3, kFrontFoot}}};           // over the toe slab
  }

  // The soil on the toe as a dry layer hD over a submerged layer hU; the water at H1 + hU; its
  // blocks in the order of the weight table.
  std::vector<BlockRow> DrawFrontSoilTwoLayers(double hD, double hU) {
    const double dxD = R3(hD * t);  // width of the dry soil on the batter
    const double dxU = R3(hU * t);  // … of the submerged soil
    const double xW = k.B1 + dxU;   // toe to the front face at the water level, m
    const double ground = k.Hs * s;
    const long n = Fig().PointCount();
    const double x1 = X(kToeBottom) - f.Dim.gDimTextGap;
    Fig().AddPoint(x1, ground);
    Fig().AddPoint(X(kToeTop), ground);
    Fig().AddPoint(X(kFrontFoot), ground);
    Fig().AddPoint(X(kFrontFoot) + dxU * s, ground);
    Fig().AddPoint(X(kFrontFoot) + (dxU + dxD) * s, ground);
    const double water = Y(kToeTop) + hU * s;
    Fig().AddPoint(x1, water);
    Fig().AddPoint(X(kToeTop), water);
    Fig().AddPoint(X(kFrontFoot), water);
    Fig().AddPoint(X(n + 4), water);
    Fig().AddLine(n + 1, n + 5, kOutlineLineStyle);
    Fig().AddLine(n + 6, n + 9, kThinLineStyle);
    Fig().AddLine(n + 2, kToeTop, kDivisionLineStyle);
    Fig().AddLine(n + 8, kFrontFoot, kDivisionLineStyle);
    Fig().AddLine(n + 4, n + 9, kDivisionLineStyle);
    const double left = X(kToeBottom) - f.Dim.gDimOffset;
    AddDimensionLeft(f, n + 6, n + 1, left, 1, DimensionText(hD), kFullDimension);
    AddDimensionLeft(f, kToeTop, n + 6, left, 1, DimensionText(hU), kFullDimension);
    const double above = Y(n + 1) + f.Dim.gDimOffset;
    if (xW > kPresenceTolerance) {
      AddDimensionAbove(f, n + 2, n + 4, above, 2, DimensionText(xW), kFullDimension);
    }
    if (dxD > kPresenceTolerance) {
      AddDimensionAbove(f, n + 4, n + 5, above, 2, DimensionText(dxD), kFullDimension);
    }
    if (dxU > kPresenceTolerance) {
      AddDimensionAbove(f, n + 3, n + 4, above, 1, DimensionText(dxU), kFullDimension);
    }
    return {
        {dxD > kPresenceTolerance, {n + 9, n + 4, n + 5}},        // dry, on the batter
        {xW > kPresenceTolerance, {n + 7, n + 2, n + 4, n + 9}},  // dry, over the rest
        {dxU > kPresenceTolerance, {kFrontFoot, n + 8, n + 9}},   // submerged, on the batter
        {true, {kToeTop, n + 7, n + 8, kFrontFoot}},              // submerged, over the toe
    };
  }

  // The whole figure: the wall's blocks with their chains, then the soil on the toe; returns the
  // blocks, the wall's then the soil's.
  std::vector<Block> Draw() {
    AddWallBlockPoints(f.Fig, k, s);
    AddWallOutline(f.Fig, kOutlineLineStyle);
    f.Fig.AddLine(kFrontFoot, kUnderBackTop, kDivisionLineStyle);
    f.Fig.AddLine(kFrontTop, kUnderFrontTop, kDivisionLineStyle);
    f.Fig.AddLine(kBackTop, kUnderBackTop, kDivisionLineStyle);

    AddHeightChain(f, k, X(kToeBottom) - f.Dim.gDimOffset - (w.laidOut ? f.Dim.gDimRowPitch : 0.0));
    if (w.laidOut) {
      // The toe's widths measured from the surface of the soil on it.
      const double ground = k.Hs * s;
      const long a = k.B1 > kPresenceTolerance ? f.Fig.AddPoint(X(kToeTop), ground) : 0;
      const long b = k.B1 > kPresenceTolerance ? f.Fig.AddPoint(X(kFrontFoot), ground) : 0;
      const long c = k.B2 > kPresenceTolerance ? f.Fig.AddPoint(X(kFrontFoot), ground) : 0;
      AddTopChain(f, k, a, b, c);
    } else {
      AddTopChain(f, k, kToeBottom, kFrontFoot, kFrontFoot);
    }
    AddBlockBaseChain(f, k, kBackFoot);

    std::vector<Block> blocks = WallBlocks(k, true);
    if (w.soilDrawn) {
      // A layer of no more than the tolerance is no layer: the weight table lists the other
      // alone.
      std::vector<BlockRow> soil;
      if (w.hD > kPresenceTolerance && w.hU > kPresenceTolerance) {
        soil = DrawFrontSoilTwoLayers(w.hD, w.hU);
      } else if (w.hU > kPresenceTolerance) {
        soil = DrawFrontSoilOneLayer(w.hU);
      } else {
        soil = DrawFrontSoilOneLayer(w.hD);
      }
      for (Block& b : PresentBlocks(soil, SoilBlockLabel)) blocks.push_back(std::move(b));
    }
    return blocks;
  }
};

std::string Draw(basResOutPrn::ReportRun& run, long loadState, double width, double height) {
  const BlockWall w(DesignOf(run).Keijyo, loadState);
  const StructureExtents extents{w.W, w.H, w.laidOut ? 20.0 : 15.0, 30};
  FigureState f = DrawStructureFigure(run, width, height, extents, [&](FigureState& g, double s) {
    return BlockDrawing(g, w, s).Draw();
  });
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeBlockFigure(basResOutPrn::ReportRun& run, long loadState, double width,
                            double height) {
  const char* name = loadState == 1 ? "ﾌﾞﾛｯｸ割図（常時）" : "ﾌﾞﾛｯｸ割図（地震時）";
  return FigureEntry(run, name, [&] { return Draw(run, loadState, width, height); });
}

}  // namespace basZuBlock
