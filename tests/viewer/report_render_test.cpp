// The viewer's output modes on a report written by the print writer with a figure made by the
// figure routines: the dump, the PDF with its Japanese text, one page image per sheet with the
// figure drawn where the layout put it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/win32_api.h"
#include "fixtures/sample_report.h"
#include "output_mode_support.h"
#include "viewer/report_document.h"
#include "viewer/sheet_layout.h"
#include "viewer/sheet_output.h"

namespace {

// Share of the pixels in rect (sheet mm) of image that are not white.
double InkIn(const QImage& image, double xMm, double yMm, double wMm, double hMm) {
  const double pxPerMm = image.width() / kSheetWidthMm;
  const int x0 = std::max(0, static_cast<int>(xMm * pxPerMm));
  const int y0 = std::max(0, static_cast<int>(yMm * pxPerMm));
  const int x1 = std::min(image.width(), static_cast<int>((xMm + wMm) * pxPerMm));
  const int y1 = std::min(image.height(), static_cast<int>((yMm + hMm) * pxPerMm));
  long ink = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++all) ink += QColor(image.pixel(x, y)).lightness() < 200;
  }
  return all ? static_cast<double>(ink) / all : 0;
}

const SheetItem* FigureOn(const Sheet& sheet) {
  for (const SheetItem& item : sheet.Items) {
    if (item.Kind == SheetItemKind::Figure) return &item;
  }
  return nullptr;
}

}  // namespace

TEST(ReportRender, DumpShowsTwoPagesHeadingsWithoutMarkersAndTheFigureWithItsSize) {
  SampleReport report;
  report.WriteTwoPages();
  ASSERT_TRUE(report.run.FigureFailures().empty()) << "the sample figure must be made";
  const ViewerResult r = RunViewer({"--dump", report.PrintFile()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("pages: 2\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sheets: 2\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("heading 1 | 1. 設計条件\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("heading 2 |   1.1 形状寸法\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("heading 1 | 2. 安定計算\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("?R"), std::string::npos) << "no heading marker is shown";
  EXPECT_NE(r.out.find("│ 滑動安全率 │    1.52  │    1.21  │"), std::string::npos);
  EXPECT_NE(r.out.find(" page 120 x 100 mm \"形状図\", drawings 1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("problems: 0\n"), std::string::npos) << r.out;
  // Each page closes with the number at its foot.
  const std::size_t one = r.out.find("  page no.  | - 1 -\n");
  const std::size_t two = r.out.find("  page no.  | - 2 -\n");
  ASSERT_NE(one, std::string::npos) << r.out;
  ASSERT_NE(two, std::string::npos) << r.out;
  EXPECT_LT(one, r.out.find("page 2\n"));
  EXPECT_GT(two, r.out.find("page 2\n"));
}

TEST(ReportRender, PdfHoldsBothPagesAndEmbedsTheJapaneseText) {
  SampleReport report;
  report.WriteTwoPages();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("report.pdf").toStdString();
  const ViewerResult r = RunViewer({"--pdf", pdf, report.PrintFile()});
  ASSERT_EQ(r.status, 0) << r.err;
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
  EXPECT_TRUE(bytes.contains("/FontFile2")) << "the font is embedded";
  EXPECT_TRUE(bytes.contains("IPAGothic"));
  // The text is text, not outlines: its characters map back to Unicode (設 U+8A2D, 滑 U+6ED1).
  const QByteArray lower = bytes.toLower();
  EXPECT_TRUE(lower.contains("<8a2d>"));
  EXPECT_TRUE(lower.contains("<6ed1>"));
  // The sample's text holds no "-": the page numbers "- 1 -" and "- 2 -" are what prints one.
  EXPECT_TRUE(lower.contains("<002d>")) << "the page numbers are printed";
}

TEST(ReportRender, PngWritesOneImagePerSheetWithTheFigureDrawnInItsPlace) {
  SampleReport report;
  report.WriteTwoPages();
  QTemporaryDir dir;
  const std::string folder = dir.filePath("pages").toStdString();
  const ViewerResult r = RunViewer({"--png", folder, report.PrintFile()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, folder + "/page-001.png\n" + folder + "/page-002.png\n");

  ReportDocument document;
  std::string reason;
  ASSERT_TRUE(LoadReportDocument(report.PrintFile(), Win32API::ExeFolder(), document, reason));
  const std::vector<Sheet> sheets = LayOutSheets(document);
  const SheetItem* figure = FigureOn(sheets[0]);
  ASSERT_TRUE(figure);
  const QImage page1(QString::fromStdString(folder + "/page-001.png"));
  ASSERT_FALSE(page1.isNull());
  EXPECT_NEAR(page1.width(), kSheetWidthMm / 25.4 * kImageDpi, 1);
  EXPECT_GT(InkIn(page1, figure->X, figure->Y, figure->Width, figure->Height), 0.01)
      << "the figure's page is drawn";
  EXPECT_GT(InkIn(page1, kMarginLeftMm, kMarginTopMm, 20, kLinePitchMm), 0.01) << "the heading";
  // Both sheets carry their number centred at the foot, and nothing else stands there.
  for (const char* name : {"/page-001.png", "/page-002.png"}) {
    const QImage image(QString::fromStdString(folder + name));
    ASSERT_FALSE(image.isNull()) << name;
    const double top = kPageNumberFootMm - kCharMm;
    EXPECT_GT(InkIn(image, kSheetWidthMm / 2 - 6, top, 12, kCharMm), 0.01) << name;
    EXPECT_EQ(InkIn(image, kMarginLeftMm, top, kSheetWidthMm / 2 - 10 - kMarginLeftMm, kCharMm), 0)
        << name;
  }
}

TEST(ReportRender, TheReportIsReadWholeAtStartSoItsFilesMayGoAtOnce) {
  ReportDocument document;
  {
    SampleReport report;  // its print, figure and page files are deleted when it goes
    report.WriteTwoPages();
    std::string reason;
    ASSERT_TRUE(LoadReportDocument(report.PrintFile(), Win32API::ExeFolder(), document, reason));
  }
  const std::vector<Sheet> sheets = LayOutSheets(document);
  const SheetItem* figure = FigureOn(sheets[0]);
  ASSERT_TRUE(figure);
  const QImage image = SheetImage(sheets[0], document);
  EXPECT_GT(InkIn(image, figure->X, figure->Y, figure->Width, figure->Height), 0.01);
}
