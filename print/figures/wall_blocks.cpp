/*
 * Supplies the points, base dimensions and block polygons of a divided wall. Chain and blocks name
 * corners by fixed point numbers, so AddWallBlockPoints must first have filled an empty drawing.
 */
#include "print/figures/wall_blocks.h"

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figures/structure_figure.h"

namespace basResOutPrnZ {

void AddWallBlockPoints(FigureBuffer& fig, const CInpKeijyo& keijyo, double s) {
  AddWallPoints(fig, keijyo, s);
  const double footY = fig.Point(kFrontFoot).Y;
  // Appending order matters: after the outline's seven points these become 8 and 9, the numbers
  // kUnderFrontTop and kUnderBackTop stand for.
  fig.AddPoint(fig.Point(kFrontTop).X, footY);
  fig.AddPoint(fig.Point(kBackTop).X, footY);
}

void AddBlockBaseChain(FigureState& f, const CInpKeijyo& k, long b4From) {
  const double below = f.Fig.Point(kToeBottom).Y - f.Dim.gDimOffsetBelow;
  if (k.B4 > kPresenceTolerance) {
    AddDimensionBelow(f, b4From, kUnderBackTop, below, 1, DimensionText(k.B4), kFullDimension);
  }
  AddDimensionBelow(f, kToeBottom, kHeelBottom, below, 1, DimensionText(BaseWidth(k)),
                    kFullDimension);
}

std::string WallBlockLabel(long n) { return "(" + std::to_string(n) + ")"; }

std::vector<Block> WallBlocks(const CInpKeijyo& k, bool withFooting) {
  // Each entry leads with its presence test: with B2 = 0, B3 = 0.4 and B4 = 0.5 the front triangle
  // is absent, the rectangle and back triangle present.
  return PresentBlocks(
      {
          {k.B2 > kPresenceTolerance, {kFrontFoot, kFrontTop, kUnderFrontTop}},
          {k.B3 > kPresenceTolerance, {kUnderFrontTop, kFrontTop, kBackTop, kUnderBackTop}},
          {k.B4 > kPresenceTolerance, {kUnderBackTop, kBackTop, kBackFoot}, true},
          {withFooting && k.H1 > kPresenceTolerance, {kToeBottom, kToeTop, kBackFoot, kHeelBottom}},
      },
      WallBlockLabel);
}

}  // namespace basResOutPrnZ
