#include "ui/dialogs/typed_number.h"

#include <QLineEdit>

#include "core/number_text.h"

namespace typed_number {

namespace {

// The ASCII form of a full-width character of a number, or c itself.
QChar AsciiOf(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'０' && u <= u'９') return QChar(u'0' + (u - u'０'));
  switch (u) {
    case u'．':
      return QLatin1Char('.');
    case u'－':
    case u'−':  // the minus sign some input methods give for the minus key
      return QLatin1Char('-');
    case u'，':
      return QLatin1Char(',');
    default:
      return c;
  }
}

// The whole digits of a number with their commas, when the commas group them by three: "1,234",
// "-12,345,678". The groups after the first are exactly three digits, the first one to three and
// not led by 0 ("0,125" is a decimal comma, not a hundred and twenty-five).
const QRegularExpression kGroupedWhole(QStringLiteral("^[+-]?[1-9][0-9]{0,2}(,[0-9]{3})+$"));

}  // namespace

QString Ascii(QString text) {
  for (QChar& c : text) c = AsciiOf(c);
  return text;
}

bool Parse(const QString& text, double& value) {
  QString s = Ascii(text).trimmed();  // trimmed() drops the full-width blank too
  if (s.contains(QLatin1Char(','))) {
    qsizetype wholeEnd = s.size();
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('e'), QLatin1Char('E')}) {
      const qsizetype at = s.indexOf(end);
      if (at >= 0 && at < wholeEnd) wholeEnd = at;
    }
    const QString whole = s.left(wholeEnd);
    if (!kGroupedWhole.match(whole).hasMatch()) return false;  // a comma out of its place
    if (s.indexOf(QLatin1Char(','), wholeEnd) >= 0) return false;
    s.remove(QLatin1Char(','));
  }
  return number_text::Parse(s.toStdString(), value);
}

QString RefusalMessage(const QString& field, const QString& text, bool typed,
                       const QString& rangeMessage) {
  const QString ascii = Ascii(text).trimmed();
  static const QRegularExpression kNoDigits(QStringLiteral("^[-+.]*$"));
  if (kNoDigits.match(ascii).hasMatch()) {
    return field + QStringLiteral("に値が入力されていません。\n") + rangeMessage;
  }
  double ignored = 0;
  if (!Parse(text, ignored)) return NotNumberMessage(field, text, rangeMessage);
  return field + (typed ? QStringLiteral("に入力した「") : QStringLiteral("の値「")) + text +
         QStringLiteral("」は入力範囲の外です。\n") + rangeMessage;
}

QString NotNumberMessage(const QString& field, const QString& text, const QString& rangeMessage) {
  const QString point = Ascii(text).contains(QLatin1Char(','))
                            ? QStringLiteral("\n小数点は「.」で入力して下さい。")
                            : QString();
  return field + QStringLiteral("に入力した「") + text +
         QStringLiteral("」は数値ではありません。") + point + QStringLiteral("\n") + rangeMessage;
}

}  // namespace typed_number

TypedNumberValidator::TypedNumberValidator(const std::string& typingPattern, QLineEdit* edit)
    : QValidator(edit),
      pattern_(QRegularExpression::anchoredPattern(QString::fromStdString(typingPattern))) {
  // The line edit takes text this validator rewrote as set by the program, not typed: unmodified,
  // which would make a grid cell drop it. What the user edited stays modified.
  connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setModified(true); });
}

QValidator::State TypedNumberValidator::validate(QString& input, int&) const {
  input = typed_number::Ascii(input);  // one character for one: the cursor stays where it was
  const qsizetype point = input.indexOf(QLatin1Char('.'));
  QString withoutCommas = input;
  if (point >= 0 && input.indexOf(QLatin1Char(','), point) >= 0) return Invalid;
  withoutCommas.remove(QLatin1Char(','));
  return pattern_.match(withoutCommas).hasMatch() ? Acceptable : Invalid;
}
