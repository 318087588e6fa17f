// The sheets of a report to a paged device (a PDF file, a printer) or to page images, each drawn
// by PaintSheet at the device's resolution.
#pragma once

#include <QImage>
#include <string>
#include <vector>

class QPagedPaintDevice;
struct ReportDocument;
struct Sheet;

// Resolution of the page images, dots per inch: a 3.4 mm character is 20 pixels high.
inline constexpr double kImageDpi = 150;

// Draws every sheet on its own A4 page of device, full page (no device margins). False with a
// reason when the device cannot be drawn on.
bool RenderSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
                  const ReportDocument& document, std::string& reason);

// Writes the sheets as a PDF file with its fonts embedded.
bool WritePdf(const std::string& path, const std::vector<Sheet>& sheets,
              const ReportDocument& document, std::string& reason);

// The image of one sheet at dpi.
QImage SheetImage(const Sheet& sheet, const ReportDocument& document, double dpi = kImageDpi);

// Writes one PNG per sheet into folder (created when missing), named page-001.png, page-002.png, …;
// their paths in written.
bool WritePngs(const std::string& folder, const std::vector<Sheet>& sheets,
               const ReportDocument& document, std::vector<std::string>& written,
               std::string& reason);
