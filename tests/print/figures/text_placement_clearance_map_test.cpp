// The clearance map against the tests it stands in for, on drawings made at random on a quarter-
// millimetre grid (so that lines and text edges often meet a box's edges exactly): every place it
// marks fails that test, every place its exact marks (area, texts, arrows) leave fails none of
// those, and every place it tells clear of texts passes that test.
#include "print/figures/text_placement_clearance_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "print/figure_state.h"
#include "print/figures/text_placement.h"
#include "print/figures/text_placement_clearance.h"
#include "print/figures/text_placement_obstacles.h"
#include "tests/print/figure_test_support.h"

using namespace basResOutPrnZ;
using namespace basResOutPrnZ::text_placement;

namespace {

// A small generator of its own: the same drawings on every platform.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : state_(seed) {}
  // A whole number in [0, n).
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }
  // A coordinate on the quarter-millimetre grid within ±range mm.
  double Coordinate(int range) { return (Below(8 * range + 1) - 4 * range) * 0.25; }

 private:
  std::uint32_t state_;
};

FigureState RandomDrawing(Draws& d) {
  FigureState f;
  f.TextStyles = ExampleTextStyles();
  const char* const texts[] = {"1.25", "(a)", "①", "12.340", "H"};
  for (int n = d.Below(8) + 2; n > 0; --n) {
    f.Fig.AddText(texts[d.Below(5)], 1 + d.Below(2),
                  d.Below(4) == 0 ? kTextVertical : kTextHorizontal, d.Coordinate(12),
                  d.Coordinate(12));
  }
  for (int n = d.Below(14) + 2; n > 0; --n) {
    const double x = d.Coordinate(12), y = d.Coordinate(12);
    // Level, upright and slanting lines, and now and then one of no length.
    const int kind = d.Below(5);
    const double x2 = kind == 1 ? x : kind == 4 ? x : d.Coordinate(12);
    const double y2 = kind == 0 ? y : kind == 4 ? y : d.Coordinate(12);
    f.Fig.AddLine(f.Fig.AddPoint(x, y), f.Fig.AddPoint(x2, y2), 1);
  }
  for (int n = d.Below(4); n > 0; --n) {
    f.Fig.AddArrow(f.Fig.AddPoint(d.Coordinate(12), d.Coordinate(12)), 1 + d.Below(4), 1);
  }
  return f;
}

}  // namespace

TEST(ClearanceMap, MarksOnlyPlacesTheTestsRefuseAndLeavesNoneTheyRefuseForAreaTextsOrArrows) {
  // Places either side of the one looked from: more than the map's first window, so that it
  // widens.
  constexpr int kHalf = 30;
  Draws d(20240607);
  long marked = 0, places = 0;
  long toldClear = 0;  // places told clear of texts
  for (int drawing = 0; drawing < 60; ++drawing) {
    FigureState f = RandomDrawing(d);
    const std::optional<TextBox> area =
        d.Below(3) == 0
            ? std::nullopt
            : std::optional<TextBox>(TextBox{d.Coordinate(4) - 10, d.Coordinate(4) - 10,
                                             d.Coordinate(4) + 10, d.Coordinate(4) + 10});
    // The first text is the one settled; the others stand where they are.
    const std::vector<MovableText> movable{{1, {}, {}}};
    std::vector<bool> moves(f.Fig.Texts().size(), false);
    moves[0] = true;
    const FigText t = f.Fig.Texts()[0];
    const TextBox box = BoxOf(t, f.TextStyles);
    const MappedText text{{box.X0 - t.X, box.Y0 - t.Y, box.X1 - t.X, box.Y1 - t.Y},
                          LineClearanceMm(TextHeightMm(f.TextStyles, t.Style)),
                          GlyphMarginOf(t, f.TextStyles)};
    const double step = d.Below(2) == 0 ? 0.5 : 1;
    std::vector<double> steps;
    for (int i = -kHalf; i <= kHalf; ++i) steps.push_back(i * step);
    const FigPoint ref{t.X, t.Y};
    // Lines along the edges of the box kept clear at some places, and from a corner of one: a
    // line that only touches a box does not strike it.
    for (int n = d.Below(4); n > 0; --n) {
      const double x = ref.X + steps[static_cast<std::size_t>(kHalf - 12 + d.Below(25))] +
                       text.FromRef.X0 + (kHair - text.Clearance);
      const double y = ref.Y + steps[static_cast<std::size_t>(kHalf - 12 + d.Below(25))] +
                       text.FromRef.Y1 - (kHair - text.Clearance);
      f.Fig.AddLine(f.Fig.AddPoint(x - 3, y), f.Fig.AddPoint(x + 3, y), 1);
      f.Fig.AddLine(f.Fig.AddPoint(x, y - 3), f.Fig.AddPoint(x, y + 3), 1);
      f.Fig.AddLine(f.Fig.AddPoint(x, y), f.Fig.AddPoint(x - 2, y + 1), 1);
    }
    Obstacles obstacles;
    obstacles.Start(f.Fig, f.TextStyles, moves, f.Dimensions, movable, 0, area);
    ClearanceMap map;
    map.Start(obstacles, area, ref, text, steps, steps, kHalf, kHalf);
    // Looked at from the middle outwards, as the offsets come, so that the window widens.
    for (int ring = 0; ring <= kHalf; ++ring) {
      for (int j = kHalf - ring; j <= kHalf + ring; ++j) {
        for (int i = kHalf - ring; i <= kHalf + ring; ++i) {
          if (std::max(std::abs(i - kHalf), std::abs(j - kHalf)) != ring) continue;
          const unsigned char marks =
              map.Marks(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
          const FigPoint at{ref.X + steps[static_cast<std::size_t>(i)],
                            ref.Y + steps[static_cast<std::size_t>(j)]};
          const TextBox b{at.X + text.FromRef.X0, at.Y + text.FromRef.Y0, at.X + text.FromRef.X1,
                          at.Y + text.FromRef.Y1};
          const TextBox kept = Inset(b, kHair - text.Clearance);
          const TextBox glyphs = Inset(b, text.Inset);
          const bool inArea = !area || (b.X0 >= area->X0 && b.X1 <= area->X1 && b.Y0 >= area->Y0 &&
                                        b.Y1 <= area->Y1);
          const bool clearOfTexts = obstacles.ClearOfTexts(b);
          const bool clearOfArrows = obstacles.ClearOfArrows(glyphs);
          const bool clearOfLines = obstacles.ClearOfLines(kept, glyphs);
          const std::string where = "drawing " + std::to_string(drawing) + ", place (" +
                                    std::to_string(i) + ", " + std::to_string(j) + ")";
          EXPECT_EQ((marks & kOutsideArea) != 0, !inArea) << where;
          EXPECT_EQ((marks & kOverText) != 0, !clearOfTexts) << where;
          if (marks & kStruck) {
            EXPECT_FALSE(clearOfLines) << where << ": a line marked wrongly";
          }
          if (!clearOfArrows) {
            EXPECT_TRUE(marks & kStruck) << where << ": an arrow left unmarked";
          }
          // What it tells as passed for certain, the test passes.
          if (marks & kClearOfTexts) {
            EXPECT_TRUE(clearOfTexts) << where;
          }
          marked += (marks & (kOutsideArea | kOverText | kStruck)) != 0;
          toldClear += (marks & kClearOfTexts) != 0;
          ++places;
        }
      }
    }
  }
  EXPECT_GT(marked, places / 4) << "the drawings are to crowd the places, or the test shows little";
  EXPECT_GT(toldClear, places / 10) << "few places told clear of texts: the test shows little";
}
