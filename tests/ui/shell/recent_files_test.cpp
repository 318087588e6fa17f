// The recent-file list: the update table (k = 1, 2, 3, 4 and a new path), exact comparison, and the
// round trip through the settings file with empty slots and with paths it cannot hold as they
// stand.
#include "ui/shell/recent_files.h"

#include <gtest/gtest.h>

#include "core/settings_file.h"
#include "tests/ui/shell/shell_fakes.h"

namespace {

TEST(RecentFiles, MovesThePathToTheHeadAndKeepsTheOthersInOrder) {
  const RecentFiles old = {"/w/a.kvx", "/w/b.kvx", "/w/c.kvx", "/w/d.kvx"};
  const struct {
    std::string path;
    RecentFiles want;
    const char* catches;
  } cases[] = {
      {"/w/a.kvx", {"/w/a.kvx", "/w/b.kvx", "/w/c.kvx", "/w/d.kvx"}, "k = 1: the order stays"},
      {"/w/b.kvx", {"/w/b.kvx", "/w/a.kvx", "/w/c.kvx", "/w/d.kvx"}, "k = 2"},
      {"/w/c.kvx", {"/w/c.kvx", "/w/a.kvx", "/w/b.kvx", "/w/d.kvx"}, "k = 3"},
      {"/w/d.kvx", {"/w/d.kvx", "/w/a.kvx", "/w/b.kvx", "/w/c.kvx"}, "k = 4"},
      {"/w/e.kvx", {"/w/e.kvx", "/w/a.kvx", "/w/b.kvx", "/w/c.kvx"}, "k = 0: the fourth drops"},
      {"/w/A.kvx",
       {"/w/A.kvx", "/w/a.kvx", "/w/b.kvx", "/w/c.kvx"},
       "letter case differs: another entry, not a match"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithAtHead(old, c.path), c.want) << c.catches;

  EXPECT_EQ(WithAtHead({"/w/a.kvx", "", "", ""}, "/w/b.kvx"),
            (RecentFiles{"/w/b.kvx", "/w/a.kvx", "", ""}));
  EXPECT_EQ(WithAtHead({"/w/a.kvx", "/w/b.kvx", "/w/a.kvx", ""}, "/w/a.kvx"),
            (RecentFiles{"/w/a.kvx", "/w/a.kvx", "/w/b.kvx", ""}))
      << "the last equal entry is the one that moves";
}

TEST(RecentFiles, RoundTripThroughTheSettingsFileWithEmptySlots) {
  ScratchFolder scratch;
  const std::string ini = scratch.In("Kelvadoran.INI");
  EXPECT_EQ(ReadRecentFiles(ini), RecentFiles{}) << "no settings file: four empty slots";
  const RecentFiles files = {"/w/擁壁 1.kvx", "", "/w/a&b.kvx", ""};
  WriteRecentFiles(ini, files);
  EXPECT_EQ(ReadRecentFiles(ini), files);
  WriteInitDir(ini, "/w/sub folder");
  EXPECT_EQ(ReadInitDir(ini), "/w/sub folder");
}

TEST(RecentFiles, APathTheSettingsFileCannotHoldAsItStandsReadsBackAsItWas) {
  ScratchFolder scratch;
  const std::string ini = scratch.In("Kelvadoran.INI");
  const struct {
    std::string path;
    bool asItStands;
    const char* catches;
  } cases[] = {
      {"/home/jürgen/壁.kvx", false, "a character outside code page 932"},
      {"/w/two\nlines.kvx", false, "a line break would end the value"},
      {"/w/a\rb.kvx", false, "so would a carriage return"},
      {"utf8:/w/a%41.kvx", false, "a name that looks written byte by byte"},
      // Written in code page 932 but read back as other characters: the path would name another
      // file ("〜" comes back "～", "¥" the backslash, …).
      {"/w/擁壁〜A.kvx", false, "U+301C, common in Japanese names"},
      {"/w/¥100.kvx", false, "the yen sign"},
      {"/w/A—B.kvx", false, "the em dash"},
      {"/w/A−B.kvx", false, "the minus sign"},
      {"/w/A‖B.kvx", false, "the double vertical line"},
      {"/w/5¢.kvx", false, "the cent sign"},
      {"/w/A‾B.kvx", false, "the overline"},
      {"/w/擁壁～A.kvx", true, "the full-width tilde reads back as itself"},
      {"/w/100% 擁壁.kvx", true, "code page 932 text, a percent sign included, stands as it is"},
  };
  for (const auto& c : cases) {
    const RecentFiles files = {c.path, "/w/a.kvx", "", "/w/b.kvx"};
    WriteRecentFiles(ini, files);
    EXPECT_EQ(ReadRecentFiles(ini), files) << c.catches;
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName1") == c.path, c.asItStands)
        << c.catches;
    EXPECT_EQ(CPrivateProfile::GetValueString(ini, "FileName", "FileName2"), "/w/a.kvx");
    // The last folder used is kept the same way: the next file dialog starts there.
    WriteInitDir(ini, c.path);
    EXPECT_EQ(ReadInitDir(ini), c.path) << c.catches;
  }
}

}  // namespace
