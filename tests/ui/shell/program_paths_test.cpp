// Start-up paths: the work folder under the data home the environment names, the fallback when it
// names none or an unusable one, and the settings file in the configuration home, never beside the
// executable.
#include "ui/shell/program_paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QStandardPaths>
#include <filesystem>

#include "tests/ui/shell/main_window_fixture.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

// Removes a work folder made in a real home folder, and its vendor folder when that is left empty.
void RemoveWorkFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove(folder, ignored);
  std::filesystem::remove(std::filesystem::path(folder).parent_path(), ignored);
}

TEST(StartUpPaths, MakesTheWorkFolderUnderTheDataHomeWithItsParents) {
  ScratchFolder scratch;
  const std::string dataHome = scratch.In("fresh account/.local/share");  // not there yet
  ScopedEnv xdg("XDG_DATA_HOME", dataHome.c_str());
  const std::string configHome = scratch.In("fresh account/.config");
  ScopedEnv config("XDG_CONFIG_HOME", configHome.c_str());
  const ProgramPaths paths = StartUpPaths(scratch.Path(), "Brenholt");
  EXPECT_EQ(paths.userDataFolder, dataHome + "/Tovimark/Brenholt");
  EXPECT_TRUE(std::filesystem::is_directory(paths.userDataFolder));
  // The toolkit's application folder under the configuration home (the program itself names its
  // organisation Tovimark, so that it is <config home>/Tovimark/Brenholt).
  const std::string settingsFolder =
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  EXPECT_EQ(settingsFolder.rfind(configHome + "/", 0), 0u) << settingsFolder;
  EXPECT_EQ(paths.iniFile, settingsFolder + "/Kelvadoran.INI");
  EXPECT_TRUE(std::filesystem::is_directory(settingsFolder)) << "made for the first write";
  EXPECT_EQ(paths.fmtFile, scratch.In("Kelvadoran.FMT"));
  EXPECT_EQ(paths.exeFolder, scratch.Path());
}

TEST(StartUpPaths, WithoutAUsableDataHomeFallsBackUnderTheAccountsHomeNeverTheRoot) {
  ScratchFolder scratch;
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  const std::string accountHome = account->pw_dir;
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    const ProgramPaths paths = StartUpPaths(scratch.Path(), "brenholt_paths_test");
    EXPECT_NE(paths.userDataFolder.rfind("/Tovimark/", 0), 0u) << "a folder at the root";
    EXPECT_EQ(paths.iniFile, paths.userDataFolder + "/Kelvadoran.INI")
        << "no configuration folder at the root either";
    if (accountHome.size() > 1) {
      EXPECT_EQ(paths.userDataFolder, accountHome + "/.local/share/Tovimark/brenholt_paths_test");
    }
    EXPECT_TRUE(std::filesystem::is_directory(paths.userDataFolder));
    RemoveWorkFolder(paths.userDataFolder);
  }
  {
    // A data home that cannot be made: a file stands where its folder should be.
    WriteText(scratch.In("blocked"), "x");
    ScopedEnv xdg("XDG_DATA_HOME", scratch.In("blocked").c_str());
    ScopedEnv config("XDG_CONFIG_HOME", scratch.In("config").c_str());
    const ProgramPaths paths = StartUpPaths(scratch.Path(), "brenholt_paths_test");
    EXPECT_NE(paths.userDataFolder.rfind(scratch.In("blocked"), 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(paths.userDataFolder));
    RemoveWorkFolder(paths.userDataFolder);
  }
}

TEST(StartUpPaths, AConfigurationHomeThatCannotBeMadeKeepsTheSettingsInTheWorkFolder) {
  ScratchFolder scratch;
  ScopedEnv xdg("XDG_DATA_HOME", scratch.In("data").c_str());
  WriteText(scratch.In("blocked"), "x");  // a file stands where the folder should be
  ScopedEnv config("XDG_CONFIG_HOME", scratch.In("blocked").c_str());
  const ProgramPaths paths = StartUpPaths(scratch.In("bin"), "Brenholt");
  EXPECT_EQ(paths.iniFile, scratch.In("data/Tovimark/Brenholt/Kelvadoran.INI"));
}

TEST(StartUpPaths, TakesOverTheSettingsAnEarlierVersionKeptBesideTheProgramOnce) {
  ScratchFolder scratch;
  ScopedEnv data("XDG_DATA_HOME", scratch.In("data").c_str());
  ScopedEnv config("XDG_CONFIG_HOME", scratch.In("config").c_str());
  std::filesystem::create_directories(scratch.In("bin"));
  CPrivateProfile::SetValueString(scratch.In("bin/Kelvadoran.INI"), "FileName", "FileName1",
                                  "/w/old.kvx");
  const std::string ini = StartUpPaths(scratch.In("bin"), "Brenholt").iniFile;
  EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName1"), "/w/old.kvx");
  CPrivateProfile::SetValueString(ini, "FileName", "FileName1", "/w/new.kvx");
  StartUpPaths(scratch.In("bin"), "Brenholt");
  EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName1"), "/w/new.kvx")
      << "once: the user's own settings are never overwritten";
}

// A whole session: start, an input dialog confirmed, the numbering stored, a design saved, the
// program ended. Every setting lands in the configuration home; the executable's folder, read-only
// as an installed program's, receives nothing (checked by its contents, since the tests may run
// with the rights to write there anyway).
TEST_F(MainWindowTest, KeepsEverySettingInTheConfigurationHomeAndNothingBesideTheProgram) {
  std::filesystem::permissions(
      exeFolder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec);
  frmMenuMain& window = Start();
  window.RunMenuCommand("InpJyoken");
  window.RunMenuCommand("InpRenban");
  dialogs_.choices = {Wall("wall.kvx")};
  ASSERT_TRUE(window.FileSaveAs());
  QCloseEvent close;
  QApplication::sendEvent(&window, &close);
  ASSERT_TRUE(close.isAccepted());

  EXPECT_EQ(window.Paths().iniFile, scratch_.In("config home") + "/" +
                                        QCoreApplication::applicationName().toStdString() +
                                        "/Kelvadoran.INI")
      << "the toolkit's folder for the running program";
  for (const auto& [section, key] : {std::pair{"InpJyoken", "Top"},
                                     {"Chapter", "Init"},
                                     {"FileName", "FileName1"},
                                     {"MenuMain", "Left"}}) {
    EXPECT_NE(CPrivateProfile::GetValueString(window.Paths().iniFile, section, key), "")
        << section << "/" << key;
  }
  EXPECT_TRUE(std::filesystem::is_empty(exeFolder_));
  std::filesystem::permissions(exeFolder_, std::filesystem::perms::owner_all);
}

}  // namespace
