/*
 * Builds each message as a MessageDialog on the stack and blocks in its exec() until the user
 * closes it.
 */
#include "ui/dialogs/message_service.h"

#include <QApplication>

#include "ui/dialogs/message_dialog.h"

void MessageBoxService::RangeMessage(QWidget* parent, const QString& title, const QString& text) {
  QApplication::beep();
  MessageDialog(MessageDialog::Icon::Information, title, text, QDialogButtonBox::Ok,
                QDialogButtonBox::Ok, parent)
      .exec();
}

bool MessageBoxService::Question(QWidget* parent, const QString& title, const QString& text) {
  MessageDialog box(MessageDialog::Icon::Information, title, text,
                    QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No, parent);
  box.exec();
  // Escape and the close box leave No as the answer, so they give false.
  return box.Answer() == QDialogButtonBox::Yes;
}
