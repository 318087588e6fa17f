/*
 * Turns a row of load blocks into the lines, arrows and texts of one drawing, and collects the
 * texts that may still be moved. Draw resets the drawing and its own counters, then takes each
 * block through its corner points, DrawBlock, the figure's marks and LabelParts. Values and mark
 * texts share texts_, counted by values_, while labels wait in first_ and last_ until the last
 * block is done. Texts() is therefore complete and in settling order only after Draw returns, and
 * the next Draw overwrites it.
 */
#include "print/figures/load_diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/pressure.h"
#include "core/tolerance.h"
#include "print/figures/load_figure_parts.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

namespace {

// A point at `along` mm along the line and `across` mm across it.
long AddDiagramPoint(FigureBuffer& fig, bool verticalLine, double along, double across) {
  return verticalLine ? fig.AddPoint(across, along) : fig.AddPoint(along, across);
}

// The arrow at the line under a load q whose block lies on the side across · q points to:
// from the block toward the line.
long ArrowToTheLine(bool verticalLine, double q, double across) {
  // The block lies at q · across: with q = -5 and across = 2 it ends at -10, left of a vertical
  // line, so the arrow points right.
  const bool positiveSide = (q > 0) == (across > 0);
  if (verticalLine) return positiveSide ? kArrowLeft : kArrowRight;
  return positiveSide ? kArrowDown : kArrowUp;
}

// The corners of a part, listed from the diagonal's end on the line around the block.
std::vector<FigPoint> PartPolygon(PressurePartKind kind, BlockDiagonal diagonal,
                                  const FigPoint (&P)[4]) {
  // Rotates the corners so that o0 to o2 is the diagonal in both cases: 3 gives the order P4 P1 P2
  // P3, 0 gives P1 P2 P3 P4.
  const int a = diagonal == BlockDiagonal::LoadStartToLineEnd ? 3 : 0;
  const FigPoint& o0 = P[a];
  const FigPoint& o1 = P[(a + 1) % 4];
  const FigPoint& o2 = P[(a + 2) % 4];
  const FigPoint& o3 = P[(a + 3) % 4];
  switch (kind) {
    case kPartRectangle:
      return {o0, o1, o2, o3};
    case kPartTriangleUpper:
      return {o0, o1, o2};
    case kPartTriangleLower:
      break;
  }
  return {o0, o2, o3};
}

// Whether a label w wide and th high fits inside its part centred on c, its clearance from the
// part's edges.
bool Holds(const std::vector<FigPoint>& part, const FigPoint& c, double w, double th,
           double clearance) {
  // The test uses the part's bounding box, not its slanting edges. A label 4 mm wide with 0.5 mm
  // clearance needs a box at least 5 mm wide.
  double x0 = c.X, x1 = c.X, y0 = c.Y, y1 = c.Y;
  for (const FigPoint& v : part) {
    x0 = std::min(x0, v.X);
    x1 = std::max(x1, v.X);
    y0 = std::min(y0, v.Y);
    y1 = std::max(y1, v.Y);
  }
  return x1 - x0 >= w + 2 * clearance && y1 - y0 >= th + 2 * clearance;
}

}  // namespace

LoadBlock LoadBlock::Of(double start, double end, double length, double qStart, double qEnd,
                        bool labelled) {
  // The values follow the member order of LoadBlock, so a member added there needs its value at
  // the same position here.
  return {start,
          end,
          length,
          qStart,
          qEnd,
          ValueText(qStart, 2),
          ValueText(qEnd, 2),
          ValueText(length, 3),
          labelled};
}

void LoadDiagram::Draw(FigureState& f, std::span<const LoadBlock> blocks,
                       const LoadDiagramFrame& frame, const LoadDiagramRules& rules) {
  f.NewDrawing();
  // Only the count restarts: the entries of texts_ stay for NextValue to reuse, including those
  // that held labels in the previous drawing.
  values_ = 0;
  first_.clear();
  last_.clear();
  labels_ = 0;
  FigureBuffer& fig = f.Fig;
  if (frame.Line) {
    const long from = AddDiagramPoint(fig, rules.VerticalLine, frame.Line->first, 0);
    fig.AddLine(from, AddDiagramPoint(fig, rules.VerticalLine, frame.Line->second, 0),
                kReferenceLineStyle);
  }
  double x = rules.Origin;         // where the next block starts side by side, mm
  std::optional<double> previous;  // the end intensity of the block before, if any
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const LoadBlock& block = blocks[i];
    double start = x;
    double end = 0;
    if (rules.SideBySide) {
      // With Origin 10, Along 20 and lengths 1.5 and 0.5, the blocks run from 10 to 40 and from 40
      // to 50.
      end = x + frame.Along * block.Length;
    } else {
      start = rules.Origin + frame.Along * block.Start;
      end = rules.Origin + frame.Along * block.End;
    }
    // Set in both modes, because End() reports it; without blocks it stays at Origin.
    x = end;
    DrawnBlock b{i, &block, {}, {}};
    b.Points[0] = AddDiagramPoint(fig, rules.VerticalLine, start, 0);
    b.Points[1] = AddDiagramPoint(fig, rules.VerticalLine, start, block.QStart * frame.Across);
    b.Points[2] = AddDiagramPoint(fig, rules.VerticalLine, end, block.QEnd * frame.Across);
    b.Points[3] = AddDiagramPoint(fig, rules.VerticalLine, end, 0);
    for (int k = 0; k < 4; ++k) b.Corners[k] = fig.Point(b.Points[k]);
    // The first block has no predecessor and counts as changed. After an end value of 12.345, a
    // start of 12.350 differs by only 0.005 and is not written again.
    const bool changed = !previous || std::fabs(block.QStart - *previous) > kValueChange;
    DrawBlock(f, b, frame, rules, changed);
    // Runs after DrawBlock, so texts the marks add through AddMovable follow this block's values
    // in the settling order.
    if (rules.Marks) rules.Marks(b);
    if (block.Labelled) LabelParts(f, b, rules);
    previous = block.QEnd;
  }
  end_ = x;
  // Drops entries left over from a drawing with more texts. This must precede the two inserts, or
  // stale texts would settle too. With 2 early labels, 9 values and 3 late labels the list ends
  // with 14 entries, the values at 2 to 10.
  texts_.resize(values_);
  texts_.insert(texts_.begin(), first_.begin(), first_.end());
  texts_.insert(texts_.end(), last_.begin(), last_.end());
}

// To be called from the Marks function while Draw runs, since it takes the next value slot. Once
// labels have been joined on, a call would overwrite an entry of the finished list.
void LoadDiagram::AddMovable(long text, std::initializer_list<FigPoint> alternatives) {
  MovableText& m = NextValue();
  m.Text = text;
  m.Alternatives.assign(alternatives);
}

// The reference holds only until the next call, which may reallocate texts_. Part and Deducted are
// cleared because the entry may have been a label; Text and Alternatives are the caller's to set.
MovableText& LoadDiagram::NextValue() {
  if (values_ == texts_.size()) texts_.emplace_back();
  MovableText& m = texts_[values_++];
  m.Part.clear();
  m.Deducted = false;
  return m;
}

void LoadDiagram::DrawBlock(FigureState& f, const DrawnBlock& b, const LoadDiagramFrame& frame,
                            const LoadDiagramRules& rules, bool writesStart) {
  FigureBuffer& fig = f.Fig;
  const LoadBlock& block = *b.Block;
  const long* p = b.Points;
  fig.AddLine(p[0], p[1], kLoadLineStyle);
  fig.AddLine(p[1], p[2], kLoadLineStyle);
  fig.AddLine(p[2], p[3], kLoadLineStyle);
  if (rules.BaseLineStyle != 0) fig.AddLine(p[0], p[3], rules.BaseLineStyle);
  // End values of 10.00 and 10.05 get no diagonal. LabelParts takes its parts from PressureParts
  // whether or not this line is drawn.
  if (rules.Diagonal && std::fabs(block.QStart - block.QEnd) >= kDiagonalDifference) {
    if (*rules.Diagonal == BlockDiagonal::LoadStartToLineEnd) {
      fig.AddLine(p[1], p[3], kDiagonalLineStyle);
    } else {
      fig.AddLine(p[0], p[2], kDiagonalLineStyle);
    }
  }
  const auto written = [&](double q) {
    return rules.WritesZeroValues || std::fabs(q) > kPresenceTolerance;
  };
  const auto value = [&](double q, const std::string& text, bool atStart) {
    MovableText& m = NextValue();
    const BlockValue v{q, atStart, &b, TextWidthMm(f.TextStyles, kLoadTextStyle, text)};
    // The list may still hold places from an earlier drawing, so PlaceValue must replace its
    // contents, not append. It must not call AddMovable either, as m has to stay valid.
    const FigPoint at = rules.PlaceValue(v, m.Alternatives);
    m.Text = fig.AddText(text, kLoadTextStyle, rules.ValueAnchor, at.X, at.Y);
  };
  const auto arrow = [&](long point, double q, double from) {
    // The comparison is strict, so a limit of 0 still leaves a zero intensity without an arrow.
    // With a limit of 0.09, q = -3 gets one only when either sign is allowed.
    if (rules.ArrowsOfEitherSign ? std::fabs(q) > from : q > from) {
      fig.AddArrow(point, ArrowToTheLine(rules.VerticalLine, q, frame.Across), kLoadLineStyle);
    }
  };
  if (writesStart && written(block.QStart)) value(block.QStart, block.QStartText, true);
  arrow(p[0], block.QStart, rules.StartArrowFrom);
  if (written(block.QEnd)) value(block.QEnd, block.QEndText, false);
  arrow(p[3], block.QEnd, rules.EndArrowFrom);
}

void LoadDiagram::LabelParts(FigureState& f, const DrawnBlock& b, const LoadDiagramRules& rules) {
  const double th = TextHeightMm(f.TextStyles, kLoadTextStyle);
  const double clearance = LineClearanceMm(th);
  // A figure that draws no diagonal still needs a split to centre its labels by.
  const BlockDiagonal diagonal = rules.Diagonal.value_or(BlockDiagonal::LineStartToLoadEnd);
  for (const PressurePartKind kind : PressureParts(b.Block->QStart, b.Block->QEnd)) {
    // The count runs on across blocks: if the first has two parts, the next block's labels start
    // at 3.
    const std::string t = PartLabel(++labels_, rules.MaxLabels);
    std::vector<FigPoint> part = PartPolygon(kind, diagonal, b.Corners);
    const FigPoint c = PartCentroid(part);
    const double w = TextWidthMm(f.TextStyles, kLoadTextStyle, t);
    const bool first = rules.LabelsTooBigGoFirst && !Holds(part, c, w, th, clearance);
    (first ? first_ : last_)
        .push_back({f.Fig.AddText(t, kLoadTextStyle, kTextHorizontal, c.X - w / 2, c.Y - th / 2),
                    {},
                    std::move(part)});
  }
}

}  // namespace basResOutPrnZ
