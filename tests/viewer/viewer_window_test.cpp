// The viewer window offscreen: page navigation and zoom, Print and Export PDF through recording
// fakes of the dialogs, and the message instead of a window for a print file that cannot be read.
#include "viewer/viewer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/win32_api.h"
#include "sample_report.h"
#include "viewer/viewer_run.h"
#include "viewer/viewer_services.h"

namespace {

// Answers the dialogs as told and records what was asked.
class FakeServices : public ViewerServices {
 public:
  bool ChoosePrinter(QPrinter& printer, int sheetCount, QWidget*) override {
    offeredSheets = sheetCount;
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
  QString suggested;
  std::vector<QString> messages;
};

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
    window_ = OpenViewerWindow(options, Win32API::ExeFolder(), services_, status);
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
  const struct {
    ViewerOptions options;
    int status;
  } cases[] = {
      {{ViewerMode::Window, "", "", "/nonexistent/~KV0.tmp", ""}, kExitFailure},
      {{ViewerMode::Window, "", "", "", "印刷ファイルが指定されていません。"}, kExitUsage},
  };
  for (const auto& c : cases) {
    services.messages.clear();
    int status = 0;
    EXPECT_FALSE(OpenViewerWindow(c.options, Win32API::ExeFolder(), services, status));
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
  EXPECT_FALSE(OpenViewerWindow({ViewerMode::Window, "", "", printFile, ""}, Win32API::ExeFolder(),
                                services, status));
  EXPECT_EQ(status, kExitFailure);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(
      services.messages[0].toStdString(),
      "印刷ファイル " + printFile + " を読み込めません（ページ数が上限の 1000 を超えています）。");
}
