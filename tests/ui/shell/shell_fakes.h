// Recording fakes of the window services, and a scratch folder: the window tests answer every
// message box and file dialog from a script and see what was asked, so nothing waits in exec().
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QRect>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ui/shell/file_dialog.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/process_start.h"
#include "ui/shell/screen_geometry.h"

// One box shown: what it said, and whether its owner accepted input while it was up.
struct ShownMessage {
  MessageIcon icon;
  MessageButtons buttons;
  std::string title;
  std::string text;
  bool ownerEnabled;
};

// Answers boxes from a queue (OK, or Cancel for a question, when the queue is empty).
class RecordingMessageBoxes : public MessageBoxes {
 public:
  std::deque<MessageAnswer> answers;
  std::vector<ShownMessage> shown;

  MessageAnswer Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                     const std::string& title, const std::string& text) override {
    shown.push_back({icon, buttons, title, text, owner == nullptr || owner->isEnabled()});
    if (!answers.empty()) {
      const MessageAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
};

// One file dialog shown: the request as the caller filled it.
struct ShownFileDialog {
  bool open;
  std::string title, defaultExt, fileName, initialDir, filter;
  int filterIndex;
  long flags;
  QWidget* owner;
};

// Answers dialogs from a queue of chosen paths; std::nullopt (or an empty queue) cancels.
class ScriptedFileDialogs : public FileDialogPlatform {
 public:
  std::deque<std::optional<std::string>> choices;
  std::vector<ShownFileDialog> shown;

  bool Run(const CFileDialog& r, bool fOpen, std::string& chosenPath) override {
    shown.push_back({fOpen, r.DialogTitle, r.DefaultExt, r.FileName, r.InitialDir, r.Filter,
                     r.FilterIndex, r.Flags, r.hWndParent});
    if (choices.empty()) return false;
    const std::optional<std::string> choice = choices.front();
    choices.pop_front();
    if (!choice) return false;
    chosenPath = *choice;
    return true;
  }
};

class RecordingSystem : public CSystem {
 public:
  std::vector<ProgramCommand> started;
  bool Shell(const ProgramCommand& command) override {
    started.push_back(command);
    return true;
  }
};

// A screen of a fixed size at 96 DPI (15 twips a pixel) unless told otherwise.
class FixedScreen : public ScreenGeometry {
 public:
  QRect area{0, 0, 1280, 1024};
  double dpiX = 96, dpiY = 96;
  QRect Geometry() const override { return area; }
  double LogicalDpiX() const override { return dpiX; }
  double LogicalDpiY() const override { return dpiY; }
};

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brenholt_shell_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string In(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Sets or clears an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

inline void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
