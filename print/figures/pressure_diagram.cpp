#include "print/figures/pressure_diagram.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/load_figure_parts.h"
#include "print/report_writer.h"

namespace basZuSp {

using namespace basResOutPrnZ;

namespace {

constexpr long kTextStyle = 2;
constexpr long kWallLineStyle = 3;
constexpr long kOutlineStyle = 1;
constexpr long kDiagonalStyle = 4;

// Field width of the diagram: the widest block is x0 − 10 mm, the elevation marks stand from
// x0 + 10 to x0 + 30 (mirrored: from −x0 − 30 to −x0 − 10).
constexpr double kFieldWidth = 60;
constexpr double kBlockClearance = 10;
// The depth range is drawn this much shorter than the page, leaving room for the top text.
constexpr double kHeightMargin = 5;

// A block shows its diagonal only from this difference of its end intensities (kN/m²), a top
// value only where it differs from the bottom value above by more than kValueChange, a top arrow
// from kTopArrow and a bottom arrow from kBottomArrow: a pressure that small has nothing to point.
constexpr double kDiagonalDifference = 0.1;
constexpr double kValueChange = 0.009;
constexpr double kTopArrow = 0.09;
constexpr double kBottomArrow = 0.009;

// The centroid of a block part in (kN/m², m): the whole block, or one of the halves on either
// side of the diagonal from the top intensity to the wall at the bottom.
PartVertex PartCentre(PressurePartKind kind, const PressureLayer& l) {
  switch (kind) {
    case kPartRectangle:
      return PartCentroid({{0, l.EL}, {0, l.EU}, {l.PaU, l.EU}, {l.PaL, l.EL}});
    case kPartTriangleUpper:
      return PartCentroid({{0, l.EL}, {0, l.EU}, {l.PaU, l.EU}, {0, l.EL}});
    case kPartTriangleLower:
      break;
  }
  return PartCentroid({{0, l.EL}, {l.PaU, l.EU}, {l.PaU, l.EU}, {l.PaL, l.EL}});
}

}  // namespace

std::vector<PressureLayer> LayersOf(const colSpJiban& jiban) {
  std::vector<PressureLayer> layers;
  for (const auto& j : jiban) {
    layers.push_back({j->EU, j->EL, j->H, j->PaU, j->PaL, j->H > kPresenceTolerance});
  }
  return layers;
}

std::vector<PressureLayer> LayersOf(const colPressureLoad& segments) {
  std::vector<PressureLayer> layers;
  for (const auto& s : segments) layers.push_back({s->EU, s->EL, s->H, s->PU, s->PL, true});
  return layers;
}

void DrawDistribution(FigureState& f, const std::vector<PressureLayer>& layers, double x0, double K,
                      double D, const PressureDiagramRules& rules) {
  if (layers.empty()) throw RunTimeError(kErrObjectMissing, "a distribution without layers");
  if (static_cast<long>(layers.size()) > rules.MaxLayers) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more layers than the figure draws");
  }
  f.Fig.Clear();
  FigureBuffer& fig = f.Fig;
  const double side = rules.Mirrored ? -1 : 1;  // the side of the wall line the blocks lie on
  const long toWall = rules.Mirrored ? kArrowRight : kArrowLeft;
  const double th = TextHeightMm(f.TextStyles, kTextStyle);
  const double g = f.Dim.gDimTextGap;
  const auto widthOf = [&](const std::string& t) {
    return TextWidthMm(f.TextStyles, kTextStyle, t);
  };
  const auto text = [&](const std::string& t, double x, double y) {
    fig.AddText(t, kTextStyle, kTextHorizontal, x, y);
  };
  const double xE = rules.Mirrored ? -x0 - 3 * kBlockClearance : x0 + kBlockClearance;
  const double xF = xE + 2 * kBlockClearance;
  // An elevation mark: a tick across the field and the elevation on it, against the field's left
  // end or its right end.
  const auto elevationMark = [&](double e, bool leftAligned) {
    const long e1 = fig.AddPoint(xE, D * e);
    const long e2 = fig.AddPoint(xF, D * e);
    fig.AddLine(e1, e2, kOutlineStyle);
    const std::string t = ElevationText(e);
    text(t, leftAligned ? xE + g : xF - widthOf(t) - g, D * e);
  };

  const long wallTop = fig.AddPoint(0, D * layers.front().EU);
  fig.AddLine(wallTop, fig.AddPoint(0, D * layers.back().EL), kWallLineStyle);
  double p = -1;   // intensity at the bottom of the layer above; -1: none, the first top is shown
  double q = 999;  // height on paper of the layer above, mm; 999: none, as if tall
  long k = 0;      // labels given so far
  DimensionRows dimensionRows;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const PressureLayer& l = layers[i];
    const long q1 = fig.AddPoint(0, D * l.EU);
    const long q2 = fig.AddPoint(side * K * l.PaU, D * l.EU);
    const long q3 = fig.AddPoint(side * K * l.PaL, D * l.EL);
    const long q4 = fig.AddPoint(0, D * l.EL);
    fig.AddLine(q1, q2, kOutlineStyle);
    fig.AddLine(q2, q3, kOutlineStyle);
    fig.AddLine(q3, q4, kOutlineStyle);
    if (std::fabs(l.PaU - l.PaL) >= kDiagonalDifference) fig.AddLine(q2, q4, kDiagonalStyle);
    const FigPoint Q2 = fig.Point(q2);
    const FigPoint Q3 = fig.Point(q3);

    // The top value beside the block, its top level with the block's top edge; the bottom value
    // standing on the bottom edge, beside the block, or inside it when the layer is too thin for
    // both values one above the other.
    if (std::fabs(l.PaU - p) > kValueChange) {
      const std::string t = ValueText(l.PaU, 2);
      text(t, rules.Mirrored ? Q2.X - widthOf(t) - g : Q2.X + g, Q2.Y - th);
    }
    if (l.PaU > kTopArrow) fig.AddArrow(q1, toWall, kOutlineStyle);
    {
      const std::string t = ValueText(l.PaL, 2);
      const double w = widthOf(t);
      const bool roomy = 2 * th < std::fabs(D * l.EU - Q3.Y);
      const double x =
          rules.Mirrored ? (roomy ? Q3.X - w - g : Q3.X) : (roomy ? Q3.X + g : Q3.X - w - g);
      text(t, x, Q3.Y);
    }
    if (l.PaL > kBottomArrow) fig.AddArrow(q4, toWall, kOutlineStyle);

    // The thickness in the dimension column, a thin layer's one row further out when its text
    // would run into the one above.
    const std::string thickness = ValueText(l.H, 3);
    const double middle = D * (l.EU + l.EL) / 2;
    const double half = widthOf(thickness) / 2;
    const long row = dimensionRows.RowFor(middle - half, middle + half);
    if (rules.Mirrored) {
      AddDimensionRight(f, q4, q1, f.Dim.gDimOffsetBelow, row, thickness, "11111U");
    } else {
      AddDimensionLeft(f, q4, q1, -f.Dim.gDimOffset, row, thickness, "11111U");
    }

    // Under a thin layer the elevation moves to the field's left end, clear of the one above.
    elevationMark(l.EU, 2 * th >= q);
    if (i + 1 == layers.size()) elevationMark(l.EL, false);

    if (l.Labelled) {
      for (const PressurePartKind kind : PressureParts(l.PaU, l.PaL)) {
        const std::string t = PartLabel(++k, rules.MaxLabels);
        const PartVertex c = PartCentre(kind, l);
        text(t, side * K * c.X - widthOf(t) / 2, D * c.Y - th / 2);
      }
    }
    p = l.PaL;
    q = D * l.H;
  }
}

std::string MakePressureFigure(basResOutPrn::ReportRun& run,
                               const std::vector<PressureLayer>& layers,
                               const PressureDiagramRules& rules, double width, double height) {
  FigureState f = StartFigure(run, kPressureFigureDimensions);
  if (layers.empty()) throw RunTimeError(kErrObjectMissing, "a distribution without layers");

  // The scale of the intensities starts from the top elevation taken as a number: a distribution
  // weaker than that draws narrower than the field, one of no intensity at all still has a scale.
  double R = layers.front().EU - layers.back().EL;
  double Pmax = layers.front().EU;
  for (const PressureLayer& l : layers) {
    if (l.PaU > Pmax) Pmax = l.PaU;
    if (l.PaL > Pmax) Pmax = l.PaL;
  }
  if (rules.GuardZeroScale) {
    if (R < kPresenceTolerance) R = 1;
    if (Pmax < kPresenceTolerance) Pmax = 1;
  }
  double x0 = kFieldWidth;
  double K = checked::Div(x0 - kBlockClearance, Pmax);
  double D = checked::Div(height - kHeightMargin, R);
  DrawDistribution(f, layers, x0, K, D, rules);
  for (int pass = 0; pass < kFitPasses; ++pass) {
    const PageOverflow o = OverflowOf(f.Fig, f.TextStyles, width, height);
    if (o.X <= 0 && o.Y <= 0) break;
    if (o.X > 0) x0 -= o.X + kFitSlack;
    if (o.Y > 0) D -= (o.Y + kFitSlack) / R;
    if (x0 <= kBlockClearance || D <= 0) {
      throw RunTimeError(kErrOverflow, "the pressure diagram does not fit its page");
    }
    K = checked::Div(x0 - kBlockClearance, Pmax);
    DrawDistribution(f, layers, x0, K, D, rules);
  }

  AddSubFigure(run, f, "土圧の計算", "土圧分布図");
  const std::string page = basResOutPrn::NewFigureFileName(run);
  WriteTopLeftPageFile(page, f.SubFigures, "荷重分布図", width, height);
  return page;
}

}  // namespace basZuSp
