#include "ui/dialogs/message_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Room the box keeps free beside it on the screen, pixels.
constexpr int kScreenMargin = 80;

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

  text_ = new QLabel(text, this);
  text_->setObjectName(QStringLiteral("Text"));
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setWordWrap(false);
  // A line wider than the screen leaves no choice but to wrap it.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const int room = screen->availableGeometry().width() - 2 * kScreenMargin - iconSize;
    if (text_->sizeHint().width() > room) {
      text_->setWordWrap(true);
      text_->setFixedWidth(std::max(room, 200));
    }
  }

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
  row->setSpacing(16);
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addWidget(text_, 1);
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(16, 16, 16, 12);
  column->setSpacing(16);
  column->addLayout(row);
  column->addWidget(buttons_);
}

void MessageDialog::reject() {
  answer_ = escape_;
  QDialog::reject();
}
