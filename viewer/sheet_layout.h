// Lays a report out on A4 portrait sheets, the one layout that the screen, the PDF, the page
// images and the printer all draw. Millimetres from the sheet's top-left corner, y downward.
// Text sits in fixed report columns: a CP932 single-byte character one column, a double-byte
// character two. Each print-file page starts a sheet; a figure line takes its figure page's height
// and the text after it continues below; what does not fit continues on a new sheet. Every sheet
// carries its page number, centred in the bottom margin: the numbers run on through the whole
// print file, so those of a combined report run on from chapter to chapter.
#pragma once

#include <string>
#include <vector>

#include "print/report_writer.h"
#include "viewer/report_document.h"

inline constexpr double kSheetWidthMm = 210;  // A4 portrait
inline constexpr double kSheetHeightMm = 297;
inline constexpr double kMarginLeftMm = 20;
inline constexpr double kMarginTopMm = 12;
inline constexpr double kMarginBottomMm = 11;     // 72 lines, the longest print page, fit above it
inline constexpr double kColumnMm = 1.7;          // one report column: a single-byte character
inline constexpr double kCharMm = 2 * kColumnMm;  // character size of the report text
inline constexpr double kLinePitchMm = basResOutPrn::kPrintLinePitchMm;
// Foot of the page number's character box, mm from the sheet's top: in the bottom margin, clear of
// the 72nd line.
inline constexpr double kPageNumberFootMm = kSheetHeightMm - 5;
// The frame that stands for a figure that could not be made, when its page size is unknown.
inline constexpr double kPlaceholderWidthMm = 120;
inline constexpr double kPlaceholderHeightMm = 5 * kLinePitchMm;

enum class SheetItemKind { Text, Figure, Placeholder };

struct SheetItem {
  SheetItemKind Kind = SheetItemKind::Text;
  // The item's box, mm: a text line's from its first column to its last, one line pitch high; a
  // figure's its page size.
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  // Text: the print-file line (a heading when its kind says so). Placeholder: the figure line.
  const basResOutPrn::PrintFileLine* Line = nullptr;
  // Figure: the page drawn in the box.
  const LoadedPage* Figure = nullptr;
};

struct Sheet {
  long PrintPage = 0;  // the print-file page it shows, from 1 (0 for the sheet of an empty report)
  bool Continued = false;  // a further sheet of a page that did not fit on one
  long Number =
      0;  // the page number printed at its foot, from 1 (0 for the sheet of an empty report)
  std::vector<SheetItem> Items;
};

// The text of page number n at a sheet's foot: "- 5 -".
std::string PageNumberText(long n);

// The sheets of document, at least one (an empty report shows one blank sheet). The items point
// into document, which must outlive them unchanged.
std::vector<Sheet> LayOutSheets(const ReportDocument& document);
