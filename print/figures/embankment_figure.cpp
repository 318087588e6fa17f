#include "print/figures/embankment_figure.h"

#include <algorithm>
#include <optional>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figures/structure_figure.h"

using namespace basResOutPrnZ;

namespace basZuMorido {
namespace {

constexpr char kTitle[] = "形状図";
// The load symbol: arrows this long (mm), this far apart (mm), along the ground to the right.
constexpr double kLoadArrowMm = 5.0;
constexpr double kLoadSpacingMm = 2.0;
constexpr long kAlongTheGround = 1;

// The wall and the backfill's surface, m; the angle of the slope above the horizontal, radians.
struct Embankment {
  explicit Embankment(const InputDesign& design) : k(design.Keijyo), m(design.Morido) {
    if (shape == EmbankmentShape::ConstantSlope) {
      beta = checked::Atan(checked::Div(1, m.N));
    } else if (trapezoid) {
      // A slope of no width stands vertical (Ho > 0) or is no slope at all: the default
      // trapezoid is a level berm, not a failure.
      beta = m.X2 == 0 && m.Ho == 0 ? 0.0 : checked::Atan2(m.Ho, m.X2);
    }
  }
  const CInpKeijyo& k;
  const CInpMorido& m;
  // A code of no shape is drawn as the trapezoid.
  const std::optional<EmbankmentShape> shape = EmbankmentShapeOf(m);
  const bool trapezoid = shape != EmbankmentShape::Level && shape != EmbankmentShape::ConstantSlope;
  const double H = WallHeight(k);
  const double B = BaseWidth(k);
  const double wallWidth = BackTopCornerX(k);
  // The trapezoid's upper level is drawn as wide as its slope; behind a slope of no width it
  // runs over the base width, as the level surface does, so that it and its surcharge show.
  const double upperWidth = m.X2 > kPresenceTolerance ? m.X2 : B;
  // The level and the sloping surface carry one surcharge from its start, behind the back top
  // corner; it is drawn where it acts in either state, from the nearer start. The surface runs
  // B beyond that start (B without a surcharge).
  const std::optional<double> start = SurchargeStart(m.Q, m.X, m.Qe, m.xe);
  const double run = B + start.value_or(0);
  // The trapezoid's berm, slope and upper level each carry a surcharge of their own.
  const bool bermLoaded = SurchargeActs(m.Q1) || SurchargeActs(m.Q1e);
  const bool slopeLoaded = SurchargeActs(m.Q2) || SurchargeActs(m.Q2e);
  const bool upperLoaded = SurchargeActs(m.Q3) || SurchargeActs(m.Q3e);
  double beta = 0;

  StructureExtents Extents() const {
    if (trapezoid) return {wallWidth + m.X1 + m.X2 + upperWidth, H + m.Ho, 0, 15};
    return {wallWidth + run, H + run * checked::Tan(beta), 0, 10};
  }

  // Where a surcharge of the normal (q from x) or the seismic state (qe from xe) starts, m behind
  // the back top corner: the nearer start of those that act; none when neither acts.
  static std::optional<double> SurchargeStart(double q, double x, double qe, double xe) {
    std::optional<double> s;
    if (SurchargeActs(q)) s = std::max(x, 0.0);
    if (SurchargeActs(qe)) s = std::min(s.value_or(xe), std::max(xe, 0.0));
    return s;
  }
};

void DrawEmbankment(FigureState& f, double s, const Embankment& e) {
  const CInpMorido& m = e.m;
  AddWallPoints(f.Fig, e.k, s);
  AddWallOutline(f.Fig, kOutlineLineStyle);

  const FigPoint corner = f.Fig.Point(kBackTop);  // where the ground surface starts
  const long start = f.Fig.AddPoint(corner.X, corner.Y);
  if (!e.trapezoid) {
    const double tanBeta = checked::Tan(e.beta);
    const long end = f.Fig.AddPoint(corner.X + e.run * s, corner.Y + e.run * tanBeta * s);
    f.Fig.AddLine(start, end, kOutlineLineStyle);
    if (e.start) {
      // The surcharge from its start to the end of the surface, at its angle.
      const long from = f.Fig.AddPoint(corner.X + *e.start * s, corner.Y + *e.start * tanBeta * s);
      AddLoadArrows(f.Fig, from, kLoadArrowMm, (e.run - *e.start) * s, kAlongTheGround,
                    kLoadSpacingMm, e.beta);
    }
    return;
  }

  const long slopeFoot = f.Fig.AddPoint(corner.X + m.X1 * s, corner.Y);
  const long slopeTop = f.Fig.AddPoint(f.Fig.Point(slopeFoot).X + m.X2 * s, corner.Y + m.Ho * s);
  const long upperEnd =
      f.Fig.AddPoint(f.Fig.Point(slopeTop).X + e.upperWidth * s, f.Fig.Point(slopeTop).Y);
  f.Fig.AddLine(start, slopeFoot, kOutlineLineStyle);
  f.Fig.AddLine(slopeFoot, slopeTop, kOutlineLineStyle);
  f.Fig.AddLine(slopeTop, upperEnd, kOutlineLineStyle);

  const double above = f.Fig.Point(slopeTop).Y + f.Dim.gDimOffset;
  if (m.X1 > kPresenceTolerance) {
    AddDimensionAbove(f, start, slopeFoot, above, 1, DimensionText(m.X1), kFullDimension);
  }
  if (m.X2 > kPresenceTolerance) {
    AddDimensionAbove(f, slopeFoot, slopeTop, above, 1, DimensionText(m.X2), kFullDimension);
  }
  if (m.Ho > kPresenceTolerance) {
    AddDimensionRight(f, slopeFoot, slopeTop, f.Fig.Point(slopeTop).X + f.Dim.gDimOffsetBelow, 1,
                      DimensionText(m.Ho), kFullDimension);
  }

  if (e.bermLoaded && m.X1 > kPresenceTolerance) {
    AddLoadArrows(f.Fig, start, kLoadArrowMm, m.X1 * s, kAlongTheGround, kLoadSpacingMm, 0);
  }
  if (e.slopeLoaded && m.X2 > kPresenceTolerance) {
    AddLoadArrows(f.Fig, slopeFoot, kLoadArrowMm, m.X2 * s, kAlongTheGround, kLoadSpacingMm,
                  e.beta);
  }
  if (e.upperLoaded) {
    AddLoadArrows(f.Fig, slopeTop, kLoadArrowMm, e.upperWidth * s, kAlongTheGround, kLoadSpacingMm,
                  0);
  }
}

std::string Draw(basResOutPrn::ReportRun& run, double width, double height) {
  const Embankment e(DesignOf(run));
  FigureState f =
      DrawStructureFigure(run, width, height, e.Extents(), [&](FigureState& g, double s) {
        DrawEmbankment(g, s, e);
        return std::vector<Block>{};
      });
  return StructureFigureFinish(run, f, kTitle, width, height);
}

}  // namespace

std::string MakeEmbankmentFigure(basResOutPrn::ReportRun& run, double width, double height) {
  return FigureEntry(run, "形状図（盛土）", [&] { return Draw(run, width, height); });
}

}  // namespace basZuMorido
