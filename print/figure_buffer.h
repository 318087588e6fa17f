// The drawing a figure is being built in: points, line segments, circles, arcs, arrows, texts and
// rectangles, in millimetres on paper with x to the right and y upward. Elements are numbered from
// 1 in the order they are added; segments, circles and arrows refer to points by number, which is
// also the row number of the point in the figure file. Every list has a fixed bound: adding past
// it, or referring to a point that does not exist, fails with error 9 and leaves the buffer as it
// was. The figures of the report add no circles, arcs or rectangles; they belong to the figure
// file format, and the file reader fills them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace basResOutPrnZ {

inline constexpr long kMaxFigPoints = 600;
inline constexpr long kMaxFigLines = 600;
inline constexpr long kMaxFigCircles = 100;
inline constexpr long kMaxFigArcs = 100;
inline constexpr long kMaxFigArrows = 500;
inline constexpr long kMaxFigTexts = 500;
inline constexpr long kMaxFigRects = 2;

// ArrowDirection: the way an arrow points; its tip lies on its point.
inline constexpr long kArrowUp = 1;     // +y
inline constexpr long kArrowRight = 3;  // +x
inline constexpr long kArrowDown = 5;   // -y
inline constexpr long kArrowLeft = 7;   // -x
// An arrowhead as the viewer draws it, mm: this long from its tip along the arrow and this far to
// either side of it (a figure keeps its texts clear of it).
inline constexpr double kArrowHeadLengthMm = 1.8;
inline constexpr double kArrowHeadHalfWidthMm = 0.45;

// TextAnchor: how a text extends from its reference point (width and height from its text style).
inline constexpr long kTextVertical = 1;    // height in -x, width in +y (reads bottom to top)
inline constexpr long kTextHorizontal = 3;  // width in +x, height in +y

struct FigPoint {
  double X = 0;  // mm
  double Y = 0;  // mm
  bool operator==(const FigPoint&) const = default;
};

struct FigLine {
  long From = 0;   // point number
  long To = 0;     // point number
  long Style = 0;  // line style (row of the line-style table)
  bool operator==(const FigLine&) const = default;
};

struct FigCircle {
  long Centre = 0;    // point number
  double Radius = 0;  // mm
  long Style = 0;     // line style
  bool operator==(const FigCircle&) const = default;
};

struct FigArc {
  double Values[5] = {};  // kept and written as given; the figures never draw arcs
  long Style = 0;         // line style
  bool operator==(const FigArc&) const = default;
};

struct FigArrow {
  long Point = 0;      // point number of the tip
  long Direction = 0;  // kArrowUp, kArrowRight, kArrowDown, kArrowLeft
  long Style = 0;      // line style
  bool operator==(const FigArrow&) const = default;
};

struct FigText {
  std::string Text;  // UTF-8, one line
  long Style = 0;    // text style (row of the text-style table)
  long Anchor = 0;   // kTextHorizontal or kTextVertical
  double X = 0;      // reference point, mm
  double Y = 0;
  bool operator==(const FigText&) const = default;
};

struct FigRect {
  long Values[4] = {};  // kept and written as given; the figures never draw rectangles
  bool operator==(const FigRect&) const = default;
};

class FigureBuffer {
 public:
  // Each Add appends one element and returns its number. Error 9 past the list's bound or for a
  // point number that names no point; error 6 / 5 for a coordinate or size that is not finite;
  // error 5 for a text holding a line break (a figure file keeps each text on one line) or an
  // anchor other than kTextHorizontal and kTextVertical.
  long AddPoint(double x, double y);
  long AddLine(long from, long to, long style);
  long AddCircle(long centre, double radius, long style);
  long AddArc(const double (&values)[5], long style);
  long AddArrow(long point, long direction, long style);
  long AddText(std::string_view text, long style, long anchor, double x, double y);
  long AddRect(const long (&values)[4]);

  // Moves text n (1 … the text count) to the reference point (x, y): a drawing settles its texts
  // clear of one another once it is whole. Error 9 for any other n, 6 for a point not finite.
  void MoveText(long n, double x, double y);
  // Moves point n (1 … PointCount) to (x, y), and with it every element drawn on it: a drawing
  // shortens a line of its own where a text stands across it. Error 9 for any other n, 6 for a
  // point not finite.
  void MovePoint(long n, double x, double y);

  // Point n (1 … PointCount); error 9 for any other n.
  const FigPoint& Point(long n) const;
  long PointCount() const { return static_cast<long>(points_.size()); }

  // Element i is element i + 1 of the figure.
  const std::vector<FigPoint>& Points() const { return points_; }
  const std::vector<FigLine>& Lines() const { return lines_; }
  const std::vector<FigCircle>& Circles() const { return circles_; }
  const std::vector<FigArc>& Arcs() const { return arcs_; }
  const std::vector<FigArrow>& Arrows() const { return arrows_; }
  const std::vector<FigText>& Texts() const { return texts_; }
  const std::vector<FigRect>& Rects() const { return rects_; }

  // Empties every list, for the next drawing of a page; their room is kept for it.
  void Clear() {
    points_.clear();
    lines_.clear();
    circles_.clear();
    arcs_.clear();
    arrows_.clear();
    texts_.clear();
    rects_.clear();
  }

  bool operator==(const FigureBuffer&) const = default;

 private:
  std::vector<FigPoint> points_;
  std::vector<FigLine> lines_;
  std::vector<FigCircle> circles_;
  std::vector<FigArc> arcs_;
  std::vector<FigArrow> arrows_;
  std::vector<FigText> texts_;
  std::vector<FigRect> rects_;
};

}  // namespace basResOutPrnZ
