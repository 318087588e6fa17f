// The services of the viewer window that wait for the user: the print dialog, the file dialog and
// the message box. The window asks them through this interface, so that tests answer with a fake
// and never wait in a dialog.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QPrinter;
class QWidget;

class ViewerServices {
 public:
  virtual ~ViewerServices() = default;
  // Lets the user choose and set up printer for a report of sheetCount sheets; true to print.
  virtual bool ChoosePrinter(QPrinter& printer, int sheetCount, QWidget* parent) = 0;
  // Asks where to save the report as PDF, starting from suggestion; "" when the user cancelled.
  virtual QString ChoosePdfPath(const QString& suggestion, QWidget* parent) = 0;
  // Shows a message until the user acknowledges it.
  virtual void ShowMessage(const QString& text, QWidget* parent) = 0;
};

// The box ShowMessage shows, not yet shown: its lines broken only at phrase boundaries
// (MessageLines), never wrapped by the toolkit in the middle of a word.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, QWidget* parent);

// The services as Qt's dialogs and message box.
class QtViewerServices : public ViewerServices {
 public:
  bool ChoosePrinter(QPrinter& printer, int sheetCount, QWidget* parent) override;
  QString ChoosePdfPath(const QString& suggestion, QWidget* parent) override;
  void ShowMessage(const QString& text, QWidget* parent) override;
};
