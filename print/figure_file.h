// The figure file: one drawing written for the print viewer, CP932 text with CR LF line ends.
//   line 1  the producer          line 2  the title
//   line 3  W, H, Xmin, Ymin, Xmax, Ymax of the drawing's extents, 2 decimals; after Xmin the line
//           is filled with blanks to the next 14-column zone (columns 15, 29, 43, …; a field that
//           would start on a zone's first column starts there)
//   then the sections, each a title line, its rows and "END", in this order: "座標情報" (always),
//   "矩形情報", "線分情報", "円情報", "円弧情報", "矢印(1)", "文字情報" (only when not empty).
//   Rows start with their number; points "3, 12.500000, -4.000000"; segments "i, from, to, style";
//   circles "i, centre, radius, style"; arcs "i, five values, style"; rectangles "i, four values";
//   arrows "i, tip, direction, style"; a text takes two lines, the text and "x, y, style, anchor".
// Lengths in mm to 6 decimals, rounded half away from zero. The extents cover every point and
// every text's reference point and far corner.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "print/figure_buffer.h"
#include "print/file_fields.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {

// Largest figure file there can be, bytes: every list of the drawing at its bound, every line at
// its longest. Lines: producer, title and extents; each section's title, rows and "END" (points
// 600, rectangles 2, segments 600, circles 100, arcs 100, arrows 500, texts 500 of two lines):
// 2,919 lines. The longest rows are the extents line (six numbers, ", " between them, blanks to
// a zone) and an arc's row (its number, five numbers, a style of at most 20 characters), each
// number at most kMaxNumberChars: under 2,000 bytes with CR LF. A figure's text is a label, a
// value or a name, and the producer a program's file name, each far shorter. At 2,048 bytes a
// line: 5,978,112 bytes. A drawing whose file would be larger (texts of kilobytes) is not
// written, so every figure file the program writes reads back; a larger file is refused unread.
inline constexpr std::size_t kMaxFigureFileLines =
    3 + (kMaxFigPoints + 2) + (kMaxFigRects + 2) + (kMaxFigLines + 2) + (kMaxFigCircles + 2) +
    (kMaxFigArcs + 2) + (kMaxFigArrows + 2) + (2 * kMaxFigTexts + 2);
inline constexpr std::size_t kMaxFigureLineBytes = 2048;
inline constexpr std::size_t kMaxFigureFileBytes = kMaxFigureFileLines * kMaxFigureLineBytes;
static_assert(6 * kMaxNumberChars + 5 * 2 + 13 + 2 <= kMaxFigureLineBytes, "extents line");
static_assert(4 + 5 * kMaxNumberChars + 20 + 6 * 2 + 2 <= kMaxFigureLineBytes, "arc row");

struct FigureExtents {
  double W = 0;  // Xmax - Xmin, mm
  double H = 0;  // Ymax - Ymin, mm
  double Xmin = 0;
  double Ymin = 0;
  double Xmax = 0;
  double Ymax = 0;
  bool operator==(const FigureExtents&) const = default;
};

// A figure file as read back.
struct FigureFile {
  std::string Producer;
  std::string Title;
  FigureExtents Extents;  // as written: rounded to 2 decimals
  FigureBuffer Drawing;
};

// The extents of a drawing: over its points (starting from point 1, or from (0, 0) when it has
// none) and over every text's reference point and far corner, (x + w, y + h) for a horizontal
// text, (x - h, y + w) for a vertical one. Error 9 for a text style outside 1–2.
FigureExtents MeasureFigure(const FigureBuffer& drawing, const TextStyleTable& textStyles);

// The bytes of the figure file of `drawing`, and in `extents` the extents as the file holds them
// (to 2 decimals): the ones a reader of the file gets. Error 9 for a file larger than
// kMaxFigureFileBytes, 5 for a text CP932 cannot hold (RunTimeError).
std::string FigureFileContents(const FigureBuffer& drawing, const TextStyleTable& textStyles,
                               std::string_view producer, std::string_view title,
                               FigureExtents& extents);

// Reads the figure file at path. False when it cannot be read whole (missing, no regular file,
// larger than kMaxFigureFileBytes, truncated, a field that is not a number, a row out of order, a
// point number that names no point, a bound exceeded): figure is then empty and failure says what
// and where.
bool ReadFigureFile(const std::string& path, FigureFile& figure, ReadFailure& failure);

}  // namespace basResOutPrnZ
