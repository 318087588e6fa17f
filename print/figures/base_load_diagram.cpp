#include "print/figures/base_load_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/load_diagram.h"
#include "print/figures/load_figure_parts.h"
#include "print/figures/text_placement.h"
#include "print/report_writer.h"

namespace basZuUp {

using namespace basResOutPrnZ;

namespace {

constexpr long kMaxSegments = 20;
constexpr long kMaxLabels = 20;

// The diagram leaves this margin at both ends of the page and is this high, mm.
constexpr double kEndMargin = 5;
constexpr double kDiagramHeight = 50;

// An arrow only at an end beyond this intensity, kN/m².
constexpr double kArrowIntensity = 0.09;

struct Scales {
  double Ls = 0;    // mm per m along the base
  double Ps = 0;    // mm per kN/m²
  double Pmin = 0;  // smallest intensity, kN/m², at most 0: how far the diagram rises
};

// The end values read upward along the block's ends, their top 1 mm short of the end's intensity:
// under a block hanging below the line, inside one standing on it. Along the base they stand 1 mm
// off the end lines, side by side against them (the blocks abut there, each value its clearance c
// off the line); on the other side of their end line where that is clear.
FigPoint PlaceValue(const BlockValue& v, bool sideBySide, double z, double c, double g,
                    std::vector<FigPoint>& alternatives) {
  const FigPoint& P = v.Block->Corners[v.AtStart ? 1 : 2];
  const double y = P.Y - v.Width - g;
  double xAt = sideBySide ? P.X - c : P.X + z + g;
  double xAcross = sideBySide ? P.X + z + c : P.X - g;
  if (v.AtStart) {
    xAt = sideBySide ? P.X + z + c : P.X - g;
    xAcross = sideBySide ? P.X - c : P.X + g + z;
  }
  alternatives.assign({{xAcross, y}});
  return {xAt, y};
}

void DrawDistribution(FigureState& f, LoadDiagram& diagram, const std::vector<LoadBlock>& blocks,
                      BaseLayout layout, double width, double height, const Scales& s) {
  const double z = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double c = LineClearanceMm(z);  // a text set against a line keeps it from the line
  const double g = f.Dim.gDimTextGap;
  const bool sideBySide = layout == BaseLayout::SideBySide;
  // One dimension row 10 mm above the highest point of the whole diagram, the base line at y = 0.
  const double dimensionRow = std::fabs(s.Pmin) * s.Ps + f.Dim.gDimOffset;
  DimensionRows dimensionRows;

  LoadDiagramRules rules;
  rules.SideBySide = sideBySide;
  rules.Origin = kEndMargin;
  rules.Diagonal = BlockDiagonal::LineStartToLoadEnd;
  rules.ValueAnchor = kTextVertical;
  rules.StartArrowFrom = rules.EndArrowFrom = kArrowIntensity;
  rules.MaxLabels = kMaxLabels;
  rules.PlaceValue = [&](const BlockValue& v, std::vector<FigPoint>& alternatives) {
    return PlaceValue(v, sideBySide, z, c, g, alternatives);
  };
  // The length on the dimension row, a short block's one row higher when its text would run into
  // its neighbour's.
  rules.Marks = [&](const DrawnBlock& b) {
    const double x1 = b.Corners[0].X;
    const double x4 = b.Corners[3].X;
    const std::string& length = b.Block->LengthText;
    const double middle = (x1 + x4) / 2;
    const double half = TextWidthMm(f.TextStyles, kLoadTextStyle, length) / 2;
    AddDimensionAbove(f, sideBySide ? b.Points[0] : b.Points[3],
                      sideBySide ? b.Points[3] : b.Points[0], dimensionRow,
                      dimensionRows.RowFor(middle - half, middle + half, x4 - x1), length,
                      "11111U");
  };
  diagram.Draw(f, blocks, {s.Ls, -s.Ps, std::pair{kEndMargin, width - kEndMargin}}, rules);

  // Texts that move keep to the page: across its width, down from a text height above the
  // highest point (the dimension texts' room).
  double yMax = 0;
  for (const FigPoint& p : f.Fig.Points()) yMax = std::max(yMax, p.Y);
  yMax += z;
  SettleTexts(f, diagram.Texts(), kLoadLineStyle, TextBox{0, yMax - height, width, yMax},
              kReferenceLineStyle);
}

}  // namespace

std::string MakeBaseLoadFigure(basResOutPrn::ReportRun& run, const clsPressure& pressure,
                               BaseLayout layout, std::string_view title, double width,
                               double height) {
  FigureState f = StartFigure(run, kPressureFigureDimensions);
  const colPressureLoad& segments = pressure.Qdo;
  const double h = std::fabs(0 - checked::Item(segments, 1)->EU);  // length of the load, m
  if (segments.Count() > kMaxSegments) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more segments than the figure draws");
  }
  std::vector<LoadBlock> blocks;
  double Pmax = 0;
  double Pmin = 0;
  for (const auto& seg : segments) {
    blocks.push_back(LoadBlock::Of(seg->EU, seg->EL, seg->H, seg->PU, seg->PL, true));
    for (const double q : {seg->PU, seg->PL}) {
      if (q > Pmax) Pmax = q;
      if (q < Pmin) Pmin = q;
    }
  }
  // The range of the intensities takes the diagram's height. A load of no intensity has blocks of
  // no height, drawn at any scale: that of 1 kN/m².
  double range = Pmax - Pmin;
  if (range <= kPresenceTolerance) range = 1;
  Scales s{checked::Div(width - 2 * kEndMargin, h), kDiagramHeight / range, Pmin};
  LoadDiagram diagram;
  DrawDistribution(f, diagram, blocks, layout, width, height, s);
  // Dimensions stepped out over short blocks may make the drawing taller than its page: it is
  // then drawn with the intensities shorter.
  for (int pass = 0; pass < kFitPasses; ++pass) {
    const double overflow = OverflowOf(f.Fig, f.TextStyles, width, height).Y;
    if (overflow <= 0) break;
    s.Ps -= (overflow + kFitSlack) / range;
    if (s.Ps <= 0) throw RunTimeError(kErrOverflow, "the load diagram does not fit its page");
    DrawDistribution(f, diagram, blocks, layout, width, height, s);
  }

  AddSubFigure(run, f, "土圧の計算", title);
  return WriteNewTopLeftPageFile(run, f.SubFigures, "荷重分布図", width, height);
}

}  // namespace basZuUp
