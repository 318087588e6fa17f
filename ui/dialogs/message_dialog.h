// The program's message box: an icon, the text, and the buttons under it, as wide as the text's
// longest line so that a line breaks only where the text breaks. (The toolkit's own box wraps a
// text wider than half the screen, and Japanese, having no blanks, then breaks inside words.)
// Only a line wider than the screen is wrapped. The text is plain (a file name is never taken
// for markup) and can be selected, so that an error message can be copied for support.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;

class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Icon { Information, Critical };

  // Enter presses the first of buttons (the default), Escape and the close box press escape.
  MessageDialog(Icon icon, const QString& title, const QString& text,
                QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton escape,
                QWidget* parent = nullptr);

  // The button that closed the dialog: escape when it was closed without one.
  QDialogButtonBox::StandardButton Answer() const { return answer_; }
  const QLabel& TextLabel() const { return *text_; }

 protected:
  void reject() override;

 private:
  QLabel* text_;
  QDialogButtonBox* buttons_;
  QDialogButtonBox::StandardButton escape_;
  QDialogButtonBox::StandardButton answer_;
};
