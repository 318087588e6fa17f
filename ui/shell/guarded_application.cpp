#include "ui/shell/guarded_application.h"

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/product.h"

namespace {

// The window of a widget receiver; a command (a menu item, a toolbar button) names none.
QWidget* WindowOf(const QObject* receiver) {
  const auto* widget = qobject_cast<const QWidget*>(receiver);
  return widget ? widget->window() : nullptr;
}

// Where the operation ran, as the user saw it: "「設計条件の入力」", "「上書き保存」"; "" unknown.
std::string PlaceOf(const QObject* receiver) {
  QString name;
  if (const QWidget* window = WindowOf(receiver)) {
    name = window->windowTitle();
  } else if (const auto* action = qobject_cast<const QAction*>(receiver)) {
    name = action->text().remove(QLatin1Char('&'));
  }
  return name.isEmpty() ? std::string() : "「" + name.toStdString() + "」で";
}

// What failed, in words.
std::string WhatFailed(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RunTimeError& e) {
    return RunTimeErrorCause(e.Number()) + "（ｴﾗｰｺｰﾄﾞ " + std::to_string(e.Number()) + "）";
  } catch (const std::bad_alloc&) {
    return "ﾒﾓﾘが足りなくなりました。";
  } catch (const std::exception& e) {
    return std::string("ﾌﾟﾛｸﾞﾗﾑ内部のｴﾗｰです（") + e.what() + "）。";
  } catch (...) {
    return "ﾌﾟﾛｸﾞﾗﾑ内部のｴﾗｰです。";
  }
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  if (!handler_) return QApplication::notify(receiver, event);
  // The handling may delete the receiver before it throws.
  const QPointer<QObject> alive(receiver);
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    handler_(WindowOf(alive), EscapedFailureMessage(alive, std::current_exception()));
    return true;  // dealt with: nothing else is to handle an event whose operation was ended
  }
}

std::string EscapedFailureMessage(const QObject* receiver, const std::exception_ptr& failure) {
  return PlaceOf(receiver) + "ｴﾗｰが発生したため，その操作を中止しました。\n" + WhatFailed(failure) +
         "\n\n編集中の入力ﾃﾞｰﾀとﾌｧｲﾙはそのままです。上書き保存してから作業を続けて下さい。";
}

GuardedApplication::FailureHandler ShowFailureIn(MessageBoxes& messages, QWidget* fallback) {
  return [&messages, fallback](QWidget* window, const std::string& message) {
    messages.Show(window && window->isVisible() ? window : fallback, MessageIcon::Critical,
                  MessageButtons::Ok, kProductTitle, message);
  };
}
