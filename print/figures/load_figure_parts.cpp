#include "print/figures/load_figure_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/polygon.h"
#include "core/run_time_error.h"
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
  return Trimmed(x, "##############0." + std::string(decimals, '0'));
}

std::string ElevationText(double elevation) { return Trimmed(elevation, "+##############0.000"); }

std::string PartLabel(long k, long maxLabels) {
  if (k >= 1 && k <= kNamedLabels) return basResOutPrn::CircledLabel(k);
  if (k > kNamedLabels && k <= maxLabels) return "";
  throw RunTimeError(kErrSubscriptOutOfRange, "more labelled parts than the figure can name");
}

PartVertex PartCentroid(std::initializer_list<PartVertex> vertices) {
  clsGetPolygonG polygon;
  double sumX = 0;
  double sumY = 0;
  for (const PartVertex& v : vertices) {
    polygon.Polygon.Add({v.X, v.Y});
    sumX += v.X;
    sumY += v.Y;
  }
  polygon.Calc();
  if (polygon.Error != 0) throw RunTimeError(polygon.Error, "block part without vertices");
  if (std::fabs(polygon.A) < clsGetPolygonG::kCentroidAreaTolerance) {
    const double n = static_cast<double>(vertices.size());
    return {sumX / n, sumY / n};
  }
  return {polygon.Xg, polygon.Yg};
}

long DimensionRows::RowFor(double from, double to) {
  // Texts closer than this read as one.
  constexpr double kTextClearance = 0.5;
  const Span span{std::min(from, to), std::max(from, to)};
  long row = 1;
  for (long r = 1; r <= kMaxDimensionRows; ++r) {
    const bool used = r <= static_cast<long>(last_.size());
    if (!used || span.From >= last_[r - 1].To + kTextClearance ||
        span.To <= last_[r - 1].From - kTextClearance) {
      row = r;
      break;
    }
  }
  if (row > static_cast<long>(last_.size())) last_.resize(row);
  last_[row - 1] = span;
  return row;
}

PageOverflow OverflowOf(const FigureBuffer& drawing, const TextStyleTable& textStyles, double width,
                        double height) {
  const FigureExtents e = MeasureFigure(drawing, textStyles);
  return {std::max(0.0, e.W - width), std::max(0.0, e.H - height)};
}

void WriteTopLeftPageFile(const std::string& path, std::vector<SubFigure>& subFigures,
                          std::string_view title, double width, double height) {
  ReadSubFigureExtents(subFigures);
  if (!subFigures.empty()) {
    SubFigure& first = subFigures.front();
    first.X = -first.Extent.Xmin;
    first.Y = height - first.Extent.H - first.Extent.Ymin;
  }
  WritePageFile(path, subFigures, title, width, height);
}

}  // namespace basResOutPrnZ
