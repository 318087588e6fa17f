// The one message an input dialog shows: the range message of a numeric box. It blocks in a
// message box's event loop, so it sits behind this interface and tests record it instead.
#pragma once

class QString;
class QWidget;

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Beeps, then shows text with the information icon and an OK button, titled title, over parent;
  // returns when the user has closed it.
  virtual void RangeMessage(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The service of the running program: the system beep and a modal information box.
class MessageBoxService : public MessageService {
 public:
  void RangeMessage(QWidget* parent, const QString& title, const QString& text) override;
};
