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

bool TextBox::Overlaps(const TextBox& o) const {
  return std::min(X1, o.X1) > std::max(X0, o.X0) && std::min(Y1, o.Y1) > std::max(Y0, o.Y0);
}

bool TextBox::CrossedBy(const FigPoint& a, const FigPoint& b) const {
  // The part of the line a + t·(b − a), 0 <= t <= 1, inside the box (Liang–Barsky); a part of
  // no length, or none, does not cross it.
  double t0 = 0;
  double t1 = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - X0, X1 - a.X, a.Y - Y0, Y1 - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;  // parallel to this side and outside (or on) it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t1 - t0 > 1e-9;
}

namespace {

TextBox FirstClear(std::initializer_list<TextBox> candidates, const std::vector<TextBox>& earlier,
                   const FigPoint* edgeFrom, const FigPoint* edgeTo) {
  for (const TextBox& c : candidates) {
    const bool overprints = std::any_of(earlier.begin(), earlier.end(),
                                        [&](const TextBox& e) { return c.Overlaps(e); });
    if (!overprints && !(edgeFrom && c.CrossedBy(*edgeFrom, *edgeTo))) return c;
  }
  return *candidates.begin();
}

}  // namespace

TextBox PlaceClear(std::initializer_list<TextBox> candidates, const std::vector<TextBox>& earlier,
                   const FigPoint& edgeFrom, const FigPoint& edgeTo) {
  return FirstClear(candidates, earlier, &edgeFrom, &edgeTo);
}

TextBox PlaceClear(std::initializer_list<TextBox> candidates, const std::vector<TextBox>& earlier) {
  return FirstClear(candidates, earlier, nullptr, nullptr);
}

long DimensionRows::RowFor(double from, double to, double measured) {
  const Span span{std::min(from, to), std::max(from, to)};
  const bool fits = span.To - span.From <= std::fabs(measured);
  const long order[kMaxDimensionRows] = {fits ? 1 : 2, fits ? 2 : 1, 3};
  long row = 1;
  for (const long r : order) {
    const bool used = r <= static_cast<long>(last_.size()) && last_[r - 1].To > last_[r - 1].From;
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

void PlaceTopLeft(std::vector<SubFigure>& subFigures, double height) {
  ReadSubFigureExtents(subFigures);
  if (subFigures.empty()) return;
  SubFigure& first = subFigures.front();
  first.X = -first.Extent.Xmin;
  first.Y = height - first.Extent.H - first.Extent.Ymin;
}

void WriteTopLeftPageFile(const std::string& path, std::vector<SubFigure>& subFigures,
                          std::string_view title, double width, double height) {
  PlaceTopLeft(subFigures, height);
  WritePageFile(path, subFigures, title, width, height);
}

}  // namespace basResOutPrnZ
