/*
 * Puts Qt's modal dialogs behind the service interface: a call builds its dialog, blocks in exec
 * until the user answers, and turns the answer into a bool or a path. Printer choices land in the
 * caller's QPrinter, so the caller reads the page range back from there. Message text is laid out
 * in MakeMessageBox and only shown by ShowMessage.
 */
#include "viewer/viewer_services.h"

#include <QAbstractPrintDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <string>

#include "ui/toolkit/whole_name_file_dialog.h"
#include "ui/toolkit/message_lines.h"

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
  // A suggestion without a folder, such as "a.pdf", opens the dialog in the current directory,
  // since absolutePath resolves against it.
  WholeNameFileDialog dialog(parent, "PDF に出力", QFileInfo(suggestion).absolutePath());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter("PDF (*.pdf)");
  dialog.setDefaultSuffix("pdf");  // a name typed without one is still a PDF file
  dialog.selectFile(suggestion);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.ChosenFile();
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, QWidget* parent) {
  // Rich text whose lines the toolkit keeps as they are: the breaks are ours.
  QStringList lines;
  // Escaped because the box reads rich text: a "<" in a file name would otherwise be taken as
  // markup.
  for (const std::string& line : MessageLines(text.toStdString())) {
    lines << QString::fromStdString(line).toHtmlEscaped();
  }
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, kTitle, QString(), QMessageBox::Ok,
                                           parent);
  box->setTextFormat(Qt::RichText);
  box->setText(QStringLiteral("<p style=\"white-space:pre\">") + lines.join("<br>") +
               QStringLiteral("</p>"));
  return box;
}

void QtViewerServices::ShowMessage(const QString& text, QWidget* parent) {
  MakeMessageBox(text, parent)->exec();
}
