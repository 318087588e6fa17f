/*
 * Supplies the load figures with number texts, part labels and label centres, with rows for
 * dimension texts that would collide, and with the page that holds the drawing at its top left.
 * DimensionRows is the only part with state, remembering the latest text on each row, so one
 * object serves one drawing. Page placement reads extents back from the sub-figure files, so those
 * must be written before PlaceTopLeft runs.
 */
#include "print/figures/load_figure_parts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/polygon.h"
#include "core/run_time_error.h"
#include "print/figure_entry.h"
#include "print/figure_file.h"
#include "print/heading_numbering.h"
#include "print/report_template.h"

namespace basResOutPrnZ {

namespace {

// Labels that have a text of their own; parts past them get an empty one.
constexpr long kNamedLabels = 20;

// The report's number picture with room for any value a figure shows: fifteen integer places,
// blanks in front of the digits, which a figure text does not keep.
std::string Trimmed(double x, const std::string& picture) {
  const std::string field = basResOutPrn::FormatNumericField(x, picture);
  return field.substr(field.find_first_not_of(' '));
}

}  // namespace

std::string ValueText(double x, int decimals) {
  // The pictures of the common decimals made once: a figure writes hundreds of values.
  static const std::string kPictures[] = {"##############0.",      "##############0.0",
                                          "##############0.00",    "##############0.000",
                                          "##############0.0000",  "##############0.00000",
                                          "##############0.000000"};
  // The index is the number of decimals, so the pictures must stay in this order.
  if (decimals >= 0 && decimals < static_cast<int>(std::size(kPictures))) {
    return Trimmed(x, kPictures[decimals]);
  }
  return Trimmed(x, "##############0." + std::string(decimals, '0'));
}

std::string ElevationText(double elevation) { return Trimmed(elevation, "+##############0.000"); }

std::string PartLabel(long k, long maxLabels) {
  if (k >= 1 && k <= kNamedLabels) return basResOutPrn::CircledLabel(k);
  if (k > kNamedLabels && k <= maxLabels) return "";
  throw RunTimeError(kErrSubscriptOutOfRange, "more labelled parts than the figure can name");
}

FigPoint PartCentroid(const std::vector<FigPoint>& vertices) {
  clsGetPolygonG polygon;
  double sumX = 0;
  double sumY = 0;
  for (const FigPoint& v : vertices) {
    polygon.Polygon.Add({v.X, v.Y});
    sumX += v.X;
    sumY += v.Y;
  }
  polygon.Calc();
  if (polygon.Error != 0) throw RunTimeError(polygon.Error, "block part without vertices");
  // A centroid divides by the area, which is useless near zero. A part collapsed to (5, 0), (5,
  // 6), (5, 6) gets the mean (5, 4) instead.
  if (std::fabs(polygon.A) < clsGetPolygonG::kCentroidAreaTolerance) {
    const double n = static_cast<double>(vertices.size());
    return {sumX / n, sumY / n};
  }
  return {polygon.Xg, polygon.Yg};
}

long DimensionRows::RowFor(double from, double to, double measured) {
  const Span span{std::min(from, to), std::max(from, to)};
  const bool fits = span.To - span.From <= std::fabs(measured);
  const auto clearOn = [&](long r) {
    if (r > static_cast<long>(last_.size())) return true;
    const Span& last = last_[static_cast<std::size_t>(r - 1)];
    // A row that was skipped holds a span of no length, and this first test makes it count as
    // free.
    return last.To <= last.From || span.From >= last.To + kTextClearance ||
           span.To <= last.From - kTextClearance;
  };
  // Texts 8 mm long over neighbouring 5 mm stretches span -1.5 to 6.5 and 3.5 to 11.5. The first
  // does not fit and takes row 2; the second collides there and steps back to the free row 1.
  long row = std::min(fits ? 1L : 2L, maxRows_);
  if (!clearOn(row)) row = std::min(fits ? 2L : 1L, maxRows_);
  if (!clearOn(row)) {
    // The search stops at maxRows_ even when that row is taken, so the caller gets a valid row but
    // not necessarily a clear one.
    row = std::min(3L, maxRows_);
    while (row < maxRows_ && !clearOn(row)) ++row;
  }
  if (row > static_cast<long>(last_.size())) last_.resize(static_cast<std::size_t>(row));
  // Replaces the row's earlier span, so collisions are found only if dimensions arrive in order
  // along the line, in either direction.
  last_[static_cast<std::size_t>(row - 1)] = span;
  return row;
}

PageOverflow OverflowOf(const FigureBuffer& drawing, const TextStyleTable& textStyles, double width,
                        double height) {
  const FigureExtents e = MeasureFigure(drawing, textStyles);
  return {std::max(0.0, e.W - width), std::max(0.0, e.H - height)};
}

void PlaceTopLeft(std::vector<SubFigure>& subFigures, double height) {
  ReadSubFigureExtents(subFigures);
  if (subFigures.empty()) return;
  SubFigure& first = subFigures.front();
  // With Xmin = -30, Ymin = -140, H = 150 and a page 200 high, X = 30 and Y = 190, which puts the
  // drawing's top at -140 + 150 + 190 = 200.
  first.X = -first.Extent.Xmin;
  first.Y = height - first.Extent.H - first.Extent.Ymin;
}

std::string WriteNewTopLeftPageFile(basResOutPrn::ReportRun& run,
                                    std::vector<SubFigure>& subFigures, std::string_view title,
                                    double width, double height) {
  PlaceTopLeft(subFigures, height);
  return WriteNewPageFile(run, subFigures, title, width, height);
}

}  // namespace basResOutPrnZ
