/*
 * Draws the wall body and any shear key as one outline with its dimension chains. The entry point
 * runs Draw inside FigureEntry; Draw reads the sizes once into a Shape and gives
 * DrawStructureFigure a callback, which calls DrawShape on a fresh state for each scale tried.
 * Lines and dimensions refer to points by number, so the points must be appended first and in the
 * order of the constants.
 */
#include "print/figures/shape_figure.h"

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/structure_figure.h"

using namespace basResOutPrnZ;

namespace basZuKeijyo {
namespace {

constexpr char kTitle[] = "形状図";

// Point numbers after the outline's 1–7: the key's corners. Without a key all four lie at the
// toe and the base is the one segment from the key's back top (the toe) to the heel.
constexpr long kKeyFrontTop = 8;
constexpr long kKeyFrontBottom = 9;
constexpr long kKeyBackBottom = 10;
constexpr long kKeyBackTop = 11;

// The wall's sizes, m; the key's are 0 without a key.
struct Shape {
  // Members initialise in declaration order: key before the sizes that test it, and B, Xk and Bk
  // before Bt. k refers into the run's design, which must outlive the Shape.
  explicit Shape(const InputDesign& design)
      : k(design.Keijyo),
        key(HasShearKey(design.Tokki)),
        Hk(key ? design.Tokki.H : 0),
        Xk(key ? design.Tokki.X : 0),
        Bk(key ? design.Tokki.B : 0) {}
  const CInpKeijyo& k;
  const bool key;
  const double Hk, Xk, Bk;
  const double H = WallHeight(k);
  const double B = BaseWidth(k);
  const double Bt = B - (Bk + Xk);  // key's back face to the heel
};

void DrawShape(FigureState& f, double s, const Shape& w) {
  const CInpKeijyo& k = w.k;
  AddWallPoints(f.Fig, k, s);
  // With Xk = 0.5, Bk = 0.4, Hk = 0.3 and s = 20 the corners are (10, 0), (10, −6), (18, −6), (18,
  // 0).
  f.Fig.AddPoint(w.Xk * s, 0);
  f.Fig.AddPoint(w.Xk * s, -w.Hk * s);
  f.Fig.AddPoint((w.Xk + w.Bk) * s, -w.Hk * s);
  f.Fig.AddPoint((w.Xk + w.Bk) * s, 0);
  // Left open between heel and toe: a closed outline would draw a line across the key's top.
  const long outline[] = {kToeBottom, kToeTop,   kFrontFoot, kFrontTop,
                          kBackTop,   kBackFoot, kHeelBottom};
  for (int i = 0; i + 1 < 7; ++i) f.Fig.AddLine(outline[i], outline[i + 1], kOutlineLineStyle);
  const long base[] = {kToeBottom,     kKeyFrontTop, kKeyFrontBottom,
                       kKeyBackBottom, kKeyBackTop,  kHeelBottom};
  for (int i = 0; i + 1 < 6; ++i) f.Fig.AddLine(base[i], base[i + 1], kOutlineLineStyle);

  const double left = f.Fig.Point(kToeBottom).X - f.Dim.gDimOffset;
  if (k.H1 > kPresenceTolerance) {
    // The total draws the extension lines at the base and the top, so H1 adds only the one at the
    // footing's top and H2 none.
    AddDimensionLeft(f, kToeBottom, kFrontTop, left, 2, "H = " + DimensionText(w.H), "11111U");
    AddDimensionLeft(f, kToeBottom, kToeTop, left, 1, DimensionText(k.H1), "01111U");
    AddDimensionLeft(f, kToeTop, kFrontTop, left, 1, DimensionText(k.H2), "00111U");
  } else {
    AddDimensionLeft(f, kToeBottom, kFrontTop, left, 1, DimensionText(w.H), kFullDimension);
  }
  if (w.Hk > kPresenceTolerance) {
    AddDimensionLeft(f, kKeyFrontBottom, kToeBottom, left, 1, DimensionText(w.Hk), kFullDimension);
  }

  AddTopChain(f, k, kToeBottom, kFrontFoot, kFrontFoot);

  // Below the key's bottom (the base without a key); with a key the total moves to row 2 and
  // its parts take row 1.
  const double below = f.Fig.Point(kKeyFrontBottom).Y - f.Dim.gDimOffsetBelow;
  const std::string total = "B = " + DimensionText(w.B);
  // The back top corner lies B4 beyond the heel, so this dimension starts where the base width
  // ends and can share row 1.
  if (k.B4 > kPresenceTolerance) {
    AddDimensionBelow(f, kBackFoot, kBackTop, below, 1, DimensionText(k.B4), kFullDimension);
  }
  if (!w.key) {
    AddDimensionBelow(f, kToeBottom, kHeelBottom, below, 1, total, kFullDimension);
    return;
  }
  AddDimensionBelow(f, kToeBottom, kHeelBottom, below, 2, total, kFullDimension);
  // A key starting at the toe has no front part and one ending at the heel no back part, so each
  // is tested.
  if (w.Xk > kPresenceTolerance) {
    AddDimensionBelow(f, kToeBottom, kKeyFrontBottom, below, 1, DimensionText(w.Xk),
                      kFullDimension);
  }
  if (w.Bk > kPresenceTolerance) {
    AddDimensionBelow(f, kKeyFrontBottom, kKeyBackBottom, below, 1, DimensionText(w.Bk),
                      kFullDimension);
  }
  if (w.Bt > kPresenceTolerance) {
    AddDimensionBelow(f, kKeyBackBottom, kHeelBottom, below, 1, DimensionText(w.Bt),
                      kFullDimension);
  }
}

std::string Draw(basResOutPrn::ReportRun& run, double width, double height) {
  const Shape w(DesignOf(run));
  // The key's depth counts in the height, and its second dimension row takes 5 mm more margin: a
  // height of 105 with w.H + w.Hk = 3.5 allows (105 − 35) / 3.5 = 20 mm per m.
  const StructureExtents extents{BackTopCornerX(w.k), w.H + w.Hk, 20, w.key ? 35.0 : 30.0};
  FigureState f = DrawStructureFigure(run, width, height, extents, [&](FigureState& g, double s) {
    DrawShape(g, s, w);
    // No blocks to label, but the dimension texts are still settled.
    return std::vector<Block>{};
  });
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeShapeFigure(basResOutPrn::ReportRun& run, double width, double height) {
  return FigureEntry(run, "形状図（躯体）", [&] { return Draw(run, width, height); });
}

}  // namespace basZuKeijyo
