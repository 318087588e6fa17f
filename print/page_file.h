// The page file: one figure page for the print viewer, listing the figure files drawn on it with
// the page position of each one's origin. CP932 text with CR LF line ends:
//   line 1  the title
//   line 2  page width and height, mm
//   per sub-figure: a line with its figure file's path, then a line with its origin x and y, mm
//   last line "END"
// Numbers are written in general form: the shortest decimal text of up to 15 significant digits,
// no "0" before the point below 1 (".5"), never an exponent (a magnitude below 1E-9 is written
// 0); each preceded by a blank ("-" when negative) and followed by one blank; the second number
// of a line starts at the next 14-column zone (column 15 when the first takes fewer than 15
// columns with its blanks). Page coordinates are mm from the page's lower-left corner, y upward:
// point (px, py) of sub-figure i lands at (X_i + px, Y_i + py).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "print/figure_file.h"
#include "print/file_fields.h"

namespace basResOutPrnZ {

inline constexpr long kMaxSubFigures = 10;

// Largest page file there can be, bytes: title, size, a path line and an origin line for each of
// at most 10 figures, and "END": 23 lines. The longest line is a figure file's path (at most
// kMaxPathBytes) with CR LF; an origin line holds two numbers of at most kMaxNumberChars with
// their blanks, and the title is a figure's name. 23 lines of 4,098 bytes: 94,254 bytes. A page
// whose file would be larger is not written; a larger file is refused unread.
inline constexpr std::size_t kMaxPageFileLines = 2 + 2 * kMaxSubFigures + 1;
inline constexpr std::size_t kMaxPageLineBytes = kMaxPathBytes + 2;
inline constexpr std::size_t kMaxPageFileBytes = kMaxPageFileLines * kMaxPageLineBytes;
static_assert(2 * (kMaxNumberChars + 2) + 13 + 2 <= kMaxPageLineBytes, "origin line");

// One drawing of the page being built.
struct SubFigure {
  std::string File;  // its figure file
  double X = 0;      // page position of its origin, mm
  double Y = 0;
  FigureExtents Extent;      // as its figure file holds them
  bool ExtentKnown = false;  // Extent set when the figure file was written, or read back
  bool operator==(const SubFigure&) const = default;
};

// A page file as read back.
struct PageFile {
  std::string Title;
  double Width = 0;                // mm
  double Height = 0;               // mm
  std::vector<SubFigure> Figures;  // File, X and Y; Extent is not part of the page file
};

// Reads W, H, Xmin, Ymin, Xmax, Ymax from the figure file of every sub-figure whose Extent is not
// known yet. RunTimeError with the reader's number when a figure file cannot be read back.
void ReadSubFigureExtents(std::vector<SubFigure>& subFigures);

// The bytes of the page file listing `subFigures` (at most 10; error 9 beyond, and for a file
// larger than kMaxPageFileBytes).
std::string PageFileContents(const std::vector<SubFigure>& subFigures, std::string_view title,
                             double width, double height);

// Centres sub-figure 1 on a page of width × height mm by its extents as read back from its file
// (X = (width - W) / 2 - Xmin, Y = (height - H) / 2 - Ymin) and leaves the others where the caller
// put them. RunTimeError when a figure file cannot be read back.
void CentreFirstSubFigure(std::vector<SubFigure>& subFigures, double width, double height);

// Reads the page file at path. False when it cannot be read whole (missing, no regular file,
// larger than kMaxPageFileBytes, truncated, a number that does not parse, more than 10 figures):
// page is then empty and failure says why.
bool ReadPageFile(const std::string& path, PageFile& page, ReadFailure& failure);

}  // namespace basResOutPrnZ
