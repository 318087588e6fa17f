#include "ui/dialogs/message_service.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxService::RangeMessage(QWidget* parent, const QString& title, const QString& text) {
  QApplication::beep();
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}
