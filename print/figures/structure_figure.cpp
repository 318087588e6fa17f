#include "print/figures/structure_figure.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

#include "core/checked.h"
#include "core/input_model.h"
#include "core/polygon.h"
#include "core/rounding.h"
#include "core/tolerance.h"
#include "print/dimension_lines.h"
#include "print/figure_entry.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/report_writer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

FigureState StructureFigureStart(const basResOutPrn::ReportRun& run) {
  return StartFigure(run, kStructureFigureDimensions);
}

namespace {

// Texts of one line: they extend along x (horizontal) or y (vertical) from their reference point.
struct RowText {
  std::size_t index;  // in the drawing's texts
  double start;       // along the line, mm
  double length;      // the text's width, mm
  double centre() const { return start + length / 2; }
};

// Spreads the texts of one line that overlap: neighbours closer than kTextSpacingMm are joined
// into a cluster laid end to end about the mean of their centres, and clusters that then meet
// are joined in turn. Returns the new start of each text, in the order given (sorted by centre).
std::vector<double> SpreadAlongLine(const std::vector<RowText>& texts) {
  struct Cluster {
    std::size_t first, count;  // texts[first .. first + count)
    double centreSum;          // sum of the texts' own centres
    double length;             // laid end to end with the spacing
    double ownStart;           // of a cluster of one text: that text's start, to the last bit
    double Start() const { return count == 1 ? ownStart : centreSum / count - length / 2; }
    double End() const { return Start() + length; }
  };
  std::vector<Cluster> clusters;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    clusters.push_back({i, 1, texts[i].centre(), texts[i].length, texts[i].start});
    while (clusters.size() > 1) {
      Cluster& last = clusters.back();
      Cluster& before = clusters[clusters.size() - 2];
      if (last.Start() >= before.End() + kTextSpacingMm) break;
      before.count += last.count;
      before.centreSum += last.centreSum;
      before.length += kTextSpacingMm + last.length;
      clusters.pop_back();
    }
  }
  std::vector<double> starts(texts.size());
  for (const Cluster& c : clusters) {
    double at = c.Start();
    for (std::size_t i = c.first; i < c.first + c.count; ++i) {
      starts[i] = at;
      at += texts[i].length + kTextSpacingMm;
    }
  }
  return starts;
}

// The drawing with its texts replaced by `texts` (as many, in the same order).
FigureBuffer WithTexts(const FigureBuffer& fig, const std::vector<FigText>& texts) {
  FigureBuffer out;
  for (const FigPoint& p : fig.Points()) out.AddPoint(p.X, p.Y);
  for (const FigLine& l : fig.Lines()) out.AddLine(l.From, l.To, l.Style);
  for (const FigCircle& c : fig.Circles()) out.AddCircle(c.Centre, c.Radius, c.Style);
  for (const FigArc& a : fig.Arcs()) out.AddArc(a.Values, a.Style);
  for (const FigArrow& a : fig.Arrows()) out.AddArrow(a.Point, a.Direction, a.Style);
  for (const FigText& t : texts) out.AddText(t.Text, t.Style, t.Anchor, t.X, t.Y);
  for (const FigRect& r : fig.Rects()) out.AddRect(r.Values);
  return out;
}

// Spreads the texts `members` (indices into texts) along y (alongY) or x, each extending
// length(text) from its coordinate there.
template <class Length>
void SpreadTexts(std::vector<FigText>& texts, const std::vector<std::size_t>& members, bool alongY,
                 Length length) {
  std::vector<RowText> line;
  for (std::size_t i : members) {
    line.push_back({i, alongY ? texts[i].Y : texts[i].X, length(texts[i])});
  }
  std::sort(line.begin(), line.end(),
            [](const RowText& a, const RowText& b) { return a.centre() < b.centre(); });
  const std::vector<double> starts = SpreadAlongLine(line);
  for (std::size_t k = 0; k < line.size(); ++k) {
    (alongY ? texts[line[k].index].Y : texts[line[k].index].X) = starts[k];
  }
}

// The texts of every line (one anchor, baselines within a millionth of a mm) spread where they
// overlap along it.
void SpreadRowTexts(FigureState& f) {
  std::vector<FigText> texts = f.Fig.Texts();
  const auto baseline = [](const FigText& t) { return t.Anchor == kTextVertical ? t.X : t.Y; };
  std::vector<std::size_t> order(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (texts[a].Anchor != texts[b].Anchor) return texts[a].Anchor < texts[b].Anchor;
    return baseline(texts[a]) < baseline(texts[b]);
  });
  for (std::size_t first = 0; first < order.size();) {
    const FigText& head = texts[order[first]];
    std::vector<std::size_t> line{order[first]};
    std::size_t next = first + 1;
    while (next < order.size() && texts[order[next]].Anchor == head.Anchor &&
           baseline(texts[order[next]]) - baseline(head) < 1e-6) {
      line.push_back(order[next++]);
    }
    // A vertical text extends along y, a horizontal one along x, by its width.
    SpreadTexts(texts, line, head.Anchor == kTextVertical,
                [&](const FigText& t) { return TextWidthMm(f.TextStyles, t.Style, t.Text); });
    first = next;
  }
  f.Fig = WithTexts(f.Fig, texts);
}

}  // namespace

FigureState DrawStructureFigure(const basResOutPrn::ReportRun& run, double width, double height,
                                StructureExtents extents,
                                const std::function<void(FigureState& f, double s)>& draw) {
  // Texts and dimension offsets keep their size at any scale, so widening a margin by the excess
  // shrinks the drawing by it; a spread row may grow a little, hence a second look.
  constexpr int kFitAttempts = 4;
  constexpr double kFitToleranceMm = 1e-6;
  FigureState f;
  for (int attempt = 1; attempt <= kFitAttempts; ++attempt) {
    f = StructureFigureStart(run);
    draw(f, StructureScale(width, height, extents.Ex, extents.Ey, extents.mx, extents.my));
    SpreadRowTexts(f);
    const FigureExtents e = MeasureFigure(f.Fig, f.TextStyles);
    const double excessX = e.W - width;
    const double excessY = e.H - height;
    if (excessX <= kFitToleranceMm && excessY <= kFitToleranceMm) break;
    if (excessX > kFitToleranceMm) extents.mx += excessX;
    if (excessY > kFitToleranceMm) extents.my += excessY;
  }
  return f;
}

std::string StructureFigureFinish(basResOutPrn::ReportRun& run, FigureState& f,
                                  std::string_view title, double width, double height) {
  AddSubFigure(run, f, run.FigureProducer, title);
  const std::string page = basResOutPrn::NewFigureFileName(run);
  WriteCenteredPageFile(page, f.SubFigures, title, width, height);
  return page;
}

std::string DimensionText(double lengthM) {
  double mm = basToolsStd::RoundHalfUp(checked::Finite(lengthM) * 1000, 0);
  if (mm == 0) mm = 0;  // a negative length below half a millimetre is "0", not "-0"
  char buf[512];        // a finite double in fixed notation takes at most 310 characters
  const auto r = std::to_chars(buf, buf + sizeof buf, mm, std::chars_format::fixed, 0);
  return std::string(buf, r.ptr);
}

double StructureScale(double width, double height, double Ex, double Ey, double mx, double my) {
  const double sx = checked::Div(width - mx, Ex);
  const double sy = checked::Div(height - my, Ey);
  const double s = sx >= sy ? sy : sx;
  if (!(s > 0)) throw RunTimeError(kErrInvalidCall, "no room for the drawing on its page");
  return s;
}

const InputDesign& DesignOf(const basResOutPrn::ReportRun& run) {
  return *checked::Present(run.Design);
}

void AddWallPoints(FigureBuffer& fig, const CInpKeijyo& k, double s) {
  const double H = k.H1 + k.H2;
  const double B = k.B1 + k.B2 + k.B3 - k.B4;
  fig.AddPoint(0, 0);
  fig.AddPoint(0, k.H1 * s);
  const double x3 = fig.Point(fig.AddPoint(k.B1 * s, k.H1 * s)).X;
  const double x4 = fig.Point(fig.AddPoint(x3 + k.B2 * s, H * s)).X;
  fig.AddPoint(x4 + k.B3 * s, H * s);
  fig.AddPoint(B * s, k.H1 * s);
  fig.AddPoint(B * s, 0);
}

void AddHeightChain(FigureState& f, const CInpKeijyo& k, double offset) {
  if (k.H1 > kPresenceTolerance) {
    AddDimensionLeft(f, kToeBottom, kToeTop, offset, 1, DimensionText(k.H1), kFullDimension);
  }
  if (k.H2 > kPresenceTolerance) {
    AddDimensionLeft(f, kToeTop, kFrontTop, offset, 1, DimensionText(k.H2), kFullDimension);
  }
}

void AddTopChain(FigureState& f, const CInpKeijyo& k, long b1From, long b1To, long b2From) {
  const double top = f.Fig.Point(kFrontTop).Y + f.Dim.gDimOffset;
  if (k.B1 > kPresenceTolerance) {
    AddDimensionAbove(f, b1From, b1To, top, 1, DimensionText(k.B1), kFullDimension);
  }
  if (k.B2 > kPresenceTolerance) {
    AddDimensionAbove(f, b2From, kFrontTop, top, 1, DimensionText(k.B2), kFullDimension);
  }
  if (k.B3 > kPresenceTolerance) {
    AddDimensionAbove(f, kFrontTop, kBackTop, top, 1, DimensionText(k.B3), kFullDimension);
  }
}

long AddBlockLabel(FigureState& f, std::string_view label, std::initializer_list<long> points) {
  clsGetPolygonG g;
  for (long p : points) {
    const FigPoint& q = f.Fig.Point(p);
    g.Polygon.Add({q.X, q.Y});
  }
  g.Calc();
  checked::Succeeded(g.Error);
  // The half width is taken off both coordinates: the label sits a little below the centroid.
  const double w = TextWidthMm(f.TextStyles, kLabelTextStyle, label);
  return f.Fig.AddText(label, kLabelTextStyle, kTextHorizontal, g.Xg - 0.5 * w, g.Yg - 0.5 * w);
}

void SeparateBlockLabels(FigureState& f, const std::vector<long>& labels) {
  std::vector<FigText> texts = f.Fig.Texts();
  const auto width = [&](std::size_t i) {
    return TextWidthMm(f.TextStyles, texts[i].Style, texts[i].Text);
  };
  // Columns: labels joined when their widths overlap across, directly or through another.
  std::vector<std::size_t> column(labels.size());
  for (std::size_t a = 0; a < labels.size(); ++a) column[a] = a;
  const auto root = [&](std::size_t a) {
    while (column[a] != a) a = column[a];
    return a;
  };
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      const auto i = static_cast<std::size_t>(labels[a] - 1);
      const auto j = static_cast<std::size_t>(labels[b] - 1);
      if (texts[i].X < texts[j].X + width(j) && texts[j].X < texts[i].X + width(i)) {
        column[root(b)] = root(a);
      }
    }
  }
  for (std::size_t a = 0; a < labels.size(); ++a) {
    if (root(a) != a) continue;
    std::vector<std::size_t> members;
    for (std::size_t b = 0; b < labels.size(); ++b) {
      if (root(b) == a) members.push_back(static_cast<std::size_t>(labels[b] - 1));
    }
    const double h = TextHeightMm(f.TextStyles, kLabelTextStyle);
    SpreadTexts(texts, members, true, [&](const FigText&) { return h; });
  }
  f.Fig = WithTexts(f.Fig, texts);
}

}  // namespace basResOutPrnZ
