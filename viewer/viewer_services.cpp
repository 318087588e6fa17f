#include "viewer/viewer_services.h"

#include <QAbstractPrintDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/toolkit/whole_name_file_dialog.h"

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
  WholeNameFileDialog dialog(parent, "PDF に出力", QFileInfo(suggestion).absolutePath());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter("PDF (*.pdf)");
  dialog.setDefaultSuffix("pdf");  // a name typed without one is still a PDF file
  dialog.selectFile(suggestion);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.ChosenFile();
}

void QtViewerServices::ShowMessage(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, kTitle, text);
}
