#include "print/figures/pressure_diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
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

// One drawing of the diagram at the field width x0 (mm), the pressure scale K (mm per kN/m²) and
// the depth scale D (mm per m): where its values stand and what it marks beside each layer.
class PressureDrawing {
 public:
  PressureDrawing(FigureState& f, LoadDiagram& diagram, const std::vector<LoadBlock>& layers,
                  double x0, double K, double D, const PressureDiagramRules& rules)
      : f_(f),
        diagram_(diagram),
        layers_(layers),
        K_(K),
        D_(D),
        rules_(rules),
        side_(rules.Mirrored ? -1 : 1),
        th_(TextHeightMm(f.TextStyles, kLoadTextStyle)),
        g_(f.Dim.gDimTextGap),
        clearance_(LineClearanceMm(th_)),
        dimensionColumn_(DimensionColumn()),
        xE_(rules.Mirrored ? -x0 - 3 * kBlockClearance : x0 + kBlockClearance),
        xF_(xE_ + 2 * kBlockClearance),
        dimensionRows_(rules.MaxLayers) {}

  // Draws the layers and settles the texts on a page of width × height mm.
  void Draw(double width, double height) {
    const LoadDiagramFrame frame{D_, side_ * K_,
                                 std::pair{D_ * layers_.front().Start, D_ * layers_.back().End}};
    diagram_.Draw(f_, layers_, frame, Rules());
    SettleTexts(f_, diagram_.Texts(), kLoadLineStyle, Page(width, height), kReferenceLineStyle);
  }

 private:
  LoadDiagramRules Rules() {
    LoadDiagramRules r;
    r.VerticalLine = true;
    r.Diagonal = BlockDiagonal::LoadStartToLineEnd;
    r.StartArrowFrom = kTopArrow;
    r.EndArrowFrom = kBottomArrow;
    r.ArrowsOfEitherSign = false;
    r.MaxLabels = rules_.MaxLabels;
    // The labels too big for their parts first (beside the drawing, their leaders find a way to
    // their parts before the values stand around them), then the values and elevations, then the
    // labels inside their parts.
    r.LabelsTooBigGoFirst = true;
    r.PlaceValue = [this](const BlockValue& v, std::vector<FigPoint>& alternatives) {
      return PlaceValue(v, alternatives);
    };
    r.Marks = [this](const DrawnBlock& b) { Marks(b); };
    return r;
  }

  double WidthOf(const std::string& t) const {
    return TextWidthMm(f_.TextStyles, kLoadTextStyle, t);
  }

  // A negative intensity draws its block across the wall line, its value beyond it: the
  // thickness dimensions stand outside those, on their side of the wall line.
  double DimensionColumn() const {
    double across = 0;  // how far the diagram reaches across the wall line, mm
    for (const LoadBlock& l : layers_) {
      for (const auto& [q, text] : {std::pair{l.QStart, &l.QStartText}, {l.QEnd, &l.QEndText}}) {
        if (q < 0) across = std::max(across, K_ * -q + g_ + WidthOf(*text));
      }
    }
    return rules_.Mirrored ? f_.Dim.gDimOffsetBelow + across : -f_.Dim.gDimOffset - across;
  }

  // The x of a value of intensity q beside the corner at xCorner: on the side away from the wall
  // line (a negative intensity lies across it), or inside the block, toward the wall.
  double ValueX(double q, double xCorner, double w, bool outside) const {
    const bool right = (side_ * (q < 0 ? -1 : 1) > 0) == outside;
    if (rules_.Mirrored && !outside) {
      return right ? xCorner + clearance_ : xCorner - w - clearance_;  // against its corner
    }
    return right ? xCorner + g_ : xCorner - w - g_;
  }

  // The top value beside the block, its top level with the block's top edge (on it where that is
  // clear); the bottom value standing on the bottom edge (under it where that is clear), beside
  // the block, or inside it when the layer is too thin for both values one above the other; each
  // its clearance off the edge's level, where the next block's edge may run on.
  FigPoint PlaceValue(const BlockValue& v, std::vector<FigPoint>& alternatives) const {
    if (v.AtStart) {
      const FigPoint& Q2 = v.Block->Corners[1];
      const double x = ValueX(v.Q, Q2.X, v.Width, true);
      alternatives.assign({{x, Q2.Y + clearance_}});
      return {x, Q2.Y - th_ - clearance_};
    }
    const FigPoint& Q3 = v.Block->Corners[2];
    const bool roomy = 2 * th_ < std::fabs(v.Block->Corners[0].Y - Q3.Y);
    const double x = ValueX(v.Q, Q3.X, v.Width, roomy);
    alternatives.assign({{x, Q3.Y - th_ - clearance_}});
    return {x, Q3.Y + clearance_};
  }

  // The thickness in the dimension column, a thin layer's one row further out (see
  // DimensionRows); the elevation of its top, and under the last layer that of its bottom.
  void Marks(const DrawnBlock& b) {
    const LoadBlock& l = *b.Block;
    const double middle = D_ * (l.Start + l.End) / 2;
    const double half = WidthOf(l.LengthText) / 2;
    const long row = dimensionRows_.RowFor(middle - half, middle + half, D_ * l.Length);
    const long q1 = b.Points[0];
    const long q4 = b.Points[3];
    if (rules_.Mirrored) {
      AddDimensionRight(f_, q4, q1, dimensionColumn_, row, l.LengthText, "11111U");
    } else {
      AddDimensionLeft(f_, q4, q1, dimensionColumn_, row, l.LengthText, "11111U");
    }
    // Under a thin layer the elevation moves to the field's left end, clear of the one above.
    ElevationMark(l.Start, heightAbove_ && 2 * th_ >= *heightAbove_);
    if (b.Index + 1 == layers_.size()) ElevationMark(l.End, false);
    heightAbove_ = D_ * l.Length;
  }

  // An elevation mark: a tick across the field and the elevation on it, against the field's left
  // end or its right end; under its tick, or at the other end, where the one above would be
  // printed over.
  void ElevationMark(double e, bool leftAligned) {
    FigureBuffer& fig = f_.Fig;
    const long e1 = fig.AddPoint(xE_, D_ * e);
    const long e2 = fig.AddPoint(xF_, D_ * e);
    fig.AddLine(e1, e2, kLoadLineStyle);
    const std::string t = ElevationText(e);
    const double w = WidthOf(t);
    const double on = D_ * e + clearance_;           // standing on the tick
    const double under = D_ * e - th_ - clearance_;  // hanging from it
    const double xAligned = leftAligned ? xE_ + g_ : xF_ - w - g_;
    const double xOther = leftAligned ? xF_ - w - g_ : xE_ + g_;
    diagram_.AddMovable(fig.AddText(t, kLoadTextStyle, kTextHorizontal, xAligned, on),
                        {{xAligned, under}, {xOther, on}, {xOther, under}});
  }

  // Texts that move keep to the page the drawing is placed on: its left edge at the leftmost
  // point or text (the outermost thickness), its top edge a text height and its clearance above
  // the top (the first elevation's room, on its tick).
  TextBox Page(double width, double height) const {
    double xMin = 0;
    double yMax = 0;
    for (const FigPoint& p : f_.Fig.Points()) {
      xMin = std::min(xMin, p.X);
      yMax = std::max(yMax, p.Y);
    }
    for (const FigText& t : f_.Fig.Texts()) xMin = std::min(xMin, BoxOf(t, f_.TextStyles).X0);
    yMax += th_ + clearance_;
    return TextBox{xMin, yMax - height, xMin + width, yMax};
  }

  FigureState& f_;
  LoadDiagram& diagram_;
  const std::vector<LoadBlock>& layers_;
  const double K_;
  const double D_;
  const PressureDiagramRules& rules_;
  const double side_;  // the side of the wall line the blocks lie on
  const double th_;
  const double g_;
  const double clearance_;  // a text set against a line keeps its clearance from it
  const double dimensionColumn_;
  const double xE_;
  const double xF_;
  // Thin layers step their thicknesses out into as many rows as they need: the rows take width,
  // which the page has, not height.
  DimensionRows dimensionRows_;
  std::optional<double> heightAbove_;  // height on paper of the layer above, mm, if any
};

}  // namespace

std::vector<LoadBlock> LayersOf(const colSpJiban& jiban) {
  std::vector<LoadBlock> layers;
  for (const auto& j : jiban) {
    layers.push_back(LoadBlock::Of(j->EU, j->EL, j->H, j->PaU, j->PaL, j->H > kPresenceTolerance));
  }
  return layers;
}

std::vector<LoadBlock> LayersOf(const colPressureLoad& segments) {
  std::vector<LoadBlock> layers;
  for (const auto& s : segments) {
    layers.push_back(LoadBlock::Of(s->EU, s->EL, s->H, s->PU, s->PL, true));
  }
  return layers;
}

std::string MakePressureFigure(basResOutPrn::ReportRun& run, const std::vector<LoadBlock>& layers,
                               const PressureDiagramRules& rules, std::string_view title,
                               double width, double height) {
  FigureState f = StartFigure(run, kPressureFigureDimensions);
  if (layers.empty()) throw RunTimeError(kErrObjectMissing, "a distribution without layers");
  if (static_cast<long>(layers.size()) > rules.MaxLayers) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more layers than the figure draws");
  }

  // The widest block, whichever side of the wall line it lies on, takes the field: the scale
  // comes from the intensities alone. A distribution of no intensity has blocks of no width,
  // drawn at any scale: that of 1 kN/m².
  double R = layers.front().Start - layers.back().End;
  double Pmax = 0;
  for (const LoadBlock& l : layers) Pmax = std::max({Pmax, std::fabs(l.QStart), std::fabs(l.QEnd)});
  if (Pmax <= kPresenceTolerance) Pmax = 1;
  if (rules.GuardZeroScale && R < kPresenceTolerance) R = 1;
  double x0 = kFieldWidth;
  double K = checked::Div(x0 - kBlockClearance, Pmax);
  double D = checked::Div(height - kHeightMargin, R);
  LoadDiagram diagram;
  PressureDrawing(f, diagram, layers, x0, K, D, rules).Draw(width, height);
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
    PressureDrawing(f, diagram, layers, x0, K, D, rules).Draw(width, height);
  }

  AddSubFigure(run, f, "土圧の計算", title);
  return WriteNewTopLeftPageFile(run, f.SubFigures, "荷重分布図", width, height);
}

}  // namespace basZuSp
