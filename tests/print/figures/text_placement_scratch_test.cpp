// A run's figures settle their texts in one scratch, one drawing after another: what a settling
// leaves there (the texts and lines it filed, its cell grid, a label's look over its part, the
// offsets it made) must not move a text of the next drawing. Each drawing settled after another
// in a shared scratch lands exactly as it does alone.
#include "print/figures/text_placement_scratch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "print/dimension_lines.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"
#include "tests/print/figure_test_support.h"

using namespace basResOutPrnZ;

namespace {

struct Drawing {
  FigureState State;
  std::vector<MovableText> Movable;
};

long Point(FigureState& f, double x, double y) { return f.Fig.AddPoint(x, y); }

// A square part 4 mm across, its label too big for it (it goes beside the drawing with a
// leader), a value over the part's edge (it moves around its place), and a dimension of the
// part narrower than its text (the text moves off its extension lines).
Drawing Crowded() {
  Drawing d;
  FigureState& f = d.State;
  f.TextStyles = ExampleTextStyles();
  f.Dim = kStructureFigureDimensions;
  const long a = Point(f, 0, 0), b = Point(f, 4, 0), c = Point(f, 4, 4), e = Point(f, 0, 4);
  f.Fig.AddLine(a, b, 1);
  f.Fig.AddLine(b, c, 1);
  f.Fig.AddLine(c, e, 1);
  f.Fig.AddLine(e, a, 1);
  AddDimensionBelow(f, a, b, -10, 1, "400", "11111U");
  const long label = f.Fig.AddText("(a)", 2, kTextHorizontal, 0.5, 0.5);
  d.Movable.push_back({label, {}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}});
  const long value = f.Fig.AddText("12.34", 2, kTextHorizontal, 2, 3);
  d.Movable.push_back({value, {}, {}});
  return d;
}

// The crowded drawing with its value a millionth of a millimetre to the right: a drawing that
// differs from one settled before in a coordinate, however little, is another drawing.
Drawing CrowdedNudged() {
  Drawing d = Crowded();
  const FigText& t = d.State.Fig.Texts()[static_cast<std::size_t>(d.Movable[1].Text - 1)];
  d.State.Fig.MoveText(d.Movable[1].Text, t.X + 1e-6, t.Y);
  return d;
}

// A wall line with three thin layers whose thicknesses step out into two rows (the outer row's
// extension lines break around the inner text), and a large part that holds its label.
Drawing Layered() {
  Drawing d;
  FigureState& f = d.State;
  f.TextStyles = ExampleTextStyles();
  f.Dim = kPressureFigureDimensions;
  const long p0 = Point(f, 0, 0), p1 = Point(f, 0, 7.5), p2 = Point(f, 0, 15),
             p3 = Point(f, 0, 22.5);
  AddDimensionLeft(f, p0, p1, -10, 2, "0.460", "11111U");
  AddDimensionLeft(f, p1, p2, -10, 1, "0.460", "11111U");
  AddDimensionLeft(f, p2, p3, -10, 2, "0.460", "11111U");
  const long q = Point(f, 30, 0);
  f.Fig.AddLine(p0, q, 1);
  f.Fig.AddLine(q, p3, 1);
  f.Fig.AddLine(p3, p0, 1);
  const long label = f.Fig.AddText("①", 1, kTextHorizontal, 1, 1);
  d.Movable.push_back({label, {}, {{0, 0}, {30, 0}, {0, 22.5}}});
  return d;
}

}  // namespace

TEST(TextPlacementScratch, EachDrawingSettledAfterAnotherInOneScratchLandsAsItDoesAlone) {
  Drawing crowded = Crowded();
  const std::size_t linesBefore = crowded.State.Fig.Lines().size();
  SettleTexts(crowded.State, crowded.Movable, 1);
  ASSERT_GT(crowded.State.Fig.Lines().size(), linesBefore)
      << "the layout this test starts from: the label goes beside the drawing with a leader";
  Drawing layered = Layered();
  SettleTexts(layered.State, layered.Movable, 1);
  Drawing nudged = CrowdedNudged();
  SettleTexts(nudged.State, nudged.Movable, 1);
  ASSERT_NE(nudged.State.Fig, crowded.State.Fig)
      << "the layout this test starts from: the value a hair off settles elsewhere";

  const struct {
    Drawing (*First)();
    Drawing (*Second)();
    const FigureBuffer& Alone;
    const char* catches;
  } cases[] = {
      {Crowded, Layered, layered.State.Fig,
       "texts, lines or cells of a larger drawing left over from the one before"},
      {Layered, Crowded, crowded.State.Fig,
       "a label's look or a filing of a smaller drawing left over from the one before"},
      {Crowded, Crowded, crowded.State.Fig, "the same drawing settled twice in one scratch"},
      {Crowded, CrowdedNudged, nudged.State.Fig,
       "a drawing taken for one settled before that it differs from"},
  };
  for (const auto& c : cases) {
    const auto scratch = std::make_shared<FigureScratch>();
    Drawing first = c.First();
    Drawing second = c.Second();
    first.State.Scratch = scratch;
    second.State.Scratch = scratch;
    SettleTexts(first.State, first.Movable, 1);
    ASSERT_NE(scratch->TextPlacement, nullptr) << "made at the run's first settling";
    SettleTexts(second.State, second.Movable, 1);
    EXPECT_EQ(second.State.Fig, c.Alone) << c.catches;
  }
}
