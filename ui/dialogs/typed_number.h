// Numbers as a Japanese engineer types or pastes them into a number box or a decimal grid cell:
// the full-width digits, point, minus and comma an input method gives while it is on are read as
// their ASCII forms, and commas may group the whole digits by three ("1,234"), as everywhere a
// Japanese engineer writes numbers. Only typed and pasted text comes through here; files and the
// program's own texts are read strictly (core/number_text.h).
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>
#include <string>

class QLineEdit;

namespace typed_number {

// text with each full-width digit, point, minus (and the minus sign U+2212) and comma replaced by
// its ASCII form, one character for one, so that a cursor position in it stays valid.
QString Ascii(QString text);

// Reads a typed or pasted number: Ascii, blanks (half- or full-width) around it dropped, commas
// between groups of three whole digits dropped; then the program's one number reader. False for
// anything else, "1,5" included (a decimal comma would be read as fifteen).
bool Parse(const QString& text, double& value);

// What a box or a cell says when it refuses the text it holds: the field by its name as a message
// names it (field: 「caption」, or a cell by its row and column), what it holds and why, then the
// range message ("入力範囲：0.00 ～ 1.00") on a line of its own:
//   nothing, or a lone sign or point:  「ｋH」に値が入力されていません。
//   no number:  「ｋH」に入力した「1,5」は数値ではありません。
//               小数点は「.」で入力して下さい。  (on a line of its own where a comma stands in the
//                                               text: a decimal comma)
//   a number outside the range:  「ｋH」に入力した「1.01」は入力範囲の外です。
// text is shown as it stands in the box; a value the program set, not typed (typed false: a loaded
// one), is "「ｋH」の値「1E+308」は入力範囲の外です。".
QString RefusalMessage(const QString& field, const QString& text, bool typed,
                       const QString& rangeMessage);
// The message of typed text that is no number the box takes (its no-number case above).
QString NotNumberMessage(const QString& field, const QString& text, const QString& rangeMessage);

}  // namespace typed_number

// The validator of a number box and of a decimal grid cell's editor: turns what is typed or pasted
// into its ASCII form in place, then takes it while it follows typingPattern (a regular expression
// of number_format::TypingPattern) once the commas of its whole digits are set aside, so that
// "１，２３" can still grow into "1,234". Whether the commas group by three is Parse's to say. The
// text it rewrote still counts as edited by the user (the edit's modified flag).
class TypedNumberValidator : public QValidator {
 public:
  // Validates edit, which owns it.
  TypedNumberValidator(const std::string& typingPattern, QLineEdit* edit);
  State validate(QString& input, int& pos) const override;

 private:
  QRegularExpression pattern_;
};
