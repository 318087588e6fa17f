/*
 * Turns a plain Enter, Down or Up into a Tab or Shift+Tab sent to the same field, and returns true
 * so that the caller can drop the original key.
 */
#include "ui/dialogs/box_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool MoveFocusOnBoxKey(QObject* edit, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The keypad flag is ignored so that the keypad's Enter counts too; with Shift, Ctrl or Alt the
  // key passes on.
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
  QCoreApplication::sendEvent(edit, &tab);
  return true;
}
