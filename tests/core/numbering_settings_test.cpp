// The numbering settings as a report or the numbering dialog reads them: a box value outside its
// range (a hand-edited settings file) reads as the default 0, one step inside it as stored; a level
// without a number style (missing, "0", a code no style has) takes its default style.
#include "core/numbering_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings_file.h"
#include "tests/test_temp_path.h"

TEST(NumberingSettings, ValuesOutsideTheBoxRangesReadAsTheDefault) {
  const std::string ini = TestTempPath("Kelvadoran.INI");
  std::filesystem::remove(ini);
  const struct {
    const char* key;
    const char* stored;
  } keys[] = {
      {"Method", "7"},   {"Init", "100"},   {"Style1", "3"},   {"Style2", "12"},
      {"Margin1", "10"}, {"Margin2", "11"}, {"Margin3", "-1"}, {"Margin4", "99999"},
  };
  for (const auto& k : keys) CPrivateProfile::SetValueString(ini, "Chapter", k.key, k.stored);
  NumberingSettings s = ReadNumberingSettings(ini);
  EXPECT_EQ(s.Init, 0) << "100 is one beyond the first chapter number's 99";
  EXPECT_EQ(s.Margin, (std::array<long, 4>{10, 0, 0, 0})) << "10 is the largest margin";
  EXPECT_EQ(s.Method, 7) << "a code without a meaning comes as stored: it selects nothing";
  EXPECT_EQ(s.Style, (std::array<long, 4>{3, 1, 2, 3}))
      << "12 is no style, Style3 and Style4 are missing: the defaults 1 (\"1.1\"), (1), 1)";

  CPrivateProfile::SetValueString(ini, "Chapter", "Init", "99");
  CPrivateProfile::SetValueString(ini, "Chapter", "Margin3", "0");
  for (const char* key : {"Style1", "Style2", "Style3", "Style4"}) {
    CPrivateProfile::SetValueString(ini, "Chapter", key, "0");  // "no style" of an older dialog
  }
  CPrivateProfile::SetValueString(ini, "Chapter", "Style4", "9");
  s = ReadNumberingSettings(ini);
  EXPECT_EQ(s.Style, (std::array<long, 4>{1, 1, 2, 9})) << "9, the last style, as stored";
  EXPECT_EQ(s.Init, 99);
  EXPECT_EQ(s.Margin[2], 0);
  std::filesystem::remove(ini);
}
