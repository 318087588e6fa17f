// Where the movable texts of a figure stand: values beside the ends they give, labels on the parts
// they name, each clear of every other text and, where there is room, of every line and arrow. A
// figure draws its texts where it would like them, then settles them once the drawing is whole
// (its lines, arrows and fixed texts such as dimensions all in place). This is the one placement
// rule of every figure: no text is left over another, whatever the design. Lengths in mm on paper,
// y upward.
#pragma once

#include <optional>
#include <vector>

#include "print/figure_buffer.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

// Space kept between texts kept apart, mm.
inline constexpr double kTextClearance = 0.5;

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

// Settles the texts of a whole drawing. The fixed texts (those not in `movable`) that stand on one
// line (one anchor, one baseline: the texts of a dimension row) and overlap or nearly touch are
// first spread apart along it about their common centre, 1 mm between them; one that overlaps
// none stays exactly where it is. Then the movable texts settle, in the order given:
//   A value keeps its place when no text is over it and no line or arrow crosses it; else it
// takes the first such of its alternatives, else the nearest such place around it within two
// text heights; failing all that, the first of its place and its alternatives that no text is
// over, else the nearest such place around it.
//   A label (drawn centred on its part) keeps its place, or takes the nearest place around it,
// that lies inside its part and is clear of texts, lines, arrows and of the other labelled parts
// (a deducted part's label of none but the other deducted ones). A part too small to hold it
// leaves it at the nearest place that touches no labelled part, is clear of texts, lines and
// arrows, and from which a leader (a line in leaderStyle, appended to the drawing) runs to the
// label's own place without crossing a text or a line in barrierStyle (the line the loads act
// on: a label stays on the side of its part), or failing that one whose leader crosses a text
// but no such line; failing that, at the nearest place no text is over, with its leader.
//   With an area, a text that moves keeps inside it where it can (the page the drawing must fit).
// Errors of the drawing (error 9 past its bounds).
void SettleTexts(FigureBuffer& fig, const TextStyleTable& styles,
                 const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area = std::nullopt, long barrierStyle = 0);

}  // namespace basResOutPrnZ
