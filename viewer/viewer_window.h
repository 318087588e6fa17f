// The print viewer's window: one sheet of the report at a time, with page navigation, zoom, Print
// (the print dialog) and Export PDF. It owns the report read at start and its layout; the dialogs
// and messages go through ViewerServices.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "viewer/report_document.h"
#include "viewer/sheet_layout.h"

class QAction;
class QComboBox;
class QLabel;
class QPaintEvent;
class QScrollArea;
class QSpinBox;
class ViewerServices;

// The current sheet drawn at the window's zoom on a grey desk.
class SheetView : public QWidget {
  Q_OBJECT
 public:
  SheetView(const ReportDocument& document, QWidget* parent = nullptr);
  void Show(const Sheet* sheet, double pxPerMm);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ReportDocument& document_;
  const Sheet* sheet_ = nullptr;
  double pxPerMm_ = 1;
};

// What the program that started the viewer says about the report: how it is called and where it
// is printed.
struct ViewerSetup {
  std::string Title;    // the window's and the PDF's title; "" names them after the print file
  std::string PdfName;  // the PDF the export suggests; "" for the print file's name beside it
  // The per-user work folder with the page setup Print starts from, read at each Print so that a
  // page setup changed while the window is open holds; "" for the default page.
  std::string WorkFolder;
  // The title a PDF of the report and its printing carry (the design's 件名); "" Title's.
  std::string PdfTitle;
};

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Zoom steps offered, in per cent of the sheet's real size.
  static constexpr int kZoomSteps[] = {50, 75, 100, 125, 150, 200, 300};

  ViewerWindow(std::unique_ptr<ReportDocument> document, ViewerServices& services,
               const ViewerSetup& setup = {}, QWidget* parent = nullptr);

  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  int CurrentSheet() const { return current_; }  // from 0
  int ZoomPercent() const { return zoomPercent_; }
  const std::vector<Sheet>& Sheets() const { return sheets_; }

  void ShowSheet(int index);  // clamped to the sheets there are
  void SetZoomPercent(int percent);
  void ZoomIn();
  void ZoomOut();
  // Print through the print dialog, which starts from the page setup's printer and paper; the
  // chosen range of sheets, or all of them, placed on the paper by the page setup's margins.
  void Print();
  // Export the whole report as a PDF file the user names, starting from the suggested name.
  void ExportPdf();

 private:
  void Refresh();

  // The window's title of the report.
  QString DocumentTitle() const;
  // The title of the report's PDF and printing: PdfTitle, or the window's.
  QString PrintedTitle() const;

  std::unique_ptr<ReportDocument> document_;
  std::vector<Sheet> sheets_;
  ViewerServices& services_;
  ViewerSetup setup_;
  int current_ = 0;
  int zoomPercent_ = 100;

  QAction* actPrevious_;
  QAction* actNext_;
  QAction* actZoomIn_;
  QAction* actZoomOut_;
  QAction* actPrint_;
  QAction* actExportPdf_;
  QSpinBox* spnPage_;
  QLabel* lblPageCount_;
  QComboBox* cboZoom_;
  QScrollArea* scrollArea_;
  SheetView* sheetView_;
  QLabel* lblProblems_;
};
