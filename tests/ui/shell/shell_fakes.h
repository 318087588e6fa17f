// Recording fakes of the window services, and a scratch folder: the window tests answer every
// message box and file dialog from a script and see what was asked, so nothing waits in exec().
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/scoped_env.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/modal_dialogs.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/message_boxes.h"
#include "ui/shell/modal_windows.h"
#include "ui/shell/page_setup.h"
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

// Answers boxes from a queue (OK, or No or Cancel for a question, when the queue is empty); with
// yesToQuestions a Yes/No question is answered Yes without taking from the queue.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  std::deque<MessageAnswer> answers;
  std::vector<ShownMessage> shown;
  bool yesToQuestions = false;

  MessageAnswer Show(QWidget* owner, MessageIcon icon, MessageButtons buttons,
                     const std::string& title, const std::string& text) override {
    shown.push_back({icon, buttons, title, text, owner == nullptr || owner->isEnabled()});
    if (yesToQuestions && buttons == MessageButtons::YesNo) return MessageAnswer::Yes;
    if (!answers.empty()) {
      const MessageAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  }
  void RangeMessage(QWidget* parent, const QString& title, const QString& text) override {
    Show(parent, MessageIcon::Information, MessageButtons::Ok, title.toStdString(),
         text.toStdString());
  }
};

// One input dialog shown: its caption, its settings-file section, whether its owner accepted input
// while it was up, and whether it closed through OK.
struct ShownInputDialog {
  std::string caption;
  std::string section;
  bool ownerEnabled;
  bool accepted;
};

// Shows no window: opens each dialog (its load runs), lets the test act in it as the user would,
// then presses `button`; an OK the dialog refuses is followed by Cancel, as a user gives up.
class ScriptedInputDialogs : public ModalDialogs {
 public:
  std::function<void(InputDialog&)> act;
  const char* button = "cmdOK";
  std::vector<ShownInputDialog> shown;

  int Show(InputDialog& dialog) override {
    dialog.Open();
    dialog.show();
    const QWidget* owner = dialog.parentWidget();
    if (act) act(dialog);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    if (dialog.isVisible()) {
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                        Qt::LeftButton);
    }
    shown.push_back({dialog.windowTitle().toStdString(), dialog.Section(),
                     owner == nullptr || owner->isEnabled(), dialog.result() == QDialog::Accepted});
    return dialog.result();
  }
};

// Shows no window modally: shows it, lets the test act in it as the user would, then closes it if
// the test left it open; records each window's object name and whether its owner was disabled.
class ScriptedWindows : public ModalWindows {
 public:
  std::function<void(QDialog&)> act;
  struct Shown {
    std::string name;
    bool ownerEnabled;
  };
  std::vector<Shown> shown;

  int Show(QDialog& window) override {
    window.show();
    const QWidget* owner = window.parentWidget();
    shown.push_back({window.objectName().toStdString(), owner == nullptr || owner->isEnabled()});
    if (act) act(window);
    if (window.isVisible()) window.close();
    return window.result();
  }
};

// Answers the page-setup dialog: records the request, then confirms it with the answer given (or
// cancels when none is given, or fails when told to).
class ScriptedPageSetup : public PageSetupPlatform {
 public:
  std::optional<CPageSetupDialog> answer;
  std::optional<PageSetupFailure> failure;
  std::vector<CPageSetupDialog> requests;
  std::vector<bool> ownerEnabled;

  PageSetupAnswer Show(CPageSetupDialog& request, PageSetupFailure& failed) override {
    requests.push_back(request);
    ownerEnabled.push_back(request.hWndParent == nullptr || request.hWndParent->isEnabled());
    if (failure) {
      failed = *failure;
      return PageSetupAnswer::Failed;
    }
    if (!answer) return PageSetupAnswer::Cancelled;
    request = *answer;
    return PageSetupAnswer::Confirmed;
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

// Starts nothing: records each command and whether it was to be waited for. A viewer reads its
// files at once unless viewersRead is false: what it was handed is then held in `reading` until the
// test lets go of it, as a viewer that has not read its files yet.
class RecordingSystem : public CSystem {
 public:
  std::vector<ProgramCommand> started;
  std::vector<bool> waited;
  bool viewersRead = true;
  std::vector<std::shared_ptr<const void>> reading;

  bool StartViewer(const ProgramCommand& command, std::shared_ptr<const void> keep) override {
    started.push_back(command);
    waited.push_back(false);
    if (!viewersRead) reading.push_back(std::move(keep));
    return true;
  }

 protected:
  bool Start(const ProgramCommand& command, bool wait) override {
    started.push_back(command);
    waited.push_back(wait);
    return true;
  }
};

// A screen of 1280 × 1024 pixels at 96 DPI (15 twips a pixel) unless told otherwise.
class FixedScreen : public ScreenGeometry {
 public:
  window_placement::ScreenMetrics metrics{QRect(0, 0, 1280, 1024), 96, 96};
  window_placement::ScreenMetrics Metrics() const override { return metrics; }
};

// A fresh folder for one test, removed with everything in it afterwards. By default it lies in
// memory when the system offers a memory file system: every save and settings write syncs its file
// to disk, which would make the window tests slow. A program to be started goes in a folder under
// the temporary folder (memory file systems are often mounted without execute permission).
class ScratchFolder {
 public:
  ScratchFolder() : ScratchFolder(InMemoryOrTemp()) {}
  explicit ScratchFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "brenholt_shell_XXXXXX").string();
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
  static std::filesystem::path InMemoryOrTemp() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) {
      return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
  }
  std::string path_;
};

inline void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
