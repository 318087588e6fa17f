// The sheets of a report to a paged device (a PDF file, a printer) or to page images, each drawn
// by PaintSheet at the device's resolution. A PDF has A4 pages, the sheets' own size; a printer
// keeps its paper, on which each sheet is placed by the page setup's margins and scaled to fit.
#pragma once

#include <QImage>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
struct ReportDocument;
struct Sheet;

// Resolution of the page images, dots per inch: a 3.4 mm character is 20 pixels high.
inline constexpr double kImageDpi = 150;

// Where each sheet goes on a printer's paper, mm from the paper's top-left corner, and the scale
// that fits the A4 sheet into what the paper leaves right of and below the margins (1 on A4
// without margins; a smaller or a larger paper shrinks or enlarges the sheet, never cutting it).
struct PaperPlacement {
  double LeftMm = 0;
  double TopMm = 0;
  double Scale = 1;
};

// The placement on a paper of the given size (as it lies, orientation applied) with the page
// setup's left and top margins. False with a reason when the margins leave no room for a sheet.
bool PlaceOnPaper(double paperWidthMm, double paperHeightMm, double marginLeftMm,
                  double marginTopMm, PaperPlacement& placement, std::string& reason);

// Draws every sheet on its own A4 page of device, full page (no device margins). False with a
// reason when the device cannot be drawn on.
bool RenderSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
                  const ReportDocument& document, std::string& reason);

// Prints every sheet on its own page of printer, on the paper it is set up with (full page),
// placed by the margins marginLeftMm and marginTopMm. False with a reason when the margins leave
// no room or the printer cannot be drawn on.
bool PrintSheets(QPrinter& printer, const std::vector<Sheet>& sheets,
                 const ReportDocument& document, double marginLeftMm, double marginTopMm,
                 std::string& reason);

// Writes the sheets as a PDF file with its fonts embedded, titled title (the document title a
// PDF reader shows).
bool WritePdf(const std::string& path, const std::vector<Sheet>& sheets,
              const ReportDocument& document, const std::string& title, std::string& reason);

// The image of one sheet at dpi.
QImage SheetImage(const Sheet& sheet, const ReportDocument& document, double dpi = kImageDpi);

// Writes one PNG per sheet into folder (created when missing), named page-001.png, page-002.png, …;
// their paths in written.
bool WritePngs(const std::string& folder, const std::vector<Sheet>& sheets,
               const ReportDocument& document, std::vector<std::string>& written,
               std::string& reason);
