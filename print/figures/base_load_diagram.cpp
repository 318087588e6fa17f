#include "print/figures/base_load_diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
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

void DrawDistribution(FigureState& f, const colPressureLoad& segments, BaseLayout layout,
                      double width, double height, const Scales& s) {
  f.NewDrawing();
  FigureBuffer& fig = f.Fig;
  const double z = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double c = LineClearanceMm(z);  // a text set against a line keeps it from the line
  const double g = f.Dim.gDimTextGap;
  const auto widthOf = [&](const std::string& t) {
    return TextWidthMm(f.TextStyles, kLoadTextStyle, t);
  };
  const auto arrowAt = [&](long point, double q) {
    if (std::fabs(q) > kArrowIntensity)
      fig.AddArrow(point, q > 0 ? kArrowUp : kArrowDown, kLoadLineStyle);
  };
  const bool sideBySide = layout == BaseLayout::SideBySide;

  const long baseStart = fig.AddPoint(kEndMargin, 0);
  fig.AddLine(baseStart, fig.AddPoint(width - kEndMargin, 0), kReferenceLineStyle);
  // One dimension row 10 mm above the highest point of the whole diagram.
  const double dimensionRow = std::fabs(s.Pmin) * s.Ps + fig.Point(baseStart).Y + f.Dim.gDimOffset;
  double x = kEndMargin;           // left end of the next block when side by side
  std::optional<double> previous;  // PL of the block before, if any
  long k = 0;                      // labels given so far
  DimensionRows dimensionRows;
  std::vector<MovableText> movable;  // the values first, then the labels
  std::vector<MovableText> labels;
  for (const auto& seg : segments) {
    const double xU = sideBySide ? x : kEndMargin + s.Ls * seg->EU;
    const double xL = sideBySide ? x + s.Ls * seg->H : kEndMargin + s.Ls * seg->EL;
    const long p1 = fig.AddPoint(xU, 0);
    const long p2 = fig.AddPoint(xU, -seg->PU * s.Ps);
    const long p3 = fig.AddPoint(xL, -seg->PL * s.Ps);
    const long p4 = fig.AddPoint(xL, 0);
    fig.AddLine(p1, p2, kLoadLineStyle);
    fig.AddLine(p2, p3, kLoadLineStyle);
    fig.AddLine(p3, p4, kLoadLineStyle);
    if (std::fabs(seg->PL - seg->PU) >= kDiagonalDifference)
      fig.AddLine(p1, p3, kDiagonalLineStyle);
    const FigPoint P1 = fig.Point(p1);
    const FigPoint P2 = fig.Point(p2);
    const FigPoint P3 = fig.Point(p3);
    const FigPoint P4 = fig.Point(p4);

    // The end values read upward along the block's ends, their top 1 mm short of the end's
    // intensity: under a block hanging below the line, inside one standing on it. Along the base
    // they stand 1 mm off the end lines, side by side against them (the blocks abut there, each
    // value its clearance c off the line); on the other side of their end line where that is
    // clear.
    const auto valueText = [&](double value, double xAt, double xAcross, double yEnd) {
      const std::string t = ValueText(value, 2);
      const double y = yEnd - widthOf(t) - g;
      movable.push_back(
          {fig.AddText(t, kLoadTextStyle, kTextVertical, xAt, y), {{xAcross, y}}, {}});
    };
    if (!previous || std::fabs(seg->PU - *previous) > kValueChange) {
      valueText(seg->PU, sideBySide ? P2.X + z + c : P2.X - g, sideBySide ? P2.X - c : P2.X + g + z,
                P2.Y);
    }
    arrowAt(p1, seg->PU);
    valueText(seg->PL, sideBySide ? P3.X - c : P3.X + z + g, sideBySide ? P3.X + z + c : P3.X - g,
              P3.Y);
    arrowAt(p4, seg->PL);
    // The length on the dimension row, a short block's one row higher when its text would run
    // into its neighbour's.
    const std::string length = ValueText(seg->H, 3);
    const double middle = (P1.X + P4.X) / 2;
    const double half = widthOf(length) / 2;
    AddDimensionAbove(f, sideBySide ? p1 : p4, sideBySide ? p4 : p1, dimensionRow,
                      dimensionRows.RowFor(middle - half, middle + half, P4.X - P1.X), length,
                      "11111U");

    for (const PressurePartKind kind : PressureParts(seg->PU, seg->PL)) {
      const std::string t = PartLabel(++k, kMaxLabels);
      // The whole block, or the triangle at the PU end or at the PL end of the diagonal P1–P3.
      std::vector<FigPoint> part = kind == kPartRectangle       ? std::vector{P1, P2, P3, P4}
                                   : kind == kPartTriangleUpper ? std::vector{P1, P2, P3}
                                                                : std::vector{P1, P3, P4};
      const FigPoint c = PartCentroid(part);
      const double w = widthOf(t);
      labels.push_back({fig.AddText(t, kLoadTextStyle, kTextHorizontal, c.X - w / 2, c.Y - z / 2),
                        {},
                        std::move(part)});
    }
    x = xL;
    previous = seg->PL;
  }
  movable.insert(movable.end(), labels.begin(), labels.end());
  // Texts that move keep to the page: across its width, down from a text height above the
  // highest point (the dimension texts' room).
  double yMax = 0;
  for (const FigPoint& p : fig.Points()) yMax = std::max(yMax, p.Y);
  yMax += z;
  SettleTexts(f, movable, kLoadLineStyle, TextBox{0, yMax - height, width, yMax},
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
  double Pmax = 0;
  double Pmin = 0;
  for (const auto& seg : segments) {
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
  DrawDistribution(f, segments, layout, width, height, s);
  // Dimensions stepped out over short blocks may make the drawing taller than its page: it is
  // then drawn with the intensities shorter.
  for (int pass = 0; pass < kFitPasses; ++pass) {
    const double overflow = OverflowOf(f.Fig, f.TextStyles, width, height).Y;
    if (overflow <= 0) break;
    s.Ps -= (overflow + kFitSlack) / range;
    if (s.Ps <= 0) throw RunTimeError(kErrOverflow, "the load diagram does not fit its page");
    DrawDistribution(f, segments, layout, width, height, s);
  }

  AddSubFigure(run, f, "土圧の計算", title);
  return WriteNewTopLeftPageFile(run, f.SubFigures, "荷重分布図", width, height);
}

}  // namespace basZuUp
