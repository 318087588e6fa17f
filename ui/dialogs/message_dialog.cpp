#include "ui/dialogs/message_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/toolkit/message_lines.h"

namespace {

// Room the box keeps free beside it on the screen, pixels.
constexpr int kScreenMargin = 80;
// Gaps of the layout, pixels: between the icon and the text, and around the whole.
constexpr int kIconGap = 16;
constexpr int kSideMargin = 16;
// A readable line: about this many full-width characters.
constexpr int kReadableChars = 40;

// paragraph with a line break inserted wherever a line would be wider than width: at the places
// the toolkit's line breaking allows (between Japanese characters, not before "。" or "，").
QStringList WrappedAnywhere(const QString& paragraph, const QFont& font, int width) {
  QStringList lines;
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << paragraph.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

// text with a line break inserted wherever a line would be wider than width: at a phrase boundary
// (MessageLines: never inside a katakana word such as "ｾﾙ" or "ﾌｧｲﾙ", nor inside a path), and
// only a line that has no such place within the width (a long file path) wherever the toolkit
// allows, inside a word when the word alone is wider.
// phrase, a line of at most columns columns, appended to lines broken to width. Some characters
// are wider in the font than the columns counted for them (Greek letters, "φ(度)"), so a line
// counted as fitting may not: it is broken again, at its last phrase boundary that helps, before
// the toolkit may break it anywhere.
void AppendBrokenToWidth(QStringList& lines, const std::string& phrase, const QFont& font,
                         int width, std::size_t columns) {
  const QString line = QString::fromStdString(phrase);
  if (line.isEmpty() || QFontMetrics(font).horizontalAdvance(line) <= width) {
    lines << line;
    return;
  }
  for (std::size_t narrower = columns; narrower-- > 1;) {
    const std::vector<std::string> parts = MessageLines(phrase, narrower);
    if (parts.size() > 1) {
      for (const std::string& part : parts) AppendBrokenToWidth(lines, part, font, width, narrower);
      return;
    }
  }
  lines << WrappedAnywhere(line, font, width);
}

QString BrokenToWidth(const QString& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  // One column is half a full-width character (the font is fixed-pitch, as the report's).
  const int column = std::max(metrics.horizontalAdvance(QChar(u'\u3000')) / 2, 1);
  const auto columns = static_cast<std::size_t>(std::max(width / column, 1));
  QStringList lines;
  for (const std::string& phrase : MessageLines(text.toStdString(), columns)) {
    AppendBrokenToWidth(lines, phrase, font, width, columns);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

MessageDialog::MessageDialog(Icon icon, const QString& title, const QString& text,
                             QDialogButtonBox::StandardButtons buttons,
                             QDialogButtonBox::StandardButton escape, QWidget* parent)
    : QDialog(parent), escape_(escape), answer_(escape) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("MessageDialog"));

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Icon"));
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  picture->setPixmap(style()
                         ->standardIcon(icon == Icon::Critical ? QStyle::SP_MessageBoxCritical
                                                               : QStyle::SP_MessageBoxInformation,
                                        nullptr, this)
                         .pixmap(iconSize, iconSize));
  picture->setAlignment(Qt::AlignTop);

  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("Text"));
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setWordWrap(false);
  text_->setText(BrokenToWidth(text, text_->font(), TextWidth(text_->font(), iconSize, parent)));

  buttons_ = new QDialogButtonBox(buttons, Qt::Horizontal, this);
  buttons_->setCenterButtons(false);
  const QList<QAbstractButton*> all = buttons_->buttons();
  for (QAbstractButton* button : all) {
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(true);
  }
  // The first button in the order the text reads them (OK, or Yes) is the default.
  for (const QDialogButtonBox::StandardButton first :
       {QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::No,
        QDialogButtonBox::Cancel}) {
    if (QPushButton* button = buttons_->button(first)) {
      button->setDefault(true);
      button->setFocus();
      break;
    }
  }
  connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
    answer_ = buttons_->standardButton(button);
    done(answer_ == escape_ ? QDialog::Rejected : QDialog::Accepted);
  });

  auto* row = new QHBoxLayout;
  row->setSpacing(kIconGap);
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(kSideMargin, 16, kSideMargin, 12);
  column->setSpacing(16);
  column->addLayout(row);
  column->addWidget(buttons_);
}

int MessageDialog::TextWidth(const QFont& font, int iconSize, const QWidget* parent) {
  const int readable =
      kReadableChars * QFontMetrics(font).horizontalAdvance(QChar(u'\u3000'));  // full-width blank
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return readable;
  const int room = screen->availableGeometry().width() - 2 * kScreenMargin - 2 * kSideMargin -
                   iconSize - kIconGap;
  return std::max(std::min(readable, room), 100);
}

void MessageDialog::reject() {
  answer_ = escape_;
  QDialog::reject();
}
