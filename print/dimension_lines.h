// Compound elements of a drawing: dimension lines between two of its points, and the load symbol
// of a surcharge. Coordinates and lengths in mm on paper, y upward.
//
// A dimension line appends, in this order: six points (extension line 1 from, dimension-line end
// 1, extension line 1 to; the same at point 2), extension line 1, extension line 2, the dimension
// line, the arrows at end 1 and end 2, and the text centred between the two points. Rows step
// away from the drawing by gDimRowPitch from `offset`, an absolute coordinate (row 1 nearest).
// flags (DimensionFlags), one character per part: 1 extension line 1, 2 extension line 2, 3 the
// dimension line, 4 the arrow at end 1, 5 the arrow at end 2: "1" draws it, anything else (or
// nothing) does not; 6 "U": the text above a horizontal line / left of a vertical one, anything
// else below / right. The six points and the text are appended whatever the flags. Each
// dimension is also recorded in f.Dimensions, for the drawing to settle its text.
// Every routine fails with error 9 for a point number that names no point, a text style outside
// 1–2, or an element past its bound.
#pragma once

#include <string_view>

#include "print/figure_buffer.h"
#include "print/figure_state.h"

namespace basResOutPrnZ {

// Horizontal, the line at y = offset + (row - 1) × pitch.
void AddDimensionAbove(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags);
// Horizontal, the line at y = offset - (row - 1) × pitch.
void AddDimensionBelow(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags);
// Vertical, the line at x = offset - (row - 1) × pitch.
void AddDimensionLeft(FigureState& f, long p1, long p2, double offset, long row,
                      std::string_view text, std::string_view flags);
// Vertical, the line at x = offset + (row - 1) × pitch.
void AddDimensionRight(FigureState& f, long p1, long p2, double offset, long row,
                       std::string_view text, std::string_view flags);

// The load symbol of a surcharge starting at `point` (x0, y0), all in line style 1: a top line
// `length` above the ground and downward arrows every `spacing` from x0 with their tips on the
// ground. mode >= 1: along a ground rising at angleRad to the right over `width` (arrows while
// x < x0 + width); mode <= 0: level, to the left (arrows while x > x0 - width). A spacing of 0
// or less fills the buffer and fails with error 9.
void AddLoadArrows(FigureBuffer& fig, long point, double length, double width, long mode,
                   double spacing, double angleRad);

}  // namespace basResOutPrnZ
