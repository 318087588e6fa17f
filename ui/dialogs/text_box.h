// The text box of the dialogs: a caption drawn at its left like a numeric box's, and a text limited
// in code-page-932 bytes, the unit of the input data file and the report columns (a full-width
// character counts 2). Typing or pasting is refused when it would exceed the limit or bring in
// what the input data file cannot store: a double quote, a control character, or a character
// code page 932 cannot hold; the refusal is said in a message that names the characters or the
// limit, so that what the box shows is what is saved. Text set by the program is shown as it is.
#pragma once

#include <QString>
#include <string>

#include "ui/dialogs/captioned_box.h"

class QLineEdit;
class MessageService;

class TextBox : public CaptionedBox {
  Q_OBJECT

 public:
  TextBox(const QString& caption, int maxBytesCp932, MessageService& messages,
          QWidget* parent = nullptr);

  int MaxBytes() const { return maxBytes_; }
  void SetText(const std::string& utf8);
  std::string Text() const;

  // True when text may stand in the box: within the limit, and no character the file cannot store.
  static bool Accepts(const QString& text, int maxBytesCp932);

 private:
  int maxBytes_;
};

// Why a text field refuses text, naming the field (field: 「件名」, or a cell by its row and
// column): the characters the input data file cannot store, each once in the order they stand
// (a tab, a line break and other control characters by name), or else its byte limit and the
// bytes text would take:
//   「件名」に「ü」は入力できません。
//   ｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字，「"」と制御文字は
//   入力ﾃﾞｰﾀﾌｧｲﾙに保存できません。
// or
//   「件名」は80ﾊﾞｲﾄ（全角40文字）までです。
//   「…」は84ﾊﾞｲﾄあるため入力できません。
QString TextRefusal(const QString& field, const QString& text, int maxBytesCp932);

// Gives any edit field the text box's rule: typing or pasting (an input method's text too) that
// TextBox::Accepts would not take is refused, the field keeping its text, and said through
// messages once the edit has run to its end: TextRefusal naming field, titled title. Text the
// program sets is never said to be refused.
void LimitToCp932(QLineEdit& edit, int maxBytesCp932, MessageService& messages,
                  const QString& field, const QString& title);
