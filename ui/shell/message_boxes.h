// Message boxes behind one small interface: the windows ask through it, the program answers with
// MessageDialog and the tests with a recording fake, so that no test waits in a modal loop. Texts
// are UTF-8; a line break is LF. The same object serves the input dialogs' range messages.
#pragma once

#include <string>

#include "ui/dialogs/message_service.h"

class QWidget;

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxes : public MessageService {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a box modal to owner and returns the button pressed. Closing a box with a Cancel button
  // answers Cancel, one with Yes and No answers No, one with OK alone answers Ok.
  virtual MessageAnswer Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                             const std::string& title, const std::string& text) = 0;
  // The input dialogs' question: a Yes/No box through Show.
  bool Question(QWidget* parent, const QString& title, const QString& text) override;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  MessageAnswer Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                     const std::string& title, const std::string& text) override;
  void RangeMessage(QWidget* parent, const QString& title, const QString& text) override;
};
