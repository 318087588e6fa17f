/*
 * Shows a report one sheet at a time and prints or exports it. The constructor lays the report out
 * once into sheets_, which the screen, the printer and the PDF all draw from. Toolbar actions
 * change the current sheet or the zoom and then go through Refresh, which hands the sheet to the
 * SheetView and brings the controls into line. Print and ExportPdf ask the user through services_
 * first and stop quietly on a cancel; a failure comes back as a reason and is shown as a message.
 */
#include "viewer/viewer_window.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeF>
#include <QSpinBox>
#include <QStatusBar>
#include <QString>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <string>
#include <utility>

#include "print/printer_settings.h"
#include "viewer/sheet_output.h"
#include "viewer/sheet_painter.h"
#include "viewer/viewer_services.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kDeskPx = 16;  // grey border around the sheet on screen

}  // namespace

SheetView::SheetView(const ReportDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {}

// Keeps only the pointer, so the sheet must stay alive and in place until the next Show; the
// window passes elements of sheets_, which it does not change after construction.
void SheetView::Show(const Sheet* sheet, double pxPerMm) {
  sheet_ = sheet;
  pxPerMm_ = pxPerMm;
  // Rounded up so that a fraction of a pixel does not cut off the sheet's edge: 793.7 px becomes
  // 794, plus 16 px of border on both sides, 826.
  setFixedSize(static_cast<int>(std::ceil(kSheetWidthMm * pxPerMm)) + 2 * kDeskPx,
               static_cast<int>(std::ceil(kSheetHeightMm * pxPerMm)) + 2 * kDeskPx);
  update();
}

void SheetView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Filled before the check for a sheet, so that a view without one still paints its background.
  painter.fillRect(event->rect(), palette().color(QPalette::Dark));
  if (!sheet_) return;
  painter.translate(kDeskPx, kDeskPx);
  PaintSheet(painter, *sheet_, document_, pxPerMm_);
}

// document_ must be declared before sheets_ in the class: members are initialised in declaration
// order, and the layout already reads *document_.
ViewerWindow::ViewerWindow(std::unique_ptr<ReportDocument> document, ViewerServices& services,
                           const ViewerSetup& setup, QWidget* parent)
    : QMainWindow(parent),
      document_(std::move(document)),
      sheets_(LayOutSheets(*document_)),
      services_(services),
      setup_(setup) {
  setWindowTitle(setup_.Title.empty() ? QString("Paxolet - %1").arg(DocumentTitle())
                                      : DocumentTitle());

  QToolBar* toolBar = addToolBar("操作");
  toolBar->setObjectName("tbrViewer");
  toolBar->setMovable(false);
  // Gives every toolbar action its object name, shortcut and slot in one place, and returns it so
  // that Refresh can later enable or disable it.
  const auto addAction = [&](const char* name, const QString& text, const QKeySequence& key,
                             auto slot) {
    QAction* action = toolBar->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  actPrevious_ = addAction("actPrevious", "前のページ", QKeySequence(Qt::Key_PageUp),
                           [this] { ShowSheet(current_ - 1); });
  spnPage_ = new QSpinBox(this);
  spnPage_->setObjectName("spnPage");
  spnPage_->setRange(1, SheetCount());
  toolBar->addWidget(spnPage_);
  lblPageCount_ = new QLabel(QString(" / %1 ").arg(SheetCount()), this);
  lblPageCount_->setObjectName("lblPageCount");
  toolBar->addWidget(lblPageCount_);
  // Connected only after setRange, which moves the box from 0 to 1 and emits valueChanged;
  // ShowSheet would then run before sheetView_ and scrollArea_ exist. The box counts from 1,
  // current_ from 0.
  connect(spnPage_, &QSpinBox::valueChanged, this, [this](int page) { ShowSheet(page - 1); });
  actNext_ = addAction("actNext", "次のページ", QKeySequence(Qt::Key_PageDown),
                       [this] { ShowSheet(current_ + 1); });
  toolBar->addSeparator();
  actZoomOut_ = addAction("actZoomOut", "縮小", QKeySequence::ZoomOut, [this] { ZoomOut(); });
  cboZoom_ = new QComboBox(this);
  cboZoom_->setObjectName("cboZoom");
  for (const int step : kZoomSteps) cboZoom_->addItem(QString("%1%").arg(step), step);
  toolBar->addWidget(cboZoom_);
  // activated fires only when the user picks an entry, so Refresh setting the index does not come
  // back here. The percentage travels as item data, not parsed from the text.
  connect(cboZoom_, &QComboBox::activated, this,
          [this](int index) { SetZoomPercent(cboZoom_->itemData(index).toInt()); });
  actZoomIn_ = addAction("actZoomIn", "拡大", QKeySequence::ZoomIn, [this] { ZoomIn(); });
  toolBar->addSeparator();
  actPrint_ = addAction("actPrint", "印刷...", QKeySequence::Print, [this] { Print(); });
  actExportPdf_ =
      addAction("actExportPdf", "PDF に出力...", QKeySequence(), [this] { ExportPdf(); });

  sheetView_ = new SheetView(*document_, this);
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setObjectName("scrollArea");
  scrollArea_->setBackgroundRole(QPalette::Dark);
  scrollArea_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scrollArea_->setWidget(sheetView_);
  setCentralWidget(scrollArea_);

  // What could not be read is said once in the status bar; the whole list in its tool tip.
  lblProblems_ = new QLabel(this);
  lblProblems_->setObjectName("lblProblems");
  if (!document_->Problems.empty()) {
    lblProblems_->setText(QString("読み込めなかったものが %1 件あります: %2")
                              .arg(document_->Problems.size())
                              .arg(QString::fromStdString(document_->Problems.front())));
    QString all;
    for (const std::string& problem : document_->Problems) {
      all += QString::fromStdString(problem) + "\n";
    }
    lblProblems_->setToolTip(all.trimmed());
  }
  statusBar()->addWidget(lblProblems_, 1);

  resize(960, 1000);
  // Comes last because it touches the view, the page box, the zoom box and the actions, which must
  // all exist by now.
  Refresh();
}

void ViewerWindow::ShowSheet(int index) {
  // Out-of-range requests stop at the ends: index 5 of 3 sheets shows index 2. There must be at
  // least one sheet, as clamp needs an upper bound not below the lower.
  current_ = std::clamp(index, 0, SheetCount() - 1);
  Refresh();
  scrollArea_->verticalScrollBar()->setValue(0);
}

void ViewerWindow::SetZoomPercent(int percent) {
  // The first and last entries serve as the limits, so kZoomSteps must be in ascending order;
  // ZoomIn and ZoomOut rely on that too. A value between two steps is kept as it is.
  zoomPercent_ = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  Refresh();
}

// Takes the first step above the current zoom, and does nothing at the largest. From 110 between
// steps of 100 and 125 it would go to 125, and ZoomOut to 100.
void ViewerWindow::ZoomIn() {
  for (const int step : kZoomSteps) {
    if (step > zoomPercent_) {
      SetZoomPercent(step);
      return;
    }
  }
}

void ViewerWindow::ZoomOut() {
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
    if (*it < zoomPercent_) {
      SetZoomPercent(*it);
      return;
    }
  }
}

void ViewerWindow::Refresh() {
  // At 96 dpi and 100 % this is 96 / 25.4, about 3.78 pixels per mm; at 50 % it is half that.
  const double pxPerMm = logicalDpiX() / kMmPerInch * zoomPercent_ / 100.0;
  sheetView_->Show(&sheets_[current_], pxPerMm);
  // Without the blocker, setValue would emit valueChanged and call ShowSheet again from inside its
  // own Refresh.
  const QSignalBlocker blockPage(spnPage_);
  spnPage_->setValue(current_ + 1);
  const QSignalBlocker blockZoom(cboZoom_);
  const int zoomIndex = cboZoom_->findData(zoomPercent_);
  // A zoom that is no step is not found (-1); the box then keeps the entry it had.
  if (zoomIndex >= 0) cboZoom_->setCurrentIndex(zoomIndex);
  actPrevious_->setEnabled(current_ > 0);
  actNext_->setEnabled(current_ + 1 < SheetCount());
  actZoomOut_->setEnabled(zoomPercent_ > kZoomSteps[0]);
  actZoomIn_->setEnabled(zoomPercent_ < kZoomSteps[std::size(kZoomSteps) - 1]);
}

QString ViewerWindow::DocumentTitle() const {
  if (!setup_.Title.empty()) return QString::fromStdString(setup_.Title);
  return QFileInfo(QString::fromStdString(document_->PrintFile)).fileName();
}

// Title for the print job and the PDF: PdfTitle first, then the window's Title, then the print
// file's name.
QString ViewerWindow::PrintedTitle() const {
  return setup_.PdfTitle.empty() ? DocumentTitle() : QString::fromStdString(setup_.PdfTitle);
}

// Memory running out while printing or exporting ends with a message, never in an abort from an
// event handler.
void ViewerWindow::Print() try {
  QPrinter printer(QPrinter::HighResolution);
  const PrinterSettings setup =
      setup_.WorkFolder.empty() ? PrinterSettings{} : ReadPrinterSettings(setup_.WorkFolder);
  // The page setup's printer when it is still there; otherwise the system's default one.
  if (!setup.DeviceName.empty() &&
      QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(setup.DeviceName))) {
    printer.setPrinterName(QString::fromStdString(setup.DeviceName));
  }
  // Paper sizes are in tenths of a mm: 2100 becomes 210 mm. The layout's own margins are zero,
  // because the configured ones go to PrintSheets below.
  printer.setPageLayout(QPageLayout(
      QPageSize(QSizeF(setup.PaperWidth / 10.0, setup.PaperLength / 10.0), QPageSize::Millimeter),
      setup.Orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF()));
  printer.setFullPage(true);
  printer.setDocName(PrintedTitle());
  // Without a printer the print dialog offers a PDF file: the one the export suggests.
  if (printer.outputFormat() == QPrinter::PdfFormat && !setup_.PdfName.empty()) {
    printer.setOutputFileName(QString::fromStdString(setup_.PdfName));
  }
  printer.setFromTo(1, SheetCount());
  if (!services_.ChoosePrinter(printer, SheetCount(), this)) return;
  std::vector<Sheet> chosen = sheets_;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    // Both ends are forced into the report: 4 to 9 of 5 sheets prints 4 and 5. An end of 0 means
    // the last sheet, and an end before the start prints the start sheet alone.
    const int from = std::clamp(printer.fromPage(), 1, SheetCount());
    const int to =
        std::clamp(printer.toPage() > 0 ? printer.toPage() : SheetCount(), from, SheetCount());
    // Pages count from 1 and include the last, while the end iterator is one past it, so only from
    // is reduced: 2 to 3 copies indexes 1 and 2.
    chosen.assign(sheets_.begin() + (from - 1), sheets_.begin() + to);
  }
  std::string reason;
  if (!PrintSheets(printer, chosen, *document_, setup.MarginLeft, setup.MarginTop, reason)) {
    services_.ShowMessage(QString("印刷できませんでした。%1").arg(QString::fromStdString(reason)),
                          this);
  }
} catch (const std::bad_alloc&) {
  // The locals of the function's try block are already destroyed here, so the copied sheets have
  // given their memory back before the message is built.
  services_.ShowMessage("メモリが足りないため、印刷できませんでした。", this);
}

void ViewerWindow::ExportPdf() try {
  const QFileInfo source(QString::fromStdString(document_->PrintFile));
  // completeBaseName drops only the last suffix: "a.b.txt" suggests "a.b.pdf".
  const QString suggestion = setup_.PdfName.empty() ? source.completeBaseName() + ".pdf"
                                                    : QString::fromStdString(setup_.PdfName);
  const QString path = services_.ChoosePdfPath(suggestion, this);
  if (path.isEmpty()) return;
  std::string reason;
  if (!WritePdf(path.toStdString(), sheets_, *document_, PrintedTitle().toStdString(), reason)) {
    services_.ShowMessage(QString::fromStdString(reason), this);
  }
} catch (const std::bad_alloc&) {
  services_.ShowMessage("メモリが足りないため、PDF ファイルを書けませんでした。", this);
}
