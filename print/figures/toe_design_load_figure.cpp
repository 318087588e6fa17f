#include "print/figures/toe_design_load_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figure_file.h"
#include "print/figures/load_figure_parts.h"
#include "print/figures/structure_figure.h"
#include "print/figures/text_placement.h"
#include "print/report_writer.h"

namespace basZuMaeLd {

using namespace basResOutPrnZ;

namespace {

constexpr char kTitle[] = "つま先版設計荷重図";

// Each segment's stretch of the base line is drawn in line style 2.
constexpr long kBaseLineStyle = 2;
// The outline only places the loads under the wall: thin and dashed.
constexpr long kWallOutlineStyle = 4;

// Input distributions the figure takes (the design load makes the fifth), segments per diagram.
constexpr long kMaxInputLoads = 4;
constexpr long kMaxSegments = 20;

// The names of the diagrams start this far left of the toe; the base leaves this much of the
// page's width free, the wall's height this much of its height, mm.
constexpr double kNameOffset = 20;
constexpr double kWidthAllowance = 30;
constexpr double kHeightAllowance = 90;
// The largest intensity of all diagrams is drawn this far from its base line, mm; diagrams stand
// this far apart on the page.
constexpr double kLargestIntensity = 20;
// The dimension line of the widths stands at least this far above the values, mm.
constexpr double kDimensionClearance = 3;
constexpr double kDiagramGap = 5;

// The search for the largest length scale that fits the page: this many halvings, down to this
// part of the scale's.
constexpr int kScaleSearchSteps = 12;
constexpr double kSmallestScale = 1.0 / 64;

// A value text and the arrow at the left end show where the intensity is present
// (kPresenceTolerance, kN/m²), the arrow at the right end only from kRightArrow.
constexpr double kRightArrow = 0.09;

struct Segment {
  double B = 0;   // width, m
  double QL = 0;  // intensity at the left end, kN/m²
  double QR = 0;  // intensity at the right end, kN/m²
  // The texts of QL, QR and B as the diagram writes them, made when first written: the search for
  // the scale draws the diagram many times over.
  mutable std::optional<std::string> QLText, QRText, BText;
};

const std::string& TextOf(std::optional<std::string>& text, double value, int decimals) {
  if (!text) text = ValueText(value, decimals);
  return *text;
}

struct Load {
  std::string Name;
  std::vector<Segment> Segments;
  double Length() const {
    double l = 0;
    for (const Segment& s : Segments) l += s.B;
    return l;
  }
};

Load LoadOf(const colCalcLdQ& distribution, const std::string& name) {
  if (distribution.Count() > kMaxSegments) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more segments than a load diagram draws");
  }
  Load load{name, {}};
  for (const auto& q : distribution) {
    Segment& s = load.Segments.emplace_back();
    s.B = q->B;
    s.QL = q->QL;
    s.QR = q->QR;
  }
  return load;
}

// The input distributions in their order, then the design load: their sum with every segment
// whose middle lies on or beyond the end of the toe slab laid flat (the slab carries only what
// acts on it).
std::vector<Load> LoadsOf(const CCalcLd& ld, double B1) {
  if (ld.Qi.Count() > kMaxInputLoads) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more load distributions than the figure draws");
  }
  std::vector<Load> loads;
  for (const auto& q : ld.Qi) loads.push_back(LoadOf(*q, q->Key));
  Load design = LoadOf(ld.Qd, "設計荷重");
  double a = 0;  // left end of the segment, m from the toe
  for (Segment& s : design.Segments) {
    if (a + s.B / 2 >= B1) s.QL = s.QR = 0;
    a += s.B;
  }
  loads.push_back(design);
  return loads;
}

// The outline of the wall body: its seven corners, the two points under the top corners at
// footing level and a point kNameOffset left of the toe, where the names of the diagrams start.
void DrawWallOutline(FigureState& f, const CInpKeijyo& keijyo, double Ls) {
  f.NewDrawing();
  FigureBuffer& fig = f.Fig;
  AddWallPoints(fig, keijyo, Ls);
  fig.AddPoint(fig.Point(4).X, keijyo.H1 * Ls);
  fig.AddPoint(fig.Point(5).X, keijyo.H1 * Ls);
  fig.AddPoint(-kNameOffset, 0);
  AddWallOutline(fig, kWallOutlineStyle);
}

// Where the widths of the segments are measured, mm: on a dimension line at y = Line, from
// extension lines that start above the diagram's blocks and values, at y = From.
struct WidthDimensions {
  double From = 0;
  double Line = 0;
};

// One diagram: per segment its outline, its base line, the values and arrows at its ends and,
// with dimensions, its width as a dimension; then the diagram's name.
void DrawLoadDiagram(FigureState& f, const Load& load, std::optional<WidthDimensions> dimensions,
                     double Ls, double Qs) {
  f.NewDrawing();
  FigureBuffer& fig = f.Fig;
  const double z = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double g = f.Dim.gDimTextGap;
  const auto widthOf = [&](const std::string& t) {
    return TextWidthMm(f.TextStyles, kLoadTextStyle, t);
  };
  double qmin = 0;
  double qmax = 0;
  for (const Segment& s : load.Segments) {
    qmin = std::min({qmin, s.QL, s.QR});
    qmax = std::max({qmax, s.QL, s.QR});
  }
  // A value reads upward along its end line, 1 mm inside it (clear of the arrow there), from 1 mm
  // off the base line; where the block's edge would cross it there (a block shorter than the
  // value), beyond the block's end in the same column, or on the other side of its end line.
  // The values are written over those of the diagram drawn before, into the room they took.
  thread_local std::vector<MovableText> movable;
  std::size_t values = 0;
  const auto valueText = [&](const std::string& t, double value, double xAt, double xAcross) {
    const double w = widthOf(t);
    const double yFromLine = value > 0 ? -w - g : g;
    const double yBeyond = value > 0 ? -value * Qs - g - w : -value * Qs + g;
    if (values == movable.size()) movable.emplace_back();
    MovableText& m = movable[values++];
    m.Text = fig.AddText(t, kLoadTextStyle, kTextVertical, xAt, yFromLine);
    m.Alternatives.assign({{xAt, yBeyond}, {xAcross, yFromLine}, {xAcross, yBeyond}});
  };
  const auto arrowAt = [&](long point, double q) {
    fig.AddArrow(point, q > 0 ? kArrowUp : kArrowDown, kLoadLineStyle);
  };
  DimensionRows dimensionRows;
  double x = 0;                    // left end of the segment, mm
  std::optional<double> previous;  // QR of the segment before, if any
  for (const Segment& s : load.Segments) {
    const double xr = x + Ls * s.B;
    const long p1 = fig.AddPoint(x, 0);
    const long p2 = fig.AddPoint(x, -s.QL * Qs);
    const long p3 = fig.AddPoint(xr, -s.QR * Qs);
    const long p4 = fig.AddPoint(xr, 0);
    fig.AddLine(p1, p2, kLoadLineStyle);
    fig.AddLine(p2, p3, kLoadLineStyle);
    fig.AddLine(p3, p4, kLoadLineStyle);
    fig.AddLine(p1, p4, kBaseLineStyle);
    if ((!previous || std::fabs(s.QL - *previous) > kValueChange) &&
        std::fabs(s.QL) > kPresenceTolerance) {
      valueText(TextOf(s.QLText, s.QL, 2), s.QL, x + g + z, x - g);
    }
    if (std::fabs(s.QL) > kPresenceTolerance) arrowAt(p1, s.QL);
    if (std::fabs(s.QR) > kPresenceTolerance) {
      valueText(TextOf(s.QRText, s.QR, 2), s.QR, xr - g, xr + g + z);
    }
    if (std::fabs(s.QR) > kRightArrow) arrowAt(p4, s.QR);
    if (dimensions) {
      // A narrow segment's width one row higher when its text would run into its neighbour's.
      const std::string& width = TextOf(s.BText, s.B, 3);
      const double middle = (x + xr) / 2;
      const double half = widthOf(width) / 2;
      const long from = fig.AddPoint(x, dimensions->From);
      const long to = fig.AddPoint(xr, dimensions->From);
      AddDimensionAbove(f, from, to, dimensions->Line,
                        dimensionRows.RowFor(middle - half, middle + half, xr - x), width,
                        "11111U");
    }
    x = xr;
    previous = s.QR;
  }
  // The name left of the toe, level with the middle of the diagram's blocks: below the line for
  // loads acting up, above it for loads acting down.
  fig.AddText(load.Name, kLoadTextStyle, kTextHorizontal, -kNameOffset,
              -(qmax + qmin) / 2 * Qs - z / 2);
  movable.resize(values);
  SettleTexts(f, movable, kLoadLineStyle);
}

// A diagram, the first one (withDimensions) with the widths of its segments on a dimension line
// 10 mm above its highest point, or clear above its value texts where they stand higher; its
// extension lines start above both, not through the values.
void DrawDesignLoads(FigureState& f, const Load& load, bool withDimensions, double Ls, double Qs) {
  DrawLoadDiagram(f, load, std::nullopt, Ls, Qs);
  if (!withDimensions) return;
  double qmin = 0;
  for (const Segment& s : load.Segments) qmin = std::min({qmin, s.QL, s.QR});
  double textTop = 0;
  for (const FigText& t : f.Fig.Texts()) {
    if (t.Anchor == kTextVertical)
      textTop = std::max(textTop, t.Y + TextWidthMm(f.TextStyles, t.Style, t.Text));
  }
  const double baseLine = f.Fig.Point(1).Y;
  const double top = std::max(std::fabs(qmin) * Qs + baseLine, textTop);
  DrawLoadDiagram(f, load,
                  WidthDimensions{top, std::max(std::fabs(qmin) * Qs + baseLine + f.Dim.gDimOffset,
                                                top + kDimensionClearance)},
                  Ls, Qs);
}

// The diagrams as drawn at one length scale, each with its dimensions.
struct DrawnDiagrams {
  double Ls = 0;
  std::vector<std::pair<FigureBuffer, std::vector<DimensionRecord>>> Drawings;
};

// The heights of the diagrams at the length scale Ls, mm; their drawings into `drawn` when given.
double StackedHeight(FigureState& f, const std::vector<Load>& loads, double Ls, double Qs,
                     DrawnDiagrams* drawn = nullptr) {
  // The drawings are copied over those of the last scale tried, into the room they took.
  if (drawn) {
    drawn->Ls = Ls;
    drawn->Drawings.resize(loads.size());
  }
  double total = 0;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    DrawDesignLoads(f, loads[k], k == 0, Ls, Qs);
    total += MeasureFigure(f.Fig, f.TextStyles).H + kDiagramGap;
    if (drawn) {
      drawn->Drawings[k].first = f.Fig;
      drawn->Drawings[k].second = f.Dimensions;
    }
  }
  return total;
}

// The outline against the page's top edge, every diagram under the one before, 5 mm apart, with
// the toe at the same place; the leftmost of them (a diagram's name, or a value settled left of
// the toe) against the page's left edge.
std::string ComposePage(basResOutPrn::ReportRun& run, std::vector<SubFigure>& subFigures,
                        std::string_view title, double width, double height) {
  PlaceTopLeft(subFigures, height);
  double left = subFigures.front().Extent.Xmin;
  for (const SubFigure& s : subFigures) left = std::min(left, s.Extent.Xmin);
  for (std::size_t j = 0; j < subFigures.size(); ++j) {
    SubFigure& s = subFigures[j];
    s.X = -left;
    if (j == 0) continue;
    const SubFigure& above = subFigures[j - 1];
    s.Y = above.Y + above.Extent.Ymin - s.Extent.H - kDiagramGap - s.Extent.Ymin;
  }
  return WriteNewPageFile(run, subFigures, title, width, height);
}

}  // namespace

std::string MakeToeDesignLoadFigure(basResOutPrn::ReportRun& run, long stabilityCase, double width,
                                    double height) {
  return FigureEntry(run, kTitle, [&] {
    FigureState f = StructureFigureStart(run);
    const CInpKeijyo& keijyo = DesignOf(run).Keijyo;
    const CalculationResults& results = *checked::Present(run.Results());
    if (stabilityCase < 1 || stabilityCase >= static_cast<long>(results.gMaeCalcLd.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "stability case outside 1..4");
    }
    const std::vector<Load> loads =
        LoadsOf(*checked::Present(results.gMaeCalcLd[stabilityCase]), keijyo.B1);

    const double H = WallHeight(keijyo);
    const double B = BaseWidth(keijyo);
    double Qmax = 0;
    double Qmin = 0;
    double extent = std::max(B, BackTopCornerX(keijyo));  // of the outline, m
    for (const Load& load : loads) {
      for (const Segment& s : load.Segments) {
        Qmin = std::min({Qmin, s.QL, s.QR});
        Qmax = std::max({Qmax, s.QL, s.QR});
      }
      extent = std::max(extent, load.Length());
    }
    // The scales over the base and the height, the base taken as far as the wall's top or a
    // load reaches past it, so that neither runs off the page's right edge. A wall without a
    // base or a height has no scale.
    if (B == 0) throw RunTimeError(kErrDivisionByZero, "a wall without a base");
    const double sx = checked::Div(width - kWidthAllowance, extent);
    const double sy = checked::Div(height - kHeightAllowance, H);
    double Ls = std::min(sx, sy);
    // Loads of no intensity have blocks of no height, drawn at any scale: that of 1 kN/m².
    double Qlargest = std::max(std::fabs(Qmax), std::fabs(Qmin));
    if (Qlargest <= kPresenceTolerance) Qlargest = 1;
    const double Qs = kLargestIntensity / Qlargest;
    // The outline takes what the page leaves the diagrams, at most Ls. The diagrams keep nearly
    // their height whatever Ls, but a smaller Ls crowds narrow segments, whose texts then take
    // more room: the largest Ls that fits is searched for between 0 and the scale's.
    // The diagrams of the largest scale found to fit, drawn again at the scale chosen only when
    // that is another one.
    DrawnDiagrams fitted;
    DrawnDiagrams tried;
    const auto fits = [&](double L) {
      const bool fit = H * L + StackedHeight(f, loads, L, Qs, &tried) + kFitSlack <= height;
      if (fit) std::swap(fitted, tried);
      return fit;
    };
    if (!fits(Ls)) {
      double lo = 0;  // fits (the limit of an outline of no size)
      double hi = Ls;
      if (StackedHeight(f, loads, Ls * kSmallestScale, Qs) + kFitSlack > height) {
        throw RunTimeError(kErrOverflow, "the load diagrams do not fit the page");
      }
      for (int step = 0; step < kScaleSearchSteps; ++step) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
      }
      Ls = std::max(lo, Ls * kSmallestScale);
    }

    DrawWallOutline(f, keijyo, Ls);
    AddSubFigure(run, f, run.FigureProducer(), "躯体形状");
    const bool drawnAtLs = fitted.Drawings.size() == loads.size() && fitted.Ls == Ls;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      if (drawnAtLs) {
        f.Fig = std::move(fitted.Drawings[k].first);
        f.Dimensions = std::move(fitted.Drawings[k].second);
      } else {
        DrawDesignLoads(f, loads[k], k == 0, Ls, Qs);
      }
      AddSubFigure(run, f, "土圧の計算", loads[k].Name);
    }
    return ComposePage(run, f.SubFigures, kTitle, width, height);
  });
}

}  // namespace basZuMaeLd
