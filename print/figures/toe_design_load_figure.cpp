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
// The outline only places the loads under the wall: thin and dashed; where the page has no room
// for the whole wall, it is cut short by a thin break line with a zigzag of this size, mm.
constexpr long kWallOutlineStyle = 4;
constexpr long kBreakLineStyle = 1;
constexpr double kBreakMarkSize = 1.5;
// The outline shows the footing and at least this much of the stem above it, mm on the page.
constexpr double kLeastStemShown = 10;

// Input distributions the figure takes (the design load makes the fifth), segments per diagram.
constexpr long kMaxInputLoads = 4;
constexpr long kMaxSegments = 20;

// The names of the diagrams start this far left of the toe; the loads leave this much of the
// page's width free, mm.
constexpr double kNameOffset = 20;
constexpr double kWidthAllowance = 30;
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
  // Whether a segment carries a load: an intensity present at one of its ends.
  static bool Carries(const Segment& s) {
    return std::fabs(s.QL) > kPresenceTolerance || std::fabs(s.QR) > kPresenceTolerance;
  }
  // The segments up to the last that carries a load: the diagram's base line ends where its loads
  // end. A load that carries none anywhere keeps them all, drawn flat on its line.
  std::size_t DrawnSegments() const {
    std::size_t n = Segments.size();
    while (n > 0 && !Carries(Segments[n - 1])) --n;
    return n == 0 ? Segments.size() : n;
  }
  // How far its drawn segments reach from the toe, m.
  double DrawnLength() const {
    double l = 0;
    for (std::size_t j = 0; j < DrawnSegments(); ++j) l += Segments[j].B;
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

// The outline of the wall body up to yCut (m above the base): its seven corners, the two points
// under the top corners at footing level and a point kNameOffset left of the toe, where the names
// of the diagrams start. A wall taller than yCut is cut there: its faces end at that height, and a
// break line with a zigzag joins them (points 4 and 5 are then the faces at the cut).
void DrawWallOutline(FigureState& f, const CInpKeijyo& keijyo, double Ls, double yCut) {
  f.NewDrawing();
  FigureBuffer& fig = f.Fig;
  AddWallPoints(fig, keijyo, Ls);
  const bool cut = yCut < WallHeight(keijyo);
  if (cut) {
    // Each face from its foot at the footing's top toward its top corner, as far as the cut.
    const double t = checked::Div(yCut - keijyo.H1, keijyo.H2);
    for (const auto& [top, foot] : {std::pair{kFrontTop, kFrontFoot}, {kBackTop, kBackFoot}}) {
      const FigPoint a = fig.Point(foot);
      const FigPoint b = fig.Point(top);
      fig.MovePoint(top, a.X + t * (b.X - a.X), yCut * Ls);
    }
  }
  fig.AddPoint(fig.Point(kFrontTop).X, keijyo.H1 * Ls);
  fig.AddPoint(fig.Point(kBackTop).X, keijyo.H1 * Ls);
  fig.AddPoint(-kNameOffset, 0);
  if (!cut) {
    AddWallOutline(fig, kWallOutlineStyle);
    return;
  }
  for (const auto& [from, to] : {std::pair{kToeBottom, kToeTop},
                                 {kToeTop, kFrontFoot},
                                 {kFrontFoot, kFrontTop},
                                 {kBackTop, kBackFoot},
                                 {kBackFoot, kHeelBottom},
                                 {kHeelBottom, kToeBottom}}) {
    fig.AddLine(from, to, kWallOutlineStyle);
  }
  // The break line: straight from face to face with a zigzag in its middle.
  const FigPoint a = fig.Point(kFrontTop);
  const FigPoint b = fig.Point(kBackTop);
  const double m = (a.X + b.X) / 2;
  const double z = std::min(kBreakMarkSize, (b.X - a.X) / 4);
  long previous = kFrontTop;
  for (const FigPoint& p : {FigPoint{m - z, a.Y}, FigPoint{m - z / 2, a.Y + z},
                            FigPoint{m + z / 2, a.Y - z}, FigPoint{m + z, a.Y}}) {
    const long next = fig.AddPoint(p.X, p.Y);
    fig.AddLine(previous, next, kBreakLineStyle);
    previous = next;
  }
  fig.AddLine(previous, kBackTop, kBreakLineStyle);
}

// Where the widths of the segments are measured, mm: on a dimension line at y = Line, from
// extension lines that start above the diagram's blocks and values, at y = From; the first Count
// segments, as far as any load of the figure reaches.
struct WidthDimensions {
  double From = 0;
  double Line = 0;
  std::size_t Count = 0;
};

// One diagram: per segment as far as its loads reach its outline, its base line, the values and
// arrows at its ends and, with dimensions, its width as a dimension; then the diagram's name.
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
  const std::size_t drawn = load.DrawnSegments();
  const std::size_t count = std::max(drawn, dimensions ? dimensions->Count : 0);
  for (std::size_t j = 0; j < std::min(count, load.Segments.size()); ++j) {
    const Segment& s = load.Segments[j];
    const double xr = x + Ls * s.B;
    if (j >= drawn) {
      // Past the diagram's loads: only the width, which another diagram's loads take.
      const std::string& width = TextOf(s.BText, s.B, 3);
      const double middle = (x + xr) / 2;
      const double half = widthOf(width) / 2;
      const long from = fig.AddPoint(x, dimensions->From);
      const long to = fig.AddPoint(xr, dimensions->From);
      AddDimensionAbove(f, from, to, dimensions->Line,
                        dimensionRows.RowFor(middle - half, middle + half, xr - x), width,
                        "11111U");
      x = xr;
      continue;
    }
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
    if (dimensions && j < dimensions->Count) {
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

// A diagram, the first one (withDimensions, the first `dimensioned` segments) with the widths of
// its segments on a dimension line 10 mm above its highest point, or clear above its value texts
// where they stand higher; its extension lines start above both, not through the values.
void DrawDesignLoads(FigureState& f, const Load& load, std::size_t dimensioned, double Ls,
                     double Qs) {
  const bool withDimensions = dimensioned > 0;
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
                  WidthDimensions{top,
                                  std::max(std::fabs(qmin) * Qs + baseLine + f.Dim.gDimOffset,
                                           top + kDimensionClearance),
                                  dimensioned},
                  Ls, Qs);
}

// How far the loads of the figure reach from the toe, m: the end of the last segment that carries
// a load in any diagram (a diagram of no load at all reaching over all its segments).
double LoadsEnd(const std::vector<Load>& loads) {
  double end = 0;
  for (const Load& load : loads) end = std::max(end, load.DrawnLength());
  return end;
}

// The segments of the first diagram whose widths it carries: as far as any load reaches.
std::size_t DimensionedSegments(const std::vector<Load>& loads) {
  const double end = LoadsEnd(loads) + kPresenceTolerance;
  std::size_t n = 0;
  double x = 0;
  for (const Segment& s : loads.front().Segments) {
    x += s.B;
    if (x > end) break;
    ++n;
  }
  return std::max<std::size_t>(n, 1);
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
    DrawDesignLoads(f, loads[k], k == 0 ? DimensionedSegments(loads) : 0, Ls, Qs);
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
    for (const Load& load : loads) {
      for (const Segment& s : load.Segments) {
        Qmin = std::min({Qmin, s.QL, s.QR});
        Qmax = std::max({Qmax, s.QL, s.QR});
      }
    }
    // The loads take the page's width less the names' and the values' room: their length scale
    // over the base, or as far as a load reaches past the heel. A wall without a base or a height
    // has no scale.
    if (B == 0) throw RunTimeError(kErrDivisionByZero, "a wall without a base");
    if (H == 0) throw RunTimeError(kErrDivisionByZero, "a wall without a height");
    const double across = width - kWidthAllowance;  // mm
    double Ls = checked::Div(across, std::max(B, LoadsEnd(loads)));
    // Loads of no intensity have blocks of no height, drawn at any scale: that of 1 kN/m².
    double Qlargest = std::max(std::fabs(Qmax), std::fabs(Qmin));
    if (Qlargest <= kPresenceTolerance) Qlargest = 1;
    const double Qs = kLargestIntensity / Qlargest;
    // The outline over the diagrams at the same length scale: the whole wall where the page leaves
    // room for it, else cut as high as the page leaves room (its back face, where it leans over
    // the backfill, within the page's right edge), showing the footing and at least
    // kLeastStemShown of the stem; none at this scale when even that has no room.
    const auto outlineHeight = [&](double L, double stack) -> std::optional<double> {
      const double room = height - stack - kFitSlack;  // mm, for the outline
      // Cut, it reaches its break mark's size higher.
      double y = H * L <= room ? H : (room - kBreakMarkSize) / L;
      if (keijyo.B4 > kPresenceTolerance) {
        // The page's right edge lies width − kNameOffset right of the toe.
        y = std::min(y, keijyo.H1 + ((width - kNameOffset) / L - B) / keijyo.B4 * keijyo.H2);
      }
      const double least = std::min(H, keijyo.H1 + kLeastStemShown / L);
      if (y < least) return std::nullopt;
      return y;
    };
    // The diagrams keep nearly their height whatever Ls, but a smaller Ls crowds narrow segments,
    // whose texts then take more room: where the outline has no room at the loads' scale, the
    // largest Ls at which it has is searched for. The diagrams of the largest scale found to fit,
    // drawn again at the scale chosen only when that is another one.
    DrawnDiagrams fitted;
    DrawnDiagrams tried;
    double yCut = H;
    const auto fits = [&](double L) {
      const std::optional<double> y = outlineHeight(L, StackedHeight(f, loads, L, Qs, &tried));
      if (y) {
        std::swap(fitted, tried);
        yCut = *y;
      }
      return y.has_value();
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
      // At the smallest scale the diagrams alone fit: the outline then shows the least it shows.
      if (fitted.Ls != Ls && !fits(Ls)) yCut = std::min(H, keijyo.H1 + kLeastStemShown / Ls);
    }

    DrawWallOutline(f, keijyo, Ls, yCut);
    AddSubFigure(run, f, run.FigureProducer(), "躯体形状");
    const bool drawnAtLs = fitted.Drawings.size() == loads.size() && fitted.Ls == Ls;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      if (drawnAtLs) {
        f.Fig = std::move(fitted.Drawings[k].first);
        f.Dimensions = std::move(fitted.Drawings[k].second);
      } else {
        DrawDesignLoads(f, loads[k], k == 0 ? DimensionedSegments(loads) : 0, Ls, Qs);
      }
      AddSubFigure(run, f, "土圧の計算", loads[k].Name);
    }
    return ComposePage(run, f.SubFigures, kTitle, width, height);
  });
}

}  // namespace basZuMaeLd
