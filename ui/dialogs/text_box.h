// The text box of the dialogs: a caption drawn at its left like a numeric box's, and a text limited
// in code-page-932 bytes, the unit of the input data file and the report columns (a full-width
// character counts 2). Typing or pasting is refused when it would exceed the limit or bring in
// what the input data file cannot store: a double quote, a control character, or a character
// code page 932 cannot hold. Text set by the program is shown as it is.
#pragma once

#include <QString>
#include <string>

#include "ui/dialogs/captioned_box.h"

class QLineEdit;

class TextBox : public CaptionedBox {
  Q_OBJECT

 public:
  TextBox(const QString& caption, int maxBytesCp932, QWidget* parent = nullptr);

  int MaxBytes() const { return maxBytes_; }
  void SetText(const std::string& utf8);
  std::string Text() const;

  // True when text may stand in the box: within the limit, and no character the file cannot store.
  static bool Accepts(const QString& text, int maxBytesCp932);

 private:
  int maxBytes_;
};

// Gives any edit field the text box's rule: typing or pasting that TextBox::Accepts would not take
// is refused, the field keeping its text.
void LimitToCp932(QLineEdit& edit, int maxBytesCp932);
