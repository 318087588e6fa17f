#include "print/figures/base_load_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// Space kept between a text and another text or line it is moved clear of, mm.
constexpr double kTextClearance = 0.5;

// A text's box on paper, mm.
struct TextBox {
  double X0 = 0;
  double Y0 = 0;
  double X1 = 0;
  double Y1 = 0;
  bool Overlaps(const TextBox& o) const {
    return std::min(X1, o.X1) > std::max(X0, o.X0) && std::min(Y1, o.Y1) > std::max(Y0, o.Y0);
  }
};

// The y of a label of width w and height z centred on c. In a short block standing on the line
// its value texts, reading down from its top, may cover the centroid: the label then moves down
// into the stretch between the base line and the lowest of them, when it fits there.
double LabelY(const std::vector<TextBox>& values, const PartVertex& c, double w, double z) {
  const TextBox label{c.X - w / 2, c.Y - z / 2, c.X + w / 2, c.Y + z / 2};
  bool covered = false;
  double freeTop = std::numeric_limits<double>::infinity();
  for (const TextBox& v : values) {
    covered = covered || label.Overlaps(v);
    freeTop = std::min(freeTop, v.Y0);
  }
  if (covered && freeTop >= z + 2 * kTextClearance) return freeTop / 2 - z / 2;
  return label.Y0;
}

void DrawDistribution(FigureState& f, const colPressureLoad& segments, BaseLayout layout,
                      double width, const Scales& s) {
  f.Fig.Clear();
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
  DimensionRows dimensionRows;
  std::vector<TextBox> printedValues;  // every value text so far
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

    // The end values read upward along the block's ends, their top 1 mm short of the end's
    // intensity: under a block hanging below the line, inside one standing on it. Along the base
    // they stand 1 mm off the end lines, side by side against them (the blocks abut there). Over
    // a block too short for them a value would print over the one before: it moves on down its
    // end line, clear of it.
    std::vector<TextBox> values;  // where this block's value texts are printed
    const auto valueText = [&](double q, double x, double yEnd) {
      const std::string t = ValueText(q, 2);
      const double w = widthOf(t);
      TextBox box{x - z, yEnd - w - g, x, yEnd - g};
      for (bool moved = true; moved;) {
        moved = false;
        for (const TextBox& earlier : printedValues) {
          if (box.Overlaps(earlier)) {
            box.Y1 = earlier.Y0 - kTextClearance;
            box.Y0 = box.Y1 - w;
            moved = true;
          }
        }
      }
      fig.AddText(t, kTextStyle, kTextVertical, x, box.Y0);
      values.push_back(box);
      printedValues.push_back(box);
    };
    if (std::fabs(seg->PU - prev) > kValueChange) {
      valueText(seg->PU, sideBySide ? P2.X + z : P2.X - g, P2.Y);
    }
    arrowAt(p1, seg->PU);
    valueText(seg->PL, sideBySide ? P3.X : P3.X + z + g, P3.Y);
    arrowAt(p4, seg->PL);
    // The length on the dimension row, a short block's one row higher when its text would run
    // into its neighbour's.
    const std::string length = ValueText(seg->H, 3);
    const double middle = (P1.X + P4.X) / 2;
    const double half = widthOf(length) / 2;
    AddDimensionAbove(f, sideBySide ? p1 : p4, sideBySide ? p4 : p1, dimensionRow,
                      dimensionRows.RowFor(middle - half, middle + half), length, "11111U");

    for (const PressurePartKind kind : PressureParts(seg->PU, seg->PL)) {
      const std::string t = PartLabel(++k, kMaxLabels);
      // The whole block, or the triangle at the PU end or at the PL end of the diagonal P1–P3.
      const PartVertex c =
          kind == kPartRectangle
              ? PartCentroid({{P1.X, P1.Y}, {P2.X, P2.Y}, {P3.X, P3.Y}, {P4.X, P4.Y}})
          : kind == kPartTriangleUpper ? PartCentroid({{P1.X, P1.Y}, {P2.X, P2.Y}, {P3.X, P3.Y}})
                                       : PartCentroid({{P1.X, P1.Y}, {P3.X, P3.Y}, {P4.X, P4.Y}});
      const double w = widthOf(t);
      fig.AddText(t, kTextStyle, kTextHorizontal, c.X - w / 2, LabelY(values, c, w, z));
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
  Scales s{checked::Div(width - 2 * kEndMargin, h), checked::Div(kDiagramHeight, Pmax - Pmin),
           Pmin};
  DrawDistribution(f, segments, layout, width, s);
  // Dimensions stepped out over short blocks may make the drawing taller than its page: it is
  // then drawn with the intensities shorter.
  for (int pass = 0; pass < kFitPasses; ++pass) {
    const double overflow = OverflowOf(f.Fig, f.TextStyles, width, height).Y;
    if (overflow <= 0) break;
    s.Ps -= (overflow + kFitSlack) / (Pmax - Pmin);
    if (s.Ps <= 0) throw RunTimeError(kErrOverflow, "the load diagram does not fit its page");
    DrawDistribution(f, segments, layout, width, s);
  }

  AddSubFigure(run, f, "土圧の計算", "土圧分布図");
  const std::string page = basResOutPrn::NewFigureFileName(run);
  WriteTopLeftPageFile(page, f.SubFigures, "荷重分布図", width, height);
  return page;
}

}  // namespace basZuUp
