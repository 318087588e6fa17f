// The leader of a label its part cannot hold, on a small drawing built by hand as the block figure
// draws the soil on a toe: a wedge a few millimetres wide against the front face, under the feet
// of the extension lines of the soil's dimensions. Its leader leaves the label from a side, ends
// inside the wedge and starts clear of every line, so that it reads neither as an extension line
// carried on nor as a tick on the ground; and a label its part holds stays where it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_rule.h"
#include "print/dimension_lines.h"
#include "print/figure_state.h"
#include "print/figures/structure_figure.h"
#include "print/figures/text_placement.h"
#include "structure_figure_support.h"

using namespace basResOutPrnZ;

namespace {

// Label `text` centred on `centre`, named for the part `part` (its polygon in order around it).
MovableText Label(FigureState& f, const std::string& text, const FigPoint& centre,
                  std::vector<FigPoint> part) {
  const double w = TextWidthMm(f.TextStyles, kLabelTextStyle, text);
  const double h = TextHeightMm(f.TextStyles, kLabelTextStyle);
  const long n =
      f.Fig.AddText(text, kLabelTextStyle, kTextHorizontal, centre.X - w / 2, centre.Y - h / 2);
  return {n, {}, std::move(part), false};
}

}  // namespace

TEST(LabelLeaders, AWedgeUnderTheFeetOfExtensionLinesIsLedIntoFromASideOfItsLabel) {
  // A toe slab's top at y 7 from x 0 to 14, the front face of the stem (1) rising from (14, 7) on
  // a 1:0.4 batter to (20, 22), the stem's back a vertical at x 30; the ground at y 12.6 from x −1
  // to the face (16.24): 400 mm of soil at 14 mm per metre. The
  // soil over the toe (b) is 14 × 5.6 mm; the wedge (a) against the face is 2.24 mm wide at the
  // ground, where the label "(a)" is 5.29 mm wide. The ground's widths "1000" and "160" stand on
  // a row at y 22.6, their extension lines rising from 1 mm above the ground at x 0, 14 and 16.24.
  FigureState f;
  f.TextStyles = ExampleTextStyles();
  f.Dim = kStructureFigureDimensions;
  const long toeTop = f.Fig.AddPoint(0, 7);
  const long foot = f.Fig.AddPoint(14, 7);
  const long faceTop = f.Fig.AddPoint(20, 22);
  const long backTop = f.Fig.AddPoint(30, 22);
  const long backFoot = f.Fig.AddPoint(30, 7);
  const long groundLeft = f.Fig.AddPoint(-1, 12.6);
  const long groundToe = f.Fig.AddPoint(0, 12.6);
  const long groundFoot = f.Fig.AddPoint(14, 12.6);
  const long groundFace = f.Fig.AddPoint(16.24, 12.6);
  f.Fig.AddLine(toeTop, foot, kOutlineLineStyle);
  f.Fig.AddLine(foot, faceTop, kOutlineLineStyle);
  f.Fig.AddLine(faceTop, backTop, kOutlineLineStyle);
  f.Fig.AddLine(backTop, backFoot, kOutlineLineStyle);
  f.Fig.AddLine(backFoot, foot, kDivisionLineStyle);
  f.Fig.AddLine(groundLeft, groundFace, kOutlineLineStyle);
  f.Fig.AddLine(groundFoot, foot, kDivisionLineStyle);
  AddDimensionAbove(f, groundToe, groundFoot, 22.6, 1, "1000", "11111U");
  AddDimensionAbove(f, groundFoot, groundFace, 22.6, 1, "160", "11111U");
  const std::vector<FigPoint> stem = {{14, 7}, {20, 22}, {30, 22}, {30, 7}};
  const std::vector<FigPoint> soil = {{0, 7}, {0, 12.6}, {14, 12.6}, {14, 7}};
  const std::vector<FigPoint> wedge = {{14, 7}, {14, 12.6}, {16.24, 12.6}};
  // The wedge's centroid: ((14 + 14 + 16.24) / 3, (7 + 12.6 + 12.6) / 3).
  const std::vector<MovableText> labels = {Label(f, "(1)", {24, 14.5}, stem),
                                           Label(f, "(b)", {7, 9.8}, soil),
                                           Label(f, "(a)", {44.24 / 3, 32.2 / 3}, wedge)};
  std::vector<FigText> fitting;
  for (std::size_t i = 0; i < 2; ++i) {
    fitting.push_back(f.Fig.Texts()[static_cast<std::size_t>(labels[i].Text - 1)]);
  }
  SettleTexts(f, labels, kThinLineStyle);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(f.Fig.Texts()[static_cast<std::size_t>(labels[i].Text - 1)], fitting[i])
        << fitting[i].Text << " fits its part where it stands";
  }
  ExpectLabelledByLeader(f.Fig, "(a)", wedge);
  // No text over another, none struck by a line.
  for (const FigText& t : f.Fig.Texts()) {
    TextBox b = BoxOf(t, f.TextStyles);
    const double c = TextHeightMm(f.TextStyles, t.Style) / 4 - 1e-6;
    b = {b.X0 - c, b.Y0 - c, b.X1 + c, b.Y1 + c};
    for (const FigLine& l : f.Fig.Lines()) {
      EXPECT_FALSE(b.CrossedBy(f.Fig.Point(l.From), f.Fig.Point(l.To))) << t.Text;
    }
  }
}
