// A message service that records each range message instead of showing it.
#pragma once

#include <QString>
#include <vector>

#include "ui/dialogs/message_service.h"

struct RecordedMessage {
  QString title;
  QString text;
};

class RecordingMessages : public MessageService {
 public:
  void RangeMessage(QWidget*, const QString& title, const QString& text) override {
    shown.push_back({title, text});
  }
  std::vector<RecordedMessage> shown;
};
