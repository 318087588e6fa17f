// Draws one laid-out sheet with QPainter: the one drawing code behind the screen, the PDF, the page
// images and the printer. Report text and figure texts in IPAGothic (or a text style's font when
// installed), each character at its report column; figures at their size in mm with the pen and
// character size of their style tables; the sheet's page number centred at its foot. Black on
// white.
//
// Line styles: A is the pen width in 1/100 mm, B the dash pattern (0 solid, 1 dashed, 2 dotted,
// 3 dash-dot). Text styles: the font family and the character size in twips. A style a table does
// not hold is drawn with the standard pen (0.13 mm, solid) or character size (200 twips).
#pragma once

class QPainter;
struct ReportDocument;
struct Sheet;

// The family of the report text and of figure texts whose font is not installed.
inline constexpr char kReportFontFamily[] = "IPAGothic";

// Paints sheet at pxPerMm device units per mm with the painter's origin at the sheet's top-left
// corner; the sheet's white paper first, nothing outside the sheet.
void PaintSheet(QPainter& painter, const Sheet& sheet, const ReportDocument& document,
                double pxPerMm);
