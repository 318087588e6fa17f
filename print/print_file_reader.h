// Reads a print file back as the print viewer shows it: pages of lines, each line a heading, text
// or figure reference. The file is CP932 with CR LF line ends (a lone CR or LF ends a line too); a
// form feed 0x0C starts a new page wherever it stands and the text after it belongs to the next
// line;
// "?R1" / "?R2" after a line's leading blanks mark a heading of level 1 / 2; a line that ends in
// "?FG;nnn;nnn;" refers to a figure page file. Text comes back in UTF-8 with the width of each
// character in report columns (CP932 bytes), so that a reader can lay it out column by column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "print/file_fields.h"
#include "print/report_run.h"

namespace basResOutPrn {

// Largest print file there can be: its bytes, pages and lines. A line is a template line (its
// fields keep its length; the template's lines are under 100 bytes) after a heading margin of at
// most 99 blanks, 2 more and a label, or one of at most kMaxPrintFiles figure lines (a run makes no
// more figure and page files), each a margin, a path and its tail. A page holds at most 72 lines
// (the design-condition chapter's page length). The whole report of a design at every bound of its
// input (4 cases, 10 layers, 10 other loads, every wedge trial) is some tens of pages: four cases
// with water, a cut slope and three other loads make 34 pages, 59 KB. 1,000 pages of 72 lines of
// 256 bytes and the figure lines, 18,853,700 bytes, leave room for every chapter. A larger file,
// or one with more pages (form feeds) or lines than that, is refused before its lines are kept.
inline constexpr std::size_t kMaxReportPages = 1000;
inline constexpr std::size_t kMaxPageLines = 72;
inline constexpr std::size_t kMaxReportLines = kMaxReportPages * kMaxPageLines;
inline constexpr std::size_t kMaxPrintLineBytes = 256;
inline constexpr std::size_t kMaxPrintFigureLineBytes = 101 + basResOutPrnZ::kMaxPathBytes + 18 + 2;
inline constexpr std::size_t kMaxPrintFileBytes =
    kMaxReportLines * kMaxPrintLineBytes + kMaxPrintFiles * kMaxPrintFigureLineBytes;

enum class PrintLineKind { Text, Heading, Figure };

struct PrintFileLine {
  PrintLineKind Kind = PrintLineKind::Text;
  // 1 or 2 for a heading line; 0 otherwise.
  long HeadingLevel = 0;
  // UTF-8, the heading marker removed; leading blanks kept: they are the line's indentation. Bytes
  // that are not CP932 text show as "?". Empty for a figure line.
  std::string Text;
  // Width in report columns (1 or 2) of each character of Text, in order.
  std::vector<unsigned char> CharColumns;
  // Figure line: the page file's path as written ("" when the figure could not be made) and the
  // column it starts at (the line's leading blanks).
  std::string PageFile;
  long FigureColumn = 0;
};

struct PrintFilePage {
  std::vector<PrintFileLine> Lines;
};

struct PrintFileContent {
  // The pages in file order. A page with nothing on it but blank lines is dropped: two form feeds
  // in a row, one at the end of the file, or an empty chapter between two of them in a combined
  // file print no blank sheet.
  std::vector<PrintFilePage> Pages;
  // What could not be read as it stands (bytes that are not CP932), one sentence each; the rest
  // of the file is read all the same.
  std::vector<std::string> Problems;
};

// Bytes of the UTF-8 character that starts at utf8[i] (1 for a stray byte; never past the end).
std::size_t Utf8CharBytes(std::string_view utf8, std::size_t i);

// Width in report columns (CP932 bytes, 1 or 2) of each character of a UTF-8 text; a character
// CP932 cannot hold counts 1 when ASCII, else 2.
std::vector<unsigned char> ReportColumns(std::string_view utf8);

// Why bytes are no print file, "" when they may be one: a print file is code-page-932 text, so a
// NUL or another control byte than tab, line feed, carriage return and form feed makes a binary
// file, and text that is valid UTF-8 with characters beyond ASCII is another code page's (a print
// file's full-width characters have lead bytes that UTF-8 never starts a character with).
std::string NotPrintFileText(std::string_view bytes);

// Reads the print file at path into content. False with a reason when the file cannot be read at
// all (missing, no regular file, larger than kMaxPrintFileBytes, more than kMaxReportPages pages or
// kMaxReportLines lines, memory ran out) or is no print file (NotPrintFileText); content is then
// empty. It throws nothing.
bool ReadPrintFile(const std::string& path, PrintFileContent& content, std::string& reason);

// The same from the file's bytes. RunTimeError kErrSubscriptOutOfRange, with the reason, when they
// hold more pages or lines than a report can; they are counted before any line is kept.
PrintFileContent ParsePrintFile(const std::string& bytesCp932);

}  // namespace basResOutPrn
