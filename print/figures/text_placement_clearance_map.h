// Where the text being settled certainly cannot stand, over a lattice of places around its own
// (the offsets of one grid, or the fine grid over a label's part): each place marked as the
// clearance tests would find it: outside the area, over a text, struck by a line or an arrow. A
// mark is certain, so a marked place is passed over without the tests; a place not marked is
// tested as before. Texts, arrows and the area are marked exactly, by the very sums the tests
// make (a box edge moves monotonically with its place); a line only where it runs through the box
// a margin inside, far beyond any rounding. The map covers a window of places around the one
// looked from, widened as the looks reach past it, so a text that finds its place close by marks
// few. Lengths in mm on paper, y upward.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "print/figures/text_placement.h"
#include "print/figures/text_placement_clearance.h"
#include "print/figures/text_placement_obstacles.h"

namespace basResOutPrnZ::text_placement {

// What a place of the lattice certainly is: each a bit.
enum PlaceMark : unsigned char {
  kOutsideArea = 1,  // its box is not inside the area
  kOverText = 2,     // its box overlaps a text
  kStruck = 4,       // a line comes within its clearance, or an arrow over its glyphs
  // Told by Marks of a place not marked over a text, where that mark is exact: the test of the
  // texts passed for certain.
  kClearOfTexts = 8,
};

// The text being settled as the map sees it.
struct MappedText {
  TextBox FromRef;    // its box less its reference point
  double Clearance;   // kept from the lines around its box, mm
  GlyphMargin Inset;  // how far inside its box its glyphs keep
};

class ClearanceMap {
 public:
  // Starts the map of the places (ref.X + dx[i], ref.Y + dy[j]) of `text`, dx and dy evenly
  // spaced and ascending, over `obstacles` as they stand (they must not change while the map is
  // used) inside `area`. The looks start at place (ci, cj).
  void Start(const Obstacles& obstacles, const std::optional<TextBox>& area, const FigPoint& ref,
             const MappedText& text, std::span<const double> dx, std::span<const double> dy,
             std::size_t ci, std::size_t cj);
  bool Started() const { return started_; }
  void Stop() { started_ = false; }

  // The marks of place (i, j), with the test it passes for certain.
  unsigned char Marks(std::size_t i, std::size_t j) {
    if (i < columns_.First || i > columns_.Last || j < rows_.First || j > rows_.Last) Widen(i, j);
    const unsigned char m = marks_[(j - rows_.First) * width_ + (i - columns_.First)];
    return m | (boxesWhole_ && !(m & kOverText) ? kClearOfTexts : 0);
  }

 private:
  // Places from First to Last; empty when First > Last.
  struct Range {
    std::size_t First = 1, Last = 0;
    bool Empty() const { return First > Last; }
  };
  // The edges of the box, the box kept clear and the glyphs, at each place along one axis.
  struct Axis {
    std::vector<double> Box0, Box1, Kept0, Kept1, Glyph0, Glyph1;
    double PerStep = 1;  // places per mm, about
    void Make(double ref, double from0, double from1, double kept, double glyph,
              std::span<const double> d);
    std::size_t Size() const { return Box0.size(); }
    std::size_t Guess(const std::vector<double>& e, double a) const;
    // The first place whose edge e lies above a, or at or above it.
    std::size_t FirstAbove(const std::vector<double>& e, double a) const;
    std::size_t FirstAtOrAbove(const std::vector<double>& e, double a) const;
    // The places whose edges lo, hi keep lo < b and hi > a: a box there overlaps (a, b) along the
    // axis.
    Range Overlapping(const std::vector<double>& lo, const std::vector<double>& hi, double a,
                      double b) const;
  };
  void Widen(std::size_t i, std::size_t j);
  void MarkRegion(Range rows, Range columns);
  void Mark(std::size_t j, Range columns, unsigned char mark);
  void MarkLine(const Segment& s, Range rows, Range columns);

  const Obstacles* obstacles_ = nullptr;
  std::optional<TextBox> area_;
  bool started_ = false;
  Axis x_, y_;
  // Whether the box and the glyphs have a width and a height at every place (as they have,
  // unless a text is vanishingly small): what the exact marks rely on.
  bool boxesWhole_ = true;
  bool glyphsWhole_ = true;
  Range insideArea_;                  // the columns whose box lies inside the area along x
  std::size_t ci_ = 0, cj_ = 0;       // the place looked from
  std::size_t reach_ = 0;             // of the window, in places either side of (ci_, cj_)
  Range columns_, rows_;              // of the window
  std::size_t width_ = 0;             // of the window, in places
  std::vector<unsigned char> marks_;  // of the window, row by row
  std::vector<unsigned char> wider_;  // the next window's, while it is made
};

}  // namespace basResOutPrnZ::text_placement
