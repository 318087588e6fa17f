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

#include "print/printer_settings.h"
#include "tests/other_user.h"
#include "tests/ui/shell/main_window_fixture.h"
#include "tests/ui/shell/shell_fakes.h"
#include "ui/shell/run_temporary_folder.h"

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

// The names of what a folder holds, "|" between two: a run folder holds its lock file alone.
std::string OnlyTheLockIn(const std::string& folder) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names += (names.empty() ? "" : "|") + entry.path().filename().string();
  }
  return names;
}

// A home that cannot be used (HOME=/nonexistent, or HOME=/ for a user who cannot write there) and
// an account without a usable home ("nobody"): the settings and the page setup were written into
// the run's temporary folder and deleted at exit. Now nothing is kept, and the start says so once.
TEST(StartUpPaths, WhereNoFolderCanKeepTheSettingsNoneIsKeptNorPutInATemporaryFolder) {
  if (!CanActAsOtherUser()) GTEST_SKIP() << "only root can act as a user without a usable home";
  ScratchFolder temp(std::filesystem::temp_directory_path());
  const ScopedEnv tmpdir("TMPDIR", temp.Path().c_str());
  ::chmod(temp.Path().c_str(), 01777);
  for (const char* home : {"/nonexistent", "/"}) {
    const ScopedEnv homeEnv("HOME", home);
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    std::string said;
    ASSERT_TRUE(AsOtherUser(
        [] {
          const RunTemporaryFolder run("Brenholt");
          const ProgramPaths paths = StartUpPaths("/opt/brenholt", "Brenholt");
          CPrivateProfile::SetValueString(paths.iniFile, "MenuMain", "Top", "100");
          WritePrinterSettings(paths.userDataFolder, PrinterSettings{});
          return paths.iniFile + "|" + paths.userDataFolder + "|" + paths.settingsNotKept + "|" +
                 OnlyTheLockIn(run.Path()) + "|" + run.Path();
        },
        said))
        << home;
    EXPECT_EQ(said.substr(0, 2), "||") << home << ": no settings file, no work folder: " << said;
    EXPECT_NE(said.find("\n･/nonexistent/.local/share/Tovimark/Brenholt："), std::string::npos)
        << home << ": the folders tried, each with the system's reason: " << said;
    EXPECT_NE(said.find("|run.lock|" + temp.Path() + "/Brenholt-run-"), std::string::npos)
        << home << ": nothing written into the run's folder: " << said;
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path())) << home;
  }
}

// Settings that are not kept are said once, at the start; nothing the session does writes them
// anywhere, and the page setup says nothing more.
TEST_F(MainWindowTest, SettingsThatAreNotKeptAreSaidOnceAndWrittenNowhere) {
  ScratchFolder temp(std::filesystem::temp_directory_path());
  const ScopedEnv tmpdir("TMPDIR", temp.Path().c_str());
  const RunTemporaryFolder run("Brenholt", {temp.Path()});
  ProgramPaths paths = StartUpPaths(exeFolder_, "Brenholt");
  paths.iniFile = "";
  paths.userDataFolder = "";
  paths.settingsNotKept = "\n･/nonexistent/.config/Tovimark/Brenholt：No such file or directory";
  window_ = std::make_unique<frmMenuMain>(paths, services_);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "設定ﾌｧｲﾙ作成ｴﾗｰ");
  EXPECT_EQ(messages_.shown[0].text,
            "設定ﾌｧｲﾙを置くﾌｫﾙﾀﾞを用意できないため，標準の設定で起動します。\n"
            "･/nonexistent/.config/Tovimark/Brenholt：No such file or directory\n\n"
            "ｳｨﾝﾄﾞｳの位置，最近使ったﾌｧｲﾙ，連番条件，ﾍﾟｰｼﾞの設定などの設定は保存されません。");
  CPageSetupDialog a4;
  a4.Orientation = kPortrait;
  a4.PaperWidth = 2100;
  a4.PaperLength = 2970;
  pageSetup_.answer = a4;
  Window().PrinterSetup();
  Window().RunMenuCommand("InpJyoken");
  dialogs_.choices = {Wall("wall.kvx")};
  ASSERT_TRUE(Window().FileSaveAs());
  QCloseEvent close;
  QApplication::sendEvent(&Window(), &close);
  EXPECT_EQ(messages_.shown.size(), 1u) << "said once: " << messages_.shown.back().text;
  EXPECT_EQ(OnlyTheLockIn(run.Path()), "run.lock") << "nothing in the run's folder";
  EXPECT_TRUE(std::filesystem::is_empty(SettingsFolder()));
  EXPECT_FALSE(std::filesystem::exists(exeFolder_ + "/Kelvadoran.INI"));
}

}  // namespace
