#include "print/figures/structure_figure.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figure_file.h"
#include "print/figures/load_figure_parts.h"
#include "print/figures/text_placement.h"
#include "print/page_file.h"
#include "print/report_writer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

FigureState StructureFigureStart(const basResOutPrn::ReportRun& run) {
  return StartFigure(run, kStructureFigureDimensions);
}

namespace {

// Labels each block centred on the centroid of its polygon, then settles every text of the
// drawing: the dimension rows spread where they crowd, each label inside its block where it fits
// there, else beside the drawing with a leader to its block.
void LabelBlocks(FigureState& f, const std::vector<Block>& blocks) {
  std::vector<MovableText> labels;
  const double h = TextHeightMm(f.TextStyles, kLabelTextStyle);
  for (const Block& b : blocks) {
    std::vector<FigPoint> polygon;
    for (long p : b.Points) polygon.push_back(f.Fig.Point(p));
    const FigPoint c = PartCentroid(polygon);
    const double w = TextWidthMm(f.TextStyles, kLabelTextStyle, b.Label);
    labels.push_back(
        {f.Fig.AddText(b.Label, kLabelTextStyle, kTextHorizontal, c.X - w / 2, c.Y - h / 2),
         {},
         std::move(polygon),
         b.Deducted});
  }
  SettleTexts(f, labels, kThinLineStyle);
}

}  // namespace

std::vector<Block> PresentBlocks(const std::vector<BlockRow>& rows, std::string (*label)(long n)) {
  std::vector<Block> blocks;
  for (const BlockRow& r : rows) {
    if (r.Present) {
      blocks.push_back({label(static_cast<long>(blocks.size()) + 1), r.Points, r.Deducted});
    }
  }
  return blocks;
}

FigureState DrawStructureFigure(const basResOutPrn::ReportRun& run, double width, double height,
                                StructureExtents extents, const StructureDrawing& draw) {
  // Texts and dimension offsets keep their size at any scale, so widening a margin by the excess
  // shrinks the drawing by it; a spread row or a moved label may grow a little, hence another
  // look.
  constexpr int kFitAttempts = 4;
  constexpr double kFitToleranceMm = 1e-6;
  FigureState f;
  for (int attempt = 1; attempt <= kFitAttempts; ++attempt) {
    f = StructureFigureStart(run);
    const double s = StructureScale(width, height, extents.Ex, extents.Ey, extents.mx, extents.my);
    LabelBlocks(f, draw(f, s));
    const FigureExtents e = MeasureFigure(f.Fig, f.TextStyles);
    if (e.W - width <= kFitToleranceMm && e.H - height <= kFitToleranceMm) break;
    // The margin the drawing took beside its extents at this scale: a width governed by the
    // height's scale (a low, wide wall) takes more than its own margin, and only a margin of
    // what it took makes the width govern the scale.
    if (e.W - width > kFitToleranceMm) extents.mx = std::max(extents.mx, e.W - extents.Ex * s);
    if (e.H - height > kFitToleranceMm) extents.my = std::max(extents.my, e.H - extents.Ey * s);
  }
  return f;
}

std::string StructureFigureFinish(basResOutPrn::ReportRun& run, FigureState& f,
                                  std::string_view title, double width, double height) {
  AddSubFigure(run, f, run.FigureProducer(), title);
  return WriteNewCenteredPageFile(run, f.SubFigures, title, width, height);
}

std::string DimensionText(double lengthM) {
  double mm = basToolsStd::RoundHalfUp(checked::Finite(lengthM) * 1000, 0);
  if (mm == 0) mm = 0;  // a negative length below half a millimetre is "0", not "-0"
  char buf[512];        // a finite double in fixed notation takes at most 310 characters
  const auto r = std::to_chars(buf, buf + sizeof buf, mm, std::chars_format::fixed, 0);
  return std::string(buf, r.ptr);
}

double StructureScale(double width, double height, double Ex, double Ey, double mx, double my) {
  const double sx = checked::Div(width - mx, Ex);
  const double sy = checked::Div(height - my, Ey);
  const double s = sx >= sy ? sy : sx;
  if (!(s > 0)) throw RunTimeError(kErrInvalidCall, "no room for the drawing on its page");
  return s;
}

const InputDesign& DesignOf(const basResOutPrn::ReportRun& run) {
  return *checked::Present(run.Design());
}

void AddWallPoints(FigureBuffer& fig, const CInpKeijyo& k, double s) {
  const double H = WallHeight(k);
  const double B = BaseWidth(k);
  fig.AddPoint(0, 0);
  fig.AddPoint(0, k.H1 * s);
  const double x3 = fig.Point(fig.AddPoint(k.B1 * s, k.H1 * s)).X;
  const double x4 = fig.Point(fig.AddPoint(x3 + k.B2 * s, H * s)).X;
  fig.AddPoint(x4 + k.B3 * s, H * s);
  fig.AddPoint(B * s, k.H1 * s);
  fig.AddPoint(B * s, 0);
}

void AddWallOutline(FigureBuffer& fig, long style) {
  for (long p = kToeBottom; p <= kHeelBottom; ++p) fig.AddLine(p, p % kHeelBottom + 1, style);
}

void AddHeightChain(FigureState& f, const CInpKeijyo& k, double offset) {
  if (k.H1 > kPresenceTolerance) {
    AddDimensionLeft(f, kToeBottom, kToeTop, offset, 1, DimensionText(k.H1), kFullDimension);
  }
  if (k.H2 > kPresenceTolerance) {
    AddDimensionLeft(f, kToeTop, kFrontTop, offset, 1, DimensionText(k.H2), kFullDimension);
  }
}

void AddTopChain(FigureState& f, const CInpKeijyo& k, long b1From, long b1To, long b2From) {
  const double top = f.Fig.Point(kFrontTop).Y + f.Dim.gDimOffset;
  if (k.B1 > kPresenceTolerance) {
    AddDimensionAbove(f, b1From, b1To, top, 1, DimensionText(k.B1), kFullDimension);
  }
  if (k.B2 > kPresenceTolerance) {
    AddDimensionAbove(f, b2From, kFrontTop, top, 1, DimensionText(k.B2), kFullDimension);
  }
  if (k.B3 > kPresenceTolerance) {
    AddDimensionAbove(f, kFrontTop, kBackTop, top, 1, DimensionText(k.B3), kFullDimension);
  }
}

}  // namespace basResOutPrnZ
