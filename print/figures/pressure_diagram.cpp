#include "print/figures/pressure_diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/load_figure_parts.h"
#include "print/figures/text_placement.h"
#include "print/report_writer.h"

namespace basZuSp {

using namespace basResOutPrnZ;

namespace {

// Field width of the diagram: the widest block is x0 − 10 mm, the elevation marks stand from
// x0 + 10 to x0 + 30 (mirrored: from −x0 − 30 to −x0 − 10).
constexpr double kFieldWidth = 60;
constexpr double kBlockClearance = 10;
// The depth range is drawn this much shorter than the page, leaving room for the top text.
constexpr double kHeightMargin = 5;

// A top arrow from kTopArrow (kN/m²) and a bottom arrow from kBottomArrow: a pressure that small
// has nothing to point.
constexpr double kTopArrow = 0.09;
constexpr double kBottomArrow = 0.009;

// A block part on paper, mm: the whole block, or one of the halves on either side of the diagonal
// from the top intensity to the wall at the bottom.
std::vector<FigPoint> PartPolygon(PressurePartKind kind, const FigPoint& Q1, const FigPoint& Q2,
                                  const FigPoint& Q3, const FigPoint& Q4) {
  switch (kind) {
    case kPartRectangle:
      return {Q4, Q1, Q2, Q3};
    case kPartTriangleUpper:
      return {Q4, Q1, Q2};
    case kPartTriangleLower:
      break;
  }
  return {Q4, Q2, Q3};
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
                      double D, const PressureDiagramRules& rules, double width, double height) {
  if (layers.empty()) throw RunTimeError(kErrObjectMissing, "a distribution without layers");
  if (static_cast<long>(layers.size()) > rules.MaxLayers) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more layers than the figure draws");
  }
  f.NewDrawing();
  FigureBuffer& fig = f.Fig;
  const double side = rules.Mirrored ? -1 : 1;  // the side of the wall line the blocks lie on
  const long toWall = rules.Mirrored ? kArrowRight : kArrowLeft;
  const double th = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double g = f.Dim.gDimTextGap;
  // A text set against a line keeps its clearance from it.
  const double clearance = LineClearanceMm(th);
  const auto widthOf = [&](const std::string& t) {
    return TextWidthMm(f.TextStyles, kLoadTextStyle, t);
  };
  // The labels too big for their parts first (beside the drawing, their leaders find a way to
  // their parts before the values stand around them), then the values and elevations, then the
  // labels inside their parts.
  std::vector<MovableText> beside;
  std::vector<MovableText> movable;
  std::vector<MovableText> labels;
  const auto text = [&](const std::string& t, double x, double y) {
    return fig.AddText(t, kLoadTextStyle, kTextHorizontal, x, y);
  };
  // A value at x beside its corner, its box from y up; across its edge line from yAcross up
  // where that is clear.
  const auto valueText = [&](double value, double x, double y, double yAcross) {
    movable.push_back({text(ValueText(value, 2), x, y), {{x, yAcross}}, {}});
  };
  // The x of a value of intensity q beside the corner at xCorner: on the side away from the wall
  // line (a negative intensity lies across it), or inside the block, toward the wall.
  const auto valueX = [&](double q, double xCorner, double w, bool outside) {
    const bool right = (side * (q < 0 ? -1 : 1) > 0) == outside;
    if (rules.Mirrored && !outside) {
      return right ? xCorner + clearance : xCorner - w - clearance;  // against its corner
    }
    return right ? xCorner + g : xCorner - w - g;
  };

  // A negative intensity draws its block across the wall line, its value beyond it: the
  // thickness dimensions stand outside those, on their side of the wall line.
  double across = 0;  // how far the diagram reaches across the wall line, mm
  for (const PressureLayer& l : layers) {
    for (const double q : {l.PaU, l.PaL}) {
      if (q < 0) across = std::max(across, K * -q + g + widthOf(ValueText(q, 2)));
    }
  }
  const double dimensionColumn =
      rules.Mirrored ? f.Dim.gDimOffsetBelow + across : -f.Dim.gDimOffset - across;

  const double xE = rules.Mirrored ? -x0 - 3 * kBlockClearance : x0 + kBlockClearance;
  const double xF = xE + 2 * kBlockClearance;
  // An elevation mark: a tick across the field and the elevation on it, against the field's left
  // end or its right end; under its tick, or at the other end, where the one above would be
  // printed over.
  const auto elevationMark = [&](double e, bool leftAligned) {
    const long e1 = fig.AddPoint(xE, D * e);
    const long e2 = fig.AddPoint(xF, D * e);
    fig.AddLine(e1, e2, kLoadLineStyle);
    const std::string t = ElevationText(e);
    const double w = widthOf(t);
    const double on = D * e + clearance;          // standing on the tick
    const double under = D * e - th - clearance;  // hanging from it
    const double xAligned = leftAligned ? xE + g : xF - w - g;
    const double xOther = leftAligned ? xF - w - g : xE + g;
    movable.push_back(
        {text(t, xAligned, on), {{xAligned, under}, {xOther, on}, {xOther, under}}, {}});
  };

  const long wallTop = fig.AddPoint(0, D * layers.front().EU);
  fig.AddLine(wallTop, fig.AddPoint(0, D * layers.back().EL), kReferenceLineStyle);
  std::optional<double> above;        // intensity at the bottom of the layer above, if any
  std::optional<double> heightAbove;  // height on paper of the layer above, mm, if any
  long k = 0;                         // labels given so far
  // Thin layers step their thicknesses out into as many rows as they need: the rows take width,
  // which the page has, not height.
  DimensionRows dimensionRows(rules.MaxLayers);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const PressureLayer& l = layers[i];
    const long q1 = fig.AddPoint(0, D * l.EU);
    const long q2 = fig.AddPoint(side * K * l.PaU, D * l.EU);
    const long q3 = fig.AddPoint(side * K * l.PaL, D * l.EL);
    const long q4 = fig.AddPoint(0, D * l.EL);
    fig.AddLine(q1, q2, kLoadLineStyle);
    fig.AddLine(q2, q3, kLoadLineStyle);
    fig.AddLine(q3, q4, kLoadLineStyle);
    if (std::fabs(l.PaU - l.PaL) >= kDiagonalDifference) fig.AddLine(q2, q4, kDiagonalLineStyle);
    const FigPoint Q1 = fig.Point(q1);
    const FigPoint Q2 = fig.Point(q2);
    const FigPoint Q3 = fig.Point(q3);
    const FigPoint Q4 = fig.Point(q4);

    // The top value beside the block, its top level with the block's top edge (on it where that
    // is clear); the bottom value standing on the bottom edge (under it where that is clear),
    // beside the block, or inside it when the layer is too thin for both values one above the
    // other; each its clearance off the edge's level, where the next block's edge may run on.
    if (!above || std::fabs(l.PaU - *above) > kValueChange) {
      const double w = widthOf(ValueText(l.PaU, 2));
      valueText(l.PaU, valueX(l.PaU, Q2.X, w, true), Q2.Y - th - clearance, Q2.Y + clearance);
    }
    if (l.PaU > kTopArrow) fig.AddArrow(q1, toWall, kLoadLineStyle);
    {
      const double w = widthOf(ValueText(l.PaL, 2));
      const bool roomy = 2 * th < std::fabs(D * l.EU - Q3.Y);
      valueText(l.PaL, valueX(l.PaL, Q3.X, w, roomy), Q3.Y + clearance, Q3.Y - th - clearance);
    }
    if (l.PaL > kBottomArrow) fig.AddArrow(q4, toWall, kLoadLineStyle);

    // The thickness in the dimension column, a thin layer's one row further out (see
    // DimensionRows).
    const std::string thickness = ValueText(l.H, 3);
    const double middle = D * (l.EU + l.EL) / 2;
    const double half = widthOf(thickness) / 2;
    const long row = dimensionRows.RowFor(middle - half, middle + half, D * l.H);
    if (rules.Mirrored) {
      AddDimensionRight(f, q4, q1, dimensionColumn, row, thickness, "11111U");
    } else {
      AddDimensionLeft(f, q4, q1, dimensionColumn, row, thickness, "11111U");
    }

    // Under a thin layer the elevation moves to the field's left end, clear of the one above.
    elevationMark(l.EU, heightAbove && 2 * th >= *heightAbove);
    if (i + 1 == layers.size()) elevationMark(l.EL, false);

    // A label centred on each part the table lists.
    if (l.Labelled) {
      for (const PressurePartKind kind : PressureParts(l.PaU, l.PaL)) {
        const std::string t = PartLabel(++k, rules.MaxLabels);
        std::vector<FigPoint> part = PartPolygon(kind, Q1, Q2, Q3, Q4);
        const FigPoint c = PartCentroid(part);
        const double w = widthOf(t);
        double x0 = c.X, x1 = c.X, y0 = c.Y, y1 = c.Y;
        for (const FigPoint& v : part) {
          x0 = std::min(x0, v.X);
          x1 = std::max(x1, v.X);
          y0 = std::min(y0, v.Y);
          y1 = std::max(y1, v.Y);
        }
        const bool holds = x1 - x0 >= w + 2 * clearance && y1 - y0 >= th + 2 * clearance;
        (holds ? labels : beside)
            .push_back({text(t, c.X - w / 2, c.Y - th / 2), {}, std::move(part)});
      }
    }
    above = l.PaL;
    heightAbove = D * l.H;
  }
  movable.insert(movable.begin(), beside.begin(), beside.end());
  movable.insert(movable.end(), labels.begin(), labels.end());
  // Texts that move keep to the page the drawing is placed on: its left edge at the leftmost
  // point or text (the outermost thickness), its top edge a text height and its clearance above
  // the top (the first elevation's room, on its tick).
  double xMin = 0;
  double yMax = 0;
  for (const FigPoint& p : fig.Points()) {
    xMin = std::min(xMin, p.X);
    yMax = std::max(yMax, p.Y);
  }
  for (const FigText& t : fig.Texts()) xMin = std::min(xMin, BoxOf(t, f.TextStyles).X0);
  yMax += th + clearance;
  SettleTexts(f, movable, kLoadLineStyle, TextBox{xMin, yMax - height, xMin + width, yMax},
              kReferenceLineStyle);
}

std::string MakePressureFigure(basResOutPrn::ReportRun& run,
                               const std::vector<PressureLayer>& layers,
                               const PressureDiagramRules& rules, std::string_view title,
                               double width, double height) {
  FigureState f = StartFigure(run, kPressureFigureDimensions);
  if (layers.empty()) throw RunTimeError(kErrObjectMissing, "a distribution without layers");

  // The widest block, whichever side of the wall line it lies on, takes the field: the scale
  // comes from the intensities alone. A distribution of no intensity has blocks of no width,
  // drawn at any scale: that of 1 kN/m².
  double R = layers.front().EU - layers.back().EL;
  double Pmax = 0;
  for (const PressureLayer& l : layers) Pmax = std::max({Pmax, std::fabs(l.PaU), std::fabs(l.PaL)});
  if (Pmax <= kPresenceTolerance) Pmax = 1;
  if (rules.GuardZeroScale && R < kPresenceTolerance) R = 1;
  double x0 = kFieldWidth;
  double K = checked::Div(x0 - kBlockClearance, Pmax);
  double D = checked::Div(height - kHeightMargin, R);
  DrawDistribution(f, layers, x0, K, D, rules, width, height);
  // Narrower by what it reaches past the page, or higher; by half what is left at most, since a
  // diagram across the wall line narrows on both sides of it.
  for (int pass = 0;; ++pass) {
    const PageOverflow o = OverflowOf(f.Fig, f.TextStyles, width, height);
    if (o.X <= 0 && o.Y <= 0) break;
    if (pass == kFitPasses) {
      throw RunTimeError(kErrOverflow, "the pressure diagram does not fit its page");
    }
    // Texts settle on a grid of places around their own: one may stand a little further out at
    // the smaller scale, so each pass takes twice the step of the one before.
    const double more = static_cast<double>(1 << pass);
    if (o.X > 0) x0 = std::max(x0 - (o.X + kFitSlack) * more, (x0 + kBlockClearance) / 2);
    if (o.Y > 0) D = std::max(D - (o.Y + kFitSlack) * more / R, D / 2);
    K = checked::Div(x0 - kBlockClearance, Pmax);
    DrawDistribution(f, layers, x0, K, D, rules, width, height);
  }

  AddSubFigure(run, f, "土圧の計算", title);
  return WriteNewTopLeftPageFile(run, f.SubFigures, "荷重分布図", width, height);
}

}  // namespace basZuSp
