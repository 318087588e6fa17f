// Start-up paths: the work folder under the data home the environment names, the fallback when it
// names none or an unusable one, and the settings file beside a writable executable folder.
#include "ui/shell/program_paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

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
  const ProgramPaths paths = StartUpPaths(scratch.Path(), "Brenholt");
  EXPECT_EQ(paths.userDataFolder, dataHome + "/Tovimark/Brenholt");
  EXPECT_TRUE(std::filesystem::is_directory(paths.userDataFolder));
  EXPECT_EQ(paths.iniFile, scratch.In("Kelvadoran.INI"));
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
    ScopedEnv home("HOME", nullptr);
    const ProgramPaths paths = StartUpPaths(scratch.Path(), "brenholt_paths_test");
    EXPECT_NE(paths.userDataFolder.rfind("/Tovimark/", 0), 0u) << "a folder at the root";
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
    const ProgramPaths paths = StartUpPaths(scratch.Path(), "brenholt_paths_test");
    EXPECT_NE(paths.userDataFolder.rfind(scratch.In("blocked"), 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(paths.userDataFolder));
    RemoveWorkFolder(paths.userDataFolder);
  }
}

}  // namespace
