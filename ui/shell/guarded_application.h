// The program's application object: the last guard where the toolkit delivers events. An exception
// that escaped an event handler or a slot (a run-time error of the checked arithmetic, memory
// running out, any other standard exception) would end the program and lose the unsaved design;
// here it ends only the operation it came from and is shown as a message that names the window
// and what failed. The design and its file stay as they are (a dialog edits a copy, a save
// replaces its file whole), so the user can go on and save.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

class MessageBoxes;
class QObject;
class QWidget;

class GuardedApplication : public QApplication {
  Q_OBJECT

 public:
  // Shows the message of an escaped exception, over the window it came from (null: none).
  using FailureHandler = std::function<void(QWidget* window, const std::string& message)>;

  GuardedApplication(int& argc, char** argv);

  // Without a handler an escaped exception goes on as the toolkit would let it (the program ends).
  void SetFailureHandler(FailureHandler handler) { handler_ = std::move(handler); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  FailureHandler handler_;
};

// The message of failure, escaped from the handling of an event sent to receiver (null: gone):
// where (the window's caption, or a command's text), what failed, and that nothing was lost.
std::string EscapedFailureMessage(const QObject* receiver, const std::exception_ptr& failure);

// The program's handler: a critical message box titled with the product title through messages,
// over the window the exception came from, else over fallback (the main window).
GuardedApplication::FailureHandler ShowFailureIn(MessageBoxes& messages, QWidget* fallback);
