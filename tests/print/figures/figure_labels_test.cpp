// The circled labels of the pressure and load figures are the rows of the report's table: one per
// part of the resultant's decomposition, in its order, each standing at the part it heads; and the
// row and label limits of each figure, where a figure leaves labels past ⑳ empty or fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pressure_figure_support.h"
#include "print/heading_numbering.h"

using namespace basResOutPrnZ;

namespace {

// The label's coordinate along the distribution's axis (m): its elevation on the wall, or its
// distance from the toe along the base; read back from the drawing's own scale.
double AxisPosition(const FigureBuffer& fig, const FigText& label, bool pressure, double WU) {
  const double cx = label.X + TextWidthMm(ExampleTextStyles(), 2, label.Text) / 2;
  const double cy = label.Y + kZ / 2;
  if (pressure) {
    const double D = fig.Point(1).Y / WU;  // the wall line starts at the top elevation WU
    return cy / D;
  }
  // Along the base the drawing spans x 5 … width − 5 (point 2) for the length WU.
  const double Ls = (fig.Point(2).X - 5) / WU;
  return (cx - 5) / Ls;
}

}  // namespace

TEST_F(FigureKindTest, LabelsAreTheTablesRowsInNumberOrderAndPlace) {
  // A trapezoid, a triangle, a uniform block and a near-uniform one (ends 0.005 apart), top down
  // from 4 m. The table lists 2 + 1 + 1 + 2 parts: the near-uniform block is two triangles to the
  // resultant, which a rule of its own (ends within 0.01: one label) would count as one.
  const std::vector<Piece> pieces = {
      {4, 1, 10, 20}, {3, 1, 0, 20}, {2, 1, 15, 15}, {1, 1, 15, 15.005}};
  const clsPressure table = ResultantOf(pieces, 4, 0);
  ASSERT_EQ(table.Detail.Count(), 6);
  for (const FigureKind& kind : Kinds()) {
    const std::string page = kind.Draw(pieces, 4, 0);
    const FigureBuffer fig = OneDrawing(page);
    const std::vector<FigText> labels = CircledLabelsOf(fig);
    ASSERT_EQ(labels.size(), 6u) << kind.Name;
    for (long k = 1; k <= 6; ++k) {
      const auto row = table.Detail.Item(k);
      const FigText& label = labels[k - 1];
      EXPECT_EQ(label.Text, basResOutPrn::CircledLabel(k)) << kind.Name;
      // The part's centroid lies where its force acts: at Yi above WL (toe: Yi from the stem face
      // toward the tip, drawn from the tip at the left). Yi is stored to 3 decimals. A label whose
      // part's edge comes within its clearance there stands a little off it, inside the part (at
      // this drawing's scales, less than 0.05 m).
      const double along = AxisPosition(fig, label, kind.Pressure, 4);
      const double want =
          kind.Pressure || std::string(kind.Name) != "toe-slab load" ? row->Yi : 4 - row->Yi;
      EXPECT_NEAR(along, want, 0.05) << kind.Name << ", label " << k;
    }
    ExpectInsidePage(page, kind.Name);
  }
}

TEST_F(FigureKindTest, EachFigureKeepsItsOwnRowAndLabelLimits) {
  // n_t trapezoids (two labels each) then n_u uniform blocks (one each), 0.1 m thick, top down.
  const auto pieces = [](int trapezoids, int uniforms) {
    std::vector<Piece> p;
    double e = 0.1 * (trapezoids + uniforms);
    for (int i = 0; i < trapezoids; ++i, e -= 0.1) p.push_back({e, 0.1, 10, 20});
    for (int i = 0; i < uniforms; ++i, e -= 0.1) p.push_back({e, 0.1, 20, 20});
    return p;
  };
  const struct {
    const char* figure;
    int trapezoids, uniforms;
    bool drawn;
    int emptyLabels;
    const char* catches;
  } cases[] = {
      {"earth pressure, trial wedge", 0, 30, true, 10, "30 layers; labels past ⑳ stay empty"},
      {"earth pressure, trial wedge", 0, 31, false, 0, "a 31st layer"},
      {"earth pressure, trial wedge", 25, 0, true, 30, "50 labels"},
      {"earth pressure, trial wedge", 25, 1, false, 0, "a 51st label"},
      {"earth pressure, user distribution", 10, 1, true, 1, "a 21st label is empty here"},
      {"residual water pressure", 0, 20, true, 0, "20 segments"},
      {"residual water pressure", 0, 21, false, 0, "a 21st segment"},
      {"residual water pressure", 10, 0, true, 0, "20 labels"},
      {"residual water pressure", 10, 1, false, 0, "a 21st label fails here"},
      {"passive pressure", 0, 20, true, 0, "20 layers"},
      {"passive pressure", 0, 21, false, 0, "a 21st layer"},
      {"passive pressure", 10, 1, false, 0, "a 21st label"},
      {"uplift", 0, 20, true, 0, "20 segments"},
      {"uplift", 0, 21, false, 0, "a 21st segment"},
      {"uplift", 10, 0, true, 0, "20 labels"},
      {"uplift", 10, 1, false, 0, "a 21st label"},
      {"toe-slab load", 0, 20, true, 0, "20 segments"},
      {"toe-slab load", 0, 21, false, 0, "a 21st segment"},
      {"toe-slab load", 10, 1, false, 0, "a 21st label"},
  };
  std::vector<FigureKind> kinds = Kinds();
  for (const auto& c : cases) {
    const FigureKind* kind = nullptr;
    for (const FigureKind& k : kinds) {
      if (std::string(k.Name) == c.figure) kind = &k;
    }
    ASSERT_NE(kind, nullptr) << c.figure;
    const std::vector<Piece> p = pieces(c.trapezoids, c.uniforms);
    run.TakeFigureFailures();
    const std::string page = kind->Draw(p, p.front().EU, 0);
    EXPECT_EQ(!page.empty(), c.drawn) << c.figure << ": " << c.catches;
    EXPECT_EQ(run.FigureFailures().size(), c.drawn ? 0u : 1u)
        << c.figure << ": " << c.catches
        << (run.FigureFailures().empty() ? 0 : run.FigureFailures()[0].Error);
    if (!c.drawn || page.empty()) continue;
    const std::vector<FigText> labels = CircledLabelsOf(OneDrawing(page));
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(2 * c.trapezoids + c.uniforms))
        << c.figure << ": " << c.catches;
    int empty = 0;
    for (const FigText& l : labels) empty += l.Text.empty();
    EXPECT_EQ(empty, c.emptyLabels) << c.figure << ": " << c.catches;
    ExpectInsidePage(page, std::string(c.figure) + ", " + c.catches);
  }
}

TEST_F(FigureKindTest, AFirstIntensityOfMinusOneIsWritten) {
  // −1 kN/m² is an intensity like any other: a first block from −1.00 to −3.00 shows both its
  // values. A figure that took −1 for "no block before" would leave the first one out.
  for (const FigureKind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    const std::string page = kind.Draw({{2, 2, -1, -3}}, 2, 0);
    const FigureBuffer fig = OneDrawing(page);
    int first = 0;
    int second = 0;
    for (const FigText& t : fig.Texts()) {
      first += t.Text == "-1.00";
      second += t.Text == "-3.00";
    }
    EXPECT_EQ(first, 1) << kind.Name;
    EXPECT_EQ(second, 1) << kind.Name;
  }
}

TEST_F(FigureKindTest, EachDrawingIsTitledForWhatItShows) {
  const struct {
    const char* figure;
    const char* title;
  } cases[] = {
      {"earth pressure, trial wedge", "土圧分布図"},
      {"earth pressure, user distribution", "土圧分布図"},
      {"residual water pressure", "残留水圧分布図"},
      {"passive pressure", "受働土圧分布図"},
      {"uplift", "浮力分布図"},
      {"toe-slab load", "つま先版荷重分布図"},
  };
  std::vector<FigureKind> kinds = Kinds();
  for (const auto& c : cases) {
    for (const FigureKind& kind : kinds) {
      if (std::string(kind.Name) != c.figure) continue;
      const ReadBackPage r = ReadPage(kind.Draw({{2, 2, 5, 10}}, 2, 0));
      ASSERT_EQ(r.Figures.size(), 1u) << c.figure;
      EXPECT_EQ(r.Figures[0].Title, c.title) << c.figure;
      EXPECT_EQ(r.Page.Title, "荷重分布図") << c.figure;
    }
  }
}
