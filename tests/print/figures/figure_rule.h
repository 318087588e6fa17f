// The rule every figure keeps, as the viewer gets it: a page and its drawings read back through
// the page and figure files, every element of a drawing inside its page, no text over another
// text, and every line a quarter of a text's height clear of it. Shared by the figure tests and the
// whole-report tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "print/figure_file.h"
#include "print/figures/text_placement.h"
#include "print/page_file.h"
#include "print/style_tables.h"
#include "tests/print/figure_test_support.h"

// A page and every drawing on it, as the viewer reads them.
struct ReadBackPage {
  basResOutPrnZ::PageFile Page;
  std::vector<basResOutPrnZ::FigureFile> Figures;
};

// Reads back the page at path and all its drawings; fails the test when any cannot be read.
inline ReadBackPage ReadPage(const std::string& page) {
  ReadBackPage r;
  basResOutPrnZ::ReadFailure failure;
  EXPECT_FALSE(page.empty()) << "the figure failed";
  if (page.empty()) return r;
  EXPECT_TRUE(basResOutPrnZ::ReadPageFile(page, r.Page, failure)) << failure.Reason;
  for (const basResOutPrnZ::SubFigure& s : r.Page.Figures) {
    r.Figures.emplace_back();
    EXPECT_TRUE(basResOutPrnZ::ReadFigureFile(s.File, r.Figures.back(), failure)) << failure.Reason;
  }
  return r;
}

// The one drawing of the page at path (empty when there is not exactly one).
inline basResOutPrnZ::FigureBuffer OneDrawing(const std::string& page) {
  const ReadBackPage r = ReadPage(page);
  EXPECT_EQ(r.Figures.size(), 1u);
  return r.Figures.size() == 1 ? r.Figures[0].Drawing : basResOutPrnZ::FigureBuffer();
}

// Fails the test for every element of every drawing of the page at path that lies outside the
// page: each point, and each text with its far corner, at its page position. The origins come
// from extents stored to 2 decimals, so an element may lie that much past an edge it touches.
inline void ExpectInsidePage(const std::string& page, const std::string& what) {
  using namespace basResOutPrnZ;
  const ReadBackPage r = ReadPage(page);
  ASSERT_FALSE(r.Figures.empty()) << what;
  const TextStyleTable styles = ExampleTextStyles();
  const double w = r.Page.Width;
  const double h = r.Page.Height;
  constexpr double kStored = 0.01;
  for (std::size_t i = 0; i < r.Figures.size(); ++i) {
    const double X = r.Page.Figures[i].X;
    const double Y = r.Page.Figures[i].Y;
    const FigureBuffer& fig = r.Figures[i].Drawing;
    const auto inside = [&](double x, double y, const std::string& element) {
      EXPECT_TRUE(X + x >= -kStored && X + x <= w + kStored && Y + y >= -kStored &&
                  Y + y <= h + kStored)
          << what << ": " << element << " of drawing " << i + 1 << " at page (" << X + x << ", "
          << Y + y << ") outside " << w << " × " << h;
    };
    for (long n = 1; n <= fig.PointCount(); ++n) {
      inside(fig.Point(n).X, fig.Point(n).Y, "point " + std::to_string(n));
    }
    for (const FigText& t : fig.Texts()) {
      const double tw = TextWidthMm(styles, t.Style, t.Text);
      const double th = TextHeightMm(styles, t.Style);
      inside(t.X, t.Y, "text " + t.Text);
      if (t.Anchor == kTextVertical) {
        inside(t.X - th, t.Y + tw, "far corner of text " + t.Text);
      } else {
        inside(t.X + tw, t.Y + th, "far corner of text " + t.Text);
      }
    }
  }
}

// Fails the test for every line of a drawing of the page at path that comes within a quarter of a
// text's height of its box: closer, a line reads as touching the text, or as striking through it.
// A line may reach into that clearance by the file's rounding (a millionth of a mm). A text's own
// leader starts that far from it, and its own dimension line stands a millimetre off.
inline void ExpectTextsClearOfLines(const std::string& page, const std::string& what) {
  using namespace basResOutPrnZ;
  constexpr double kRounding = 1e-4;
  const ReadBackPage r = ReadPage(page);
  const TextStyleTable styles = ExampleTextStyles();
  for (std::size_t i = 0; i < r.Figures.size(); ++i) {
    const FigureBuffer& fig = r.Figures[i].Drawing;
    for (const FigText& t : fig.Texts()) {
      if (t.Text.empty()) continue;
      const double c = TextHeightMm(styles, t.Style) / 4 - kRounding;
      TextBox b = BoxOf(t, styles);
      b = {b.X0 - c, b.Y0 - c, b.X1 + c, b.Y1 + c};
      for (const FigLine& l : fig.Lines()) {
        EXPECT_FALSE(b.CrossedBy(fig.Point(l.From), fig.Point(l.To)))
            << what << ", drawing " << i + 1 << ": the line from (" << fig.Point(l.From).X << ", "
            << fig.Point(l.From).Y << ") to (" << fig.Point(l.To).X << ", " << fig.Point(l.To).Y
            << ") comes within a quarter of its height of \"" << t.Text << "\" at (" << t.X << ", "
            << t.Y << ")";
      }
    }
  }
}

// Fails the test for every two texts of one drawing of the page at path whose boxes overlap by
// more than 0.1 mm both ways: one would be printed over the other.
inline void ExpectNoTextOverlaps(const std::string& page, const std::string& what) {
  using namespace basResOutPrnZ;
  const ReadBackPage r = ReadPage(page);
  const TextStyleTable styles = ExampleTextStyles();
  struct Box {
    std::string Text;
    double X0, Y0, X1, Y1;
  };
  for (std::size_t i = 0; i < r.Figures.size(); ++i) {
    std::vector<Box> boxes;
    for (const FigText& t : r.Figures[i].Drawing.Texts()) {
      if (t.Text.empty()) continue;
      const double tw = TextWidthMm(styles, t.Style, t.Text);
      const double th = TextHeightMm(styles, t.Style);
      boxes.push_back(t.Anchor == kTextVertical ? Box{t.Text, t.X - th, t.Y, t.X, t.Y + tw}
                                                : Box{t.Text, t.X, t.Y, t.X + tw, t.Y + th});
    }
    constexpr double kTouch = 0.1;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const Box& p = boxes[a];
        const Box& q = boxes[b];
        const bool overlap = std::min(p.X1, q.X1) - std::max(p.X0, q.X0) > kTouch &&
                             std::min(p.Y1, q.Y1) - std::max(p.Y0, q.Y0) > kTouch;
        EXPECT_FALSE(overlap) << what << ", drawing " << i + 1 << ": \"" << p.Text << "\" and \""
                              << q.Text << "\" overlap at (" << p.X0 << ", " << p.Y0 << ") and ("
                              << q.X0 << ", " << q.Y0 << ")";
      }
    }
  }
}
