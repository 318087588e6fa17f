#include "print/dimension_lines.h"

#include <utility>

#include "core/checked.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {
namespace {

constexpr long kLoadLineStyle = 1;

enum class Along { Horizontal, Vertical };

bool FlagOn(std::string_view flags, std::size_t position) {
  return flags.size() >= position && flags[position - 1] == '1';
}

// One dimension line. `away` is +1 when rows step in +y (above) or +x (right), -1 otherwise.
void AddDimension(FigureState& f, Along along, double away, long p1, long p2, double offset,
                  long row, std::string_view text, std::string_view flags) {
  const FigPoint a = f.Fig.Point(p1);
  const FigPoint b = f.Fig.Point(p2);
  const DimensionSettings& dim = f.Dim;
  const double w = TextWidthMm(f.TextStyles, dim.gDimTextStyle, text);
  const double h = TextHeightMm(f.TextStyles, dim.gDimTextStyle);
  const double g = away * dim.gExtLineGap;
  const double t = dim.gDimTextGap;
  const double d = offset + away * (row - 1) * dim.gDimRowPitch;
  const bool textUp = flags.size() >= 6 && flags[5] == 'U';
  const bool horizontal = along == Along::Horizontal;

  // Per end: the extension line's start g from the point, the dimension line's end, and the
  // extension line's end g beyond the dimension line; `across` is the coordinate rows step in.
  const auto across = [&](const FigPoint& p) { return horizontal ? p.Y : p.X; };
  const auto add = [&](const FigPoint& p, double c) {
    return horizontal ? f.Fig.AddPoint(p.X, c) : f.Fig.AddPoint(c, p.Y);
  };
  const long n = add(a, across(a) + g);  // the call's first point
  add(a, d);
  add(a, d + g);
  add(b, across(b) + g);
  add(b, d);
  add(b, d + g);
  DimensionRecord record{0, f.Fig.Point(n + 1), f.Fig.Point(n + 4), {}};
  if (FlagOn(flags, 1)) record.ExtensionLines.push_back(f.Fig.AddLine(n, n + 2, dim.gDimLineStyle));
  if (FlagOn(flags, 2)) {
    record.ExtensionLines.push_back(f.Fig.AddLine(n + 3, n + 5, dim.gDimLineStyle));
  }
  if (FlagOn(flags, 3)) f.Fig.AddLine(n + 1, n + 4, dim.gDimLineStyle);
  // Outward when p1 lies left of (below) p2.
  if (FlagOn(flags, 4)) {
    f.Fig.AddArrow(n + 1, horizontal ? kArrowLeft : kArrowDown, dim.gDimLineStyle);
  }
  if (FlagOn(flags, 5)) {
    f.Fig.AddArrow(n + 4, horizontal ? kArrowRight : kArrowUp, dim.gDimLineStyle);
  }
  // Centred between the points; with "U" above the line (a vertical text, which extends in -x,
  // ends t left of it), otherwise below (right).
  if (horizontal) {
    record.Text = f.Fig.AddText(text, dim.gDimTextStyle, kTextHorizontal, a.X + (b.X - a.X - w) / 2,
                                textUp ? d + t : d - t - h);
  } else {
    record.Text = f.Fig.AddText(text, dim.gDimTextStyle, kTextVertical, textUp ? d - t : d + t + h,
                                a.Y + (b.Y - a.Y - w) / 2);
  }
  f.Dimensions.push_back(std::move(record));
}

}  // namespace

void AddDimensionAbove(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags) {
  AddDimension(f, Along::Horizontal, +1, p1, p2, offset, row, text, flags);
}

void AddDimensionBelow(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags) {
  AddDimension(f, Along::Horizontal, -1, p1, p2, offset, row, text, flags);
}

void AddDimensionLeft(FigureState& f, long p1, long p2, double offset, long row,
                      std::string_view text, std::string_view flags) {
  AddDimension(f, Along::Vertical, -1, p1, p2, offset, row, text, flags);
}

void AddDimensionRight(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags) {
  AddDimension(f, Along::Vertical, +1, p1, p2, offset, row, text, flags);
}

void AddLoadArrows(FigureBuffer& fig, long point, double length, double width, long mode,
                   double spacing, double angleRad) {
  const FigPoint p0 = fig.Point(point);
  const double x0 = p0.X;
  const double y0 = p0.Y;
  const double L = length;
  // Ground height at x: rising at the angle to the right, or level to the left.
  const double slope = mode >= 1 ? checked::Tan(angleRad) : 0.0;
  const double xEnd = mode >= 1 ? x0 + width : x0 - width;
  const double step = mode >= 1 ? spacing : -spacing;
  const long lineStart = fig.AddPoint(x0, y0 + L);
  const long lineEnd = fig.AddPoint(xEnd, y0 + (xEnd - x0) * slope + L);
  fig.AddLine(lineStart, lineEnd, kLoadLineStyle);
  // One arrow at x0 at least; a spacing of 0 or less never reaches xEnd and ends at a bound.
  double x = x0;
  do {
    const double ground = y0 + (x - x0) * slope;
    const long top = fig.AddPoint(x, ground + L);
    const long tip = fig.AddPoint(x, ground);
    fig.AddLine(top, tip, kLoadLineStyle);
    fig.AddArrow(tip, kArrowDown, kLoadLineStyle);
    x += step;
  } while (mode >= 1 ? x < xEnd : x > xEnd);
}

}  // namespace basResOutPrnZ
