// The messages an input dialog shows: the range message of a numeric box (or that it is empty) and
// the question the distribution dialog asks before it stores layers that do not add up. They block
// in a message box's event loop, so they sit behind this interface and tests record them instead.
#pragma once

class QString;
class QWidget;

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Beeps, then shows text with the information icon and an OK button, titled title, over parent;
  // returns when the user has closed it.
  virtual void RangeMessage(QWidget* parent, const QString& title, const QString& text) = 0;
  // Shows text with the buttons Yes and No, titled title, over parent; true for Yes. Escape and
  // the close box answer No.
  virtual bool Question(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The service of the running program: the system beep and a modal information box.
class MessageBoxService : public MessageService {
 public:
  void RangeMessage(QWidget* parent, const QString& title, const QString& text) override;
  bool Question(QWidget* parent, const QString& title, const QString& text) override;
};
