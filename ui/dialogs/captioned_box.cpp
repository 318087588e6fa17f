/*
 * Puts a label and a line edit in one row and filters the edit's key presses, replacing the moving
 * keys by Tab or Shift+Tab.
 */
#include "ui/dialogs/captioned_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

CaptionedBox::CaptionedBox(const QString& caption, bool stretchEdit, QWidget* parent)
    : QWidget(parent),
      caption_(caption),
      label_(new QLabel(caption, this)),
      edit_(new QLineEdit(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(label_);
  row->addWidget(edit_, stretchEdit ? 1 : 0);
  if (!stretchEdit) row->addStretch();
  label_->setBuddy(edit_);
  // Without a caption the label is hidden and its width is 0, so the edit starts at the box's left
  // edge, as a table cell needs.
  label_->setVisible(!caption.isEmpty());
  // Focus given to the box goes to its edit field.
  setFocusProxy(edit_);
  SetCaptionWidth(CaptionWidthHint());
  edit_->installEventFilter(this);
}

void CaptionedBox::SetCaptionWidth(int pixels) { label_->setFixedWidth(pixels); }

int CaptionedBox::CaptionWidthHint() const {
  if (caption_.isEmpty()) return 0;
  return QFontMetrics(label_->font()).horizontalAdvance(caption_) + 6;
}

bool CaptionedBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  int move = 0;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      move = Qt::Key_Tab;
      break;
    case Qt::Key_Up:
      move = Qt::Key_Backtab;
      break;
    default:
      return false;
  }
  // The widget's own Tab handling moves the focus, with the focus reason of Tab.
  QKeyEvent tab(QEvent::KeyPress, move,
                move == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  // The sent key passes through this filter again but is not caught twice: Tab falls to the
  // default case, and Backtab leaves at the modifier check because it carries Shift.
  QCoreApplication::sendEvent(edit_, &tab);
  return true;
}
