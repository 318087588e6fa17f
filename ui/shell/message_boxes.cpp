#include "ui/shell/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

MessageAnswer QtMessageBoxes::Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                                   const std::string& title, const std::string& text) {
  QMessageBox::StandardButtons standard = QMessageBox::Ok;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (buttons) {
    case MessageButtons::Ok:
      break;
    case MessageButtons::OkCancel:
      standard = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case MessageButtons::YesNoCancel:
      standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                  QString::fromStdString(title), QString::fromStdString(text), standard, owner);
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      return escape == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

void QtMessageBoxes::RangeMessage(QWidget* parent, const QString& title, const QString& text) {
  QApplication::beep();
  Show(parent, MessageIcon::Information, MessageButtons::Ok, title.toStdString(),
       text.toStdString());
}
