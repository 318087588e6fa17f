/*
 * Sends laid-out sheets to their destinations, by two routes that meet in PaintSheet. PDF and
 * printer output go through DrawPages, which paints all sheets in one painter session on a device
 * whose page layout must already be set. PNG output paints each sheet into an image of its own.
 * Either route gives PaintSheet the device units per millimetre, so the layout itself stays in
 * millimetres.
 */
#include "viewer/sheet_output.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "viewer/sheet_layout.h"
#include "viewer/sheet_painter.h"

namespace {

constexpr double kMmPerInch = 25.4;
// Resolution of the PDF's drawing: fine enough that no text or line lands off its place.
constexpr int kPdfDpi = 1200;

}  // namespace

bool PlaceOnPaper(double paperWidthMm, double paperHeightMm, double marginLeftMm,
                  double marginTopMm, PaperPlacement& placement, std::string& reason) {
  const double widthLeft = paperWidthMm - marginLeftMm;
  const double heightLeft = paperHeightMm - marginTopMm;
  // Written as a negated test so that NaN is refused along with zero and negative room. placement
  // is left untouched on failure.
  if (!(widthLeft > 0 && heightLeft > 0)) {
    reason = "余白（上 " + std::to_string(std::lround(marginTopMm)) + " mm、左 " +
             std::to_string(std::lround(marginLeftMm)) +
             " mm）が用紙より大きいため印刷できません。";
    return false;
  }
  // The smaller ratio is taken so that both directions fit. A4 with 20 mm left and 10 mm top gives
  // 190/210 = 0.905 and 287/297 = 0.966, so the scale is 0.905 and the sheet becomes 190 mm wide
  // and about 269 mm high.
  placement = {marginLeftMm, marginTopMm,
               std::min(widthLeft / kSheetWidthMm, heightLeft / kSheetHeightMm)};
  return true;
}

namespace {

// Draws every sheet on its own page of device as its page layout stands, each placed by placement.
bool DrawPages(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
               const ReportDocument& document, const PaperPlacement& placement,
               std::string& reason) {
  QPainter painter;
  if (!painter.begin(&device)) {
    reason = "出力先に描けません。";
    return false;
  }
  // The horizontal resolution serves both directions; at the PDF's 1200 dpi it comes to about 47.2
  // units per mm.
  const double pxPerMm = device.logicalDpiX() / kMmPerInch;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // The device's first page is ready once the painter has begun, so three sheets need only two
    // new pages.
    if (i > 0 && !device.newPage()) {
      reason = "出力先に次のページを用意できません。";
      painter.end();
      return false;
    }
    // Without the save and restore, each sheet's shift and scale would add to those of the sheets
    // before it.
    painter.save();
    // The shift comes before the scale, so the margins keep their true millimetres and only the
    // sheet shrinks or grows.
    painter.translate(placement.LeftMm * pxPerMm, placement.TopMm * pxPerMm);
    painter.scale(placement.Scale, placement.Scale);
    PaintSheet(painter, sheets[i], document, pxPerMm);
    painter.restore();
  }
  // Ended explicitly because the painter's destructor could not report a failure.
  if (!painter.end()) {
    reason = "出力を書き終えられません。";
    return false;
  }
  return true;
}

}  // namespace

bool RenderSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
                  const ReportDocument& document, std::string& reason) {
  // Zero margins put the page's origin at the paper's corner, which the default placement, no
  // shift and scale 1, relies on.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  return DrawPages(device, sheets, document, PaperPlacement{}, reason);
}

bool PrintSheets(QPrinter& printer, const std::vector<Sheet>& sheets,
                 const ReportDocument& document, double marginLeftMm, double marginTopMm,
                 std::string& reason) {
  // Full page moves the origin from the printable area to the paper's corner, from which the
  // placement is measured.
  printer.setFullPage(true);
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
  PaperPlacement placement;
  // Checked before any painter begins, so margins that leave no room start no print job.
  if (!PlaceOnPaper(paper.width(), paper.height(), marginLeftMm, marginTopMm, placement, reason)) {
    return false;
  }
  return DrawPages(printer, sheets, document, placement, reason);
}

bool WritePdf(const std::string& path, const std::vector<Sheet>& sheets,
              const ReportDocument& document, const std::string& title, std::string& reason) {
  {
    // The inner block destroys the writer, and so closes its file, before the size is looked at
    // below.
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(kPdfDpi);
    writer.setCreator("Paxolet");
    writer.setTitle(QString::fromStdString(title));
    if (!RenderSheets(writer, sheets, document, reason)) {
      // Replaces the reason from the drawing step with one that names the file.
      reason = "PDF ファイル " + path + " を書けません。";
      return false;
    }
  }
  // A file that does not exist has size 0 here as well.
  if (QFileInfo(QString::fromStdString(path)).size() <= 0) {
    reason = "PDF ファイル " + path + " を書けません。";
    return false;
  }
  return true;
}

QImage SheetImage(const Sheet& sheet, const ReportDocument& document, double dpi) {
  const double pxPerMm = dpi / kMmPerInch;
  // At 150 dpi an A4 sheet comes to 1240 x 1754 pixels, from 1240.2 and 1753.9.
  QImage image(static_cast<int>(std::lround(kSheetWidthMm * pxPerMm)),
               static_cast<int>(std::lround(kSheetHeightMm * pxPerMm)), QImage::Format_RGB32);
  // Must be set before painting: the painter's fonts are sized in points through the image's
  // logical dpi, so text would otherwise not match the millimetre scale. 150 dpi gives 5906 dots
  // per metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMmPerInch * 1000));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new image has undefined pixels, and rounding up can leave an edge just outside the area
  // PaintSheet fills.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSheet(painter, sheet, document, pxPerMm);
  return image;
}

// On failure, written holds the images finished so far, which stay in the folder.
bool WritePngs(const std::string& folder, const std::vector<Sheet>& sheets,
               const ReportDocument& document, std::vector<std::string>& written,
               std::string& reason) {
  written.clear();
  const QDir dir(QString::fromStdString(folder));
  if (!dir.mkpath(".")) {
    reason = "出力フォルダ " + folder + " を作れません。";
    return false;
  }
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    std::string number = std::to_string(i + 1);
    // Pads to three digits, so 7 becomes 007; from 1000 on the number is used as it is.
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    const QString path = dir.filePath(QString::fromStdString("page-" + number + ".png"));
    if (!SheetImage(sheets[i], document).save(path, "PNG")) {
      reason = "画像ファイル " + path.toStdString() + " を書けません。";
      return false;
    }
    written.push_back(path.toStdString());
  }
  return true;
}
