#include "print/figures/base_load_diagram.h"

#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/load_figure_parts.h"
#include "print/report_writer.h"

namespace basZuUp {

using namespace basResOutPrnZ;

namespace {

constexpr long kTextStyle = 2;
constexpr long kBaseLineStyle = 3;
constexpr long kOutlineStyle = 1;
constexpr long kDiagonalStyle = 4;

constexpr long kMaxSegments = 20;
constexpr long kMaxLabels = 20;

// The diagram leaves this margin at both ends of the page and is this high, mm.
constexpr double kEndMargin = 5;
constexpr double kDiagramHeight = 50;

// A block shows its diagonal only from this difference of its end intensities (kN/m²), its PU
// text only where PU differs from the PL before it by more than kValueChange, and an arrow only
// at an end beyond kArrowIntensity.
constexpr double kDiagonalDifference = 0.1;
constexpr double kValueChange = 0.009;
constexpr double kArrowIntensity = 0.09;

struct Scales {
  double Ls = 0;    // mm per m along the base
  double Ps = 0;    // mm per kN/m²
  double Pmin = 0;  // smallest intensity, kN/m², at most 0: how far the diagram rises
};

void DrawDistribution(FigureState& f, const colPressureLoad& segments, BaseLayout layout,
                      double width, const Scales& s) {
  FigureBuffer& fig = f.Fig;
  const double z = TextHeightMm(f.TextStyles, kTextStyle);
  const double g = f.Dim.gDimTextGap;
  const auto widthOf = [&](const std::string& t) {
    return TextWidthMm(f.TextStyles, kTextStyle, t);
  };
  const auto arrowAt = [&](long point, double q) {
    if (std::fabs(q) > kArrowIntensity)
      fig.AddArrow(point, q > 0 ? kArrowUp : kArrowDown, kOutlineStyle);
  };
  const bool sideBySide = layout == BaseLayout::SideBySide;

  const long baseStart = fig.AddPoint(kEndMargin, 0);
  fig.AddLine(baseStart, fig.AddPoint(width - kEndMargin, 0), kBaseLineStyle);
  // One dimension row 10 mm above the highest point of the whole diagram.
  const double dimensionRow = std::fabs(s.Pmin) * s.Ps + fig.Point(baseStart).Y + f.Dim.gDimOffset;
  double x = kEndMargin;  // left end of the next block when side by side
  double prev = -1;       // PL of the block before; -1: none, the first PU is shown
  long k = 0;             // labels given so far
  for (const auto& seg : segments) {
    const double xU = sideBySide ? x : kEndMargin + s.Ls * seg->EU;
    const double xL = sideBySide ? x + s.Ls * seg->H : kEndMargin + s.Ls * seg->EL;
    const long p1 = fig.AddPoint(xU, 0);
    const long p2 = fig.AddPoint(xU, -seg->PU * s.Ps);
    const long p3 = fig.AddPoint(xL, -seg->PL * s.Ps);
    const long p4 = fig.AddPoint(xL, 0);
    fig.AddLine(p1, p2, kOutlineStyle);
    fig.AddLine(p2, p3, kOutlineStyle);
    fig.AddLine(p3, p4, kOutlineStyle);
    if (std::fabs(seg->PL - seg->PU) >= kDiagonalDifference) fig.AddLine(p1, p3, kDiagonalStyle);
    const FigPoint P1 = fig.Point(p1);
    const FigPoint P2 = fig.Point(p2);
    const FigPoint P3 = fig.Point(p3);
    const FigPoint P4 = fig.Point(p4);

    // The end values read upward along the block's ends, inside it: along the base they stand
    // 1 mm off the end lines, side by side against them (the blocks abut there).
    if (std::fabs(seg->PU - prev) > kValueChange) {
      const std::string t = ValueText(seg->PU, 2);
      fig.AddText(t, kTextStyle, kTextVertical, sideBySide ? P2.X + z : P2.X - g,
                  P2.Y - widthOf(t) - g);
    }
    arrowAt(p1, seg->PU);
    {
      const std::string t = ValueText(seg->PL, 2);
      fig.AddText(t, kTextStyle, kTextVertical, sideBySide ? P3.X : P3.X + z + g,
                  P3.Y - widthOf(t) - g);
    }
    arrowAt(p4, seg->PL);
    AddDimensionAbove(f, sideBySide ? p1 : p4, sideBySide ? p4 : p1, dimensionRow, 1,
                      ValueText(seg->H, 3), "11111U");

    for (const PressurePartKind kind : PressureParts(seg->PU, seg->PL)) {
      const std::string t = PartLabel(++k, kMaxLabels);
      // The whole block, or the triangle at the PU end or at the PL end of the diagonal P1–P3.
      const PartVertex c =
          kind == kPartRectangle
              ? PartCentroid({{P1.X, P1.Y}, {P2.X, P2.Y}, {P3.X, P3.Y}, {P4.X, P4.Y}})
          : kind == kPartTriangleUpper ? PartCentroid({{P1.X, P1.Y}, {P2.X, P2.Y}, {P3.X, P3.Y}})
                                       : PartCentroid({{P1.X, P1.Y}, {P3.X, P3.Y}, {P4.X, P4.Y}});
      fig.AddText(t, kTextStyle, kTextHorizontal, c.X - widthOf(t) / 2, c.Y - z / 2);
    }
    x = xL;
    prev = seg->PL;
  }
}

}  // namespace

std::string MakeBaseLoadFigure(basResOutPrn::ReportRun& run, const clsPressure& pressure,
                               BaseLayout layout, double width, double height) {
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
  const Scales s{checked::Div(width - 2 * kEndMargin, h), checked::Div(kDiagramHeight, Pmax - Pmin),
                 Pmin};
  DrawDistribution(f, segments, layout, width, s);

  AddSubFigure(run, f, "土圧の計算", "土圧分布図");
  const std::string page = basResOutPrn::NewFigureFileName(run);
  WriteTopLeftPageFile(page, f.SubFigures, "荷重分布図", width, height);
  return page;
}

}  // namespace basZuUp
