// The viewer window offscreen: page navigation and zoom, Print and Export PDF through recording
// fakes of the dialogs, the names the program passes (window title, suggested PDF, the PDF's
// title), printing on the paper of the page setup, and the message instead of a window for a print
// file that cannot be read.
#include "viewer/viewer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/win32_api.h"
#include "fixtures/sample_report.h"
#include "output_mode_support.h"
#include "print/printer_settings.h"
#include "viewer/sheet_output.h"
#include "viewer/viewer_run.h"
#include "viewer/viewer_services.h"

namespace {

// Answers the dialogs as told and records what was asked.
class FakeServices : public ViewerServices {
 public:
  bool ChoosePrinter(QPrinter& printer, int sheetCount, QWidget*) override {
    offeredSheets = sheetCount;
    offeredFile = printer.outputFileName();
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    if (range.first > 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(range.first, range.second);
    }
    return true;
  }
  QString ChoosePdfPath(const QString& suggestion, QWidget*) override {
    suggested = suggestion;
    return pdfPath;
  }
  void ShowMessage(const QString& text, QWidget*) override { messages.push_back(text); }

  QString printTo;  // "" cancels the print dialog
  std::pair<int, int> range{0, 0};
  QString pdfPath;  // "" cancels the file dialog
  int offeredSheets = 0;
  QString offeredFile;  // the PDF file the print dialog would offer
  QString suggested;
  std::vector<QString> messages;
};

// The bytes of a file.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF file.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"));
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report_.WriteTwoPages();
    ViewerOptions options;
    options.PrintFile = report_.PrintFile();
    int status = -1;
    window_ = OpenViewerWindow(options, ReadReportBeforeToolkit(options, Win32API::ExeFolder()),
                               services_, status);
    ASSERT_TRUE(window_);
    ASSERT_EQ(status, 0);
  }
  QAction* Action(const char* name) { return window_->findChild<QAction*>(name); }

  SampleReport report_;
  FakeServices services_;
  std::unique_ptr<ViewerWindow> window_;
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(ViewerWindowTest, NavigatesPageByPageWithinTheReport) {
  ASSERT_EQ(window_->SheetCount(), 2);
  QAction* next = Action("actNext");
  QAction* previous = Action("actPrevious");
  auto* page = window_->findChild<QSpinBox*>("spnPage");
  ASSERT_TRUE(next && previous && page);
  EXPECT_FALSE(previous->isEnabled()) << "nothing before the first page";
  next->trigger();
  EXPECT_EQ(window_->CurrentSheet(), 1);
  EXPECT_EQ(page->value(), 2);
  EXPECT_FALSE(next->isEnabled()) << "nothing after the last page";
  next->trigger();
  EXPECT_EQ(window_->CurrentSheet(), 1);
  page->setValue(1);
  EXPECT_EQ(window_->CurrentSheet(), 0) << "the page box moves to the page typed";
  window_->ShowSheet(99);
  EXPECT_EQ(window_->CurrentSheet(), 1);
}

TEST_F(ViewerWindowTest, ZoomsInStepsAndGrowsTheSheet) {
  const QWidget* view = window_->findChild<SheetView*>();
  ASSERT_TRUE(view);
  const int width100 = view->width();
  Action("actZoomIn")->trigger();
  EXPECT_EQ(window_->ZoomPercent(), 125);
  EXPECT_GT(view->width(), width100);
  window_->SetZoomPercent(50);
  Action("actZoomOut")->trigger();
  EXPECT_EQ(window_->ZoomPercent(), 50) << "no step below the smallest";
  EXPECT_FALSE(Action("actZoomOut")->isEnabled());
  EXPECT_LT(view->width(), width100);
}

TEST_F(ViewerWindowTest, PrintsTheChosenSheetsAndNothingWhenCancelled) {
  Action("actPrint")->trigger();
  EXPECT_EQ(services_.offeredSheets, 2);
  EXPECT_TRUE(services_.messages.empty()) << "a cancelled dialog prints nothing and says nothing";

  services_.printTo = dir_.filePath("all.pdf");
  Action("actPrint")->trigger();
  EXPECT_EQ(PdfPages(services_.printTo), 2);

  services_.printTo = dir_.filePath("second.pdf");
  services_.range = {2, 2};
  Action("actPrint")->trigger();
  EXPECT_EQ(PdfPages(services_.printTo), 1);
  EXPECT_TRUE(services_.messages.empty());
}

TEST_F(ViewerWindowTest, ExportsThePdfOrSaysWhyNot) {
  window_->ExportPdf();
  EXPECT_TRUE(services_.suggested.endsWith(".pdf"));
  EXPECT_TRUE(services_.messages.empty()) << "cancelled";

  services_.pdfPath = dir_.filePath("report.pdf");
  Action("actExportPdf")->trigger();
  EXPECT_EQ(PdfPages(services_.pdfPath), 2);

  services_.pdfPath = dir_.filePath("no/such/folder/report.pdf");
  window_->ExportPdf();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_TRUE(services_.messages[0].contains("report.pdf"));
}

TEST(ViewerWindowStart, APrintFileThatCannotBeReadGivesAMessageAndNoWindow) {
  FakeServices services;
  ViewerOptions unreadable;
  unreadable.PrintFile = "/nonexistent/~KV0.tmp";
  ViewerOptions unnamed;
  unnamed.Error = "印刷ファイルが指定されていません。";
  const struct {
    ViewerOptions options;
    int status;
  } cases[] = {{unreadable, kExitFailure}, {unnamed, kExitUsage}};
  for (const auto& c : cases) {
    services.messages.clear();
    int status = 0;
    EXPECT_FALSE(OpenViewerWindow(
        c.options, ReadReportBeforeToolkit(c.options, Win32API::ExeFolder()), services, status));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(services.messages.size(), 1u);
  }

  // A page more than a report has: refused with the reader's reason before a sheet is laid out.
  QTemporaryDir dir;
  const std::string printFile = dir.filePath("pages.prn").toStdString();
  std::string pages;
  for (int i = 0; i < 1001; ++i) pages += "a\x0C";
  { std::ofstream(printFile, std::ios::binary) << pages; }
  services.messages.clear();
  int status = 0;
  ViewerOptions options;
  options.PrintFile = printFile;
  EXPECT_FALSE(OpenViewerWindow(options, ReadReportBeforeToolkit(options, Win32API::ExeFolder()),
                                services, status));
  EXPECT_EQ(status, kExitFailure);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(
      services.messages[0].toStdString(),
      "印刷ファイル " + printFile + " を読み込めません（ページ数が上限の 1000 を超えています）。");
}

// The program names what it shows: the window is titled after the design and the report, the
// export suggests the PDF beside the design and titles the PDF the same way. Without names the
// print file names them.
// The program deletes a report's files when the window that made them closes, which may be at once
// after it started the viewer (the print menu closed right after 印刷(&P)), while the toolkit takes
// 0.15 s and more to start: the viewer reads every file before it, and shows and writes the whole
// report from what it read.
TEST(ViewerStart, ShowsTheWholeReportWhoseFilesAreDeletedOnceItHasReadThem) {
  SampleReport report;
  report.WriteTwoPages();
  ViewerOptions options;
  options.PrintFile = report.PrintFile();
  ViewerOptions dump = options;
  dump.Mode = ViewerMode::Dump;
  std::ostringstream whole, err;
  ASSERT_EQ(RunOutputMode(dump, ReadReportBeforeToolkit(dump, Win32API::ExeFolder()), whole, err),
            0)
      << err.str();
  ASSERT_FALSE(report.run.FigureFiles().empty()) << "the report has figures to lose";

  ReadReport forWindow = ReadReportBeforeToolkit(options, Win32API::ExeFolder());
  ReadReport forDump = ReadReportBeforeToolkit(dump, Win32API::ExeFolder());
  for (const std::string& f : report.run.PrintFiles()) std::remove(f.c_str());
  for (const std::string& f : report.run.FigureFiles()) std::remove(f.c_str());

  std::ostringstream shown;
  EXPECT_EQ(RunOutputMode(dump, std::move(forDump), shown, err), 0) << err.str();
  EXPECT_EQ(shown.str(), whole.str()) << "every page and figure, as before the files went";
  FakeServices services;
  int status = -1;
  const std::unique_ptr<ViewerWindow> window =
      OpenViewerWindow(options, std::move(forWindow), services, status);
  ASSERT_TRUE(window);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(window->SheetCount(), 2);
  EXPECT_TRUE(services.messages.empty());

  // What a read after the toolkit's start found.
  EXPECT_FALSE(OpenViewerWindow(options, ReadReportBeforeToolkit(options, Win32API::ExeFolder()),
                                services, status));
  EXPECT_EQ(status, kExitFailure);
}

// A text as a PDF keeps it: UTF-16, big-endian, with its byte-order mark.
QByteArray PdfText(const QString& text) {
  QByteArray bytes("\xfe\xff");
  for (const QChar c : text) {
    bytes += static_cast<char>(c.unicode() >> 8);
    bytes += static_cast<char>(c.unicode() & 0xFF);
  }
  return bytes;
}

TEST(ViewerWindowNames, TheTitleAndThePdfComeFromTheNamesPassed) {
  SampleReport report;
  report.WriteTwoPages();
  QTemporaryDir dir;
  FakeServices services;
  ViewerOptions options;
  options.PrintFile = report.PrintFile();
  options.Title = "擁壁A.kvx - 計算書";
  options.PdfName = dir.filePath("擁壁A_計算書.pdf").toStdString();
  int status = -1;
  const std::unique_ptr<ViewerWindow> window = OpenViewerWindow(
      options, ReadReportBeforeToolkit(options, Win32API::ExeFolder()), services, status);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("擁壁A.kvx - 計算書"));
  services.pdfPath = QString::fromStdString(options.PdfName);
  window->ExportPdf();
  EXPECT_EQ(services.suggested, QString::fromStdString(options.PdfName));
  // A PDF keeps its title as text in UTF-16 (big-endian, with its byte-order mark).
  QByteArray title("\xfe\xff");
  for (const QChar c : QStringLiteral("擁壁A.kvx - 計算書")) {
    title += static_cast<char>(c.unicode() >> 8);
    title += static_cast<char>(c.unicode() & 0xFF);
  }
  const QByteArray pdf = Bytes(services.pdfPath);
  EXPECT_TRUE(pdf.contains(title) || pdf.contains(title.toHex().toUpper()))
      << "the PDF carries the title";

  window->Print();
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(services.offeredFile, QString::fromStdString(options.PdfName))
        << "without a printer the print dialog offers the same PDF";
  }

  // A design with a 件名: the window keeps its file's name, its PDF and printing carry the 件名.
  ViewerOptions subject = options;
  subject.Title = "無題 - 計算書";
  subject.PdfTitle = "もたれ式擁壁 H=4.6m";
  const std::unique_ptr<ViewerWindow> titled = OpenViewerWindow(
      subject, ReadReportBeforeToolkit(subject, Win32API::ExeFolder()), services, status);
  ASSERT_TRUE(titled);
  EXPECT_EQ(titled->windowTitle(), QStringLiteral("無題 - 計算書"));
  services.pdfPath = dir.filePath("titled.pdf");
  titled->ExportPdf();
  const QByteArray titledPdf = Bytes(services.pdfPath);
  const QByteArray subjectTitle = PdfText(QStringLiteral("もたれ式擁壁 H=4.6m"));
  EXPECT_TRUE(titledPdf.contains(subjectTitle) ||
              titledPdf.contains(subjectTitle.toHex().toUpper()))
      << "the PDF is titled by the 件名";
  EXPECT_FALSE(titledPdf.contains(PdfText(QStringLiteral("無題 - 計算書"))));

  ViewerOptions plain;
  plain.PrintFile = report.PrintFile();
  const std::unique_ptr<ViewerWindow> unnamed = OpenViewerWindow(
      plain, ReadReportBeforeToolkit(plain, Win32API::ExeFolder()), services, status);
  ASSERT_TRUE(unnamed);
  const QFileInfo file(QString::fromStdString(report.PrintFile()));
  EXPECT_EQ(unnamed->windowTitle(), QStringLiteral("Paxolet - ") + file.fileName());
  unnamed->ExportPdf();
  EXPECT_EQ(services.suggested, file.completeBaseName() + ".pdf");
}

// The viewer's command line as the program builds it for a design with a 件名: the PDF written
// without a window carries the 件名 as its title too.
TEST(ViewerWindowNames, APdfWrittenFromTheCommandLineIsTitledByTheSubject) {
  SampleReport report;
  report.WriteTwoPages();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("titled.pdf").toStdString();
  const ViewerResult r = RunViewer(
      {"--pdf", pdf, "/TITLE=無題 - 計算書", "/PDFTITLE=もたれ式擁壁 H=4.6m", report.PrintFile()});
  ASSERT_EQ(r.status, 0) << r.err;
  const QByteArray bytes = Bytes(QString::fromStdString(pdf));
  const QByteArray subject = PdfText(QStringLiteral("もたれ式擁壁 H=4.6m"));
  EXPECT_TRUE(bytes.contains(subject) || bytes.contains(subject.toHex().toUpper()));
}

// The paper of a printed page, as a PDF printer states it: "/MediaBox [0 0 w h]" in points.
QByteArray MediaBox(const QString& path) {
  const QByteArray pdf = Bytes(path);
  const int at = pdf.indexOf("/MediaBox");
  return at < 0 ? QByteArray() : pdf.mid(at, pdf.indexOf(']', at) - at + 1);
}

// Print starts from the page setup kept in the work folder the program names with /INI=: its
// paper and orientation; the sheets are placed on it by its margins.
TEST(ViewerWindowPrint, PrintsOnThePaperOfThePageSetup) {
  SampleReport report;
  report.WriteTwoPages();
  QTemporaryDir work;
  PrinterSettings setup;
  setup.Orientation = kLandscape;
  setup.MarginTop = 10;
  setup.MarginLeft = 15;
  ASSERT_TRUE(WritePrinterSettings(work.path().toStdString(), setup));
  FakeServices services;
  ViewerOptions options;
  options.PrintFile = report.PrintFile();
  options.IniFolder = work.path().toStdString();
  int status = -1;
  const std::unique_ptr<ViewerWindow> window = OpenViewerWindow(
      options, ReadReportBeforeToolkit(options, Win32API::ExeFolder()), services, status);
  ASSERT_TRUE(window);
  services.printTo = work.filePath("landscape.pdf");
  window->Print();
  EXPECT_TRUE(services.messages.empty());
  // A4 across: 297 × 210 mm, 842 × 595 points.
  EXPECT_TRUE(MediaBox(services.printTo).startsWith("/MediaBox [0 0 842"))
      << MediaBox(services.printTo).toStdString();

  // A page setup changed while the window is open holds for its next Print.
  setup.Orientation = kPortrait;
  ASSERT_TRUE(WritePrinterSettings(work.path().toStdString(), setup));
  services.printTo = work.filePath("portrait.pdf");
  window->Print();
  EXPECT_TRUE(MediaBox(services.printTo).startsWith("/MediaBox [0 0 595"))
      << MediaBox(services.printTo).toStdString();

  setup.MarginTop = 300;  // more than the paper's height
  ASSERT_TRUE(WritePrinterSettings(work.path().toStdString(), setup));
  services.printTo = work.filePath("none.pdf");
  window->Print();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(services.messages[0].contains(QStringLiteral("余白"))) << "says why nothing prints";
}

TEST(PaperPlacement, FitsTheA4SheetBesideTheMarginsOnAnyPaper) {
  const struct {
    double width, height, left, top;
    PaperPlacement want;
    const char* catches;
  } cases[] = {
      {210, 297, 0, 0, {0, 0, 1}, "A4 without margins: the sheet as it is"},
      // min((210 − 15) / 210, (297 − 10) / 297) = min(0.92857, 0.96633)
      {210, 297, 15, 10, {15, 10, 195.0 / 210}, "margins shrink the sheet to what is left"},
      // A4 across: min(297 / 210, 210 / 297) = 210 / 297
      {297, 210, 0, 0, {0, 0, 210.0 / 297}, "landscape: the upright sheet fits its height"},
      // A3: min(297 / 210, 420 / 297) = 1.41414…
      {297, 420, 0, 0, {0, 0, 420.0 / 297}, "a larger paper enlarges the sheet"},
  };
  for (const auto& c : cases) {
    PaperPlacement p;
    std::string reason;
    ASSERT_TRUE(PlaceOnPaper(c.width, c.height, c.left, c.top, p, reason)) << c.catches;
    EXPECT_DOUBLE_EQ(p.LeftMm, c.want.LeftMm) << c.catches;
    EXPECT_DOUBLE_EQ(p.TopMm, c.want.TopMm) << c.catches;
    EXPECT_NEAR(p.Scale, c.want.Scale, 1e-12) << c.catches;
  }
  PaperPlacement p;
  std::string reason;
  EXPECT_FALSE(PlaceOnPaper(210, 297, 0, 297, p, reason)) << "no room below the top margin";
  EXPECT_NE(reason.find("余白"), std::string::npos);
}
