// A main window started offscreen on recording fakes, in a scratch executable folder, with a
// scratch configuration home (its settings file) and a scratch data home, and the helpers its tests
// share: design files written by the program's own writer, the window's visible state in one value,
// and the buttons by name.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <filesystem>
#include <memory>

#include "core/input_file.h"
#include "core/input_model.h"
#include "core/settings_file.h"
#include "tests/ui/shell/shell_fakes.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/recent_files.h"

// What the File menu commands change, seen from outside the window.
struct ShellState {
  InputDesign design;
  std::string inputFile;
  std::string caption;
  bool dataChanged = false;
  RecentFiles recent;
  std::string initDir;
  bool operator==(const ShellState&) const = default;
};

// `d` with the input of every dialog the calculation needs confirmed (InpFlg), as an OK in each
// of them leaves it: the refresh enables the calculation for it.
inline InputDesign Confirmed(InputDesign d) {
  for (bool* flag : {&d.Jyoken.InpFlg, &d.Qa.InpFlg, &d.Zairyo.InpFlg, &d.Keijyo.InpFlg,
                     &d.Morido.InpFlg, &d.Tokki.InpFlg, &d.SpMethod.InpFlg}) {
    *flag = true;
  }
  return d;
}

// A design whose every input is confirmed, as read from a file saved after all dialogs.
inline InputDesign ConfirmedDesign(const std::string& title) {
  InputDesign d;
  d.Jyoken.Title = title;
  return Confirmed(d);
}

class MainWindowTest : public ::testing::Test {
 public:
  MainWindowTest()
      : exeFolder_(scratch_.In("bin")),
        dataHome_("XDG_DATA_HOME", scratch_.In("data home").c_str()),
        configHome_("XDG_CONFIG_HOME", scratch_.In("config home").c_str()),
        services_{messages_, dialogs_, system_, screen_, inputDialogs_, windows_, pageSetup_} {
    std::filesystem::create_directories(exeFolder_);
    std::filesystem::create_directories(scratch_.In("walls"));
    std::filesystem::create_directories(SettingsFolder());  // for settings written before Start
  }
  ~MainWindowTest() override { window_.reset(); }

  frmMenuMain& Start() {
    window_ = std::make_unique<frmMenuMain>(StartUpPaths(exeFolder_, "Brenholt"), services_);
    return *window_;
  }
  frmMenuMain& Window() { return *window_; }
  // The settings file: in the application's folder under the configuration home.
  static std::string SettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  }
  std::string Ini() const { return SettingsFolder() + "/Kelvadoran.INI"; }
  std::string Wall(const std::string& name) const { return scratch_.In("walls/" + name); }

  // Writes design to path with the program's own writer.
  static void SaveDesign(const std::string& path, const InputDesign& design) {
    long err = 0;
    ASSERT_TRUE(basIO::WriteInputFile(path, design, err)) << path << " error " << err;
  }
  // The design in path as the program reads it (numbers such as 1.5 × 0.23 come back at the 15
  // digits they were written with).
  static InputDesign ReadDesign(const std::string& path) {
    InputDesign design;
    long err = 0;
    EXPECT_TRUE(basIO::ReadInputFile(path, design, err)) << path << " error " << err;
    return design;
  }
  // Opens path through the Open dialog, answering any question with the queued answers.
  void OpenThroughDialog(const std::string& path) {
    dialogs_.choices.push_back(path);
    Window().FileOpen();
  }

  QPushButton* Button(int index) {
    return Window().findChild<QPushButton*>("cmdMenu" + QString::number(index));
  }
  bool Highlighted(int index) {
    return Button(index)->palette().color(QPalette::Active, QPalette::ButtonText) ==
           Window().palette().color(QPalette::Active, QPalette::Highlight);
  }

  // Marks the window's design changed (as an input dialog's OK does) or unchanged (as a save does),
  // leaving the design and its file name as they are.
  void SetChanged(bool changed) {
    DesignSession& session = Window().session_;
    if (changed) {
      session.Edit(session.Design());
    } else {
      session.Saved(session.InputFile());
    }
  }

  // The caption as the window shows it: the toolkit's place for the changed mark, "[*]", is "*"
  // while the window is marked modified and nothing otherwise.
  std::string ShownCaption() {
    QString title = Window().windowTitle();
    title.replace(QStringLiteral("[*]"), Window().isWindowModified() ? QStringLiteral("*") : "");
    return title.toStdString();
  }

  ShellState State() {
    return {Window().Session().Design(),  Window().Session().InputFile(), ShownCaption(),
            Window().Session().Changed(), ReadRecentFiles(Ini()),         ReadInitDir(Ini())};
  }

  ScratchFolder scratch_;
  std::string exeFolder_;
  ScopedEnv dataHome_;
  ScopedEnv configHome_;
  RecordingMessageBoxes messages_;
  ScriptedFileDialogs dialogs_;
  RecordingSystem system_;
  FixedScreen screen_;
  ScriptedInputDialogs inputDialogs_;
  ScriptedWindows windows_;
  ScriptedPageSetup pageSetup_;
  ShellServices services_;
  std::unique_ptr<frmMenuMain> window_;
};
