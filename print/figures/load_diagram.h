// The one drawing routine of the load diagrams: the pressure diagrams on the wall, the diagrams
// along the base and the toe-slab design loads. A diagram is a row of blocks on a reference line,
// each between its stretch of the line and its intensities at both ends: the block's outline, the
// line that splits it into the parts the report's table lists (or the line under it), the values
// at its ends, arrows where the load meets the line, the marks its figure adds (its dimensions,
// its elevations) and a circled label in every part the table lists. What differs between the
// figures is data: the blocks, the scales of a drawing and the rules below; where a figure
// stands its values and what marks it adds are its own functions in the rules.
// Lengths in mm on paper, y upward; positions along the line in m, intensities in kN/m².
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"

namespace basResOutPrnZ {

// One block of a diagram, as its figure's data gives it: built once, drawn at every scale tried.
struct LoadBlock {
  double Start = 0;   // position of its start along the line, m (blocks at their positions)
  double End = 0;     // position of its end, m
  double Length = 0;  // its length, m (blocks side by side)
  double QStart = 0;  // intensity at its start, kN/m²
  double QEnd = 0;    // intensity at its end, kN/m²
  // The intensities as the values write them (2 decimals) and the length as its dimension does
  // (3 decimals): made once, not at every scale tried.
  std::string QStartText;
  std::string QEndText;
  std::string LengthText;
  // Its parts are rows of the report's table and carry labels.
  bool Labelled = false;

  // A block of these values, with their texts.
  static LoadBlock Of(double start, double end, double length, double qStart, double qEnd,
                      bool labelled);
};

// A block as drawn: P1 the line at its start, P2 the load there, P3 the load at its end, P4 the
// line at its end (in Points their numbers in the drawing, in Corners where they lie).
struct DrawnBlock {
  std::size_t Index = 0;  // in the figure's list of blocks
  const LoadBlock* Block = nullptr;
  long Points[4] = {};
  FigPoint Corners[4];
};

// A value about to be written at a corner of its block.
struct BlockValue {
  double Q = 0;          // the intensity, kN/m²
  bool AtStart = false;  // at P2, the block's start; else at P3, its end
  const DrawnBlock* Block = nullptr;
  double Width = 0;  // of its text, mm
};

// The scales of one drawing and the line it stands on.
struct LoadDiagramFrame {
  double Along = 0;   // mm per m along the line
  double Across = 0;  // mm per kN/m² across it, signed: the side a positive intensity lies on
  // The line the loads act on, in kReferenceLineStyle from … to (mm along it), drawn first.
  std::optional<std::pair<double, double>> Line;
};

// The diagonal that splits a block into the part of its start intensity and that of its end
// intensity, drawn from kDiagonalDifference (load_figure_parts.h) of their difference; each part
// is listed from the diagonal's end on the line, around the block.
enum class BlockDiagonal {
  LoadStartToLineEnd,  // P2–P4: the parts P4 P1 P2 and P4 P2 P3, the whole block P4 P1 P2 P3
  LineStartToLoadEnd,  // P1–P3: the parts P1 P2 P3 and P1 P3 P4, the whole block P1 P2 P3 P4
};

// What differs between the load diagrams.
struct LoadDiagramRules {
  // The line runs up the wall (y up, the intensities across it in x); else along the base (x,
  // the intensities across it in y).
  bool VerticalLine = false;
  // Where the blocks stand along the line: side by side from Origin, each Length long; else at
  // Origin + Start … Origin + End (mm along the line, Origin itself in mm).
  bool SideBySide = false;
  double Origin = 0;
  std::optional<BlockDiagonal> Diagonal;
  long BaseLineStyle = 0;  // each block's stretch of the line drawn in this style; 0: not drawn
  long ValueAnchor = kTextHorizontal;  // the value texts read along x, or up (kTextVertical)
  // A value of no intensity (within the presence tolerance) is written as any other; else not.
  bool WritesZeroValues = true;
  // An arrow at the start of a block from StartArrowFrom of its intensity (kN/m²), at its end from
  // EndArrowFrom, pointing from the block to the line; for either sign of the intensity, or only
  // for one that pushes the block's way (positive).
  double StartArrowFrom = 0;
  double EndArrowFrom = 0;
  bool ArrowsOfEitherSign = true;
  long MaxLabels = 20;  // labels past 20 empty, past MaxLabels an error (PartLabel)
  // A label too big for its part goes beside the drawing, its leader found before the values
  // settle (it then settles first); else every label settles last, inside its part if it can.
  bool LabelsTooBigGoFirst = false;
  // Where a value stands: its text's anchor, returned, and in `alternatives` the places to try
  // after it, in order (text_placement.h).
  std::function<FigPoint(const BlockValue& value, std::vector<FigPoint>& alternatives)> PlaceValue;
  // The block's own marks, drawn after its values and arrows and before its labels.
  std::function<void(const DrawnBlock& block)> Marks;
};

// The engine, with the room of its texts: one object serves every drawing of a figure (every
// scale it tries), so the texts of a drawing are written into the room of the one before.
class LoadDiagram {
 public:
  // Draws `blocks` into f.Fig, which it empties first: the line, then block by block its points
  // P1 … P4, its outline P1–P2–P3–P4, its diagonal or base line, the value at its start (only
  // where it differs by more than kValueChange from the end value of the block before), the arrow
  // there, the value at its end and its arrow, its marks and the labels of its parts. Run-time
  // errors as they come (error 9 past the labels the rules allow).
  void Draw(FigureState& f, std::span<const LoadBlock> blocks, const LoadDiagramFrame& frame,
            const LoadDiagramRules& rules);

  // A text of a block's marks that settles among the values, in the order drawn.
  void AddMovable(long text, std::initializer_list<FigPoint> alternatives);

  // The texts that settle, in order: the labels too big for their parts, the values and the
  // marks' texts, the other labels.
  const std::vector<MovableText>& Texts() const { return texts_; }

  // Where the last block ends, mm along the line: the next one side by side starts there.
  double End() const { return end_; }

 private:
  MovableText& NextValue();
  void DrawBlock(FigureState& f, const DrawnBlock& b, const LoadDiagramFrame& frame,
                 const LoadDiagramRules& rules, bool writesStart);
  void LabelParts(FigureState& f, const DrawnBlock& b, const LoadDiagramRules& rules);

  std::vector<MovableText> texts_;  // the values and the marks' texts first, reused
  std::size_t values_ = 0;          // of them in this drawing
  std::vector<MovableText> first_;  // labels that settle first
  std::vector<MovableText> last_;   // labels that settle last
  long labels_ = 0;                 // labels given so far
  double end_ = 0;
};

}  // namespace basResOutPrnZ
