// The two style tables that ship beside the program, LINE_PRN.DEF and STR_PRN.DEF: figure files
// name line styles and text styles by row number, and the tables say how to draw them. Both are
// CP932 text: a header line, then rows of fields separated by commas or line ends (blanks around a
// field ignored, a text optionally in double quotes), each row starting with a key; the key "END"
// ends the table. Row n is style n.
//   LINE_PRN.DEF row: key, A, B, name    A pen width in 1/100 mm, B dash pattern (0 solid,
//                                        1 dashed, 2 dotted, 3 dash-dot), name a note
//   STR_PRN.DEF row:  key, O1, font, size, O2, O3, O4, name
//                                        size the character height in twips (1/1440 inch), font
//                                        the font family; O1–O4 are kept and not used
// The program itself uses only the text size (widths and heights of figure texts); the print
// viewer draws with the rest. Widths and heights are in mm.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "print/file_fields.h"

namespace basResOutPrnZ {

inline constexpr long kMaxLineStyles = 9;
inline constexpr long kMaxTextStyles = 2;
// Largest style table read, bytes: a header line, at most 9 rows of a few short fields and "END"
// are well under a kilobyte; the bound leaves room for long notes in a table edited by hand.
inline constexpr std::size_t kMaxStyleTableBytes = 64 * 1024;

inline constexpr char kLineStyleFileName[] = "LINE_PRN.DEF";
inline constexpr char kTextStyleFileName[] = "STR_PRN.DEF";

struct LineStyle {
  long A = 0;  // pen width, 1/100 mm
  long B = 0;  // dash pattern: 0 solid, 1 dashed, 2 dotted, 3 dash-dot
  bool operator==(const LineStyle&) const = default;
};

struct TextStyle {
  std::array<long, 4> Other{};  // O1–O4 of the row, kept as read
  std::string Font;             // font family
  long Size = 0;                // character height, twips
  bool operator==(const TextStyle&) const = default;
};

// Rows[n - 1] is style n; the row count is Rows.size().
struct LineStyleTable {
  std::vector<LineStyle> Rows;
  bool operator==(const LineStyleTable&) const = default;
};
struct TextStyleTable {
  std::vector<TextStyle> Rows;
  bool operator==(const TextStyleTable&) const = default;
};

// Reads the table at path. False when it cannot be read whole: the table is then empty and
// failure says why (53 no file, 62 no "END", 13 a number that does not parse, 9 a row past the
// bound of 9 line styles or 2 text styles).
bool ReadLineStyles(const std::string& path, LineStyleTable& table, ReadFailure& failure);
bool ReadTextStyles(const std::string& path, TextStyleTable& table, ReadFailure& failure);

// The same, raising the failure as a RunTimeError with its number, for a figure to fail on.
LineStyleTable LoadLineStyles(const std::string& path);
TextStyleTable LoadTextStyles(const std::string& path);

// Both tables of one folder, as read from it.
struct StyleTables {
  std::string Folder;
  LineStyleTable Lines;
  TextStyleTable Texts;
};

// Height of a character of text style `style`, mm: its size in twips. Error 9 for a style outside
// 1–2; a style the table does not hold has height 0.
double TextHeightMm(const TextStyleTable& styles, long style);

// Width of `text` (UTF-8) in text style `style`, mm: a double-byte CP932 character is as wide as
// the character height, a single-byte one half of it. Errors as TextHeightMm, and 5 for a
// character CP932 cannot hold.
double TextWidthMm(const TextStyleTable& styles, long style, std::string_view text);

}  // namespace basResOutPrnZ
