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

// The message of a text that is no number: that it is none, then the range message.
QString NotNumberMessage(const QString& rangeMessage);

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
