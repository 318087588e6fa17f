// Shared by the structure-figure tests: a report run on a design of the test's own, a figure read
// back through its page file, and finders for the texts, points and dimensions of a drawing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/style_tables.h"
#include "tests/print/figure_test_support.h"

// A figure as the viewer gets it: the page file and its one figure file.
struct ReadBackFigure {
  basResOutPrnZ::PageFile Page;
  basResOutPrnZ::FigureFile Figure;
  const basResOutPrnZ::FigureBuffer& Drawing() const { return Figure.Drawing; }
};

// The wall of the worked examples: footing 0.5 under a stem 3.0 high; toe 1.0, front batter 0.6
// (t = 0.2), top 0.5, back 0.3 (H 3.5, B 1.8); front ground 1.5 above the base, so 1.0 of soil
// lies on the toe; no water.
inline CInpKeijyo FootingWall() {
  CInpKeijyo k;
  k.H1 = 0.5;
  k.H2 = 3;
  k.B1 = 1;
  k.B2 = 0.6;
  k.B3 = 0.5;
  k.B4 = 0.3;
  k.Hs = 1.5;
  return k;
}

class StructureFigureTest : public FigureFileTest {
 protected:
  void SetUp() override { run.SetDesign(&design); }

  // Reads back the page at path and its one figure; fails the test when either cannot be read.
  static ReadBackFigure ReadBack(const std::string& page) {
    ReadBackFigure r;
    basResOutPrnZ::ReadFailure failure;
    EXPECT_FALSE(page.empty()) << "the figure failed";
    if (page.empty()) return r;
    EXPECT_TRUE(basResOutPrnZ::ReadPageFile(page, r.Page, failure)) << failure.Reason;
    EXPECT_EQ(r.Page.Figures.size(), 1u);
    if (r.Page.Figures.size() != 1) return r;
    EXPECT_TRUE(basResOutPrnZ::ReadFigureFile(r.Page.Figures[0].File, r.Figure, failure))
        << failure.Reason;
    return r;
  }

  InputDesign design;
};

// The texts of a drawing, in order.
inline std::vector<std::string> TextsOf(const basResOutPrnZ::FigureBuffer& fig) {
  std::vector<std::string> texts;
  for (const basResOutPrnZ::FigText& t : fig.Texts()) texts.push_back(t.Text);
  return texts;
}

// The texts of one anchor (dimension texts of vertical chains are vertical), in order.
inline std::vector<std::string> TextsOf(const basResOutPrnZ::FigureBuffer& fig, long anchor) {
  std::vector<std::string> texts;
  for (const basResOutPrnZ::FigText& t : fig.Texts()) {
    if (t.Anchor == anchor) texts.push_back(t.Text);
  }
  return texts;
}

// The block labels: texts beginning with "(".
inline std::vector<std::string> LabelsOf(const basResOutPrnZ::FigureBuffer& fig) {
  std::vector<std::string> labels;
  for (const basResOutPrnZ::FigText& t : fig.Texts()) {
    if (!t.Text.empty() && t.Text[0] == '(') labels.push_back(t.Text);
  }
  return labels;
}

// The text with the given content; fails the test when there is none.
inline basResOutPrnZ::FigText TextNamed(const basResOutPrnZ::FigureBuffer& fig,
                                        const std::string& text) {
  for (const basResOutPrnZ::FigText& t : fig.Texts()) {
    if (t.Text == text) return t;
  }
  ADD_FAILURE() << "no text " << text;
  return {};
}

// A dimension as drawn: its text with the two ends of its dimension line (the points of the
// call's second and fifth point). Dimensions are the only texts that follow six new points.
struct DrawnDimension {
  std::string Text;
  basResOutPrnZ::FigPoint End1;
  basResOutPrnZ::FigPoint End2;
};

// Points are 6 decimals in the file: compare read-back coordinates to this.
inline constexpr double kFileMm = 5e-7;

// The dimensions of a drawing in the order drawn, each with its text. Every dimension of the
// structure figures draws both arrows (left/right or down/up) on the call's second and fifth
// point; its text is the next text that is not a block label. Load-symbol arrows all point down
// and never pair with an up arrow three points on.
inline std::vector<DrawnDimension> DimensionsOf(const basResOutPrnZ::FigureBuffer& fig) {
  using namespace basResOutPrnZ;
  std::vector<std::string> texts;
  for (const FigText& t : fig.Texts()) {
    if (t.Text.empty() || t.Text[0] != '(') texts.push_back(t.Text);
  }
  std::vector<DrawnDimension> dims;
  const std::vector<FigArrow>& a = fig.Arrows();
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    const bool horizontal = a[i].Direction == kArrowLeft && a[i + 1].Direction == kArrowRight;
    const bool vertical = a[i].Direction == kArrowDown && a[i + 1].Direction == kArrowUp;
    if ((horizontal || vertical) && a[i + 1].Point == a[i].Point + 3) {
      DrawnDimension d;
      d.End1 = fig.Point(a[i].Point);
      d.End2 = fig.Point(a[i + 1].Point);
      dims.push_back(d);
      ++i;
    }
  }
  EXPECT_EQ(dims.size(), texts.size()) << "every dimension text has its dimension";
  for (std::size_t i = 0; i < dims.size() && i < texts.size(); ++i) dims[i].Text = texts[i];
  return dims;
}

// The dimension texts in order.
inline std::vector<std::string> DimensionTextsOf(const basResOutPrnZ::FigureBuffer& fig) {
  std::vector<std::string> texts;
  for (const DrawnDimension& d : DimensionsOf(fig)) texts.push_back(d.Text);
  return texts;
}

// The dimension with the given text; fails the test when there is not exactly one.
inline DrawnDimension DimensionNamed(const basResOutPrnZ::FigureBuffer& fig,
                                     const std::string& text, int occurrence = 1) {
  int seen = 0;
  for (const DrawnDimension& d : DimensionsOf(fig)) {
    if (d.Text == text && ++seen == occurrence) return d;
  }
  ADD_FAILURE() << "no dimension " << text << " (occurrence " << occurrence << ")";
  return {};
}

// Expects the dimension `text` (its occurrence-th) with its line from `end1` to `end2`.
inline void ExpectDimension(const basResOutPrnZ::FigureBuffer& fig, const std::string& text,
                            basResOutPrnZ::FigPoint end1, basResOutPrnZ::FigPoint end2,
                            int occurrence = 1) {
  SCOPED_TRACE("dimension " + text + " #" + std::to_string(occurrence));
  const DrawnDimension d = DimensionNamed(fig, text, occurrence);
  EXPECT_NEAR(d.End1.X, end1.X, 1e-6);
  EXPECT_NEAR(d.End1.Y, end1.Y, 1e-6);
  EXPECT_NEAR(d.End2.X, end2.X, 1e-6);
  EXPECT_NEAR(d.End2.Y, end2.Y, 1e-6);
}

// Expects the block label `label` centred on the centroid (xg, yg): its reference point half a
// label width (three single-byte characters in text style 2) left of it and half a text height
// below it.
inline void ExpectLabelAt(const basResOutPrnZ::FigureBuffer& fig, const std::string& label,
                          double xg, double yg) {
  const basResOutPrnZ::FigText t = TextNamed(fig, label);
  EXPECT_NEAR(t.X + 1.5 * kSize200Mm / 2, xg, 1e-6) << label;
  EXPECT_NEAR(t.Y + kSize200Mm / 2, yg, 1e-6) << label;
}

// Expects the glyphs of block label `label` (its box less 0.25 mm all round) whole inside the
// convex polygon (in order around it, either way).
inline void ExpectLabelInside(const basResOutPrnZ::FigureBuffer& fig, const std::string& label,
                              const std::vector<basResOutPrnZ::FigPoint>& polygon) {
  const basResOutPrnZ::FigText t = TextNamed(fig, label);
  const double x0 = t.X + 0.25;
  const double y0 = t.Y + 0.25;
  const double x1 = t.X + 1.5 * kSize200Mm - 0.25;
  const double y1 = t.Y + kSize200Mm - 0.25;
  for (const basResOutPrnZ::FigPoint& c :
       std::vector<basResOutPrnZ::FigPoint>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const basResOutPrnZ::FigPoint& a = polygon[i];
      const basResOutPrnZ::FigPoint& b = polygon[(i + 1) % polygon.size()];
      const double cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
      const int s = cross > 0 ? 1 : -1;
      EXPECT_TRUE(sign == 0 || s == sign)
          << label << " corner (" << c.X << ", " << c.Y << ") outside its place";
      sign = s;
    }
  }
}

// Expects the label `label` (three single-byte characters, or one double-byte, in text style 2)
// beside its part, with a leader, a line to the part's centre (xc, yc) from a point a quarter of
// the label's height off its box (the clearance it keeps from every line).
inline void ExpectLeaderTo(const basResOutPrnZ::FigureBuffer& fig, const std::string& label,
                           double xc, double yc) {
  const basResOutPrnZ::FigText t = TextNamed(fig, label);
  const double w = TextWidthMm(ExampleTextStyles(), 2, label);
  const double c = kSize200Mm / 4 + 2 * kFileMm;  // two values rounded in the file
  bool found = false;
  for (const basResOutPrnZ::FigLine& l : fig.Lines()) {
    const basResOutPrnZ::FigPoint a = fig.Point(l.From);
    const basResOutPrnZ::FigPoint b = fig.Point(l.To);
    const bool onBox =
        a.X >= t.X - c && a.X <= t.X + w + c && a.Y >= t.Y - c && a.Y <= t.Y + kSize200Mm + c;
    found = found || (onBox && std::fabs(b.X - xc) < kFileMm && std::fabs(b.Y - yc) < kFileMm);
  }
  EXPECT_TRUE(found) << label << ": no leader to (" << xc << ", " << yc << ") from (" << t.X << ", "
                     << t.Y << "), last line to (" << fig.Point(fig.Lines().back().To).X << ", "
                     << fig.Point(fig.Lines().back().To).Y << ")";
}

// Expects the label `label` (text style 2) beside its part, tied to it by a leader that reads as
// its own: a line at least 1 mm long that starts a quarter of the label's height off its box,
// from one of its sides level with its glyphs (not from beyond a corner, where it would read as
// leaving the label's neighbourhood), and ends inside the polygon `part` at least 0.25 mm from its
// edges; no other line comes within that quarter height of its start (it would read as that
// line's tick or as the line carried on), and none runs along it closer than 0.5 mm for 0.3 mm
// or more.
inline void ExpectLabelledByLeader(const basResOutPrnZ::FigureBuffer& fig, const std::string& label,
                                   const std::vector<basResOutPrnZ::FigPoint>& part) {
  using basResOutPrnZ::FigPoint;
  SCOPED_TRACE("label " + label);
  const basResOutPrnZ::FigText t = TextNamed(fig, label);
  const double w = TextWidthMm(ExampleTextStyles(), 2, label);
  const double h = kSize200Mm;
  const double c = h / 4;
  // Two values rounded in the file, and the hair floating point may put the start off the
  // clearance it was set at.
  const double rounding = 2 * kFileMm + 1e-5;
  const auto distance = [](const FigPoint& p, const FigPoint& a, const FigPoint& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double l2 = dx * dx + dy * dy;
    const double k = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.X - a.X - k * dx, p.Y - a.Y - k * dy);
  };
  const auto inside = [&](const FigPoint& p) {
    bool in = false;
    for (std::size_t i = 0, j = part.size() - 1; i < part.size(); j = i++) {
      const FigPoint& a = part[i];
      const FigPoint& b = part[j];
      if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
        in = !in;
      }
    }
    double edge = 1e9;
    for (std::size_t i = 0, j = part.size() - 1; i < part.size(); j = i++) {
      edge = std::min(edge, distance(p, part[j], part[i]));
    }
    return in && edge >= 0.25;
  };
  // Its start a clearance below, above, left or right of the box, level with the glyphs.
  const auto fromASide = [&](const FigPoint& a) {
    const bool levelX = a.X >= t.X - rounding && a.X <= t.X + w + rounding;
    const bool levelY = a.Y >= t.Y - rounding && a.Y <= t.Y + h + rounding;
    const bool underOrOver =
        std::fabs(a.Y - (t.Y - c)) < rounding || std::fabs(a.Y - (t.Y + h + c)) < rounding;
    const bool leftOrRight =
        std::fabs(a.X - (t.X - c)) < rounding || std::fabs(a.X - (t.X + w + c)) < rounding;
    return (underOrOver && levelX) || (leftOrRight && levelY);
  };
  const std::vector<basResOutPrnZ::FigLine>& lines = fig.Lines();
  std::size_t leader = lines.size();
  for (std::size_t i = 0; i < lines.size() && leader == lines.size(); ++i) {
    const FigPoint a = fig.Point(lines[i].From);
    const FigPoint b = fig.Point(lines[i].To);
    if (fromASide(a) && inside(b) && std::hypot(b.X - a.X, b.Y - a.Y) >= 1) leader = i;
  }
  ASSERT_LT(leader, lines.size()) << "no leader from a side of " << label << " at (" << t.X << ", "
                                  << t.Y << ") into its part";
  const FigPoint a = fig.Point(lines[leader].From);
  const FigPoint b = fig.Point(lines[leader].To);
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == leader) continue;
    const FigPoint p = fig.Point(lines[i].From);
    const FigPoint q = fig.Point(lines[i].To);
    EXPECT_GE(distance(a, p, q), c - rounding)
        << "the line from (" << p.X << ", " << p.Y << ") to (" << q.X << ", " << q.Y
        << ") at the start (" << a.X << ", " << a.Y << ") of the leader of " << label;
    // The other line's ends across the leader and along it; where their spans overlap by 0.3
    // mm or more, the other line within 0.5 mm of it at both ends of the overlap runs along it.
    const auto off = [&](const FigPoint& r) {
      return ((b.X - a.X) * (r.Y - a.Y) - (b.Y - a.Y) * (r.X - a.X)) / length;
    };
    const auto along = [&](const FigPoint& r) {
      return ((b.X - a.X) * (r.X - a.X) + (b.Y - a.Y) * (r.Y - a.Y)) / length;
    };
    const double from = std::max(0.0, std::min(along(p), along(q)));
    const double to = std::min(length, std::max(along(p), along(q)));
    if (to - from < 0.3 || along(p) == along(q)) continue;
    const auto offAt = [&](double s) {
      return off(p) + (off(q) - off(p)) * (s - along(p)) / (along(q) - along(p));
    };
    EXPECT_FALSE(std::fabs(offAt(from)) < 0.5 && std::fabs(offAt(to)) < 0.5)
        << "the line from (" << p.X << ", " << p.Y << ") to (" << q.X << ", " << q.Y
        << ") runs along the leader of " << label;
  }
}

// Expects figure point n at (x, y).
inline void ExpectPoint(const basResOutPrnZ::FigureBuffer& fig, long n, double x, double y) {
  ASSERT_LE(n, fig.PointCount());
  EXPECT_NEAR(fig.Point(n).X, x, 1e-6) << "point " << n;
  EXPECT_NEAR(fig.Point(n).Y, y, 1e-6) << "point " << n;
}
