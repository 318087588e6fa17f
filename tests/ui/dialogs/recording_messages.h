// A message service that records each message instead of showing it, and answers questions from a
// queue (No when it is empty).
#pragma once

#include <QString>
#include <deque>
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
  bool Question(QWidget*, const QString& title, const QString& text) override {
    asked.push_back({title, text});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<RecordedMessage> shown;
  std::vector<RecordedMessage> asked;
  std::deque<bool> answers;
};
