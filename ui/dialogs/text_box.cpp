#include "ui/dialogs/text_box.h"

#include <QLineEdit>
#include <QValidator>

#include "core/cp932.h"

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

// Refuses an edit that Accepts would not take, so the box keeps its text as it was. A text the
// program set beyond the limit, or with a character the file cannot store, may still be shortened:
// an edit that brings in nothing new and makes the text narrower is let through.
class Cp932Validator : public QValidator {
 public:
  Cp932Validator(int maxBytes, QLineEdit* edit) : QValidator(edit), maxBytes_(maxBytes) {
    // The edit field already holds the new text while it is validated: keep the one before.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }
  State validate(QString& input, int&) const override {
    if (TextBox::Accepts(input, maxBytes_)) return Acceptable;
    for (const QChar c : input) {
      std::string bytes;
      if (!StorableChar(c, bytes) && !before_.contains(c)) return Invalid;
    }
    return Width(input) < Width(before_) ? Intermediate : Invalid;
  }

 private:
  int maxBytes_;
  QString before_;
};

}  // namespace

TextBox::TextBox(const QString& caption, int maxBytesCp932, QWidget* parent)
    : CaptionedBox(caption, true, parent), maxBytes_(maxBytesCp932) {
  LimitToCp932(*Edit(), maxBytes_);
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

void LimitToCp932(QLineEdit& edit, int maxBytesCp932) {
  edit.setValidator(new Cp932Validator(maxBytesCp932, &edit));
}
