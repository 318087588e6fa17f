// The program's message box: an icon, the text, and the buttons under it, as wide as the text's
// longest line. A line longer than a readable width (about 40 full-width characters, less when the
// screen is narrower) is broken into lines of that width at phrase boundaries (never inside a
// katakana word, an ASCII word or a path), and a phrase wider than that alone (a long file path)
// inside it, so that the box never runs off the screen. The text is plain (a file name is never taken for
// markup) and can be selected, so that an error message can be copied for support.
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
  // The widest a line of the text may be, pixels: a readable width in font, narrowed to what the
  // screen of parent (the primary screen without one) leaves beside an icon of iconSize.
  static int TextWidth(const QFont& font, int iconSize, const QWidget* parent);

 protected:
  void reject() override;

 private:
  QLabel* text_;
  QDialogButtonBox* buttons_;
  QDialogButtonBox::StandardButton escape_;
  QDialogButtonBox::StandardButton answer_;
};
