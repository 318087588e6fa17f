// What a text being settled keeps clear of, and the tests against it: the texts of the drawing
// (its fixed texts, then those settled since) with the clearance each keeps from lines, its lines
// (the extension lines of its dimensions known as such), its arrows, the lines no leader crosses,
// and its labelled parts. Looked over whole while a drawing is settled in a few looks; filed by
// where things lie (the cell grid) once it is looked over often. Which way a test looks never
// changes its answer. Lengths in mm on paper, y upward.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"
#include "print/figures/text_placement_cells.h"
#include "print/figures/text_placement_clearance.h"
#include "print/style_tables.h"

namespace basResOutPrnZ::text_placement {

class Obstacles {
 public:
  // Takes drawing fig as it stands: its texts that do not move (moves[i] false for text i + 1),
  // its lines with the extension lines of `dimensions`, its arrows, the lines in barrierStyle
  // (none for 0), and the parts of the labels among `movable`; `area` (the page) widens the room
  // the cell grid covers. Error 9 for a dimension of another drawing.
  void Start(const FigureBuffer& fig, const TextStyleTable& styles, const std::vector<bool>& moves,
             const std::vector<DimensionRecord>& dimensions,
             const std::vector<MovableText>& movable, long barrierStyle,
             const std::optional<TextBox>& area);

  // What a text keeps clear of, as the clearance map looks it over: the texts' boxes, the arrows'
  // boxes and the lines.
  const std::vector<TextBox>& Texts() const { return texts_; }
  const std::vector<TextBox>& Arrows() const { return arrows_; }
  const std::vector<Segment>& Lines() const { return segments_; }

  // The texts: the fixed ones first (their numbers in the drawing, in order), then those settled
  // since, each with its box and its clearance from lines.
  const std::vector<long>& Fixed() const { return fixed_; }
  std::size_t TextCount() const { return texts_.size(); }
  // Text i with its clearance: no line of the drawing enters it.
  TextBox KeptClearOfText(std::size_t i) const { return Inset(texts_[i], -textClearances_[i]); }
  // A text settled at box b, keeping `clearance` from lines.
  void AddText(const TextBox& b, double clearance);
  // Fixed text i (its place in Fixed()) moved to box b.
  void MoveFixedText(std::size_t i, const TextBox& b);

  // The lines, by number less one; a broken line's ends move (Line), its piece after the break
  // and a leader are added.
  Segment& Line(long number) { return segments_[static_cast<std::size_t>(number - 1)]; }
  void AddLine(const Segment& s);

  // Clear of every text.
  bool ClearOfTexts(const TextBox& b) const;
  // Clear of the fixed texts other than text `own`.
  bool ClearOfFixed(const TextBox& b, long own) const;
  // Clear of the fixed texts other than text `own`, and a character's width (textHeight) from
  // those that read on one line with box b (a dimension's text, its line level when alongX):
  // side by side, level by more than half their height.
  bool ApartFromFixed(const TextBox& b, long own, bool alongX, double textHeight) const;
  // Clear of every text, and a character's width (textHeight) from those that read on one line
  // with box b (level by more than half their height, side by side).
  bool ApartFromTexts(const TextBox& b, double textHeight) const;
  // No arrow overlaps the glyphs.
  bool ClearOfArrows(const TextBox& glyphs) const;
  // No line passes through `kept` (a text with its clearance) and no arrow overlaps `glyphs`.
  bool ClearOfLines(const TextBox& kept, const TextBox& glyphs) const;
  // The lines that pass through `kept`, in the drawing's order, until `each` returns false.
  template <class Each>
  void ForEachCrossing(const TextBox& kept, Each each) const;
  // Whether the box touches a labelled part other than `own`'s; for the label of a deducted
  // part, a deducted one.
  bool TouchesAPart(const TextBox& b, const MovableText* own = nullptr) const;
  // Whether the piece from start to end runs through a labelled part other than own's (for the
  // label of a deducted part, another deducted one).
  bool ThroughAPart(const FigPoint& start, const FigPoint& end, const MovableText& own) const;
  // Whether the piece from start to end crosses a text with its clearance.
  bool AcrossTexts(const FigPoint& start, const FigPoint& end) const;
  // Whether the piece from start to end crosses a line in the barrier style.
  bool AcrossBarriers(const FigPoint& start, const FigPoint& end) const;
  // Whether the piece from a to b runs along a line of the drawing, closer to it than
  // kTextClearance for a length that shows.
  bool RunsAlongALine(const FigPoint& a, const FigPoint& b) const;
  // Until Uncut, the tests of a leader (NearALine, PassesALineEnd, RunsAlongALine) take every
  // extension line that passes through box b as broken around it: its pieces outside it, the one
  // before it only where it is at least shortestBefore long (mm), as Settler::BreakLine leaves
  // them.
  void CutAround(const TextBox& b, double shortestBefore) { cut_ = Cut{b, shortestBefore}; }
  void Uncut() { cut_.reset(); }
  // Whether a line passes closer than d to point p.
  bool NearALine(const FigPoint& p, double d) const;
  // Whether the piece from a to b passes closer than d to an end of a line.
  bool PassesALineEnd(const FigPoint& a, const FigPoint& b, double d) const;
  // Whether a line other than `line` runs along the whole piece from a to b.
  bool RunsAlongAnother(const FigPoint& a, const FigPoint& b, long line) const;

  // Files the texts, lines and arrows by where they lie, now: a text that looks away from its
  // place tries hundreds of places.
  void IndexWhereThingsLie() const;

 private:
  bool Indexed() const;
  template <class Mark>
  void MarkCellsAlong(const Segment& s, Mark mark) const;
  template <class Test>
  bool AnyTextNear(const TextBox& b, Test test) const;
  template <class Test>
  bool AnyLineNear(const TextBox& b, Test test) const;
  TextBox ArrowBox(const FigureBuffer& fig, const FigArrow& a) const;
  template <class Test>
  bool AnyPieceOf(const Segment& s, Test test) const;

  std::optional<TextBox> area_;
  struct Cut {
    TextBox Box;
    double ShortestBefore = 0;
  };
  std::optional<Cut> cut_;   // CutAround
  std::vector<long> fixed_;  // the texts that do not move as values or labels do
  // The fixed texts' boxes, in that order, then those settled since; and their clearances, mm.
  std::vector<TextBox> texts_;
  std::vector<double> textClearances_;
  double largestClearance_ = 0;    // of any text in texts_, mm
  std::vector<Segment> segments_;  // every line, by number
  std::vector<TextBox> arrows_;
  std::vector<Segment> barriers_;          // lines no leader crosses
  std::vector<const MovableText*> parts_;  // the labels, with their parts
  std::vector<TextBox> partExtents_;       // the extent of each of those parts
  mutable int looks_ = 0;                  // over the drawing before it is indexed
  mutable bool indexed_ = false;           // the three below are made
  mutable CellIndex textCells_;            // texts_ by where they lie
  mutable CellIndex segmentCells_;         // segments_ by where they lie
  mutable CellIndex arrowCells_;           // arrows_ by where they lie
};

template <class Each>
void Obstacles::ForEachCrossing(const TextBox& kept, Each each) const {
  if (!Indexed()) {
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      if (Crosses(segments_[i], kept) && !each(segments_[i])) return;
    }
    return;
  }
  // A copy: breaking a line adds new ones.
  for (std::size_t i : segmentCells_.Near(kept)) {
    if (Crosses(segments_[i], kept) && !each(segments_[i])) return;
  }
}

}  // namespace basResOutPrnZ::text_placement
