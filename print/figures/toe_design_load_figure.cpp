#include "print/figures/toe_design_load_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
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
#include "print/figures/load_diagram.h"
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

// A diagram's load: its segments as blocks side by side from the toe, each Length (its width B,
// m) long from its left end (QStart, kN/m²) to its right (QEnd), with their texts.
struct Load {
  std::string Name;
  std::vector<LoadBlock> Segments;
  // Whether a segment carries a load: an intensity present at one of its ends.
  static bool Carries(const LoadBlock& s) {
    return std::fabs(s.QStart) > kPresenceTolerance || std::fabs(s.QEnd) > kPresenceTolerance;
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
    for (std::size_t j = 0; j < DrawnSegments(); ++j) l += Segments[j].Length;
    return l;
  }
};

// The load of a distribution; with layFlatFrom, every segment whose middle lies on or beyond it
// (m from the toe) laid flat.
Load LoadOf(const colCalcLdQ& distribution, const std::string& name,
            std::optional<double> layFlatFrom = std::nullopt) {
  if (distribution.Count() > kMaxSegments) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more segments than a load diagram draws");
  }
  Load load{name, {}};
  double a = 0;  // left end of the segment, m from the toe
  for (const auto& q : distribution) {
    const bool flat = layFlatFrom && a + q->B / 2 >= *layFlatFrom;
    load.Segments.push_back(LoadBlock::Of(0, 0, q->B, flat ? 0 : q->QL, flat ? 0 : q->QR, false));
    a += q->B;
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
  loads.push_back(LoadOf(ld.Qd, "設計荷重", B1));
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

// A value reads upward along its end line, 1 mm inside it (clear of the arrow there), from 1 mm
// off the base line; where the block's edge would cross it there (a block shorter than the
// value), beyond the block's end in the same column, or on the other side of its end line.
FigPoint PlaceValue(const BlockValue& v, double z, double g, std::vector<FigPoint>& alternatives) {
  const FigPoint& P = v.Block->Corners[v.AtStart ? 1 : 2];
  const double xAt = v.AtStart ? P.X + g + z : P.X - g;
  const double xAcross = v.AtStart ? P.X - g : P.X + g + z;
  const double yFromLine = v.Q > 0 ? -v.Width - g : g;
  const double yBeyond = v.Q > 0 ? P.Y - g - v.Width : P.Y + g;
  alternatives.assign({{xAt, yBeyond}, {xAcross, yFromLine}, {xAcross, yBeyond}});
  return {xAt, yFromLine};
}

// One diagram: per segment as far as its loads reach its outline, its base line, the values and
// arrows at its ends and, with dimensions, its width as a dimension; then the diagram's name. The
// diagram's texts are written into the room of those of the diagram drawn before (diagram).
void DrawLoadDiagram(FigureState& f, LoadDiagram& diagram, const Load& load,
                     std::optional<WidthDimensions> dimensions, double Ls, double Qs) {
  const double z = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double g = f.Dim.gDimTextGap;
  // A narrow segment's width one row higher when its text would run into its neighbour's.
  DimensionRows dimensionRows;
  const auto width = [&](double x, double xr, const std::string& text) {
    const double middle = (x + xr) / 2;
    const double half = TextWidthMm(f.TextStyles, kLoadTextStyle, text) / 2;
    const long from = f.Fig.AddPoint(x, dimensions->From);
    const long to = f.Fig.AddPoint(xr, dimensions->From);
    AddDimensionAbove(f, from, to, dimensions->Line,
                      dimensionRows.RowFor(middle - half, middle + half, xr - x), text, "11111U");
  };
  LoadDiagramRules rules;
  rules.SideBySide = true;
  rules.BaseLineStyle = kBaseLineStyle;
  rules.ValueAnchor = kTextVertical;
  rules.WritesZeroValues = false;
  rules.StartArrowFrom = kPresenceTolerance;
  rules.EndArrowFrom = kRightArrow;
  rules.PlaceValue = [&](const BlockValue& v, std::vector<FigPoint>& alternatives) {
    return PlaceValue(v, z, g, alternatives);
  };
  rules.Marks = [&](const DrawnBlock& b) {
    if (dimensions && b.Index < dimensions->Count) {
      width(b.Corners[0].X, b.Corners[3].X, b.Block->LengthText);
    }
  };
  const std::size_t drawn = load.DrawnSegments();
  diagram.Draw(f, std::span(load.Segments).first(drawn), {Ls, -Qs, std::nullopt}, rules);
  // Past the diagram's loads: only the widths, which another diagram's loads take.
  const std::size_t count = std::max(drawn, dimensions ? dimensions->Count : 0);
  double x = diagram.End();  // left end of the segment, mm
  for (std::size_t j = drawn; j < std::min(count, load.Segments.size()); ++j) {
    const double xr = x + Ls * load.Segments[j].Length;
    width(x, xr, load.Segments[j].LengthText);
    x = xr;
  }
  // The name left of the toe, level with the middle of the diagram's blocks: below the line for
  // loads acting up, above it for loads acting down.
  double qmin = 0;
  double qmax = 0;
  for (const LoadBlock& s : load.Segments) {
    qmin = std::min({qmin, s.QStart, s.QEnd});
    qmax = std::max({qmax, s.QStart, s.QEnd});
  }
  f.Fig.AddText(load.Name, kLoadTextStyle, kTextHorizontal, -kNameOffset,
                -(qmax + qmin) / 2 * Qs - z / 2);
  SettleTexts(f, diagram.Texts(), kLoadLineStyle);
}

// A diagram, the first one (withDimensions, the first `dimensioned` segments) with the widths of
// its segments on a dimension line 10 mm above its highest point, or clear above its value texts
// where they stand higher; its extension lines start above both, not through the values.
void DrawDesignLoads(FigureState& f, LoadDiagram& diagram, const Load& load,
                     std::size_t dimensioned, double Ls, double Qs) {
  const bool withDimensions = dimensioned > 0;
  DrawLoadDiagram(f, diagram, load, std::nullopt, Ls, Qs);
  if (!withDimensions) return;
  double qmin = 0;
  for (const LoadBlock& s : load.Segments) qmin = std::min({qmin, s.QStart, s.QEnd});
  double textTop = 0;
  for (const FigText& t : f.Fig.Texts()) {
    if (t.Anchor == kTextVertical)
      textTop = std::max(textTop, t.Y + TextWidthMm(f.TextStyles, t.Style, t.Text));
  }
  const double baseLine = f.Fig.Point(1).Y;
  const double top = std::max(std::fabs(qmin) * Qs + baseLine, textTop);
  DrawLoadDiagram(f, diagram, load,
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
  for (const LoadBlock& s : loads.front().Segments) {
    x += s.Length;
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
double StackedHeight(FigureState& f, LoadDiagram& diagram, const std::vector<Load>& loads,
                     double Ls, double Qs, DrawnDiagrams* drawn = nullptr) {
  // The drawings are copied over those of the last scale tried, into the room they took.
  if (drawn) {
    drawn->Ls = Ls;
    drawn->Drawings.resize(loads.size());
  }
  double total = 0;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    DrawDesignLoads(f, diagram, loads[k], k == 0 ? DimensionedSegments(loads) : 0, Ls, Qs);
    total += MeasureFigure(f.Fig, f.TextStyles).H + kDiagramGap;
    if (drawn) {
      drawn->Drawings[k].first = f.Fig;
      drawn->Drawings[k].second = f.Dimensions;
    }
  }
  return total;
}

// The intensity scale of every diagram, mm per kN/m²: the largest intensity of all stands
// kLargestIntensity from its line. Loads of no intensity have blocks of no height, drawn at any
// scale: that of 1 kN/m².
double IntensityScale(const std::vector<Load>& loads) {
  double Qmax = 0;
  double Qmin = 0;
  for (const Load& load : loads) {
    for (const LoadBlock& s : load.Segments) {
      Qmin = std::min({Qmin, s.QStart, s.QEnd});
      Qmax = std::max({Qmax, s.QStart, s.QEnd});
    }
  }
  double Qlargest = std::max(std::fabs(Qmax), std::fabs(Qmin));
  if (Qlargest <= kPresenceTolerance) Qlargest = 1;
  return kLargestIntensity / Qlargest;
}

// How high the outline is drawn above the diagrams stack mm high at the length scale L (m above
// the base): the whole wall where the page leaves room for it, else cut as high as the page
// leaves room (its back face, where it leans over the backfill, within the page's right edge),
// showing the footing and at least kLeastStemShown of the stem; none at this scale when even that
// has no room.
std::optional<double> OutlineHeight(const CInpKeijyo& keijyo, double L, double stack, double width,
                                    double height) {
  const double H = WallHeight(keijyo);
  const double room = height - stack - kFitSlack;  // mm, for the outline
  // Cut, it reaches its break mark's size higher.
  double y = H * L <= room ? H : (room - kBreakMarkSize) / L;
  if (keijyo.B4 > kPresenceTolerance) {
    // The page's right edge lies width − kNameOffset right of the toe.
    y = std::min(
        y, keijyo.H1 + ((width - kNameOffset) / L - BaseWidth(keijyo)) / keijyo.B4 * keijyo.H2);
  }
  const double least = std::min(H, keijyo.H1 + kLeastStemShown / L);
  if (y < least) return std::nullopt;
  return y;
}

// The length scale of the page and the height of its outline, with the diagrams drawn at the
// largest scale found to fit.
struct FittedPage {
  double Ls = 0;
  double yCut = 0;
  DrawnDiagrams Fitted;
};

// The diagrams keep nearly their height whatever Ls, but a smaller Ls crowds narrow segments,
// whose texts then take more room: where the outline has no room at the loads' scale Ls, the
// largest Ls at which it has is searched for.
FittedPage FitPage(FigureState& f, LoadDiagram& diagram, const CInpKeijyo& keijyo,
                   const std::vector<Load>& loads, double Ls, double Qs, double width,
                   double height) {
  const double H = WallHeight(keijyo);
  FittedPage page{Ls, H, {}};
  DrawnDiagrams tried;
  const auto fits = [&](double L) {
    const std::optional<double> y =
        OutlineHeight(keijyo, L, StackedHeight(f, diagram, loads, L, Qs, &tried), width, height);
    if (y) {
      std::swap(page.Fitted, tried);
      page.yCut = *y;
    }
    return y.has_value();
  };
  if (fits(Ls)) return page;
  double lo = 0;  // fits (the limit of an outline of no size)
  double hi = Ls;
  if (StackedHeight(f, diagram, loads, Ls * kSmallestScale, Qs) + kFitSlack > height) {
    throw RunTimeError(kErrOverflow, "the load diagrams do not fit the page");
  }
  for (int step = 0; step < kScaleSearchSteps; ++step) {
    const double mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  page.Ls = std::max(lo, Ls * kSmallestScale);
  // At the smallest scale the diagrams alone fit: the outline then shows the least it shows.
  if (page.Fitted.Ls != page.Ls && !fits(page.Ls)) {
    page.yCut = std::min(H, keijyo.H1 + kLeastStemShown / page.Ls);
  }
  return page;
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

    // The loads take the page's width less the names' and the values' room: their length scale
    // over the base, or as far as a load reaches past the heel. A wall without a base or a height
    // has no scale.
    const double B = BaseWidth(keijyo);
    if (B == 0) throw RunTimeError(kErrDivisionByZero, "a wall without a base");
    if (WallHeight(keijyo) == 0) throw RunTimeError(kErrDivisionByZero, "a wall without a height");
    const double across = width - kWidthAllowance;  // mm
    const double Qs = IntensityScale(loads);
    // The room of the diagrams' texts, for every scale tried.
    LoadDiagram diagram;
    FittedPage page =
        FitPage(f, diagram, keijyo, loads, checked::Div(across, std::max(B, LoadsEnd(loads))), Qs,
                width, height);

    // The outline over the diagrams at the same length scale; the diagrams of the largest scale
    // found to fit, drawn again at the scale chosen only when that is another one.
    DrawWallOutline(f, keijyo, page.Ls, page.yCut);
    AddSubFigure(run, f, run.FigureProducer(), "躯体形状");
    const bool drawnAtLs = page.Fitted.Drawings.size() == loads.size() && page.Fitted.Ls == page.Ls;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      if (drawnAtLs) {
        f.Fig = std::move(page.Fitted.Drawings[k].first);
        f.Dimensions = std::move(page.Fitted.Drawings[k].second);
      } else {
        DrawDesignLoads(f, diagram, loads[k], k == 0 ? DimensionedSegments(loads) : 0, page.Ls, Qs);
      }
      AddSubFigure(run, f, "土圧の計算", loads[k].Name);
    }
    return ComposePage(run, f.SubFigures, kTitle, width, height);
  });
}

}  // namespace basZuMaeLd
