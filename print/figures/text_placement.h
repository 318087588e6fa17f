// Where the texts of a figure stand: dimension texts on their rows, values beside the ends they
// give, labels on the parts they name, each clear of every other text and of every arrow, and
// every line (its own leader too) a clearance away from it. A figure draws its texts where it would
// like them, then settles them once the drawing is whole (its lines, arrows and fixed texts all in
// place). This is the one placement rule of every figure: no text is left over another or over a
// line, whatever the design. Lengths in mm on paper, y upward.
#pragma once

#include <optional>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figure_state.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

// Space kept between texts kept apart, mm.
inline constexpr double kTextClearance = 0.5;

// The clearance every text keeps around it from the lines of its drawing, a part of the text's
// height: a line closer than that reads as touching the text. A text's leader starts that far
// from it, and a line broken around a text breaks that far from it.
inline constexpr double kLineClearanceOfHeight = 0.25;
constexpr double LineClearanceMm(double textHeightMm) {
  return kLineClearanceOfHeight * textHeightMm;
}

// A text's box on paper, mm.
struct TextBox {
  double X0 = 0;
  double Y0 = 0;
  double X1 = 0;
  double Y1 = 0;
  bool Overlaps(const TextBox& o) const;
  // Whether the line from a to b passes through the box (touching its edge does not count).
  bool CrossedBy(const FigPoint& a, const FigPoint& b) const;
};

// The box text t of the drawing covers.
TextBox BoxOf(const FigText& t, const TextStyleTable& styles);

// A text of the drawing that may move.
struct MovableText {
  long Text = 0;                       // its number in the drawing
  std::vector<FigPoint> Alternatives;  // reference points to try, in order, after its own
  // A label: the polygon of the part it names, in order around it. Empty for a value.
  std::vector<FigPoint> Part;
  // The part is deducted from those it lies over (the block a weight subtracts): its label keeps
  // to its own part, over the others; theirs keep off it.
  bool Deducted = false;
};

// Settles the texts of the whole drawing f.Fig, its dimensions those of f.Dimensions.
//   The fixed texts (those not in `movable`) that stand on one line (one anchor, one baseline: the
// texts of a dimension row) and overlap or nearly touch are first spread apart along it about
// their common centre, 1 mm between them; one that overlaps none stays exactly where it is.
//   Then each dimension's text that a line comes within its clearance of, or that another fixed
// text is over, moves, in this order of preference: along its line, its middle still over its
// dimension; so on the other side of its line; along its line as far as it still reaches its
// dimension (a short dimension's text beside its extension line); so on the other side of its line.
// A text that moves keeps its clearance from every line and a character's width from the texts it
// would read on one line with. Where only extension lines come within its clearance (other
// dimensions', or its own where they reach past its line) and it stands on its own dimension, it
// stays and those lines break around it, its clearance away (a chain of short dimensions stepped
// out into rows, a text wider than what it measures). Else it goes beside the drawing with a leader
// (a line in leaderStyle, appended to the drawing) to the middle of its dimension line.
//   Then the movable texts settle, in the order given:
//   A value keeps its place when no text is over it, no arrow crosses it and every line keeps its
// clearance from it; else it
// takes the first such of its alternatives, else the nearest such place around it within two
// text heights, else one further out with a leader to its own place.
//   A label (drawn centred on its part) keeps its place, or takes the nearest place around it,
// that lies inside its part its clearance from the part's edges and is so clear of texts, lines,
// arrows and of the other labelled parts
// (a deducted part's label of none but the other deducted ones). A part too small to hold it
// leaves it beside the drawing, touching no labelled part, with a leader into its part.
//   A text that goes beside the drawing takes the nearest place clear of texts, lines and arrows
// from which its leader runs free: without crossing a text or a line in barrierStyle (the line
// the loads act on: a label stays on the side of its part), along no line; a label's through no
// other labelled part, starting its clearance clear of every line and passing the end of none
// closer than 0.25 mm (else it reads as a tick on that line, the line carried on, or running into
// a corner), from a place a character's width from the texts it reads on one line with. A
// label's leader runs to its own place or, where that one is not free, to another point well
// inside its part, leaving the label from a side, level with its glyphs. Where the nearest place
// with a free leader lies a little further than one with a lesser leader, it is still taken;
// failing that, a label takes the nearest place near its own where only extension lines come
// within its clearance, each reaching past it, with a free leader once they break around it (a
// stub shorter than the label left under it goes with it). Else, with a leader to its own
// place, the nearest place whose leader only touches a line, then one whose leader runs through
// another part, then one whose leader crosses a text but no barrier; then the nearest place
// clear of texts and lines; in a drawing crowded past that, the nearest no text is over. Clear
// of a text, for a leader, is its clearance away.
// With an area, a text that moves keeps inside it where it can (the page the drawing must fit). A
// double-byte glyph (a circled number) fills its square: such a text keeps its whole box clear;
// single-byte glyphs keep a little inside theirs. Errors of the drawing (error 9 past its bounds);
// a leader or a break the drawing has no room left for is left out.
void SettleTexts(FigureState& f, const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area = std::nullopt, long barrierStyle = 0);

}  // namespace basResOutPrnZ
