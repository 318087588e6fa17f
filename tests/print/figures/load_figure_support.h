// Shared by the pressure and load figure tests: a report run on a design and results of the
// test's own, the drawings of a page read back through the page and figure files, the texts and
// labels of a drawing, and the check that a page holds every element of its drawings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "print/figure_file.h"
#include "print/figures/text_placement.h"
#include "print/page_file.h"
#include "print/style_tables.h"
#include "structure_figure_support.h"

// 200 twips in mm (text style 2): a double-byte character's width and every text's height.
inline constexpr double kZ = kSize200Mm;
// Width of a text of n single-byte characters in text style 2.
inline double NarrowWidth(int n) { return n * kZ / 2; }

// Whether a figure text is a dimension's: a length in m with three decimals, whole millimetres,
// or a total ("H = 4600", "B = 2100").
inline bool IsDimensionText(const std::string& t) {
  static const std::regex kDimension(R"(\d+\.\d{3}|\d+|[HB] = \d+)");
  return std::regex_match(t, kDimension);
}

// Whether a figure text is a label: a circled number ("①") or a block's "(1)", "(a)".
inline bool IsLabelText(const std::string& t) {
  static const std::regex kBlockLabel(R"(\([0-9a-z]+\))");
  // "①" … "⑳" are U+2460 … U+2473: E2 91 A0 … E2 91 B3 in UTF-8.
  const bool circled = t.size() == 3 && t[0] == '\xE2' && t[1] == '\x91' &&
                       static_cast<unsigned char>(t[2]) >= 0xA0 &&
                       static_cast<unsigned char>(t[2]) <= 0xB3;
  return circled || std::regex_match(t, kBlockLabel);
}

// A page and every drawing on it, as the viewer reads them.
struct ReadBackPage {
  basResOutPrnZ::PageFile Page;
  std::vector<basResOutPrnZ::FigureFile> Figures;
};

class LoadFigureTest : public FigureFileTest {
 protected:
  void SetUp() override {
    run.Design = &design;
    run.Results = &results;
  }

  // Reads back the page at path and all its drawings; fails the test when any cannot be read.
  static ReadBackPage ReadPage(const std::string& page) {
    ReadBackPage r;
    basResOutPrnZ::ReadFailure failure;
    EXPECT_FALSE(page.empty()) << "the figure failed";
    if (page.empty()) return r;
    EXPECT_TRUE(basResOutPrnZ::ReadPageFile(page, r.Page, failure)) << failure.Reason;
    for (const basResOutPrnZ::SubFigure& s : r.Page.Figures) {
      r.Figures.emplace_back();
      EXPECT_TRUE(basResOutPrnZ::ReadFigureFile(s.File, r.Figures.back(), failure))
          << failure.Reason;
    }
    return r;
  }

  // The one drawing of the page at path (empty when there is not exactly one).
  static basResOutPrnZ::FigureBuffer OneDrawing(const std::string& page) {
    const ReadBackPage r = ReadPage(page);
    EXPECT_EQ(r.Figures.size(), 1u);
    return r.Figures.size() == 1 ? r.Figures[0].Drawing : basResOutPrnZ::FigureBuffer();
  }

  // Fails the test for every element of every drawing of the page at path that lies outside the
  // page: each point, and each text with its far corner, at its page position. The origins come
  // from extents stored to 2 decimals, so an element may lie that much past an edge it touches.
  static void ExpectInsidePage(const std::string& page, const std::string& what) {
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

  // Fails the test for every line of a drawing of the page at path that strikes through a text:
  // one that crosses the text's box less 0.25 mm all round, where the glyphs of a value, a name or
  // a dimension are; a label's glyph (a circled number, a letter in parentheses) fills its box.
  // A line may graze a box by the file's rounding (a millionth of a mm). A text's own leader
  // starts on its box's edge and its own dimension line stands clear of it: neither strikes
  // through it.
  static void ExpectNoLineThroughText(const std::string& page, const std::string& what) {
    using namespace basResOutPrnZ;
    const ReadBackPage r = ReadPage(page);
    const TextStyleTable styles = ExampleTextStyles();
    for (std::size_t i = 0; i < r.Figures.size(); ++i) {
      const FigureBuffer& fig = r.Figures[i].Drawing;
      for (const FigText& t : fig.Texts()) {
        if (t.Text.empty()) continue;
        const double inset = (IsLabelText(t.Text) ? 0 : 0.25) + 1e-4;
        TextBox b = BoxOf(t, styles);
        b = {b.X0 + inset, b.Y0 + inset, b.X1 - inset, b.Y1 - inset};
        for (const FigLine& l : fig.Lines()) {
          EXPECT_FALSE(b.CrossedBy(fig.Point(l.From), fig.Point(l.To)))
              << what << ", drawing " << i + 1 << ": the line from (" << fig.Point(l.From).X << ", "
              << fig.Point(l.From).Y << ") to (" << fig.Point(l.To).X << ", " << fig.Point(l.To).Y
              << ") strikes through \"" << t.Text << "\"";
        }
      }
    }
  }

  // Fails the test for every two texts of one drawing of the page at path whose boxes overlap by
  // more than 0.1 mm both ways: one would be printed over the other.
  static void ExpectNoTextOverlaps(const std::string& page, const std::string& what) {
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

  InputDesign design;
  CalculationResults results;
};

// A piece of a distribution: upper coordinate, length, intensities at the upper and lower end.
struct Piece {
  double EU, H, PU, PL;
};

// The resultant of the pieces between WU and WL, calculated.
inline std::shared_ptr<clsPressure> PressureOf(std::initializer_list<Piece> pieces, double WU,
                                               double WL) {
  auto pr = std::make_shared<clsPressure>();
  for (const Piece& p : pieces) pr->Qdi.Add(clsPressureLoad::Make(p.EU, p.H, p.PU, p.PL));
  pr->WU = WU;
  pr->WL = WL;
  pr->Calc();
  EXPECT_EQ(pr->Error, 0);
  return pr;
}

// The circled labels of a drawing (texts "①" … "⑳" and the empty ones past them), in order,
// with their reference points.
inline std::vector<basResOutPrnZ::FigText> CircledLabelsOf(const basResOutPrnZ::FigureBuffer& fig) {
  static const std::string kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                         "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
  std::vector<basResOutPrnZ::FigText> labels;
  for (const basResOutPrnZ::FigText& t : fig.Texts()) {
    bool circled = t.Text.empty() && t.Anchor == basResOutPrnZ::kTextHorizontal;
    for (const std::string& c : kCircled) circled = circled || t.Text == c;
    if (circled) labels.push_back(t);
  }
  return labels;
}
