#include "ui/dialogs/text_box.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QValidator>

#include "core/cp932.h"
#include "ui/dialogs/message_service.h"

namespace {

// The character's CP932 bytes; false when the file cannot store it.
bool StorableChar(QChar c, std::string& bytes) {
  return c != QLatin1Char('"') && c.category() != QChar::Other_Control &&
         cp932::TryEncode(QString(c).toStdString(), bytes);
}

// Width in CP932 bytes, a character that cannot be stored counted as 2.
int Width(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    std::string bytes;
    width += StorableChar(c, bytes) ? static_cast<int>(bytes.size()) : 2;
  }
  return width;
}

// A character of text as a message shows it: a control character by its name, as no glyph shows
// it.
QString Shown(char32_t c) {
  switch (c) {
    case U'\t':
      return QStringLiteral("ﾀﾌﾞ");
    case U'\n':
    case U'\r':
      return QStringLiteral("改行");
    default:
      break;
  }
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
    return QStringLiteral("制御文字U+%1")
        .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
        .toUpper();
  }
  return QString::fromUcs4(&c, 1);
}

// Refuses an edit that Accepts would not take, so the box keeps its text as it was. A text the
// program set beyond the limit, or with a character the file cannot store, may still be shortened:
// an edit that brings in nothing new and makes the text narrower is let through. A refusal is said
// once the edit has run to its end, and only when the box does not hold the refused text: text
// the program set is kept even when it is no text the user could type, and the toolkit also asks
// about the text the box holds.
class Cp932Validator : public QValidator {
 public:
  Cp932Validator(int maxBytes, QLineEdit* edit, MessageService& messages, const QString& field,
                 const QString& title)
      : QValidator(edit),
        maxBytes_(maxBytes),
        edit_(edit),
        messages_(messages),
        field_(field),
        title_(title) {
    // The edit field already holds the new text while it is validated: keep the one before.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }
  State validate(QString& input, int&) const override {
    if (TextBox::Accepts(input, maxBytes_)) return Acceptable;
    bool bringsIn = false;
    for (const QChar c : input) {
      std::string bytes;
      if (!StorableChar(c, bytes) && !before_.contains(c)) bringsIn = true;
    }
    if (!bringsIn && Width(input) < Width(before_)) return Intermediate;
    Refused(input);
    return Invalid;
  }

 private:
  void Refused(const QString& input) const {
    refused_ = input;
    if (pending_) return;
    pending_ = true;
    auto* self = const_cast<Cp932Validator*>(this);  // validate is const; the saying is not
    QMetaObject::invokeMethod(
        self, [self] { self->Say(); }, Qt::QueuedConnection);
  }
  void Say() {
    pending_ = false;
    if (edit_ == nullptr || edit_->text() == refused_) return;
    messages_.RangeMessage(edit_->window(), title_, TextRefusal(field_, refused_, maxBytes_));
  }

  int maxBytes_;
  QPointer<QLineEdit> edit_;
  MessageService& messages_;
  QString field_;
  QString title_;
  QString before_;
  mutable QString refused_;
  mutable bool pending_ = false;
};

}  // namespace

TextBox::TextBox(const QString& caption, int maxBytesCp932, MessageService& messages,
                 QWidget* parent)
    : CaptionedBox(caption, true, parent), maxBytes_(maxBytesCp932) {
  LimitToCp932(*Edit(), maxBytes_, messages, QStringLiteral("「") + caption + QStringLiteral("」"),
               caption);
}

bool TextBox::Accepts(const QString& text, int maxBytesCp932) {
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c.category() == QChar::Other_Control) return false;
  }
  std::string bytes;  // refuses what CP932 cannot hold, surrogate pairs of other planes included
  if (!cp932::TryEncode(text.toStdString(), bytes)) return false;
  return static_cast<int>(bytes.size()) <= maxBytesCp932;
}

void TextBox::SetText(const std::string& utf8) { Edit()->setText(QString::fromStdString(utf8)); }

std::string TextBox::Text() const { return Edit()->text().toStdString(); }

QString TextRefusal(const QString& field, const QString& text, int maxBytesCp932) {
  QStringList refused;
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    if (TextBox::Accepts(one, 4)) continue;  // any one storable character is at most 2 bytes
    const QString shown = QStringLiteral("「") + Shown(c) + QStringLiteral("」");
    if (!refused.contains(shown)) refused << shown;
  }
  if (!refused.isEmpty()) {
    return field + QStringLiteral("に") + refused.join(QString()) +
           QStringLiteral(
               "は入力できません。\nｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字，「\"」と制御文字は\n"
               "入力ﾃﾞｰﾀﾌｧｲﾙに保存できません。");
  }
  std::string bytes;
  cp932::TryEncode(text.toStdString(), bytes);
  return field +
         QStringLiteral("は%1ﾊﾞｲﾄ（全角%2文字）までです。\n「")
             .arg(maxBytesCp932)
             .arg(maxBytesCp932 / 2) +
         text + QStringLiteral("」は%1ﾊﾞｲﾄあるため入力できません。").arg(bytes.size());
}

void LimitToCp932(QLineEdit& edit, int maxBytesCp932, MessageService& messages,
                  const QString& field, const QString& title) {
  edit.setValidator(new Cp932Validator(maxBytesCp932, &edit, messages, field, title));
}
