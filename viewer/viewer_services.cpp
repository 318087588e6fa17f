#include "viewer/viewer_services.h"

#include <QAbstractPrintDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr char kTitle[] = "Paxolet";

}  // namespace

bool QtViewerServices::ChoosePrinter(QPrinter& printer, int sheetCount, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, sheetCount);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  return dialog.exec() == QDialog::Accepted;
}

QString QtViewerServices::ChoosePdfPath(const QString& suggestion, QWidget* parent) {
  return QFileDialog::getSaveFileName(parent, "PDF に出力", suggestion, "PDF (*.pdf)");
}

void QtViewerServices::ShowMessage(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, kTitle, text);
}
