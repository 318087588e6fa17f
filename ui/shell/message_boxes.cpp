/*
 * Turns the shell's box requests into one modal MessageDialog and maps the button it reports back
 * to a MessageAnswer. The yes/no question goes through the virtual Show, so an implementation that
 * overrides Show answers questions too.
 */
#include "ui/shell/message_boxes.h"

#include <QApplication>
#include <QString>

#include "ui/dialogs/message_dialog.h"

MessageAnswer QtMessageBoxes::Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                                   const std::string& title, const std::string& text) {
  using B = QDialogButtonBox;
  B::StandardButtons standard = B::Ok;
  // The button that stands for closing the box unanswered. It has to be among those in standard,
  // and is Ok only where nothing else is offered.
  B::StandardButton escape = B::Ok;
  switch (buttons) {
    case MessageButtons::Ok:
      break;
    case MessageButtons::YesNo:
      standard = B::Yes | B::No;
      escape = B::No;
      break;
    case MessageButtons::OkCancel:
      standard = B::Ok | B::Cancel;
      escape = B::Cancel;
      break;
    case MessageButtons::YesNoCancel:
      standard = B::Yes | B::No | B::Cancel;
      escape = B::Cancel;
      break;
  }
  MessageDialog box(icon == MessageIcon::Critical ? MessageDialog::Icon::Critical
                                                  : MessageDialog::Icon::Information,
                    QString::fromStdString(title), QString::fromStdString(text), standard, escape,
                    owner);
  box.exec();
  switch (box.Answer()) {
    case B::Yes:
      return MessageAnswer::Yes;
    case B::No:
      return MessageAnswer::No;
    case B::Ok:
      return MessageAnswer::Ok;
    // Cancel also covers a button not named above, so an unexpected answer never reads as consent.
    default:
      return MessageAnswer::Cancel;
  }
}

void QtMessageBoxes::RangeMessage(QWidget* parent, const QString& title, const QString& text) {
  QApplication::beep();
  Show(parent, MessageIcon::Information, MessageButtons::Ok, title.toStdString(),
       text.toStdString());
}

// Only Yes gives true; a box closed without a choice answers No, hence false.
bool MessageBoxes::Question(QWidget* parent, const QString& title, const QString& text) {
  return Show(parent, MessageIcon::Information, MessageButtons::YesNo, title.toStdString(),
              text.toStdString()) == MessageAnswer::Yes;
}
